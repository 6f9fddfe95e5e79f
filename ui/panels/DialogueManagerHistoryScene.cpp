/*
 * Types out a story from a queue, then removes the object it sits on. Every way of starting or
 * continuing ends in DisplayNextSentence, which runs either TypeSentence or, on an empty queue,
 * EndStory; ending_ records that the latter is under way. The speaker's name in the dialogue is
 * not used.
 */
#include "ui/panels/DialogueManagerHistoryScene.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void DialogueManagerHistoryScene::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("dialogueText", dialogueText);
  f.ReadRef("TextObject", TextObject);
}

void DialogueManagerHistoryScene::Start() { engine::Input::SetJoystickVisible(false); }

void DialogueManagerHistoryScene::StartDialogue(const Dialogue& dialogue) {
  sentences.clear();
  AddToDialogue(dialogue);
  DisplayNextSentence();
}

void DialogueManagerHistoryScene::AddToDialogue(const Dialogue& dialogue) {
  sentences.insert(sentences.end(), dialogue.sentences.begin(), dialogue.sentences.end());
}

void DialogueManagerHistoryScene::ContinueDialogue(const Dialogue& dialogue) {
  AddToDialogue(dialogue);
  DisplayNextSentence();
}

void DialogueManagerHistoryScene::DisplayNextSentence() {
  if (sentences.empty()) {
    // One ending: further presses while it runs change nothing.
    if (!ending_) {
      ending_ = true;
      StartCoroutine(EndStory());
    }
    return;
  }
  std::string sentence = std::move(sentences.front());
  sentences.pop_front();
  StopAllCoroutines();
  // If sentences were added during the ending, the stop above has cancelled EndStory and its
  // destroy. Clearing the flag lets the story end again later; left set, the next empty queue
  // would do nothing.
  ending_ = false;
  StartCoroutine(TypeSentence(std::move(sentence)));
}

engine::Coroutine DialogueManagerHistoryScene::TypeSentence(std::string sentence) {
  if (dialogueText) dialogueText->SetText("");
  for (size_t n = 1;; ++n) {
    const size_t shown = qmgame::TypedBytes(sentence, n);
    if (dialogueText) dialogueText->SetText(sentence.substr(0, shown));
    if (shown >= sentence.size()) co_return;
    // The first character shows at once, so a sentence of three takes two waits, 0.1 s.
    co_await engine::WaitForSeconds{kLetterSeconds};
  }
}

engine::Coroutine DialogueManagerHistoryScene::EndStory() {
  if (TextObject) TextObject->SetActive(false);
  // Only a root object can be kept; one below another dies with its scene.
  if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
  co_await engine::WaitForSeconds{kEndSeconds};
  engine::Destroy(gameObject());
}
