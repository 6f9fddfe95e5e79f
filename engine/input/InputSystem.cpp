#include "engine/input/InputSystem.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The whole of `text` as a number, or nullopt.
std::optional<float> ParseNumber(const std::string& text) {
  try {
    size_t used = 0;
    const float v = std::stof(text, &used);
    if (used == text.size()) return v;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

float Number(const std::string& text, const char* what) {
  if (const auto v = ParseNumber(text)) return *v;
  throw std::runtime_error(std::string("bad ") + what + " '" + text + "'");
}

// key K [SECONDS|down|up]
float KeyAction(const std::vector<std::string>& a) {
  if (a.empty() || a.size() > 2) throw std::runtime_error("usage: key K [SECONDS|down|up]");
  const std::string& name = a[0];
  const bool button = Input::IsButtonName(name);
  const KeyCode key = KeyFromName(name);
  if (!button && key == KeyCode::None) throw std::runtime_error("unknown key '" + name + "'");
  auto press = [&](bool down) {
    if (button) Input::InjectButton(name, down);
    else Input::InjectKey(key, down);
  };
  if (a.size() == 1) {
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
  const float seconds = Number(a[1], "seconds");
  if (seconds < 0) throw std::runtime_error("seconds must not be negative");
  Input::InjectKeyFor(button ? Input::ButtonKeys(name).front() : key, seconds);
  return seconds;
}

// joystick X Y [SECONDS]
float JoystickAction(const std::vector<std::string>& a) {
  if (a.size() < 2 || a.size() > 3) throw std::runtime_error("usage: joystick X Y [SECONDS]");
  const Vector2 v{Number(a[0], "x"), Number(a[1], "y")};
  if (a.size() == 3) {
    const float seconds = Number(a[2], "seconds");
    if (seconds < 0) throw std::runtime_error("seconds must not be negative");
    Input::InjectJoystickFor(v, seconds);
    return seconds;
  }
  if (v == Vector2{0, 0}) Input::ClearInjectedJoystick();
  else Input::InjectJoystick(v);
  return 0;
}

// touch X Y [down|move|up] [ID]
float TouchAction(const std::vector<std::string>& a) {
  if (a.size() < 2 || a.size() > 4) throw std::runtime_error("usage: touch X Y [down|move|up] [ID]");
  const Vector2 p{Number(a[0], "x"), Number(a[1], "y")};
  std::string phase;
  int id = 0;
  for (size_t i = 2; i < a.size(); ++i) {
    if (a[i] == "down" || a[i] == "move" || a[i] == "up") phase = a[i];
    else if (const auto v = ParseNumber(a[i])) id = static_cast<int>(*v);
    else throw std::runtime_error("bad touch argument '" + a[i] + "'");
  }
  if (id < -1) throw std::runtime_error("finger id must be -1 or above");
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

void InputSystem::OnFrameBegin() { Input::BeginFrame(Time::unscaledDeltaTime()); }

void Input::RegisterScriptActions() {
  ScriptPlayer::RegisterAction("key", KeyAction);
  ScriptPlayer::RegisterAction("joystick", JoystickAction);
  ScriptPlayer::RegisterAction("touch", TouchAction);
}

void InstallInput() {
  Input::EnsureSystem();
  if (!ScriptPlayer::HasAction("key")) Input::RegisterScriptActions();
}

}  // namespace engine
