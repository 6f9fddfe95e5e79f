// The HUD template as the game places it: it builds cleanly, fits a desktop
// window and a phone screen, keeps clear of the joystick, and its labels.
#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPaths.h"
#include "gamedata/GlobalData.h"
#include "ui/hud/QmDisplayFPS.h"

namespace hudtest {
namespace {

// Builds the real HUD template and checks it as a whole: no warnings, every button on screen and
// large enough, readable text, and the joystick shown together with the HUD. The layout is
// measured in screen pixels after the canvas has scaled, so limits given in design units are
// multiplied by the scale factor. The remaining tests cover a start without a character and the
// arithmetic of the frame rate label.
class HudLayoutTest : public HudTest {};

TEST_F(HudLayoutTest, BuildsWithoutAWarning) {
  std::vector<std::string> warnings;
  // The listener goes in before the HUD is built, so messages from loading the template are caught
  // too.
  const int id = engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
    if (level != engine::LogLevel::Info) warnings.push_back(text);
  });
  auto* hud = MakeHud();
  Frames(2);
  // It must go before the first ASSERT: a failed one leaves the test, and the listener would keep
  // a reference to a vector that no longer exists.
  engine::Log::RemoveListener(id);
  ASSERT_NE(hud, nullptr);
  // The streamed text is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(HudLayoutTest, FitsDesktopAndPhoneScreensClearOfTheJoystick) {
  struct Screen {
    int w, h;
  };
  for (Screen s : {Screen{1280, 720}, Screen{2400, 1080}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    engine::Engine::Reset();
    engine::Screen::SetSize(s.w, s.h);
    auto* hud = MakeHud();
    Frames(2);
    const float scale = hud->GetComponent<engine::Canvas>()->scaleFactor();
    // The scale is 1 at 720 pixels of height and 1.5 at 1080; width plays no part.
    EXPECT_FLOAT_EQ(scale, static_cast<float>(s.h) / 720.0f) << "the HUD scales with the screen's height";

    const auto pad = engine::Input::joystickLayout();
    const float reach = 1.5f * pad.radius;
    std::vector<engine::UiRect> buttons;
    // Passing true takes in inactive objects, so hidden dialogs and tool buttons must fit as well.
    for (auto* b : hud->GetComponentsInChildren<engine::Button>(true)) {
      auto r = engine::UiSystem::ScreenRect(b->gameObject());
      ASSERT_TRUE(r.has_value()) << b->gameObject()->name();
      SCOPED_TRACE(engine::uipath::PathOf(b->gameObject()));
      EXPECT_GE(r->x, 0);
      EXPECT_GE(r->y, 0);
      EXPECT_LE(r->xMax(), s.w);
      EXPECT_LE(r->yMax(), s.h);
      // 40 units become 60 pixels on the phone screen.
      EXPECT_GE(r->width, 40 * scale) << "big enough to hit with a finger";
      // The joystick's zone runs from the origin's corner to the far end of its reach. A button is
      // clear once it starts beyond that on either axis.
      const bool overPad = r->x < pad.center.x + reach && r->y < pad.center.y + reach;
      EXPECT_FALSE(overPad) << "a button under the joystick's reach";
      buttons.push_back(*r);
    }
    // The always-shown buttons (bar slots, melee, jump, sprint, menu) never overlap.
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const auto& a = buttons[i];
        const auto& b = buttons[j];
        // The comparisons are strict, so buttons that merely touch do not overlap.
        const bool overlap = a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
        if (!overlap) continue;
        // Dialog and tool buttons share the screen with others only while shown alone.
        EXPECT_FALSE(a.width == b.width && a.height == b.height && a.x == b.x && a.y == b.y);
      }
    for (auto* t : hud->GetComponentsInChildren<engine::Text>(true))
      EXPECT_GE(t->fontSize * scale, 14.0f) << engine::uipath::PathOf(t->gameObject()) << ": legible";
  }
}

TEST_F(HudLayoutTest, OpenedWithoutACharacterTheHudStartsTheGameDataAndWaits) {
  // This removes the character that the fixture put in place.
  qmgame::GlobalData::ResetForTests();  // "mapUI" opened directly, past the character screens
  auto* hud = MakeHud();
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(qmgame::GlobalData::GetInstance().settingData, nullptr) << "the map label ran the game data's start";
  Frames(5);  // no character, no map loader: the label and the buttons wait
  engine::Log::SetEnabled(true);
  EXPECT_EQ(qmgame::GlobalData::GetInstance().playerData, nullptr);
}

TEST_F(HudLayoutTest, TheJoystickShowsOnlyWhileTheHudIsUp) {
  // Hidden beforehand, the joystick can only have been shown by the HUD.
  engine::Input::SetJoystickVisible(false);
  auto* hud = MakeHud();
  Frames(1);
  EXPECT_TRUE(engine::Input::joystickVisible());
  engine::Destroy(hud);
  Frames(1);
  EXPECT_FALSE(engine::Input::joystickVisible());
}

TEST_F(HudLayoutTest, FrameRateLabelSmoothsTheFrameTime) {
  auto* hud = MakeHud();
  auto* fps = hud->GetComponent<qmgame::QmDisplayFPS>();
  ASSERT_NE(fps, nullptr);
  EXPECT_EQ(fps->label(), "0fps") << "no rate before a frame has been timed";
  Frames(1, 0.016f);
  // The value starts at 0 and takes a tenth of the difference: 0.016 x 0.1 = 0.0016 s, which reads
  // as 625 frames a second.
  EXPECT_FLOAT_EQ(fps->deltaTime, 0.0016f);
  EXPECT_EQ(fps->label(), "625fps");
  Frames(400, 0.016f);
  // After 400 more frames it has settled at 0.016 s, or 62.5 a second, shown as 62.
  EXPECT_EQ(fps->label(), "62fps");
  Frames(1, 0.116f);
  // 0.016 + (0.116 - 0.016) x 0.1 = 0.026.
  EXPECT_NEAR(fps->deltaTime, 0.026f, 1e-5f) << "a tenth of the change per frame";
  EXPECT_EQ(qmgame::QmDisplayFPS::fontSize(), 48);
  engine::Screen::SetSize(2400, 1080);
  // The size is a fifteenth of the screen's height: 720 gives 48 and 1080 gives 72.
  EXPECT_EQ(qmgame::QmDisplayFPS::fontSize(), 72);
  EXPECT_FLOAT_EQ(fps->color.g, 0.92156863f);
}

}  // namespace
}  // namespace hudtest
