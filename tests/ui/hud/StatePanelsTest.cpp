// The status panels: bars, the player's timed status icons and flags, the
// monster's and the beast's panels.
#include <cmath>
#include <limits>
#include <memory>

#include "HudTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/QmGwInfo.h"
#include "ui/hud/QmGwStateView.h"
#include "ui/hud/QmLingshouStateView.h"
#include "ui/hud/QmPlayerStateView.h"

namespace hudtest {
namespace {

using qmgame::QmGwInfo;
using qmgame::QmPlayerStateView;

// Drives the panels of a HUD built by MakeHud and reads the outcome back from the objects under
// it. SetUp hands the player panel a shared record, and the tests hold the same one: they change
// its fields and call showPlayerInfo again, or read the flags showState writes into it. Time moves
// only through Frames, where eight default frames count as one second, so the end of a status is
// checked by counting frames. The panel's height is a second witness to showCount: 130 with no
// status, 150 with one or more.
class StatePanelsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    hud = MakeHud();
    ASSERT_NE(hud, nullptr);
    view = Get<QmPlayerStateView>(hud, "PlayerState");
    ASSERT_NE(view, nullptr);
    record = std::make_shared<QmGwInfo>();
    record->name = "青云子";
    record->curHp = 50;
    record->hp = 200;
    record->curMp = 30;
    record->mp = 60;
    Frames(1);
    view->showPlayerInfo(record);
  }
  float Height() { return Get<engine::RectTransform>(hud, "PlayerState")->sizeDelta.y; }
  bool IconShown(const char* name) { return Child(hud, std::string("PlayerState/") + name)->activeSelf(); }
  engine::GameObject* hud = nullptr;
  QmPlayerStateView* view = nullptr;
  std::shared_ptr<QmGwInfo> record;
};

TEST_F(StatePanelsTest, PlayerBarsShowTheRecord) {
  EXPECT_EQ(Get<engine::Text>(hud, "PlayerState/Name")->text(), "青云子");
  EXPECT_FLOAT_EQ(Get<engine::Image>(hud, "PlayerState/HpBar/Fill")->fillAmount(), 0.25f);
  EXPECT_EQ(Get<engine::Text>(hud, "PlayerState/HpBar/Text")->text(), "50/200");
  EXPECT_FLOAT_EQ(Get<engine::Image>(hud, "PlayerState/MpBar/Fill")->fillAmount(), 0.5f);
  EXPECT_EQ(Get<engine::Text>(hud, "PlayerState/MpBar/Text")->text(), "30/60");
  auto* xiuwei = Get<engine::Image>(hud, "PlayerState/XiuweiBar/Fill");
  // 3000000000 is above the 32-bit signed limit of 2147483647, so a value narrowed to int32_t on
  // the way could not give 0.75.
  view->setCurXw(3000000000LL, 4000000000LL);
  EXPECT_FLOAT_EQ(xiuwei->fillAmount(), 0.75f) << "64-bit cultivation";
  view->setCurXw(-5, 100);
  EXPECT_FLOAT_EQ(xiuwei->fillAmount(), 0.0f);
  view->setCurXw(5, 0);
  EXPECT_FLOAT_EQ(xiuwei->fillAmount(), 0.0f) << "a threshold of 0 is an empty bar";
}

