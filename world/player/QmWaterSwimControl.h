#pragma once
// A water volume of a map scene (a trigger). While the player's own body is
// inside, it marks the player as in water; once the body's centre sinks
// below 0.1 where the water is deeper than the swimming height
// (SwimBehaviour::DeepEnoughToSwim) the player swims, and the shore (the
// ground test succeeds) or leaving the volume ends it. Walking down a sloping
// shore the body wades until the water is deep enough, then floats up to the
// swimming height. While the body is inside, the camera is kept above the
// volume's top, its surface.
//
//   { "name": "Water", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [20, 3.8, 20] },
//                                      { "type": "QmWaterSwimControl" } ] }
//
// Rules: only the collider of the object that carries the player's
// SwimBehaviour counts; other bodies tagged "Player" (the deployed spirit
// beast) wade through without touching the player's swimming. The player
// lives in "mapUI", so swimBehaviour is found by type when the volume starts.
//
// Scene fields: none.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace qmgame {

class SwimBehaviour;

class QmWaterSwimControl : public engine::Behaviour {
 public:
  engine::Ref<SwimBehaviour> swimBehaviour;

  void Start() override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  bool IsPlayersBody(engine::Collider* other);
};

}  // namespace qmgame
