#pragma once
// Player input: keys, named buttons, axes, pointers (touches and the mouse)
// and the on-screen virtual joystick, as seen by this frame.
//
// Coordinates are screen pixels with the origin at the BOTTOM-LEFT corner
// (x to the right, y upwards); see Screen.h for the size.
//
// Frames. Events arrive between frames, from the window (SDL), from an input
// script (headless) or from the Inject* calls below. They are queued and take
// effect together at the start of the next frame (the input system's
// OnFrameBegin, first in SystemOrder.h, before every other system and
// component). During the frame the state does not change: GetKeyDown() is
// true for the whole frame in which the key went down. A press and its
// release arriving for the same frame are spread over two frames, so a short
// tap is always seen held for one frame.
//
// Pointers. The mouse is pointer -1 (its left button presses it); touches
// are pointers 0, 1, 2 ... (finger ids). A pointer is listed while it is
// pressed and in the frame it is released; the mouse is listed whenever it is
// over the window. The UI toolkit reads pointers in its own OnFrameBegin
// (after input) and calls ClaimPointer() for a pointer that went down
// over a widget: a claimed pointer neither drives the joystick nor turns the
// camera ("Mouse X"/"Mouse Y") until it is released.
//
// Named buttons (read with GetButton*): the game gives its list once at
// start-up with SetButtons, each name with the keys that press it:
//   Input::SetButtons({{"Wave", {KeyCode::Space}}, {"Run", {KeyCode::LeftShift, KeyCode::RightShift}}});
// There are none before that. WASD (and the arrow keys) drive the virtual
// joystick.
//
// Axes (GetAxis):
//   "Horizontal", "Vertical"   the virtual joystick, each in [-1, 1]
//   "Mouse X", "Mouse Y"       pointer movement this frame x 0.1 per pixel:
//                              the mouse while one of its buttons is held or
//                              while the cursor is locked, or an unclaimed
//                              touch that is not the joystick's
//   "Mouse ScrollWheel"        wheel notches this frame x 0.1 (up positive)
//   "Analog X", "Analog Y"     a game pad stick (0 without one, or injected)
// An unknown axis or button name reads 0/false and logs one warning.
//
// Virtual joystick. A round pad near the bottom-left corner (see
// joystickLayout()). A pointer that goes down inside it (within 1.5 radii of
// its centre) drives it until released: the axes are the offset from the
// centre divided by the radius, clamped to length 1. With no pointer on it,
// WASD/arrow keys drive it (a diagonal has length 1). InjectJoystick()
// overrides both. The renderer draws it while joystickVisible().
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace, Delete,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,  // left, right, middle mouse buttons
  // The rest of a full keyboard, further mouse buttons and game-pad buttons.
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
  F13, F14, F15,
  Clear, Pause, Insert, Home, End, PageUp, PageDown, Numlock, CapsLock, ScrollLock, AltGr, Menu,
  Exclaim, DoubleQuote, Hash, Dollar, Ampersand, Quote, LeftParen, RightParen, Asterisk, Plus, Comma,
  Minus, Period, Slash, Colon, Semicolon, Less, Equals, Greater, Question, At, LeftBracket, Backslash,
  RightBracket, Caret, Underscore, BackQuote,
  Mouse3, Mouse4, Mouse5, Mouse6,
  JoystickButton0, JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4,
  JoystickButton5, JoystickButton6, JoystickButton7, JoystickButton8, JoystickButton9,
  JoystickButton10, JoystickButton11, JoystickButton12, JoystickButton13, JoystickButton14,
  JoystickButton15, JoystickButton16, JoystickButton17, JoystickButton18, JoystickButton19,
  Count
};

// "a", "space", "left shift" / "shift", "escape", "return" / "enter", "1",
// "up", "f1", "mouse0" ... (case-insensitive); KeyCode::None when unknown.
KeyCode KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Pointer {
  int id = -1;                  // -1 the mouse, 0.. a finger
  Vector2 position{0, 0};       // pixels, bottom-left origin
  Vector2 delta{0, 0};          // movement since the last frame
  Vector2 pressPosition{0, 0};  // where it went down
  bool pressed = false;         // held down now
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
  bool claimed = false;         // taken by the UI (see ClaimPointer)
  TouchPhase phase = TouchPhase::Stationary;
};

// A named button and the keys that press it (Input::SetButtons).
struct InputButton {
  std::string name;
  std::vector<KeyCode> keys;
};

