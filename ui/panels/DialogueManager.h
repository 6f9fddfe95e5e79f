#pragma once
// A dialogue box: shows a speaker's name and types out a queue of sentences,
// one sentence per press of its continue control (bound to
// DisplayNextSentence).
//
// Rules:
// - StartDialogue(d) shows the name and the box, drops whatever was still
//   queued, queues d's sentences and shows the first.
// - DisplayNextSentence cuts off a sentence still being typed and types the
//   next one, one character (code point) a frame; with none left the
//   dialogue ends.
// - AddToDialogue(d) only queues; ContinueDialogue(d) shows the box, queues
//   and shows the next sentence.
// - EndDialogue hides the box, sets finishedDialogue and raises
//   onFinishedDialogue(true) (its scene bindings and listeners).
// A box that is not set is skipped (a log line at start asks for it).
//
//   box->onFinishedDialogue.AddListener([](bool) { ... });
//   box->StartDialogue(dialogue);
//
// Scene fields (paths): "NPCNameText", "dialogueText", "continueDialogueText"
// (texts; the last not used by code), "dialogueBox" (the box's object),
// "onFinishedDialogue" (bound calls).
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/panels/Dialogue.h"

class DialogueManager : public engine::Behaviour {
 public:
  std::deque<std::string> sentences;
  engine::Ref<engine::Text> NPCNameText, dialogueText, continueDialogueText;
  engine::Ref<engine::GameObject> dialogueBox;
  bool finishedDialogue = false;
  engine::UiEvent<bool> onFinishedDialogue;

  void StartDialogue(const Dialogue& dialogue);
  void DisplayNextSentence();
  void AddToDialogue(const Dialogue& dialogue);
  void ContinueDialogue(const Dialogue& dialogue);
  void EndDialogue();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Coroutine TypeSentence(std::string sentence);
};
