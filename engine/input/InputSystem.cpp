/*
 * Turns script lines into queued input events and ties that queue to the engine's frames. Each
 * action checks its arguments, throws std::runtime_error on a bad line and calls the Inject*
 * functions, so its effect shows at the next BeginFrame. The number an action returns is how long
 * the script waits, 0 for no wait.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// A key name as written in a script: "left shift" (quoted) or left-shift.
KeyCode ScriptKey(const std::string& name) {
  const KeyCode key = KeyFromName(name);
  // The name as written wins. Only an unknown one is tried again with hyphens as spaces, so
  // left-shift becomes "left shift".
  if (key != KeyCode::None) return key;
  std::string spaced = name;
  std::replace(spaced.begin(), spaced.end(), '-', ' ');
  return KeyFromName(spaced);
}

// key K [SECONDS|down|up]
float KeyAction(const std::vector<std::string>& a) {
  if (a.empty() || a.size() > 2) throw std::runtime_error("usage: key K [SECONDS|down|up]");
  const std::string& name = a[0];
  const std::vector<KeyCode> buttonKeys = Input::ButtonKeys(name);
  // A named button takes precedence over a key of the same name. One without keys does not count
  // and falls through to the key.
  const bool button = !buttonKeys.empty();
  const KeyCode key = ScriptKey(name);
  if (!button && key == KeyCode::None) throw std::runtime_error("unknown key '" + name + "'");
  auto press = [&](bool down) {
    if (button) Input::InjectButton(name, down);
    else Input::InjectKey(key, down);
  };
  if (a.size() == 1) {
    // Both events are queued together; BeginFrame spreads them over two frames, so the tap is
    // still seen held.
    press(true);
    press(false);
    return 0;
  }
  if (a[1] == "down") {
    press(true);
    return 0;
  }
  if (a[1] == "up") {
    press(false);
    return 0;
  }
  const float seconds = ScriptPlayer::Seconds(a[1]);
  // A timed hold uses only the button's first key, while down and up reach all of them through
  // InjectButton.
  Input::InjectKeyFor(button ? buttonKeys.front() : key, seconds);
  return seconds;
}

// joystick X Y [SECONDS]
float JoystickAction(const std::vector<std::string>& a) {
  if (a.size() < 2 || a.size() > 3) throw std::runtime_error("usage: joystick X Y [SECONDS]");
  const Vector2 v{ScriptPlayer::Number(a[0], "x"), ScriptPlayer::Number(a[1], "y")};
  if (a.size() == 3) {
    const float seconds = ScriptPlayer::Seconds(a[2]);
    Input::InjectJoystickFor(v, seconds);
    return seconds;
  }
  // Zero lifts the override instead of pinning the stick to the centre, so pointers and WASD can
  // drive it again.
  if (v == Vector2{0, 0}) Input::ClearInjectedJoystick();
  else Input::InjectJoystick(v);
  return 0;
}

// touch X Y [down|move|up] [ID]
float TouchAction(const std::vector<std::string>& a) {
  if (a.size() < 2 || a.size() > 4) throw std::runtime_error("usage: touch X Y [down|move|up] [ID]");
  const Vector2 p{ScriptPlayer::Number(a[0], "x"), ScriptPlayer::Number(a[1], "y")};
  std::string phase;
  int id = 0;
  for (size_t i = 2; i < a.size(); ++i) {
    // Phase and finger id may come in either order; a repeated one replaces the earlier.
    if (a[i] == "down" || a[i] == "move" || a[i] == "up") phase = a[i];
    else id = ScriptPlayer::Integer(a[i], "touch phase or finger id", -1, std::numeric_limits<int>::max());
  }
  if (phase.empty()) {
    Input::InjectPointerDown(id, p);
    Input::InjectPointerUp(id, p);
  } else if (phase == "down") {
    Input::InjectPointerDown(id, p);
  } else if (phase == "move") {
    Input::InjectPointerMove(id, p);
  } else {
    Input::InjectPointerUp(id, p);
  }
  return 0;
}

}  // namespace

InputSystem::~InputSystem() { Input::Reset(); }

// Unscaled time keeps timed holds independent of the game's time scale.
void InputSystem::OnFrameBegin() { Input::BeginFrame(Time::unscaledDeltaTime()); }

void Input::RegisterScriptActions() {
  ScriptPlayer::RegisterAction("key", "key KEY [SECONDS|down|up]   (\"left shift\" or left-shift for names with a space)",
                               KeyAction);
  ScriptPlayer::RegisterAction("joystick", "joystick X Y [SECONDS]", JoystickAction);
  ScriptPlayer::RegisterAction("touch", "touch X Y [down|move|up] [FINGER]   (pixels, origin bottom-left)",
                               TouchAction);
}

}  // namespace engine
