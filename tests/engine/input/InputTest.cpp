/*
 * Feeds keys, pointers, scrolling and joystick values into the static Input class and checks what
 * its queries report. Injected events wait in Input until the engine ticks, so the tests inject,
 * call Frame() and then read. Script tests put one step in front: ScriptPlayer::Step turns text
 * lines into input, and the Frame() after it makes the result visible. Input's state belongs to
 * the process and not to a test, which is why the fixture resets the engine before and after each
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/Screen.h"

using namespace engine;

namespace {

// Gives each test a fresh engine, a 1280 x 720 screen and a known button list. A test that needs
// other buttons replaces the list in its own body.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Log::SetEcho(false);
    Screen::SetSize(1280, 720);
    InstallInput();
    // Comes after the reset and the install, so this list is the one in force when the test
    // starts. Dash has two keys, and either one alone presses it.
    Input::SetButtons({{"Hop", {KeyCode::Space}},
                       {"Dash", {KeyCode::LeftShift, KeyCode::RightShift}},
                       {"Poke", {KeyCode::J}},
                       {"Slot1", {KeyCode::Alpha1}},
                       {"Slot6", {KeyCode::Alpha6}}});
  }
  void TearDown() override {
    // Buttons are static state, so they are emptied by their own call and the next test does not
    // depend on Reset doing it.
    Input::SetButtons({});
    Engine::Reset();
  }
  // One tick of a sixtieth of a second unless the test passes its own; tests of timed input do, so
  // that the frames add up to round numbers.
  static void Frame(float dt = 1.0f / 60) { Engine::Get().Tick(dt); }
};

// Down and up are edges that last one frame, while held stays true between them. The first frame
// has down and held, the second held alone, the third up with held already false.
TEST_F(InputTest, KeyDownHeldAndUpOverFrames) {
  Input::InjectKey(KeyCode::J, true);
  EXPECT_FALSE(Input::GetKey(KeyCode::J)) << "events wait for the next frame";
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::J));
  EXPECT_TRUE(Input::GetKey(KeyCode::J));
  EXPECT_TRUE(Input::GetButtonDown("Poke"));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::J));
  EXPECT_TRUE(Input::GetButton("Poke"));
  Input::InjectKey(KeyCode::J, false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::J));
  EXPECT_FALSE(Input::GetKey(KeyCode::J));
}

// A press and release queued before the same tick must not cancel out. The press shows in the
// first frame and the release is kept for the second, so code that asks once a frame still sees
// the tap.
TEST_F(InputTest, TapInOneFrameIsSpreadOverTwo) {
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::Space, false);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Hop"));
  EXPECT_TRUE(Input::GetButton("Hop"));
  Frame();
  EXPECT_TRUE(Input::GetButtonUp("Hop"));
  EXPECT_FALSE(Input::GetButton("Hop"));
  Frame();
  EXPECT_FALSE(Input::GetButtonUp("Hop"));
}

TEST_F(InputTest, NamedButtonsFollowTheirKeys) {
  struct Case {
    const char* button;
    KeyCode key;
  } cases[] = {{"Hop", KeyCode::Space},     {"Dash", KeyCode::LeftShift}, {"Dash", KeyCode::RightShift},
               {"Poke", KeyCode::J},       {"Slot1", KeyCode::Alpha1},   {"Slot6", KeyCode::Alpha6}};
  // Each key is released before the next case, otherwise Dash could pass on RightShift because
  // LeftShift was still down.
  for (const Case& c : cases) {
    Input::InjectKey(c.key, true);
    Frame();
    EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
    Input::InjectKey(c.key, false);
    Frame();
    EXPECT_FALSE(Input::GetButton(c.button)) << c.button;
  }
}

TEST_F(InputTest, SetButtonsReplacesTheWholeList) {
  // Mute is a known name with no keys, so it can never be pressed by one; Poke is gone from the
  // list and becomes an unknown name, which is logged when asked for.
  Input::SetButtons({{"Hop", {KeyCode::H}}, {"Mute", {}}});
  EXPECT_EQ(Input::buttons().size(), 2u);
  EXPECT_FALSE(Input::IsButtonName("Poke"));
  EXPECT_TRUE(Input::ButtonKeys("Mute").empty());
  LogCapture log;
  Input::InjectKey(KeyCode::Space, true);
  Input::InjectKey(KeyCode::H, true);
  Input::InjectKey(KeyCode::J, true);
  Frame();
  EXPECT_TRUE(Input::GetButton("Hop")) << "the new key";
  // Only H goes up. Space and J stay held, so the checks below show that the old bindings are
  // really gone and not merely idle.
  Input::InjectKey(KeyCode::H, false);
  Frame();
  EXPECT_FALSE(Input::GetButton("Hop")) << "Space no longer presses it";
  EXPECT_FALSE(Input::GetButton("Mute"));
  EXPECT_FALSE(Input::GetButton("Poke"));
  EXPECT_TRUE(log.Contains("unknown button 'Poke'"));
  // A script's key line takes a key name where the button has no keys.
  ScriptPlayer script;
  std::string err;
  // Loading succeeds because the key name is looked up when the line runs; the error is counted in
  // Step.
  ASSERT_TRUE(script.LoadText("key Mute 1\n", &err)) << err;
  script.Step(1.0f / 60);
  EXPECT_EQ(script.errors(), 1) << "a keyless button is no key";

  Input::SetButtons({});
  EXPECT_TRUE(Input::buttons().empty());
  EXPECT_FALSE(Input::IsButtonName("Hop"));
}

TEST_F(InputTest, KeyNames) {
  // Both "a" and "W" are taken, several names may mean one key ("Left Shift" and "shift"), and an
  // unknown name gives None.
  struct Case {
    const char* name;
    KeyCode key;
  } cases[] = {{"a", KeyCode::A},           {"W", KeyCode::W},          {"1", KeyCode::Alpha1},
               {"space", KeyCode::Space},   {"Left Shift", KeyCode::LeftShift}, {"shift", KeyCode::LeftShift},
               {"enter", KeyCode::Return},  {"f12", KeyCode::F12},      {"up", KeyCode::UpArrow},
               {"mouse1", KeyCode::Mouse1}, {"nonsense", KeyCode::None}, {"f13", KeyCode::F13},
               {"f16", KeyCode::None},       {"keypad7", KeyCode::Keypad7}, {"joystick button 12", KeyCode::JoystickButton12}};
  for (const Case& c : cases) EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
  // A round trip through every code from 1 to Count - 1. A key whose name cannot be read back, or
  // two keys with the same name, fails here.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    EXPECT_EQ(KeyFromName(KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k)) << KeyName(static_cast<KeyCode>(k));
}

TEST_F(InputTest, UnknownAxisAndButtonReadZeroAndWarnOnce) {
  // Has to exist before the first read, because the warning for a name comes once: two reads of
  // "Nope" leave one line.
  LogCapture log;
  EXPECT_EQ(Input::GetAxis("Nope"), 0);
  EXPECT_EQ(Input::GetAxis("Nope"), 0);
  EXPECT_FALSE(Input::GetButton("Fly"));
  int warnings = 0;
  for (auto& l : log.lines())
    if (l.text.find("Nope") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(log.Contains("Fly"));
}

TEST_F(InputTest, WasdDrivesTheJoystick) {
  // Opposite keys cancel and a diagonal is scaled to length 1: W and D add up to (1, 1), of length
  // 1.414, which leaves 0.7071 on each axis.
  struct Case {
    std::vector<KeyCode> keys;
    Vector2 expect;
  } cases[] = {
      {{KeyCode::W}, {0, 1}},
      {{KeyCode::S}, {0, -1}},
      {{KeyCode::A}, {-1, 0}},
      {{KeyCode::D}, {1, 0}},
      {{KeyCode::W, KeyCode::D}, {0.70710677f, 0.70710677f}},
      {{KeyCode::A, KeyCode::D}, {0, 0}},
      {{KeyCode::UpArrow}, {0, 1}},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.keys) Input::InjectKey(k, true);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expect.x, 1e-6);
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.expect.y, 1e-6);
    EXPECT_LE(glm::length(Input::joystick()), 1.0f + 1e-6f);
    for (KeyCode k : c.keys) Input::InjectKey(k, false);
    Frame();
    EXPECT_EQ(Input::joystick(), Vector2(0, 0));
  }
}

TEST_F(InputTest, PointerEventsUseBottomLeftOrigin) {
  Input::InjectPointerDown(0, {900, 100});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(t.position, Vector2(900, 100));
  EXPECT_EQ(t.phase, TouchPhase::Began);
  Input::InjectPointerMove(0, {910, 130});
  Frame();
  t = Input::GetTouch(0);
  // The delta is against the previous frame: 910 - 900 and 130 - 100.
  EXPECT_EQ(t.deltaPosition, Vector2(10, 30));
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // An unclaimed touch off the joystick turns the camera; y grows upwards.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  // The camera axes are a tenth of the delta in pixels, so 10 gives 1.0 and 30 gives 3.0.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 3.0f);
  Input::InjectPointerUp(0, {910, 130});
  Frame();
  // A released touch stays listed for one frame so that its end can be read, and is dropped in the
  // next, where GetPointer gives null.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetPointer(0)->releasedThisFrame);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetPointer(0), nullptr);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, MouseIsPointerMinusOneAndNotATouch) {
  EXPECT_FALSE(Input::mousePresent());
  Input::InjectPointerMove(-1, {10, 700});
  Frame();
  EXPECT_TRUE(Input::mousePresent());
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 700));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0) << "moving without a button does not turn";
  Input::InjectPointerDown(-1, {10, 700});
  // Press and move fall in the same frame and the move still turns: from (10, 700) to (30, 690) is
  // (20, -10), a tenth of which is 2.0 and -1.0.
  Input::InjectPointerMove(-1, {30, 690});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
  Input::InjectPointerUp(-1, {30, 690});
  Frame();
  // The second frame is the one in which a released touch would be dropped.
  Frame();
  ASSERT_NE(Input::GetPointer(-1), nullptr) << "the mouse stays listed";
  EXPECT_FALSE(Input::GetMouseButton(0));
  Input::InjectScroll(2);
  Frame();
  // A scroll of 2 reads as 0.2 and lasts a single frame.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
}

TEST_F(InputTest, TouchOnThePadDrivesTheJoystickNotTheCamera) {
  const JoystickLayout l = Input::joystickLayout();
  // The mouse and a finger must work the pad alike. The axis is the offset from the center divided
  // by the radius, so half a radius gives 0.5.
  for (int id : {-1, 1}) {
    SCOPED_TRACE(id);
    Input::InjectPointerDown(id, l.center);
    Frame();
    EXPECT_TRUE(Input::joystickLayout().active);
    Input::InjectPointerMove(id, l.center + Vector2(l.radius * 0.5f, 0));
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-6);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    Input::InjectPointerUp(id, l.center);
    Frame();
    Frame();
  }
  Input::InjectPointerDown(1, l.center);
  Frame();
  EXPECT_TRUE(Input::joystickLayout().active);
  Input::InjectPointerMove(1, l.center + Vector2(l.radius * 0.5f, 0));
  Frame();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-6);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  Input::InjectPointerMove(1, l.center + Vector2(0, l.radius * 3));
  Frame();
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.0f, 1e-6) << "clamped to length 1";
  Input::InjectPointerUp(1, l.center);
  Frame();
  Frame();
  EXPECT_FALSE(Input::joystickLayout().active);
  EXPECT_EQ(Input::joystick(), Vector2(0, 0));
}

TEST_F(InputTest, ClaimedPointerNeitherDrivesNorTurns) {
  const JoystickLayout l = Input::joystickLayout();
  Input::InjectPointerDown(0, l.center);
  Input::InjectPointerDown(1, {1000, 500});
  Frame();
  // Pointer 0 has already had a frame on the pad, so the claim must take the joystick away from
  // it. Unclaimed, the moves below would push fully right and turn the camera by 100 pixels.
  Input::ClaimPointer(0);
  Input::ClaimPointer(1);
  Input::InjectPointerMove(0, l.center + Vector2(l.radius, 0));
  Input::InjectPointerMove(1, {1100, 500});
  Frame();
  EXPECT_TRUE(Input::IsPointerClaimed(1));
  EXPECT_EQ(Input::joystick(), Vector2(0, 0));
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, HiddenJoystickLetsPointersPass) {
  Input::SetJoystickVisible(false);
  const JoystickLayout l = Input::joystickLayout();
  Input::InjectPointerDown(0, l.center);
  Frame();
  EXPECT_FALSE(Input::joystickLayout().active);
}

TEST_F(InputTest, InjectedJoystickOverridesAndTimesOut) {
  Input::InjectKey(KeyCode::W, true);
  // 0.1 s cover two frames of 0.05 s. W is held all along but only shows in the third.
  Input::InjectJoystickFor({2, 0}, 0.1f);
  Frame(0.05f);
  EXPECT_EQ(Input::joystick(), Vector2(1, 0)) << "clamped and above WASD";
  Frame(0.05f);
  EXPECT_EQ(Input::joystick(), Vector2(1, 0));
  Frame(0.05f);
  EXPECT_EQ(Input::joystick(), Vector2(0, 1)) << "back to WASD once the time ran out";
}

TEST_F(InputTest, KeyHeldForSeconds) {
  Input::InjectKeyFor(KeyCode::LeftShift, 0.1f);
  int held = 0;
  for (int i = 0; i < 10; ++i) {
    Frame(0.025f);
    if (Input::GetButton("Dash")) ++held;
  }
  // 0.1 s at 0.025 s a frame is 4 frames; the loop runs 10 so that a key held too long is counted
  // too.
  EXPECT_EQ(held, 4);
}

TEST_F(InputTest, ScriptActions) {
  ScriptPlayer script;
  std::string err;
  ASSERT_TRUE(script.LoadText("key Hop\njoystick 0 1 0.05\ntouch 100 200 down 2\n", &err)) << err;
  script.Step(1.0f / 60);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Hop"));
  EXPECT_EQ(Input::joystick(), Vector2(0, 1));
  ASSERT_FALSE(script.finished());
  // Four steps of 1/60 s come to about 0.067 s, longer than the joystick line's 0.05 s, so the
  // touch line has run by the end.
  for (int i = 0; i < 4; ++i) {
    script.Step(1.0f / 60);
    Frame();
  }
  ASSERT_NE(Input::GetPointer(2), nullptr);
  EXPECT_EQ(Input::GetPointer(2)->position, Vector2(100, 200));
  EXPECT_EQ(script.errors(), 0);

  ScriptPlayer bad;
  // Unknown key, a word for a number and a missing y: each counts one error, and a bad line does
  // not keep the next from running.
  ASSERT_TRUE(bad.LoadText("key nosuchkey\njoystick x 1\ntouch 1\n", &err)) << err;
  LogCapture log;
  bad.Step(1.0f / 60);
  EXPECT_EQ(bad.errors(), 3);
}

TEST_F(InputTest, ScriptKeyNamesWithASpaceAreQuotedOrDashed) {
  ScriptPlayer script;
  std::string err;
  ASSERT_TRUE(script.LoadText("key \"left shift\" down\nkey right-ctrl down\nkey \"left alt\"\n", &err)) << err;
  script.Step(1.0f / 60);
  Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
  EXPECT_TRUE(Input::GetKey(KeyCode::RightControl));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftAlt));
  EXPECT_EQ(script.errors(), 0);
}

TEST_F(InputTest, ScriptNumbersMustBeWholeFiniteAndInRange) {
  // One bad number a line. 4294967296 is 2^32, which would wrap to finger 0 in 32 bits, and 1e39
  // is above the largest float, about 3.4e38.
  for (const char* line : {"key w nan", "key w inf", "key w -1", "key w 2s", "joystick 1 0 nan", "joystick nan 0",
                           "joystick 1 inf", "joystick 1 0 -2", "touch 10 10 down 1e10", "touch 10 10 down 1.5",
                           "touch 10 10 down 4294967296", "touch 10 10 down -2", "touch nan 10", "touch 10 1e39",
                           "touch 10 10x"}) {
    // A new player for each line keeps the error count at 1 and the reported line number at 1.
    ScriptPlayer script;
    std::string err;
    ASSERT_TRUE(script.LoadText(line, &err)) << err;
    LogCapture log;
    script.Step(1.0f / 60);
    EXPECT_EQ(script.errors(), 1) << line;
    EXPECT_TRUE(log.Contains("script line 1 (")) << line;
    EXPECT_TRUE(script.finished()) << line << ": nothing stalls";
  }
}

TEST_F(InputTest, ResetForgetsEverything) {
  Input::InjectKey(KeyCode::A, true);
  Input::InjectPointerDown(0, {5, 5});
  Frame();
  // The key and the pointer are still down here; no release is sent, their state simply goes.
  // TearDown resets again, so two resets in a row must work.
  Engine::Reset();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_TRUE(Input::pointers().empty());
}

}  // namespace