// A touch as game code sees it (Input::GetTouch).
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Stationary;
};

struct JoystickLayout {
  Vector2 center{0, 0};  // pixels, bottom-left origin
  float radius = 0;      // pixels
  Vector2 value{0, 0};   // the current axes
  bool active = false;   // a pointer is on it
};

class Input {
 public:
  // ---- keys ----
  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
  static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
  static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
  static bool anyKey();
  static bool anyKeyDown();

  // ---- named buttons (see above) ----
  // Replaces the whole list (it stays across Engine::Reset, like settings).
  // Names are compared exactly; a button with no keys is never pressed.
  static void SetButtons(std::vector<InputButton> buttons);
  static const std::vector<InputButton>& buttons();
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool IsButtonName(std::string_view name);
  // The keys of a named button (empty for an unknown name).
  static std::vector<KeyCode> ButtonKeys(std::string_view name);

  // ---- axes ----
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

  // ---- mouse ----
  static Vector2 mousePosition();  // pixels, bottom-left origin
  static bool mousePresent();      // a mouse pointer has been seen
  static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();  // notches this frame (y up)

  // ---- touches (fingers only; the mouse is not a touch) ----
  static int touchCount();
  static Touch GetTouch(int index);  // a default Touch when out of range

  // ---- pointers: the mouse and the touches ----
  static const std::vector<Pointer>& pointers();  // the mouse first, then by finger id
  static const Pointer* GetPointer(int id);       // null when not listed
  static void ClaimPointer(int id);
  static bool IsPointerClaimed(int id);

  // ---- virtual joystick ----
  static Vector2 joystick();  // the two axes, each in [-1, 1]
  static JoystickLayout joystickLayout();
  static bool joystickVisible();
  static void SetJoystickVisible(bool on);  // hidden: pointers pass it by

  // ---- cursor (applied by the window) ----
  static void SetCursorLocked(bool locked);
  static bool cursorLocked();
  static void SetCursorVisible(bool visible);
  static bool cursorVisible();

  // ---- injection (window, scripts, tests, UI) ----
  // Every call queues an event for the next frame.
  static void InjectKey(KeyCode key, bool down);
  // Presses or releases every key of a named button.
  static void InjectButton(std::string_view name, bool down);
  // A pointer going down, moving, or going up at `position` (bottom-left
  // origin). For the mouse (id -1) a move with no press just moves it.
  static void InjectPointerDown(int id, const Vector2& position);
  static void InjectPointerMove(int id, const Vector2& position);
  static void InjectPointerUp(int id, const Vector2& position);
  // Relative mouse motion in pixels (locked cursor), y up.
  static void InjectMouseMotion(const Vector2& delta);
  // Mouse buttons 1 and 2 (0 is pointer -1's press).
  static void InjectMouseButton(int button, bool down);
  static void InjectScroll(float notches);
  // Sets the joystick axes outright (clamped to length 1) until
  // ClearInjectedJoystick().
  static void InjectJoystick(const Vector2& value);
  static void ClearInjectedJoystick();
  static void InjectAnalog(const Vector2& value);
  // Presses `key` now and releases it once `seconds` of frame time have
  // passed (at least one frame later).
  static void InjectKeyFor(KeyCode key, float seconds);
  static void InjectJoystickFor(const Vector2& value, float seconds);

  // ---- frames ----
  // Applies the queued events: the start of a frame. The input system calls
  // it in OnFrameBegin with the frame's unscaled time; tests may call it
  // directly instead of ticking the engine.
  static void BeginFrame(float frameSeconds);
  // Forgets every key, pointer and queued event (the engine's Reset does it).
  static void Reset();
  // Makes sure the input system takes part in the engine's frames (the
  // Inject* calls do it themselves).
  static void EnsureSystem();
  // Registers the script actions "key", "joystick" and "touch":
  //   key K [SECONDS|down|up]     K a key or button name; no argument: a tap
  //                               (down this frame, up the next); SECONDS:
  //                               held that long and the script waits as long
  //   joystick X Y [SECONDS]      hold the stick at (X, Y) for SECONDS (the
  //                               script waits); without SECONDS it stays
  //                               until the next "joystick" line ("joystick 0 0"
  //                               lets go)
  //   touch X Y [down|move|up] [ID]  pixels, bottom-left origin; no phase: a
  //                               tap (down this frame, up the next); ID the
  //                               finger (default 0; -1 is the mouse)
  static void RegisterScriptActions();
};

}  // namespace engine
