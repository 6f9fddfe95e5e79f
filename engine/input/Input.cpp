/*
 * Collects input as queued events and applies them once a frame in BeginFrame to one shared state,
 * which the getters read, so answers hold still between two BeginFrame calls except where a setter
 * or ClaimPointer changes them directly. A press and its release queued together are spread over
 * two frames, so that game code polling once a frame sees both. Mouse and fingers share one
 * pointer list, in which the mouse has id -1, and its left button is mirrored as a key. Keys, the
 * on-screen stick and injected values meet in joystick(), which also feeds the movement axes. The
 * state has no lock, so calls belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);
// Applies to pointer travel and to scroll notches alike: a drag of 25 reads as 2.5 on a mouse
// axis.
constexpr float kMouseAxisScale = 0.1f;
// Timed presses end when less than this is left (float sums of frame times).
constexpr float kTimeSlack = 1e-4f;

// Key and pointer events may be held back to a later frame; the other kinds take effect at once.
enum class EventKind { Key, PointerDown, PointerMove, PointerUp, MouseMotion, Scroll, Joystick, ClearJoystick, Analog };

// One record for every kind, with the unused fields left at their defaults. Pointer kinds use id
// and v, Scroll carries its notches in v.x, and Key and Joystick read seconds. The Inject calls
// fill it by position, so the order of the fields matters.
struct Event {
  EventKind kind;
  KeyCode key = KeyCode::None;
  int id = 0;
  Vector2 v{0, 0};
  bool down = false;
  float seconds = -1;  // >= 0: undone after that much frame time
};

// A key pressed by InjectKeyFor and the frame time left before BeginFrame queues its release.
struct TimedKey {
  KeyCode key;
  float left;
};

struct State {
  // held lasts until the release; down and up mark changes of the current frame and are cleared by
  // the next BeginFrame.
  std::array<bool, kKeyCount> held{}, down{}, up{};
  std::vector<Pointer> pointers;  // mouse first, then by finger id
  bool mouseSeen = false;
  Vector2 mouseMotion{0, 0};
  float scroll = 0;
  bool injectedJoystick = false;
  Vector2 joystickValue{0, 0};
  float joystickLeft = -1;  // >= 0: injected stick released after that long
  // The id of the pointer holding the on-screen stick. None cannot be -1, as that is the mouse.
  int joystickPointer = -2;  // -2: none
  bool joystickVisible = true;
  // Keeps its last value until another Analog event or Reset; BeginFrame does not clear it.
  Vector2 analog{0, 0};
  bool cursorLocked = false;
  bool cursorVisible = true;
  // Waits for the next BeginFrame, along with events that were held back.
  std::vector<Event> queue;
  std::vector<TimedKey> timedKeys;
  // Messages already logged, see WarnOnce. Reset empties this, so a warning can then appear again.
  std::set<std::string> warned;
};

// Built on first use, so it is ready even for a call made while other statics are still being set
// up.
State& S() {
  static State s;
  return s;
}

// Shortens but never lengthens: (3,4) becomes (0.6,0.8), while (0.3,0) and zero stay as they are.
Vector2 ClampLength1(Vector2 v) {
  const float len = glm::length(v);
  if (len > 1) v /= len;
  return v;
}

// Installs the InputSystem if the engine has none, so a program need not set it up before
// injecting.
void Queue(Event e) {
  Input::EnsureSystem();
  S().queue.push_back(e);
}

// The result points into the list and goes stale as soon as a pointer is added or removed.
Pointer* FindPointer(int id) {
  for (auto& p : S().pointers)
    if (p.id == id) return &p;
  return nullptr;
}

// The position is used only for a new entry; an existing one keeps its own, so the caller can
// still work out the travel.
Pointer& GetOrAddPointer(int id, const Vector2& position) {
  if (Pointer* p = FindPointer(id)) return *p;
  Pointer p;
  p.id = id;
  p.position = position;
  p.pressPosition = position;
  auto& list = S().pointers;
  // Inserting before the first larger id keeps the list sorted: 1 goes between 0 and 2, and the
  // mouse stays in front.
  auto at = std::find_if(list.begin(), list.end(), [id](const Pointer& q) { return q.id > id; });
  return *list.insert(at, p);
}

// The game's named buttons (Input::SetButtons); kept across Reset.
std::vector<InputButton>& Buttons() {
  static std::vector<InputButton> list;
  return list;
}

// Matches the exact text, case included. The result is stale once SetButtons replaces the list.
const InputButton* FindButton(std::string_view name) {
  for (auto& b : Buttons())
    if (name == b.name) return &b;
  return nullptr;
}

void WarnOnce(const std::string& what) {
  if (S().warned.insert(what).second) Log::Warning(what);
}

// FindButton for a name the game uses: an unknown one warns once.
const InputButton* UsedButton(std::string_view name) {
  const InputButton* b = FindButton(name);
  if (!b) WarnOnce("Input: unknown button '" + std::string(name) + "'");
  return b;
}

int Idx(KeyCode k) { return static_cast<int>(k); }

void SetKey(KeyCode key, bool down) {
  State& s = S();
  const int i = Idx(key);
  // A key already in the wanted state is left alone, so a repeated press raises no second down
  // edge. Index 0 and codes out of range are ignored.
  if (i <= 0 || i >= kKeyCount || s.held[i] == down) return;
  s.held[i] = down;
  (down ? s.down : s.up)[i] = true;
}

// The event's subject, for spreading a change and its reversal over two
// frames: keys by code, pointers by 1000 + id.
int Subject(const Event& e) {
  switch (e.kind) {
    case EventKind::Key: return Idx(e.key);
    case EventKind::PointerDown:
    case EventKind::PointerMove:
    case EventKind::PointerUp: return 1000 + e.id;
    // Kinds without a subject are never held back. The mouse pointer is 999 and finger 0 is 1000,
    // so key codes must stay below these.
    default: return -1;
  }
}

Vector2 WasdValue() {
  const State& s = S();
  auto h = [&](KeyCode a, KeyCode b) { return s.held[Idx(a)] || s.held[Idx(b)]; };
  // Opposite keys cancel out.
  Vector2 v{0, 0};
  if (h(KeyCode::D, KeyCode::RightArrow)) v.x += 1;
  if (h(KeyCode::A, KeyCode::LeftArrow)) v.x -= 1;
  if (h(KeyCode::W, KeyCode::UpArrow)) v.y += 1;
  if (h(KeyCode::S, KeyCode::DownArrow)) v.y -= 1;
  // D and W together give about (0.71, 0.71), so a diagonal is no faster than a straight line.
  // Zero is kept apart because it cannot be normalized.
  return glm::length(v) > 0 ? glm::normalize(v) : v;
}

JoystickLayout BaseLayout() {
  JoystickLayout l;
  // A tenth of the shorter side, at least 40: a 1920 by 1080 screen gives radius 108 and center
  // (216, 216). Worked out on each call, so it follows a change of screen size.
  l.radius = std::max(40.0f, 0.1f * static_cast<float>(std::min(Screen::width(), Screen::height())));
  l.center = {l.radius * 2.0f, l.radius * 2.0f};
  return l;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& e, std::set<int>& changed) {
  State& s = S();
  const int subject = Subject(e);
  switch (e.kind) {
    case EventKind::Key: {
      const int i = Idx(e.key);
      if (i <= 0 || i >= kKeyCount) return true;
      // Tested before the check for an earlier change, so an event that alters nothing is dropped
      // and not delayed. A timed press of a key already held is dropped along with its time.
      if (s.held[i] == e.down) return true;
      // The key already changed this frame; applying its reversal now would hide the first change
      // from GetKey.
      if (changed.count(subject)) return false;
      SetKey(e.key, e.down);
      changed.insert(subject);
      // The time starts when the press takes effect, not when it was injected.
      if (e.down && e.seconds >= 0) s.timedKeys.push_back({e.key, e.seconds});
      return true;
    }
    case EventKind::PointerDown: {
      Pointer* existing = FindPointer(e.id);
      if (existing && existing->pressed) return true;
      // Pressing again in the frame of the release would overwrite the release before anyone could
      // read it.
      if (changed.count(subject) && existing && existing->releasedThisFrame) return false;
      Pointer& p = GetOrAddPointer(e.id, e.v);
      // A mouse that jumped to the press point gets the jump as travel; a new entry starts at e.v
      // and gets none.
      p.delta += e.v - p.position;
      p.position = e.v;
      p.pressPosition = e.v;
      p.pressed = true;
      p.pressedThisFrame = true;
      p.releasedThisFrame = false;
      p.claimed = false;
      // Mirrored as a key, which is where GetMouseButton looks for the left button.
      if (e.id == -1) {
        s.mouseSeen = true;
        SetKey(KeyCode::Mouse0, true);
      }
      changed.insert(subject);
      const JoystickLayout l = BaseLayout();
      // The first pointer pressed within 1.5 radii takes the stick, so with radius 108 a press up
      // to 162 from the center counts. A stick already held is not taken over.
      if (s.joystickVisible && s.joystickPointer == -2 && glm::length(e.v - l.center) <= 1.5f * l.radius)
        s.joystickPointer = e.id;
      return true;
    }
    case EventKind::PointerMove: {
      Pointer* p = FindPointer(e.id);
      if (!p) {
        if (e.id != -1) return true;  // a finger that is not down
        // The mouse may move before it is ever pressed. Its entry starts at this position, so the
        // first move has no travel.
        s.mouseSeen = true;
        p = &GetOrAddPointer(-1, e.v);
      }
      // A move after the release waits, so the release keeps its own position and travel for this
      // frame.
      if (p->releasedThisFrame && changed.count(subject)) return false;
      p->delta += e.v - p->position;
      p->position = e.v;
      return true;
    }
    case EventKind::PointerUp: {
      Pointer* p = FindPointer(e.id);
      if (!p || !p->pressed) return true;
      // The press took effect in this same frame, so the release waits and a quick tap is seen as
      // pressed for one frame.
      if (changed.count(subject)) return false;
      p->delta += e.v - p->position;
      p->position = e.v;
      p->pressed = false;
      // The entry stays listed for the rest of the frame, so the release can be read; the next
      // BeginFrame removes a finger.
      p->releasedThisFrame = true;
      if (e.id == -1) SetKey(KeyCode::Mouse0, false);
      changed.insert(subject);
      return true;
    }
    case EventKind::MouseMotion: s.mouseMotion += e.v; return true;
    case EventKind::Scroll: s.scroll += e.v.x; return true;
    case EventKind::Joystick:
      s.injectedJoystick = true;
      s.joystickValue = ClampLength1(e.v);
      // Negative from InjectJoystick, which holds the value until it is replaced or cleared. A
      // later event also replaces any time still running.
      s.joystickLeft = e.seconds;
      return true;
    case EventKind::ClearJoystick:
      s.injectedJoystick = false;
      s.joystickLeft = -1;
      return true;
    case EventKind::Analog: s.analog = ClampLength1(e.v); return true;
  }
  return true;
}

// Tells whether a pointer's travel counts for the mouse axes. Pointers that are claimed or hold
// the stick do not count, and the mouse needs a button down. The frame of the release still
// counts, so the last bit of a drag is not lost.
bool MouseTurns(const Pointer& p) {
  if (p.claimed || p.id == S().joystickPointer) return false;
  if (p.id == -1) return p.pressed || p.releasedThisFrame || S().held[Idx(KeyCode::Mouse1)] ||
                         S().held[Idx(KeyCode::Mouse2)];
  return p.pressed || p.releasedThisFrame;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required, because tolower is undefined for negative values other
  // than EOF.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// ---------------------------------------------------------------- names

namespace {
// The names of the keys beyond the game's own set, both ways.
const std::vector<std::pair<std::string, KeyCode>>& MoreKeyNames() {
  // Built once, on the first lookup. The loops add an offset to the first code of a run, so the
  // keypad digits, joystick buttons and mouse buttons 3 to 6 must each be numbered consecutively
  // in KeyCode.
  static const std::vector<std::pair<std::string, KeyCode>> names = [] {
    std::vector<std::pair<std::string, KeyCode>> v;
    for (int d = 0; d <= 9; ++d) v.emplace_back("keypad" + std::to_string(d), static_cast<KeyCode>(Idx(KeyCode::Keypad0) + d));
    for (int b = 0; b <= 19; ++b)
      v.emplace_back("joystick button " + std::to_string(b), static_cast<KeyCode>(Idx(KeyCode::JoystickButton0) + b));
    for (int m = 3; m <= 6; ++m) v.emplace_back("mouse" + std::to_string(m), static_cast<KeyCode>(Idx(KeyCode::Mouse3) + m - 3));
    const std::pair<const char*, KeyCode> fixed[] = {
        {"keypad period", KeyCode::KeypadPeriod}, {"keypad divide", KeyCode::KeypadDivide},
        {"keypad multiply", KeyCode::KeypadMultiply}, {"keypad minus", KeyCode::KeypadMinus},
        {"keypad plus", KeyCode::KeypadPlus}, {"keypad enter", KeyCode::KeypadEnter},
        {"keypad equals", KeyCode::KeypadEquals}, {"clear", KeyCode::Clear}, {"pause", KeyCode::Pause},
        {"insert", KeyCode::Insert}, {"home", KeyCode::Home}, {"end", KeyCode::End}, {"page up", KeyCode::PageUp},
        {"page down", KeyCode::PageDown}, {"numlock", KeyCode::Numlock}, {"caps lock", KeyCode::CapsLock},
        {"scroll lock", KeyCode::ScrollLock}, {"alt gr", KeyCode::AltGr}, {"menu", KeyCode::Menu},
        {"exclaim", KeyCode::Exclaim}, {"double quote", KeyCode::DoubleQuote}, {"hash", KeyCode::Hash},
        {"dollar", KeyCode::Dollar}, {"ampersand", KeyCode::Ampersand}, {"quote", KeyCode::Quote},
        {"left paren", KeyCode::LeftParen}, {"right paren", KeyCode::RightParen}, {"asterisk", KeyCode::Asterisk},
        {"plus", KeyCode::Plus}, {"comma", KeyCode::Comma}, {"minus", KeyCode::Minus}, {"period", KeyCode::Period},
        {"slash", KeyCode::Slash}, {"colon", KeyCode::Colon}, {"semicolon", KeyCode::Semicolon},
        {"less", KeyCode::Less}, {"equals", KeyCode::Equals}, {"greater", KeyCode::Greater},
        {"question", KeyCode::Question}, {"at", KeyCode::At}, {"left bracket", KeyCode::LeftBracket},
        {"backslash", KeyCode::Backslash}, {"right bracket", KeyCode::RightBracket}, {"caret", KeyCode::Caret},
        {"underscore", KeyCode::Underscore}, {"back quote", KeyCode::BackQuote},
    };
    for (const auto& [n, k] : fixed) v.emplace_back(n, k);
    return v;
  }();
  return names;
}
}  // namespace

// Ignores case and gives None for a name it does not know. Short forms computed from the character
// are tried first, then the two tables.
KeyCode KeyFromName(std::string_view raw) {
  const std::string n = Lower(raw);
  if (n.size() == 1) {
    const char c = n[0];
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(Idx(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(Idx(KeyCode::Alpha0) + (c - '0'));
  }
  // "alpha7" and plain "7" give the same key.
  if (n.size() == 6 && n.rfind("alpha", 0) == 0 && n[5] >= '0' && n[5] <= '9')
    return static_cast<KeyCode>(Idx(KeyCode::Alpha0) + (n[5] - '0'));
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
    const int f = std::atoi(n.c_str() + 1);
    // Comparing with the number written back refuses loose spellings that atoi accepts: "f01" and
    // "f1x" both read as 1 but do not match "1".
    if (f >= 1 && f <= 12 && std::to_string(f) == n.substr(1)) return static_cast<KeyCode>(Idx(KeyCode::F1) + f - 1);
    if (f >= 13 && f <= 15 && std::to_string(f) == n.substr(1)) return static_cast<KeyCode>(Idx(KeyCode::F13) + f - 13);
  }
  for (const auto& [name, key] : MoreKeyNames())
    if (n == name) return key;
  // Several names may share a key, as "enter" and "return" do; KeyName gives back just one of
  // them.
  static const std::pair<const char*, KeyCode> named[] = {
      {"space", KeyCode::Space},           {"return", KeyCode::Return},
      {"enter", KeyCode::Return},          {"escape", KeyCode::Escape},
      {"esc", KeyCode::Escape},            {"tab", KeyCode::Tab},
      {"backspace", KeyCode::Backspace},   {"delete", KeyCode::Delete},
      {"left shift", KeyCode::LeftShift},  {"shift", KeyCode::LeftShift},
      {"right shift", KeyCode::RightShift}, {"left ctrl", KeyCode::LeftControl},
      {"ctrl", KeyCode::LeftControl},      {"right ctrl", KeyCode::RightControl},
      {"left alt", KeyCode::LeftAlt},      {"alt", KeyCode::LeftAlt},
      {"right alt", KeyCode::RightAlt},    {"up", KeyCode::UpArrow},
      {"down", KeyCode::DownArrow},        {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow},      {"mouse0", KeyCode::Mouse0},
      {"mouse1", KeyCode::Mouse1},         {"mouse2", KeyCode::Mouse2},
  };
  for (auto& [name, key] : named)
    if (n == name) return key;
  return KeyCode::None;
}

// Gives the one preferred name of a key, which KeyFromName reads back to the same key. Keys
// without a name, and None, give "none".
std::string KeyName(KeyCode key) {
  const int i = Idx(key);
  if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('a' + i - Idx(KeyCode::A)));
  if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
    return std::string(1, static_cast<char>('0' + i - Idx(KeyCode::Alpha0)));
  if (key >= KeyCode::F1 && key <= KeyCode::F12) return "f" + std::to_string(i - Idx(KeyCode::F1) + 1);
  if (key >= KeyCode::F13 && key <= KeyCode::F15) return "f" + std::to_string(i - Idx(KeyCode::F13) + 13);
  for (const auto& [name, k] : MoreKeyNames())
    if (k == key) return name;
  switch (key) {
    case KeyCode::Space: return "space";
    case KeyCode::Return: return "return";
    case KeyCode::Escape: return "escape";
    case KeyCode::Tab: return "tab";
    case KeyCode::Backspace: return "backspace";
    case KeyCode::Delete: return "delete";
    case KeyCode::LeftShift: return "left shift";
    case KeyCode::RightShift: return "right shift";
    case KeyCode::LeftControl: return "left ctrl";
    case KeyCode::RightControl: return "right ctrl";
    case KeyCode::LeftAlt: return "left alt";
    case KeyCode::RightAlt: return "right alt";
    case KeyCode::UpArrow: return "up";
    case KeyCode::DownArrow: return "down";
    case KeyCode::LeftArrow: return "left";
    case KeyCode::RightArrow: return "right";
    case KeyCode::Mouse0: return "mouse0";
    case KeyCode::Mouse1: return "mouse1";
    case KeyCode::Mouse2: return "mouse2";
    default: return "none";
  }
}

// ---------------------------------------------------------------- keys

bool Input::GetKey(KeyCode key) {
  const int i = Idx(key);
  // The range test keeps a bad code from reading outside the array; such a key reads as not held.
  return i > 0 && i < kKeyCount && S().held[i];
}
bool Input::GetKeyDown(KeyCode key) {
  const int i = Idx(key);
  return i > 0 && i < kKeyCount && S().down[i];
}
bool Input::GetKeyUp(KeyCode key) {
  const int i = Idx(key);
  return i > 0 && i < kKeyCount && S().up[i];
}
bool Input::anyKey() {
  // Mouse buttons are keys too, so they count here.
  for (bool b : S().held)
    if (b) return true;
  return false;
}
bool Input::anyKeyDown() {
  for (bool b : S().down)
    if (b) return true;
  return false;
}

// ---------------------------------------------------------------- buttons

void Input::SetButtons(std::vector<InputButton> buttons) {
  // Replaces the whole list, so buttons left out of the new one are gone.
  Buttons() = std::move(buttons);
}
const std::vector<InputButton>& Input::buttons() { return Buttons(); }

// Asks without the warning that GetButton and InjectButton give for an unknown name.
bool Input::IsButtonName(std::string_view name) { return FindButton(name) != nullptr; }
std::vector<KeyCode> Input::ButtonKeys(std::string_view name) {
  const InputButton* b = FindButton(name);
  return b ? b->keys : std::vector<KeyCode>{};
}

// True as soon as one of the button's keys passes the test. For GetButtonDown this means a second
// key of the button gives a new down edge while the first is still held.
template <class F>
static bool AnyButtonKey(std::string_view name, F test) {
  const InputButton* b = UsedButton(name);
  if (!b) return false;
  for (KeyCode k : b->keys)
    if (test(k)) return true;
  return false;
}

bool Input::GetButton(std::string_view name) { return AnyButtonKey(name, [](KeyCode k) { return GetKey(k); }); }
bool Input::GetButtonDown(std::string_view name) {
  return AnyButtonKey(name, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetButtonUp(std::string_view name) { return AnyButtonKey(name, [](KeyCode k) { return GetKeyUp(k); }); }

// ---------------------------------------------------------------- axes

float Input::GetAxis(std::string_view name) {
  State& s = S();
  // Both movement axes come from joystick(), so keys, the on-screen stick and injected values all
  // reach them.
  if (name == "Horizontal") return joystick().x;
  if (name == "Vertical") return joystick().y;
  if (name == "Analog X") return s.analog.x;
  if (name == "Analog Y") return s.analog.y;
  if (name == "Mouse ScrollWheel") return s.scroll * kMouseAxisScale;
  if (name == "Mouse X" || name == "Mouse Y") {
    // Raw motion and the travel of each pointer that turns are added up: motion 5 and a drag of 20
    // along x give 25, read as 2.5. Two dragging fingers add together.
    Vector2 d = s.mouseMotion;
    for (const Pointer& p : s.pointers)
      if (MouseTurns(p)) d += p.delta;
    return (name == "Mouse X" ? d.x : d.y) * kMouseAxisScale;
  }
  WarnOnce("Input: unknown axis '" + std::string(name) + "'");
  return 0;
}

// ---------------------------------------------------------------- mouse

Vector2 Input::mousePosition() {
  // Reads (0,0) until the mouse is first seen; mousePresent tells that apart from a real position
  // in the corner.
  const Pointer* p = FindPointer(-1);
  return p ? p->position : Vector2{0, 0};
}
bool Input::mousePresent() { return S().mouseSeen; }
bool Input::GetMouseButton(int button) {
  // Relies on Mouse0 to Mouse2 being numbered consecutively; other button numbers read false.
  return button >= 0 && button <= 2 && GetKey(static_cast<KeyCode>(Idx(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button <= 2 && GetKeyDown(static_cast<KeyCode>(Idx(KeyCode::Mouse0) + button));
}
bool Input::GetMouseButtonUp(int button) {
  return button >= 0 && button <= 2 && GetKeyUp(static_cast<KeyCode>(Idx(KeyCode::Mouse0) + button));
}
// Plain notches, unlike the "Mouse ScrollWheel" axis, which is scaled.
Vector2 Input::mouseScrollDelta() { return {0, S().scroll}; }

// ---------------------------------------------------------------- touches

int Input::touchCount() {
  // Ids from 0 up are fingers. One lifted this frame is still counted, so its end can be read.
  int n = 0;
  for (const Pointer& p : S().pointers)
    if (p.id >= 0) ++n;
  return n;
}

Touch Input::GetTouch(int index) {
  if (index < 0) return {};
  for (const Pointer& p : S().pointers) {
    if (p.id < 0) continue;
    // Counts down over the fingers in id order: with ids -1, 0 and 3 listed, index 1 gives finger
    // 3. The index of a finger shifts when a lower id leaves, so follow a touch by its id. Past
    // the end an empty Touch comes back.
    if (index-- == 0) return {p.id, p.position, p.delta, p.phase};
  }
  return {};
}

const std::vector<Pointer>& Input::pointers() { return S().pointers; }
const Pointer* Input::GetPointer(int id) { return FindPointer(id); }

void Input::ClaimPointer(int id) {
  Pointer* p = FindPointer(id);
  if (!p) return;
  // Takes the pointer away from the mouse axes and, below, from the on-screen stick. The claim
  // lasts through the frame of the release.
  p->claimed = true;
  if (S().joystickPointer == id) S().joystickPointer = -2;
}
bool Input::IsPointerClaimed(int id) {
  const Pointer* p = FindPointer(id);
  return p && p->claimed;
}

// ---------------------------------------------------------------- joystick

Vector2 Input::joystick() {
  const State& s = S();
  // Injected values come first, even a zero one, then the pointer on the stick, then the keys.
  if (s.injectedJoystick) return s.joystickValue;
  if (s.joystickPointer != -2) {
    if (const Pointer* p = FindPointer(s.joystickPointer)) {
      const JoystickLayout l = BaseLayout();
      // With center (216, 216) and radius 108, a pointer at (270, 216) gives (0.5, 0). Beyond the
      // rim the length stays 1.
      return ClampLength1((p->position - l.center) / l.radius);
    }
  }
  return WasdValue();
}

JoystickLayout Input::joystickLayout() {
  JoystickLayout l = BaseLayout();
  // The value also shows keys and injected input, while active is true only when a pointer holds
  // the stick.
  l.value = joystick();
  l.active = S().joystickPointer != -2;
  return l;
}
bool Input::joystickVisible() { return S().joystickVisible; }
void Input::SetJoystickVisible(bool on) {
  S().joystickVisible = on;
  // Hiding the stick also lets go of its pointer, which would otherwise go on steering.
  if (!on) S().joystickPointer = -2;
}

// ---------------------------------------------------------------- cursor

void Input::SetCursorLocked(bool locked) { S().cursorLocked = locked; }
bool Input::cursorLocked() { return S().cursorLocked; }
void Input::SetCursorVisible(bool visible) { S().cursorVisible = visible; }
bool Input::cursorVisible() { return S().cursorVisible; }

// ---------------------------------------------------------------- injection

void Input::InjectKey(KeyCode key, bool down) { Queue({EventKind::Key, key, 0, {}, down}); }

void Input::InjectButton(std::string_view name, bool down) {
  const InputButton* b = UsedButton(name);
  if (!b) return;
  // Presses or releases every key bound to the button, each as an event of its own.
  for (KeyCode k : b->keys) InjectKey(k, down);
}

void Input::InjectPointerDown(int id, const Vector2& p) { Queue({EventKind::PointerDown, KeyCode::None, id, p}); }
void Input::InjectPointerMove(int id, const Vector2& p) { Queue({EventKind::PointerMove, KeyCode::None, id, p}); }
void Input::InjectPointerUp(int id, const Vector2& p) { Queue({EventKind::PointerUp, KeyCode::None, id, p}); }
void Input::InjectMouseMotion(const Vector2& d) { Queue({EventKind::MouseMotion, KeyCode::None, 0, d}); }
void Input::InjectMouseButton(int button, bool down) {
  // Button 0 does nothing here: the left button comes from InjectPointerDown and InjectPointerUp
  // with id -1.
  if (button == 1) InjectKey(KeyCode::Mouse1, down);
  if (button == 2) InjectKey(KeyCode::Mouse2, down);
}
void Input::InjectScroll(float notches) { Queue({EventKind::Scroll, KeyCode::None, 0, {notches, 0}}); }
void Input::InjectJoystick(const Vector2& v) { Queue({EventKind::Joystick, KeyCode::None, 0, v}); }
// Queued like the values it clears, so the two take effect in the order they were injected.
void Input::ClearInjectedJoystick() { Queue({EventKind::ClearJoystick}); }
void Input::InjectAnalog(const Vector2& v) { Queue({EventKind::Analog, KeyCode::None, 0, v}); }

void Input::InjectKeyFor(KeyCode key, float seconds) {
  // A negative time would mean no limit, so it is raised to 0, which holds the key until the next
  // frame.
  Queue({EventKind::Key, key, 0, {}, true, std::max(0.0f, seconds)});
}
void Input::InjectJoystickFor(const Vector2& v, float seconds) {
  Queue({EventKind::Joystick, KeyCode::None, 0, v, false, std::max(0.0f, seconds)});
}

// ---------------------------------------------------------------- frames

void Input::BeginFrame(float frameSeconds) {
  State& s = S();
  // Last frame's edges and sums must go before this frame's events add theirs.
  s.down.fill(false);
  s.up.fill(false);
  s.mouseMotion = {0, 0};
  s.scroll = 0;

  // Pointers released last frame leave the list (the mouse stays).
  std::erase_if(s.pointers, [](const Pointer& p) { return p.releasedThisFrame && p.id != -1; });
  for (Pointer& p : s.pointers) {
    p.delta = {0, 0};
    p.pressedThisFrame = false;
    // The claim is dropped a frame after the release, so the release itself still reads as
    // claimed.
    if (p.releasedThisFrame) p.claimed = false;
    p.releasedThisFrame = false;
  }
  if (s.joystickPointer != -2) {
    const Pointer* jp = FindPointer(s.joystickPointer);
    // Freed before the new events are applied, so a press in this frame can take the stick.
    if (!jp || !jp->pressed) s.joystickPointer = -2;
  }

  // Timed presses and sticks run out.
  for (auto it = s.timedKeys.begin(); it != s.timedKeys.end();) {
    it->left -= frameSeconds;
    // With 0.05 s and frames of 0.02 s, the time left goes 0.03, 0.01, -0.01, and the release
    // comes on the third frame after the press.
    if (it->left <= kTimeSlack) {
      // Put in front, so the release comes before events already queued. A new press of the same
      // key then waits a frame and gives a fresh down edge.
      s.queue.insert(s.queue.begin(), Event{EventKind::Key, it->key, 0, {}, false});
      it = s.timedKeys.erase(it);
    } else {
      ++it;
    }
  }
  if (s.injectedJoystick && s.joystickLeft >= 0) {
    s.joystickLeft -= frameSeconds;
    if (s.joystickLeft <= kTimeSlack) {
      // Ended before the queue is applied, so a stick value queued for this frame still takes
      // hold.
      s.injectedJoystick = false;
      s.joystickLeft = -1;
    }
  }

  std::vector<Event> pending;
  // Emptying the queue first lets events that must wait go back into it, in their order, while
  // this batch is read.
  pending.swap(s.queue);
  std::set<int> changed, blocked;
  for (const Event& e : pending) {
    const int subject = Subject(e);
    // Once one event of a subject waits, its later ones wait too, which keeps their order. A
    // finger's down, up and down queued together take effect over three frames.
    if (subject >= 0 && blocked.count(subject)) {
      s.queue.push_back(e);
      continue;
    }
    if (!Apply(e, changed)) {
      blocked.insert(subject);
      s.queue.push_back(e);
    }
  }

  for (Pointer& p : s.pointers) {
    // Set after all events, so a pointer pressed and moved in the same frame reads as Began.
    if (p.pressedThisFrame) p.phase = TouchPhase::Began;
    else if (p.releasedThisFrame) p.phase = TouchPhase::Ended;
    else if (p.delta != Vector2{0, 0}) p.phase = TouchPhase::Moved;
    else p.phase = TouchPhase::Stationary;
  }
}

void Input::Reset() {
  // Drops queued events, running times and held keys without raising up edges, and returns the
  // cursor and stick settings to their defaults.
  S() = State{};
}

void Input::EnsureSystem() {
  Engine& e = Engine::Get();
  // Adds a system only when none is there, so calling this for each queued event is harmless.
  if (!e.GetSystem<InputSystem>()) e.AddSystem(std::make_unique<InputSystem>());
}

}  // namespace engine
