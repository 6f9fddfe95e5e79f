// The HUD buttons, the map-dependent tool buttons and the map label.
#include <memory>
#include <string>

#include "HudTestSupport.h"
#include "engine/ui/Text.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "ui/hud/QmMapInfoView.h"
#include "ui/hud/QmToolView.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/MoveBehaviour.h"
#include "world/player/PlayerControl.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace hudtest {
namespace {

using qmgame::GlobalData;

// Checks the HUD's buttons and map label against the state they read and change: the player's
// flags and timers, the character's data and the loader's scene name. The map loader is present
// but disabled, so a test arrives on a map by writing the scene name itself. The tool buttons are
// worked out only when SetShowTool runs, whereas the map label follows the scene name from frame
// to frame. Two records are in play: playerInfo supplies the rank for the tool buttons,
// useZbplayerInfo belongs to the player in the world.
class HudButtonsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    engine::Log::SetEcho(false);
    auto& pd = *GlobalData::GetInstance().playerData;
    pd.playerInfo = std::make_shared<qmgame::QmGwInfo>();
    auto* body = engine::GameObject::Create("Player");
    body->AddComponent<qmgame::TimerManager>();
    player = body->AddComponent<qmgame::PlayerControl>();
    player->isInit = true;
    player->useZbplayerInfo = std::make_shared<qmgame::QmGwInfo>();
    player->useZbplayerInfo->curHp = 100;
    // The map loader, without its first load.
    auto* streamer = engine::GameObject::Create("BigMapStreamer");
    loader = streamer->AddComponent<qmgame::BigMapStreamerMgr>();
    // Disabled before its first frame, the loader starts no load of its own and the scene name
    // stays as the tests set it.
    loader->SetEnabled(false);
    hud = MakeHud();
    ASSERT_NE(hud, nullptr);
    tools = Get<qmgame::QmToolView>(hud, "Tool");
    ASSERT_NE(tools, nullptr);
    Frames(1);
  }
  qmgame::PlayerData& Pd() { return *GlobalData::GetInstance().playerData; }
  bool Shown(const char* name) { return Child(hud, std::string("Tool/") + name)->activeSelf(); }
  void ArriveOn(const std::string& scene) {
    // The name has to be set first, since SetShowTool decides by the current scene.
    loader->currentSceneName = scene;
    tools->SetShowTool();
  }
  qmgame::PlayerControl* player = nullptr;
  qmgame::BigMapStreamerMgr* loader = nullptr;
  engine::GameObject* hud = nullptr;
  qmgame::QmToolView* tools = nullptr;
};

TEST_F(HudButtonsTest, ToolButtonsFollowTheMap) {
  EXPECT_FALSE(Shown("DaZuo"));
  EXPECT_FALSE(Shown("Dujie"));
  EXPECT_FALSE(Shown("TuichuFuben")) << "all three start hidden";
  struct Case {
    const char* scene;
    int sLevel, dazuoAll, dazuoDay;
    bool dazuo, dujie, exit;
  };
  const Case cases[] = {
      {"mapThxg", 8, 600, 20, true, false, false},   // a world map
      {"mapThxg", 9, 600, 20, true, true, false},    // at the tribulation rank
      {"mapThxg", 9, 600, 0, false, true, false},    // no meditation left today
      {"mapFbLssl", 9, 600, 20, false, false, true},  // an instance
      {"NoSuchMap", 9, 600, 20, false, false, false},  // outside the table
  };
  // The rows share one HUD, so each also checks that buttons left over from the row before are
  // hidden again: the fourth must hide the Dujie button that the third showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " sLevel " + std::to_string(c.sLevel));
    Pd().playerInfo->sLevel = c.sLevel;
    Pd().dazuoAllCount = c.dazuoAll;
    Pd().dazuoDayCount = c.dazuoDay;
    ArriveOn(c.scene);
    EXPECT_EQ(Shown("DaZuo"), c.dazuo);
    EXPECT_EQ(Shown("Dujie"), c.dujie);
    EXPECT_EQ(Shown("TuichuFuben"), c.exit);
  }
  Pd().playerInfo->sLevel = 8;
  ArriveOn("mapThxg");
  // This call shows the button at once, though sLevel is still 8. The next SetShowTool goes by the
  // rank again and hides it.
  tools->showDujieObj();  // the player reached the threshold
  EXPECT_TRUE(Shown("Dujie"));
  ArriveOn("mapThxg");
  EXPECT_FALSE(Shown("Dujie")) << "until the next map load";
}

TEST_F(HudButtonsTest, TribulationCostsTenThousandStones) {
  Pd().playerInfo->sLevel = 9;
  ArriveOn("mapThxg");
  auto* button = Child(hud, "Tool/Dujie");
  // Taking away the whole balance first makes the amount exact, whatever a new character starts
  // with.
  Pd().subLinShi(Pd().getLinShi());
  Pd().addLinShi(9999);
  TapOn(button);
  EXPECT_EQ(qmgame::HudHistory::toasts(), std::vector<std::string>{"需要1W灵石"});
  // A refused attempt must cost nothing.
  EXPECT_EQ(Pd().getLinShi(), 9999);
  EXPECT_FALSE(loader->changing());

  // The balance is now 9999 + 1 = 10 000, which is just enough and is spent to the last stone.
  Pd().addLinShi(1);
  TapOn(button);
  EXPECT_EQ(Pd().getLinShi(), 0);
  // The tap runs two frames, in which the change of map may already have finished, so either state
  // counts.
  EXPECT_TRUE(loader->changing() || loader->currentSceneName == "mapDujie") << "on the way to mapDujie";
}

