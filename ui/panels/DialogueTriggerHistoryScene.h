#pragma once
// Starts a story scene's story: TriggerFirstLevelDialogue finds the story box
// (DialogueManagerHistoryScene) by type and starts it with this trigger's
// dialogue; with no box in the scene it only logs that.
//
//   "onClick": { "target": "Story", "method": "TriggerFirstLevelDialogue" }
//
// Scene fields: "dialogue" ({ "NPCName": ..., "sentences": [...] }).
#include "engine/core/Component.h"
#include "ui/panels/Dialogue.h"

class DialogueTriggerHistoryScene : public engine::Behaviour {
 public:
  Dialogue dialogue;

  void TriggerFirstLevelDialogue();
  void ReadFields(const engine::FieldReader& f) override;
};
