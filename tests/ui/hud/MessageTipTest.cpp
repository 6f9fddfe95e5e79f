// Toasts and the confirm dialog, on the HUD as the game lays it out.
#include <vector>

#include "HudTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"
#include "foundation/TimerManager.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "ui/hud/QmMessageTip.h"
#include "engine/core/DumpSections.h"
#include "world/player/MessageOutlet.h"

namespace hudtest {
namespace {

using engine::Widget;
using qmgame::QmDlgInfoBoxView;
using qmgame::QmMessageTip;

// Follows messages from the call that raises them to the lines, the dialog and the history that
// show them. Toasts share one widget, and each call sets its own timer to close it, so the tests
// advance exact frames and look at the widget on both sides of a deadline. The dialog passes its
// result to a callback on OK and must do so once, however many calls follow. Both widgets are also
// tried on bare objects without their child elements.
class MessageTipTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    hud = MakeHud();
    ASSERT_NE(hud, nullptr);
    tip = Get<QmMessageTip>(hud, "MessageTip");
    box = Get<QmDlgInfoBoxView>(hud, "DlgInfoBox");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(box, nullptr);
    Frames(1);
  }
  std::string Line(const char* name) { return Get<engine::Text>(hud, std::string("MessageTip/") + name)->text(); }
  engine::GameObject* hud = nullptr;
  QmMessageTip* tip = nullptr;
  QmDlgInfoBoxView* box = nullptr;
};

TEST_F(MessageTipTest, SmallLinesRotateFromTheSecondLine) {
  EXPECT_EQ(tip->state(), Widget::State::Closed) << "the toast widget starts closed";
  tip->Show("一");
  EXPECT_EQ(Line("Text2"), "一");
  tip->Show("二");
  EXPECT_EQ(Line("Text3"), "二");
  tip->Show("三");
  EXPECT_EQ(Line("Text1"), "三");
  tip->Show("四");
  EXPECT_EQ(Line("Text2"), "四") << "the fourth toast reuses the first toast's line";
  EXPECT_EQ(qmgame::HudHistory::toasts(), (std::vector<std::string>{"一", "二", "三", "四"}));
}

TEST_F(MessageTipTest, TheGamesMessagesReachTheHudAndItsDumpSection) {
  qmgame::MessageOutlet::Get().showMessageTip("灵石不足");
  // The text is there without a frame in between, so the outlet hands the message over directly.
  EXPECT_EQ(Line("Text2"), "灵石不足");
  qmgame::MessageOutlet::Get().showBigMessageTip("渡劫成功");
  EXPECT_EQ(Line("TextBig"), "渡劫成功");
  int calls = 0;
  qmgame::MessageOutlet::Get().showInfoBox("出售", "确定吗？", [&](int) { ++calls; });
  EXPECT_TRUE(box->isVisible());
  box->okBtn();
  EXPECT_EQ(calls, 1);
  const auto dump = engine::DumpSections::Build();
  ASSERT_TRUE(dump.contains("hud"));
  // Small and big toasts share one history in order of arrival, which puts the big one at index 1.
  EXPECT_EQ(dump["hud"]["toasts"][0]["text"], "灵石不足");
  EXPECT_EQ(dump["hud"]["toasts"][1]["big"], true);
  EXPECT_EQ(dump["hud"]["dialog"]["title"], "出售");
  EXPECT_EQ(dump["hud"]["player"]["state"], "Shown");

  engine::Destroy(hud);  // the screens without a HUD: the message is logged and kept
  Frames(1);
  // The outlet must no longer reach for the destroyed widget, yet the message still has to enter
  // the history.
  qmgame::MessageOutlet::Get().showMessageTip("无处可示");
  EXPECT_EQ(qmgame::HudHistory::toasts().back(), "无处可示");
}

TEST_F(MessageTipTest, TheUiDumpShowsAToastWhileItIsUp) {
  auto shown = [](const std::string& text) {
    for (const auto& e : engine::uidump::Describe(true))
      if (e.value("text", std::string()) == text) return true;
    return false;
  };
  tip->Show("获得灵石100");
  Frames(1);
  EXPECT_TRUE(shown("获得灵石100"));
  // 20 frames are 2.5 s: the toast closes at 2 s and the rest is left for the fade.
  Frames(20);  // faded and closed
  EXPECT_FALSE(shown("获得灵石100"));
}