TEST_F(HudButtonsTest, LeavingAnInstanceGoesBackToTheLastWorldMap) {
  // This is the map the exit button should return to; the test only checks that a change of map
  // begins.
  Pd().curPlayerMapName = "mapTcgk";
  ArriveOn("mapFbLssl");
  TapOn(Child(hud, "Tool/TuichuFuben"));
  EXPECT_TRUE(loader->changing());
}

TEST_F(HudButtonsTest, MeleeByButtonAndByKey) {
  TapOn(Child(hud, "Attack"));
  EXPECT_TRUE(player->timerManager->HasTimer("SkillAttack"));
  // Without this the timer left by the button would hide whether the key did anything.
  player->timerManager->CleanTimer();
  auto press = [] {
    engine::Input::InjectKey(engine::KeyCode::J, true);
    engine::Input::InjectKey(engine::KeyCode::J, false);
    Frames(2);
  };
  press();
  EXPECT_FALSE(player->timerManager->HasTimer("SkillAttack")) << "no key before the map is in place";
  GlobalData::GetInstance().mapLoadSuccess = true;
  press();
  EXPECT_TRUE(player->timerManager->HasTimer("SkillAttack"));
}

TEST_F(HudButtonsTest, JumpHoldsWhilePressedAndSprintToggles) {
  // Both components join the player after the HUD was built, so the buttons must look them up
  // later than their own creation.
  auto* move = player->gameObject()->AddComponent<qmgame::MoveBehaviour>();
  auto* basic = player->gameObject()->AddComponent<qmgame::BasicBehaviour>();
  move->SetEnabled(false);  // only the flags the buttons set are looked at
  basic->SetEnabled(false);
  auto jump = engine::UiSystem::ScreenRect(Child(hud, "Jump"))->center();
  engine::Input::InjectPointerDown(0, jump);
  Frames(1, 0.02f);
  EXPECT_TRUE(move->phoneJump);
  engine::Input::InjectPointerMove(0, {640, 360});  // the finger slides off
  Frames(1, 0.02f);
  EXPECT_TRUE(move->phoneJump);
  engine::Input::InjectPointerUp(0, {640, 360});
  Frames(1, 0.02f);
  EXPECT_FALSE(move->phoneJump) << "released wherever the finger is";
  TapOn(Child(hud, "Sprint"));
  EXPECT_TRUE(basic->sprint);
  TapOn(Child(hud, "Sprint"));
  EXPECT_FALSE(basic->sprint);
}

TEST_F(HudButtonsTest, MeditationButtonToggles) {
  // Both counts must be above zero, or the button stays hidden and cannot be tapped.
  Pd().dazuoAllCount = Pd().dazuoDayCount = 5;
  ArriveOn("mapThxg");
  TapOn(Child(hud, "Tool/DaZuo"));
  EXPECT_TRUE(player->isDaZuo);
  TapOn(Child(hud, "Tool/DaZuo"));
  EXPECT_FALSE(player->isDaZuo);
}

TEST_F(HudButtonsTest, MapLabelShowsTheMapAndRoundedPosition) {
  // The expected 2 and -4 fit halves going to the even neighbour; rounding away from zero would
  // turn 2.5 into 3. The label's Y is the world's z, not the height.
  EXPECT_EQ(qmgame::QmMapInfoView::Label("桃花峡谷", 2.5f, -3.5f), "桃花峡谷 X：2 Y：-4");
  player->transform()->SetPosition({2.5f, 1, -3.5f});
  // A different map to start with makes the change to mapThxg visible.
  Pd().curPlayerMapName = "mapTcgk";
  loader->currentSceneName = "mapThxg";
  Frames(1);
  auto* label = Get<engine::Text>(hud, "MapInfo");
  const auto map = qmgame::QmMapDataArray::GetInstance().getMapInfo("mapThxg");
  EXPECT_EQ(label->text(), map->mapName + " X：2 Y：-4");
  EXPECT_EQ(GlobalData::GetInstance().curMapName, map->mapName);
  EXPECT_EQ(Pd().curPlayerMapName, "mapThxg") << "a world map is where the character returns to";

  loader->currentSceneName = "mapFbLssl";
  Frames(1);
  EXPECT_EQ(Pd().curPlayerMapName, "mapThxg") << "an instance never is";
  loader->currentSceneName = "NoSuchMap";
  // The player moves as well, so the old coordinates in the label prove that the whole text was
  // left alone.
  player->transform()->SetPosition({40, 1, 40});
  Frames(1);
  EXPECT_NE(label->text().find("X：2 Y：-4"), std::string::npos) << "an unknown scene leaves the label";
}

TEST_F(HudButtonsTest, SpiritBeastForestGrantsGoldOncePerArrival) {
  const auto forest = qmgame::QmMapDataArray::GetInstance().allMapList();
  std::string scene;
  // The scene is looked up by its display name, which keeps its internal name out of the test.
  for (const auto& m : forest)
    if (m->mapName == "灵兽森林") scene = m->gameMapName;
  ASSERT_FALSE(scene.empty());
  Pd().vipXianjingAllCount = 1;
  const int before = Pd().getGongji();
  loader->currentSceneName = scene;
  // Three frames on the map still use up only one grant: the count goes from 1 to 0 and the gain
  // stays within 1 to 3.
  Frames(3);
  EXPECT_EQ(Pd().vipXianjingAllCount, 0);
  const int gained = Pd().getGongji() - before;
  EXPECT_GE(gained, 1);
  EXPECT_LE(gained, 3);
  // Going elsewhere for a frame makes the return a new arrival; it grants nothing because the
  // count is already 0.
  loader->currentSceneName = "mapThxg";
  Frames(1);
  loader->currentSceneName = scene;
  Frames(1);
  EXPECT_EQ(Pd().getGongji() - before, gained) << "the next visit grants nothing";
}

}  // namespace
}  // namespace hudtest
