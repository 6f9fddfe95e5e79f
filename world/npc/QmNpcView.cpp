/*
 * Turns a trigger entry into an opened panel: the scene gives the NPC its number, the entering
 * object is checked by tag, and the number picks both the word logged and the panel NpcPanels
 * opens.
 */
#include "world/npc/QmNpcView.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/QmLog.h"
#include "world/npc/NpcPanels.h"

namespace qmgame {

void QmNpcView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.Read("npcType", type);  // "type" names the component in a scene file
}

void QmNpcView::OnTriggerEnter(engine::Collider* other) {
  // A null collider becomes a null object here, so it is still logged, with an empty name.
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  QmLog::Info("QmNpcView OnTriggerEnter " + (go ? go->name() : std::string()));
  if (!go || !go->CompareTag("WuqR")) return;
  // An empty word ends the visit, so Open is called only with a type that has one.
  const std::string word = NpcPanels::Word(type);
  if (word.empty()) return;
  QmLog::Info("npc " + word);
  if (!NpcPanels::Open(type)) QmLog::Warning("npc " + word + ": its panel is not in the host scene");
}

}  // namespace qmgame
