/*
 * Handles a tagged object entering the trigger, with the index from the scene fields telling a set
 * portal from an unset one.
 */
#include "world/npc/Portal.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace qmgame {

void Portal::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.Read("sceneToLoadIndex", sceneToLoadIndex);
}

void Portal::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->gameObject() || !other->gameObject()->CompareTag("Player")) return;
  // Index 0 counts as set; only negatives, such as the default -1, are reported.
  if (sceneToLoadIndex < 0) {
    engine::Log::Error("Scene To Load is not set correctly.");
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  engine::Destroy(gameObject());
}

}  // namespace qmgame
