#pragma once
// A portal volume: when an object whose collider is tagged "Player" enters,
// an unset sceneToLoadIndex (below 0) writes the engine error "Scene To Load
// is not set correctly."; otherwise the portal keeps its own object across
// scene loads and then destroys it. It loads no scene and moves nothing.
//
// Scene fields: "sceneToLoadIndex" (int, -1 when left out).
#include "engine/core/Component.h"

namespace qmgame {

class Portal : public engine::Behaviour {
 public:
  int sceneToLoadIndex = -1;

  void OnTriggerEnter(engine::Collider* other) override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