// Checks Fraction by itself, then the same rule through the player panel. EXPECT_EQ compares
// floats exactly, which works because 0, 0.5 and 1 have exact float values; a NaN result equals
// nothing and would fail.
TEST_F(StatePanelsTest, FillsAreClampedAndNeverNotANumber) {
  struct Case {
    double cur, max;
    float fill;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Plain division would give NaN for 0/0, infinity for 10/0 and 1.5 for 150/100. NaN needs its
  // own care, because each ordered comparison with it is false and a clamp built on < and > can
  // let it through.
  const Case cases[] = {{50, 100, 0.5f}, {0, 0, 0}, {10, 0, 0}, {-30, 100, 0}, {150, 100, 1}, {5, -10, 0}, {nan, 10, 0},
                        {1, nan, 0}};
  for (const Case& c : cases) EXPECT_EQ(qmgame::QmStateView::Fraction(c.cur, c.max), c.fill) << c.cur << "/" << c.max;

  // Hit points below 0 (a blow past death) show as 0, on the bar and the text.
  struct Shown {
    int32_t curHp, hp, curMp;
    const char *hpText, *mpText;
  };
  // Only the current value is raised to 0; the maximum is printed as it stands. So -1101 of 1250
  // reads "0/1250", and -5 mana of the 60 from SetUp reads "0/60".
  for (const Shown& c : {Shown{-7, 0, 30, "0/0", "30/60"}, Shown{-1101, 1250, -5, "0/1250", "0/60"},
                         Shown{0, 1250, 0, "0/1250", "0/60"}}) {
    record->curHp = c.curHp;
    record->hp = c.hp;
    record->curMp = c.curMp;
    view->showPlayerInfo(record);
    EXPECT_FLOAT_EQ(Get<engine::Image>(hud, "PlayerState/HpBar/Fill")->fillAmount(), 0.0f);
    EXPECT_EQ(Get<engine::Text>(hud, "PlayerState/HpBar/Text")->text(), c.hpText);
    EXPECT_EQ(Get<engine::Text>(hud, "PlayerState/MpBar/Text")->text(), c.mpText);
  }
}

// A status sets a flag, shows an icon and makes the panel taller, and its timer takes these back.
// Poison ends at 1 s while the attack bonus runs to 2 s, so the count goes 2, 1, 0 and the height
// may drop only with the last one.
TEST_F(StatePanelsTest, StatusesSetFlagsAndTheirTimersEndThem) {
  EXPECT_FLOAT_EQ(Height(), 130.0f);
  view->showState(1, 2);  // attack up for 2 s
  view->showState(5, 1);  // poison for 1 s
  EXPECT_EQ(view->showCount, 2);
  // Two statuses give the same height as one: it depends on whether a status is running, not on
  // how many.
  EXPECT_FLOAT_EQ(Height(), 150.0f);
  EXPECT_TRUE(IconShown("GongItem"));
  EXPECT_TRUE(IconShown("DuItem"));
  EXPECT_EQ(record->isAddAttack, 1);
  EXPECT_EQ(record->isPoison, 1);
  Frames(8);  // 1 s
  EXPECT_FALSE(IconShown("DuItem"));
  EXPECT_EQ(record->isPoison, 0);
  EXPECT_EQ(view->showCount, 1);
  EXPECT_FLOAT_EQ(Height(), 150.0f);
  Frames(8);  // 2 s
  EXPECT_EQ(record->isAddAttack, 0);
  EXPECT_EQ(view->showCount, 0);
  EXPECT_FLOAT_EQ(Height(), 130.0f);
  // Every type has its icon and flag.
  const char* icons[] = {"GongItem", "FangItem", "HpItem", "MpItem", "DuItem", "FireItem", "BingItem", "LeiItem"};
  // Both arrays follow the order of the status types, so a type sits at index type - 1: type 5 is
  // DuItem with isPoison.
  int32_t QmGwInfo::*flags[] = {&QmGwInfo::isAddAttack, &QmGwInfo::isAddDefend, &QmGwInfo::isAddGenHp,
                                &QmGwInfo::isAddGenMp,  &QmGwInfo::isPoison,    &QmGwInfo::isFire,
                                &QmGwInfo::isBing,      &QmGwInfo::isLei};
  for (int type = 1; type <= 8; ++type) {
    view->showState(type, 1);
    EXPECT_TRUE(IconShown(icons[type - 1])) << type;
    EXPECT_EQ((*record).*flags[type - 1], 1) << type;
  }
  // The eight statuses were started for 1 s with no frame between them, so these eight frames must
  // end them all and bring the count back to exactly 0.
  Frames(8);
  for (int type = 1; type <= 8; ++type) EXPECT_EQ((*record).*flags[type - 1], 0) << type;
  EXPECT_EQ(view->showCount, 0);
}

// A renewal must replace the pending end, not add to it. Started at 0 s and renewed at 1 s, the
// status has to be up at 3 s, where the first run would have ended, and gone at 4 s. Counting the
// renewal as a new status would leave showCount at 1 and the panel tall after the end.
TEST_F(StatePanelsTest, AStatusAppliedAgainLastsFromTheSecondApplication) {
  view->showState(6, 3);  // fire for 3 s
  Frames(8);              // 1 s
  view->showState(6, 3);  // and again: now until 4 s
  EXPECT_EQ(view->showCount, 1);
  EXPECT_EQ(view->timerManager->timers().size(), 1u) << "one timer per status kind";
  Frames(16);  // 3 s
  EXPECT_EQ(record->isFire, 1) << "the first application's end no longer ends the second";
  EXPECT_TRUE(IconShown("FireItem"));
  EXPECT_FLOAT_EQ(Height(), 150.0f);
  Frames(8);  // 4 s
  EXPECT_EQ(record->isFire, 0);
  EXPECT_FALSE(IconShown("FireItem"));
  EXPECT_EQ(view->showCount, 0);
  EXPECT_FLOAT_EQ(Height(), 130.0f);
}

// hideAllState has to drop the pending timers together with the icons and flags; a timer left over
// could still fire and take away a status started in the meantime.
TEST_F(StatePanelsTest, DeathClearsEveryStatusAndTheNextStartsAfresh) {
  view->showState(2, 5);
  view->showState(7, 5);
  view->hideAllState();
  EXPECT_EQ(view->showCount, 0);
  EXPECT_FLOAT_EQ(Height(), 130.0f);
  EXPECT_EQ(record->isAddDefend, 0);
  EXPECT_EQ(record->isBing, 0);
  EXPECT_FALSE(IconShown("FangItem"));
  EXPECT_TRUE(view->timerManager->timers().empty());
  view->showState(3, 1);
  EXPECT_EQ(view->showCount, 1);
  Frames(8);
  EXPECT_EQ(view->showCount, 0);
  EXPECT_FLOAT_EQ(Height(), 130.0f);
}

TEST_F(StatePanelsTest, StatusBeforeAnyRecordOnlyShowsTheIcon) {
  auto* go = engine::GameObject::Create("BarePanel");
  auto* bare = go->AddComponent<QmPlayerStateView>();
  bare->showState(6, 1);  // no record, no icons, no background: nothing to touch
  // Nine frames are 1.125 s, just past the end of the one-second status, so its timer also runs
  // out on a panel that has no record.
  Frames(9);
  EXPECT_EQ(bare->showCount, 0);
  // This record belongs to the HUD's panel, so a status on the bare one must leave it alone.
  EXPECT_EQ(record->isFire, 0);
}

TEST_F(StatePanelsTest, MonsterAndBeastPanels) {
  auto* gw = Get<qmgame::QmGwStateView>(hud, "GwState");
  auto* ls = Get<qmgame::QmLingshouStateView>(hud, "LingshouState");
  ASSERT_NE(gw, nullptr);
  ASSERT_NE(ls, nullptr);
  EXPECT_FALSE(gw->isVisible()) << "both start closed";
  EXPECT_FALSE(ls->isVisible());
  QmGwInfo wolf;
  wolf.name = "灰狼";
  wolf.curHp = -3;
  wolf.hp = 80;
  gw->showGwInfo(wolf, nullptr);
  EXPECT_TRUE(gw->isVisible());
  EXPECT_EQ(Get<engine::Text>(hud, "GwState/Name")->text(), "灰狼");
  EXPECT_EQ(Get<engine::Text>(hud, "GwState/HpBar/Text")->text(), "0/80") << "a monster killed past 0 shows 0";
  EXPECT_FLOAT_EQ(Get<engine::Image>(hud, "GwState/HpBar/Fill")->fillAmount(), 0.0f);
  gw->hideGwInfo();
  EXPECT_FALSE(gw->isVisible());
  // GlobalData is a singleton that outlives the panel, so hiding the panel must not leave a
  // creature behind in it.
  EXPECT_FALSE(qmgame::GlobalData::GetInstance().curAttackCreatureMinds);

  QmGwInfo beast;
  beast.name = "火狐";
  beast.curHp = 40;
  beast.hp = 40;
  ls->showGwInfo(beast);
  EXPECT_EQ(Get<engine::Text>(hud, "LingshouState/Name")->text(), "灵兽-火狐");
  EXPECT_FLOAT_EQ(Get<engine::Image>(hud, "LingshouState/HpBar/Fill")->fillAmount(), 1.0f);
  ls->hideGwInfo();
  EXPECT_FALSE(ls->isVisible());
}

// There is no expectation to fail here: the test passes when both taps run through without a
// crash.
TEST_F(StatePanelsTest, APressOnAPanelWithNothingToOpenIsHarmless) {
  TapOn(Child(hud, "PlayerState"));
  Frames(2);
  // The beast's panel starts closed, so it is shown and given some frames before the tap is aimed
  // at it.
  Get<qmgame::QmLingshouStateView>(hud, "LingshouState")->Show();
  Frames(10);
  TapOn(Child(hud, "LingshouState"));
  SUCCEED();
}

}  // namespace
}  // namespace hudtest
