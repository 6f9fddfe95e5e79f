#pragma once
// A water volume of a map scene (a trigger). While the player's own body is
// inside, it marks the player as in water; once the body's centre sinks
// below 0.1 over deep water (the ground test finds nothing) the player swims,
// and the shore (the ground test succeeds) or leaving the volume ends it.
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
