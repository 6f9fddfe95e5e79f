// The dialogue boxes: sentences typed out a character at a time (whole UTF-8
// characters), the continue control cutting a sentence short, a new dialogue
// dropping the old one, the end notification, and the story box removing
// itself a second after the story, across a scene load.
#include "PanelsTestSupport.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "foundation/Utf8.h"
#include "ui/panels/Dialogue.h"
#include "ui/panels/DialogueManager.h"
#include "ui/panels/DialogueManagerHistoryScene.h"
#include "ui/panels/DialogueTriggerHistoryScene.h"

namespace panelstest {
namespace {

// Checks that text is cut only between characters, first in TypedBytes, which turns a number of
// characters into a length in bytes, then in the boxes that show a growing sentence. MakeBox wires
// a box from bare objects and collects its end notifications in finished. StartDialogue replaces
// the queue and shows the first character at once, AddToDialogue only queues, and
// DisplayNextSentence takes the next sentence or, with none left, ends the dialogue. The story box
// is typed by elapsed time instead of by frame.
TEST(TypedBytesTest, CountsWholeCharacters) {
  // A count past the end stops at the full length: 9 characters of 你好 are still 6 bytes. A broken
  // byte counts as one character, so typing always moves on. Some literals are split because an a
  // or b straight after a hex escape would be read as one more digit of it.
  struct Case {
    const char* text;
    size_t count, bytes;
  } cases[] = {
      {"abc", 2, 2},          {"你好", 1, 3},    {"你好", 2, 6},      {"你好", 9, 6},
      {"a\xF0\x9F\x98\x80" "b", 2, 5},          // a four-byte character
      {"\xE4\xBD" "a", 1, 1},                   // a cut sequence: its lead byte alone
      {"\x80" "a", 1, 1},    {"", 3, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(qmgame::TypedBytes(c.text, c.count), c.bytes) << c.text << " " << c.count;
}

class DialogueTest : public PanelTest {
 protected:
  void MakeBox(bool withBox = true) {
    auto* go = engine::GameObject::Create("Dialogue");
    box = go->AddComponent<DialogueManager>();
    auto* name = engine::GameObject::Create("Name");
    box->NPCNameText = name->AddComponent<engine::Text>();
    auto* line = engine::GameObject::Create("Line");
    box->dialogueText = line->AddComponent<engine::Text>();
    if (withBox) box->dialogueBox = engine::GameObject::Create("Box");
    box->onFinishedDialogue.AddListener([this](bool v) { finished.push_back(v); });
    // The fields are set before this frame because the box hides its dialogueBox during it.
    Frames(1);
  }
  std::string Shown() const { return box->dialogueText->text(); }

  DialogueManager* box = nullptr;
  std::vector<bool> finished;
};

TEST_F(DialogueTest, TypesOneCharacterAFrameAndTheContinueControlCutsTheSentence) {
  MakeBox();
  EXPECT_FALSE(box->dialogueBox->activeSelf()) << "hidden until a dialogue starts";
  box->StartDialogue({"老者", {"少年你来了", "OK"}});
  EXPECT_TRUE(box->dialogueBox->activeSelf());
  EXPECT_EQ(box->NPCNameText->text(), "老者");
  // The first character is there before a frame has run; each frame then adds one.
  EXPECT_EQ(Shown(), "少");
  Frames(1);
  EXPECT_EQ(Shown(), "少年");
  Frames(1);
  EXPECT_EQ(Shown(), "少年你");
  EXPECT_TRUE(qmgame::utf8::IsValid(Shown()));

  box->DisplayNextSentence();  // pressed while typing
  EXPECT_EQ(Shown(), "O");
  // Five frames are more than "OK" needs. If the cut sentence were still being typed, its
  // characters would show up by now.
  Frames(5);
  EXPECT_EQ(Shown(), "OK") << "the cut sentence is not completed";
  EXPECT_TRUE(finished.empty());

  // A fully typed last sentence does not end the dialogue by itself; it takes this further press.
  box->DisplayNextSentence();  // the press after the last sentence
  EXPECT_FALSE(box->dialogueBox->activeSelf());
  EXPECT_TRUE(box->finishedDialogue);
  EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(DialogueTest, ANewDialogueDropsTheOldAndAnEmptyOneEndsAtOnce) {
  MakeBox();
  box->StartDialogue({"甲", {"一", "二", "三"}});
  box->StartDialogue({"乙", {"四"}});
  EXPECT_EQ(box->NPCNameText->text(), "乙");
  EXPECT_EQ(Shown(), "四");
  EXPECT_TRUE(box->sentences.empty()) << "二 and 三 are dropped";

  box->AddToDialogue({"", {"五"}});
  EXPECT_EQ(Shown(), "四") << "adding only queues";
  // Continuing queues 六 behind 五 and then moves on, so 五 is shown and 六 is the one sentence left.
  box->ContinueDialogue({"", {"六"}});
  EXPECT_EQ(Shown(), "五");
  ASSERT_EQ(box->sentences.size(), 1u);

  box->StartDialogue({"丙", {}});
  EXPECT_FALSE(box->dialogueBox->activeSelf());
  // A single entry: the dialogue of 甲 that was replaced midway sent no end notification of its
  // own.
  EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(DialogueTest, ABoxWithoutItsObjectAsksForItAndStillRuns) {
  // The capture has to exist before MakeBox, since the message is written while the box is being
  // set up.
  engine::LogCapture log;
  MakeBox(false);
  EXPECT_TRUE(log.Contains("dialogueBox"));
  box->StartDialogue({"甲", {"一"}});
  box->ContinueDialogue({"", {"二"}});
  EXPECT_EQ(Shown(), "二");
  box->EndDialogue();
  EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(DialogueTest, TheStoryBoxTypesEveryTwentiethOfASecondAndLeavesASecondAfterTheEnd) {
  // The story objects are created in a scene of their own, so the later LoadScene would take them
  // away if the box did not keep itself.
  engine::Engine::Get().scenes().SetActiveScene(engine::Engine::Get().scenes().CreateScene("Story"));
  auto* director = engine::GameObject::Create("Story");
  auto* story = director->AddComponent<DialogueManagerHistoryScene>();
  auto* textObject = engine::GameObject::Create("StoryText");
  story->dialogueText = textObject->AddComponent<engine::Text>();
  story->TextObject = textObject;
  auto* trigger = director->AddComponent<DialogueTriggerHistoryScene>();
  trigger->dialogue = {"", {"天地初开", "完"}};
  Frames(1);

  trigger->TriggerFirstLevelDialogue();
  EXPECT_EQ(story->dialogueText->text(), "天");
  Frames(2, 0.05f);
  EXPECT_EQ(story->dialogueText->text(), "天地初");
  // One character is left for three steps; the other two must add nothing.
  Frames(3, 0.05f);
  EXPECT_EQ(story->dialogueText->text(), "天地初开");
  story->DisplayNextSentence();
  Frames(1, 0.05f);
  EXPECT_EQ(story->dialogueText->text(), "完");

  story->DisplayNextSentence();  // the end
  EXPECT_FALSE(textObject->activeSelf());
  // The Ref turns false once the object is destroyed, so it can still be asked afterwards, which a
  // raw pointer could not.
  const engine::Ref<engine::GameObject> kept(director);
  engine::Engine::Get().scenes().LoadScene("Start");  // the next scene comes in that second
  // Four steps make 0.5 s, within the second; the five below bring it to 1.125 s, just past it.
  Frames(4, 0.125f);
  EXPECT_TRUE(kept) << "kept across the scene load";
  Frames(5, 0.125f);
  EXPECT_FALSE(kept) << "gone a second after the end";
}

TEST_F(DialogueTest, TheTriggerWithoutAStoryBoxOnlyLogs) {
  auto* trigger = engine::GameObject::Create("T")->AddComponent<DialogueTriggerHistoryScene>();
  engine::LogCapture log;
  trigger->TriggerFirstLevelDialogue();
  EXPECT_TRUE(log.Contains("no story box"));
}

}  // namespace
}  // namespace panelstest
