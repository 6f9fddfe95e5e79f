/*
 * Passes the dialogue read from the scene to the story box, which is looked up on each call.
 */
#include "ui/panels/DialogueTriggerHistoryScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "ui/panels/DialogueManagerHistoryScene.h"

// A missing or non-object field gives an empty dialogue, which sends the story straight to its
// ending.
void DialogueTriggerHistoryScene::ReadFields(const engine::FieldReader& f) { dialogue = Dialogue::Read(f, "dialogue"); }

void DialogueTriggerHistoryScene::TriggerFirstLevelDialogue() {
  auto* story = engine::FindObjectOfType<DialogueManagerHistoryScene>();
  if (!story) {
    engine::Log::Warning("TriggerFirstLevelDialogue: no story box in the scene");
    return;
  }
  story->StartDialogue(dialogue);
}
