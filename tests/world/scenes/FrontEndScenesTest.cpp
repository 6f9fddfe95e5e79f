// The start screen, the slot screen and the new-character screen, loaded from
// the game's own scene files and driven through their buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/PlayerData.h"
#include "tests/world/scenes/SceneTestSupport.h"
#include "world/scenes/GenPlayerView.h"
#include "world/scenes/QmUserXieyiInfoView.h"
#include "world/scenes/SelectPlayerView.h"
#include "world/scenes/StartView.h"

namespace qmgame {
namespace {

// Runs the real scenes: SetUp builds the common fixture first and then switches to the game's
// assets. The helpers resolve each path in the scene active at that moment, so the same path can
// mean another object after a screen change.
class FrontEndTest : public scenetest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    UseGameAssets();
  }
  static void Open(const std::string& scene) {
    engine::Engine::Get().scenes().LoadScene(scene);
    Frames(2);
  }
  static std::string ActiveScene() { return engine::Engine::Get().scenes().GetActiveScene()->name(); }
  static engine::GameObject* At(const std::string& path) {
    return engine::Engine::Get().scenes().GetActiveScene()->FindByPath(path);
  }
  static void Press(const std::string& path) {
    engine::GameObject* go = At(path);
    // A failed ASSERT leaves only this helper, not the calling test, so the test goes on after a
    // missing button; the path in the message tells which one it was.
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::Button>()->Press();
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* go = At(path);
    // A missing object gives a readable marker instead of a crash, so the failed comparison names
    // the path.
    return go ? go->GetComponent<engine::Text>()->text() : "<missing " + path + ">";
  }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = At(path);
    // Looks at the object's own flag, not its parents', and counts a missing object as not shown.
    return go && go->activeSelf();
  }
  static void MakeCharacters(int n) {
    for (int i = 0; i < n; ++i)
      ASSERT_TRUE(GlobalData::GetInstance().CreaterPlayer(1 + i, GenPlayerView::RaceName(1 + i), "角色" + std::to_string(i)));
    // Throws away the state in memory, so the screens have to get the characters back from the
    // save.
    GlobalData::ResetForTests();
  }
};

TEST_F(FrontEndTest, StartScreenShowsTheAgreementAtEveryLaunchAndAcceptingRunsTheGlobalStart) {
  // The second launch shows that accepting once is not remembered.
  for (int launch = 0; launch < 2; ++launch) {
    Open("Start");
    auto* popup = engine::FindObjectOfType<QmUserXieyiInfoView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    // The log is switched on first, so finding it off afterwards proves that the accept button ran
    // the global start.
    engine::Log::SetEnabled(true);
    Press("Canvas/XieyiInfoView/Box/Accept");
    Frames(1);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(engine::Log::IsEnabled());  // the global start switches the log off last
  }
  engine::Log::SetEnabled(true);
  Press("Canvas/StartButton");
  Frames(1);
  EXPECT_EQ(ActiveScene(), "SelectPlayer");
}

TEST_F(FrontEndTest, SlotScreenWithoutASaveOffersOnlyANewCharacter) {
  Open("SelectPlayer");
  EXPECT_EQ(TextAt("Canvas/TextMsg"), "选择角色");
  EXPECT_TRUE(Shown("Canvas/GenPlayerButton"));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Shown("Canvas/PlayerDataView" + std::to_string(i)));
  Press("Canvas/GenPlayerButton");
  Frames(1);
  EXPECT_EQ(ActiveScene(), "CreatorPlayer");
}

TEST_F(FrontEndTest, SlotScreenWithThreeCharactersShowsNamesAndRacesAndNoNewButton) {
  MakeCharacters(3);
  Open("SelectPlayer");
  EXPECT_FALSE(Shown("Canvas/GenPlayerButton"));
  const char* races[] = {"人族", "灵族", "魔族"};
  for (int i = 1; i <= 3; ++i) {
    const std::string slot = "Canvas/PlayerDataView" + std::to_string(i);
    EXPECT_TRUE(Shown(slot));
    // Slots count from 1 but the made-up names from 0, so slot 1 shows 角色0 and slot 3 shows 角色2.
    EXPECT_EQ(TextAt(slot + "/PlayerName"), "角色" + std::to_string(i - 1));
    EXPECT_EQ(TextAt(slot + "/PlayerXiuName"), races[i - 1]);
  }
  Press("Canvas/PlayerDataView2");
  Frames(1);
  // Compares pointers: the current character is the very object of slot 2, not a copy of it.
  EXPECT_EQ(GlobalData::GetInstance().playerData, GlobalData::GetInstance().playerData2);
  EXPECT_EQ(GlobalData::GetInstance().nextMapName, "mapUI");
  EXPECT_EQ(ActiveScene(), "mapUI");
}