TEST_F(MessageTipTest, ToastAndBigToastCloseTheWidgetTwoSecondsLater) {
  for (bool big : {false, true}) {
    SCOPED_TRACE(big ? "big toast" : "toast");
    if (big)
      tip->ShowBig("挑战失败！即将退出");
    else
      tip->Show("灵力不足!!");
    EXPECT_TRUE(tip->isVisible());
    Frames(15);  // 1.875 s
    EXPECT_TRUE(tip->isVisible());
    Frames(1);  // 2 s
    // isVisible turns false when closing begins, before the fade is over.
    EXPECT_FALSE(tip->isVisible());
    if (big) {
      auto* line = Get<engine::Text>(hud, "MessageTip/TextBig");
      EXPECT_FLOAT_EQ(line->alpha(), 1.0f) << "the big line still holds while the widget closes";
      Frames(9);  // past 3.01 s
      EXPECT_LT(line->alpha(), 0.02f);
    }
    // Another 2.5 s let the first toast finish completely, so none of its timers reaches into the
    // second pass.
    Frames(20);
  }
}

TEST_F(MessageTipTest, AnEarlierToastsTimerCutsALaterToastShort) {
  // A new toast does not cancel the timers before it. Shown at 0, 1.5 and 2.5 s, the three close
  // the widget at 2, 3.5 and 4.5 s.
  tip->Show("一");
  Frames(12);  // 1.5 s
  tip->Show("二");
  Frames(4);  // 2 s: the first toast's timer closes the widget with the second
  EXPECT_FALSE(tip->isVisible());
  Frames(4);  // 2.5 s
  tip->Show("三");
  EXPECT_TRUE(tip->isVisible());
  Frames(8);  // 3.5 s: the second toast's timer closes the third toast early
  EXPECT_FALSE(tip->isVisible());
  Frames(16);  // 4.5 s: the third's own timer closes an already closed widget
  EXPECT_EQ(tip->state(), Widget::State::Closed);
  // Each timer fires once and is removed, so toasts leave nothing behind to pile up.
  EXPECT_TRUE(tip->gameObject()->GetComponent<qmgame::TimerManager>()->timers().empty());
}

TEST_F(MessageTipTest, ToastWithoutLinesOrTimerManagerStillOpensAndCloses) {
  auto* go = engine::GameObject::Create("BareTip");
  auto* bare = go->AddComponent<QmMessageTip>();
  bare->Show("无字");  // before its Start, with no lines and no timer manager
  // 16 frames are the full 2 s, so closing must not depend on a timer manager being on the object.
  Frames(16);
  EXPECT_FALSE(bare->isVisible());
}

TEST_F(MessageTipTest, OkCallsTheResultOnceThenCloses) {
  std::vector<int> calls;
  box->Show("出售", "确定出售吗？", [&](int32_t r) { calls.push_back(r); });
  // The dialog gets 0.375 s to open before it is tapped.
  Frames(3);
  EXPECT_EQ(Get<engine::Text>(hud, "DlgInfoBox/Title")->text(), "出售");
  EXPECT_EQ(Get<engine::Text>(hud, "DlgInfoBox/Text")->text(), "确定出售吗？");
  auto* ok = Child(hud, "DlgInfoBox/Ok");
  TapOn(ok);
  EXPECT_EQ(calls, std::vector<int>{0});
  // The tap ran only 0.04 s, too short for the fade to end, so what follows meets a widget that is
  // still closing.
  EXPECT_EQ(box->state(), Widget::State::Closing);
  // A second tap during the close fade reaches nothing.
  TapOn(ok);
  // A direct call bypasses the button, so okBtn itself has to refuse while the dialog closes.
  box->okBtn();  // nor does a bound call that comes in late
  Frames(20);
  EXPECT_EQ(calls, std::vector<int>{0});
  EXPECT_EQ(box->state(), Widget::State::Closed);
  // Since the callback is not cleared, what prevents a second call is the widget's state.
  EXPECT_TRUE(static_cast<bool>(box->resultFun)) << "the callback is kept";
}

TEST_F(MessageTipTest, CancelAndAnEmptyCallbackOnlyClose) {
  int calls = 0;
  box->Show("提示", "确定吗？", [&](int32_t) { ++calls; });
  Frames(3);
  TapOn(Child(hud, "DlgInfoBox/Cancel"));
  Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(box->state(), Widget::State::Closed);

  // An empty callback is allowed for plain notices, so OK has to check it before calling.
  box->Show("提示", "只是告诉你", nullptr);
  Frames(3);
  TapOn(Child(hud, "DlgInfoBox/Ok"));
  Frames(10);
  EXPECT_EQ(box->state(), Widget::State::Closed);
}

TEST_F(MessageTipTest, DialogWithoutTitleOrTextStillShows) {
  auto* go = engine::GameObject::Create("BareBox");
  auto* bare = go->AddComponent<QmDlgInfoBoxView>();
  int calls = 0;
  bare->Show("标题", "正文", [&](int32_t) { ++calls; });
  EXPECT_TRUE(bare->isVisible());
  // There is no button to tap here, so the handler is called directly; the result still arrives
  // and the dialog starts to close without a frame in between.
  bare->okBtn();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bare->isVisible());
}

}  // namespace
}  // namespace hudtest
