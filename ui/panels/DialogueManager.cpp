/*
 * Runs a dialogue box from a queue of sentences. StartDialogue and ContinueDialogue fill the queue
 * and call DisplayNextSentence, which hands the front sentence to the TypeSentence coroutine, or
 * calls EndDialogue once the queue is empty.
 */
#include "ui/panels/DialogueManager.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

void DialogueManager::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("NPCNameText", NPCNameText);
  f.ReadRef("dialogueText", dialogueText);
  f.ReadRef("continueDialogueText", continueDialogueText);
  f.ReadRef("dialogueBox", dialogueBox);
  engine::UiMethods::ReadBindings(f, "onFinishedDialogue", onFinishedDialogue.bindings);
}

void DialogueManager::Start() {
  // The queue is made with the component, so a dialogue started before this
  // keeps its sentences.
  if (dialogueBox)
    dialogueBox->SetActive(false);
  else
    engine::Log::Info("DialogueManager: assign the dialogue box object (\"dialogueBox\")");
}

void DialogueManager::StartDialogue(const Dialogue& dialogue) {
  if (NPCNameText) NPCNameText->SetText(dialogue.NPCName);
  if (dialogueBox) dialogueBox->SetActive(true);
  sentences.clear();
  sentences.insert(sentences.end(), dialogue.sentences.begin(), dialogue.sentences.end());
  // With two sentences the first shows here, the first press shows the second and the second press
  // ends. With none, the dialogue ends within this call.
  DisplayNextSentence();
}

void DialogueManager::DisplayNextSentence() {
  if (sentences.empty()) {
    EndDialogue();
    return;
  }
  std::string sentence = std::move(sentences.front());
  sentences.pop_front();
  // Must come before the new coroutine starts, or two of them would write to the same text in
  // turn.
  StopAllCoroutines();
  StartCoroutine(TypeSentence(std::move(sentence)));
}

// Takes the sentence by value so that the coroutine owns it across frames; the caller's string is
// gone by then.
engine::Coroutine DialogueManager::TypeSentence(std::string sentence) {
  if (dialogueText) dialogueText->SetText("");
  for (size_t n = 1;; ++n) {
    const size_t shown = qmgame::TypedBytes(sentence, n);
    if (dialogueText) dialogueText->SetText(sentence.substr(0, shown));
    // An empty sentence stops here on the first pass, as 0 >= 0.
    if (shown >= sentence.size()) co_return;
    co_await engine::NextFrame{};
  }
}

void DialogueManager::AddToDialogue(const Dialogue& dialogue) {
  sentences.insert(sentences.end(), dialogue.sentences.begin(), dialogue.sentences.end());
}

void DialogueManager::ContinueDialogue(const Dialogue& dialogue) {
  if (dialogueBox) dialogueBox->SetActive(true);
  // Sentences still queued come first, so the one shown next may not be from this dialogue.
  AddToDialogue(dialogue);
  DisplayNextSentence();
}

void DialogueManager::EndDialogue() {
  if (dialogueBox) dialogueBox->SetActive(false);
  finishedDialogue = true;
  onFinishedDialogue.Invoke(this, true);
}