TEST_F(FrontEndTest, SelectingAnEmptySlotOnlyChangesTheMessage) {
  Open("SelectPlayer");
  // Called directly because an empty slot's button is hidden. The loading message appears, but
  // neither the scene nor the current character changes.
  engine::FindObjectOfType<SelectPlayerView>()->goStartMap(2);
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/TextMsg"), "数据加载中。。");
  EXPECT_EQ(ActiveScene(), "SelectPlayer");
  EXPECT_EQ(GlobalData::GetInstance().playerData, nullptr);
}

TEST_F(FrontEndTest, UnreadableSaveIsNamedOnTheSlotScreenAndLeftAlone) {
  const auto file = dataDir() / "Strongbox" / "savePlayer.json";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "not a save";
  Open("SelectPlayer");
  // rfind with position 0 tests for a prefix, so the text after the colon is free to vary.
  EXPECT_EQ(TextAt("Canvas/TextMsg").rfind("存档无法读取：", 0), 0u) << TextAt("Canvas/TextMsg");
  // Reads the file again after the screen has opened, to show that the unreadable save was not
  // replaced by a new one.
  std::ifstream in(file, std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "not a save");
}

TEST_F(FrontEndTest, WithAllSlotsFullTheRaceButtonsDoNothing) {
  MakeCharacters(3);
  // MakeCharacters ends with a reset, and this test does not pass through the slot screen, so the
  // game data is set up here before the creation screen opens.
  GlobalData::GetInstance().GameDataInit();
  Open("CreatorPlayer");
  auto* view = engine::FindObjectOfType<GenPlayerView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->name.empty());
  EXPECT_EQ(TextAt("Canvas/NameBox/NameText"), view->name);
  Press("Canvas/Race2");
  Frames(1);
  EXPECT_EQ(ActiveScene(), "CreatorPlayer");
  // The title would change to the loading message if a character were being created.
  EXPECT_EQ(TextAt("Canvas/TitleText"), "创建角色");
}

TEST_F(FrontEndTest, EmptyNameIsRefusedAndRaceNamesFollowTheButtons) {
  Open("CreatorPlayer");
  auto* view = engine::FindObjectOfType<GenPlayerView>();
  // The screen opens with a name already filled in, so it has to be emptied to reach the refusal.
  view->name.clear();
  view->genPlayer(1);
  EXPECT_EQ(TextAt("Canvas/NameBox/NameText"), "没有设置主角名称");
  EXPECT_EQ(GlobalData::GetInstance().playerData, nullptr);
  // Types 1 to 3 are the races; 0 and 4 lie just outside the range and give the name for unknown.
  const std::pair<int, const char*> races[] = {{1, "人族"}, {2, "灵族"}, {3, "魔族"}, {0, "未知"}, {4, "未知"}};
  for (auto [type, name] : races) EXPECT_EQ(GenPlayerView::RaceName(type), name);
  // A new name at every press of the re-roll button.
  Press("Canvas/RerollButton");
  EXPECT_FALSE(view->name.empty());
  EXPECT_EQ(TextAt("Canvas/NameBox/NameText"), view->name);
  // Without a current character the host is not entered.
  view->goFirstMap();
  Frames(1);
  EXPECT_EQ(ActiveScene(), "CreatorPlayer");
  Press("Canvas/BackButton");
  Frames(1);
  EXPECT_EQ(ActiveScene(), "SelectPlayer");
}

TEST_F(FrontEndTest, RaceButtonCreatesTheCharacterAndEntersTheHost) {
  Open("CreatorPlayer");
  auto* view = engine::FindObjectOfType<GenPlayerView>();
  // Copied before the press, because the view goes away with its scene when the host is entered.
  const std::string name = view->name;
  Press("Canvas/Race2");
  // Read before the next frame, while the creation screen is still the active scene.
  EXPECT_EQ(TextAt("Canvas/TitleText"), "数据加载中。。");
  Frames(1);
  GlobalData& g = GlobalData::GetInstance();
  ASSERT_NE(g.playerData, nullptr);
  // With no save, the new character takes the first slot and becomes the current one, as the same
  // object.
  EXPECT_EQ(g.playerData, g.playerData1);
  EXPECT_EQ(g.playerData->name, name);
  EXPECT_EQ(g.playerData->xiuName, "灵族");
  EXPECT_EQ(g.nextMapName, "mapUI");
  EXPECT_EQ(ActiveScene(), "mapUI");
}

}  // namespace
}  // namespace qmgame
