#pragma once
// The story box of a story scene: types out a queue of sentences, one
// character (code point) every 0.05 s, one sentence per press of its continue
// control (bound to DisplayNextSentence). After the last sentence it hides
// its text, keeps its own object across scene loads and destroys it 1 s
// later, so the story ends cleanly even when the next scene is already
// loading. Put it on a root object: that object is the one kept and
// destroyed. A story scene is watched, not walked: the on-screen joystick is
// hidden when the box starts.
//
//   story->StartDialogue(dialogue);   // DialogueTriggerHistoryScene does this
//   story->DisplayNextSentence();     // the continue control
//
// Scene fields (paths): "dialogueText" (the text typed into; while it is
// missing the typing goes on unseen), "TextObject" (hidden at the end).
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/panels/Dialogue.h"

class DialogueManagerHistoryScene : public engine::Behaviour {
 public:
  static constexpr float kLetterSeconds = 0.05f;
  static constexpr float kEndSeconds = 1.0f;

  std::deque<std::string> sentences;
  engine::Ref<engine::Text> dialogueText;
  engine::Ref<engine::GameObject> TextObject;

  void StartDialogue(const Dialogue& dialogue);
  void DisplayNextSentence();
  void AddToDialogue(const Dialogue& dialogue);
  void ContinueDialogue(const Dialogue& dialogue);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Coroutine TypeSentence(std::string sentence);
  engine::Coroutine EndStory();
  bool ending_ = false;
};
