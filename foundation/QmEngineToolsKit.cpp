// The general kit of QmEngineTools (declared in QmEngineTools.h under "the
// rest of the kit"): cursor, version, scenes, sounds, colours, texts,
// children, layers, vectors and enumeration checks. The operations the game
// itself calls are in QmEngineTools.cpp.
#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/QmEngineTools.h"

namespace qmgame {
namespace {

// Narrows the view without copying. Spaces and tabs are stripped, so a line break at either end
// stays and makes a later parse fail.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Empty fields are kept, so "1,,2" gives three parts, and an empty text gives one empty part.
// Callers can therefore check the format by the part count alone. The parts are views into `text`,
// which must outlive them.
std::vector<std::string_view> SplitComma(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t cut = text.find(',', start);
    parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return parts;
    start = cut + 1;
  }
}

// Succeeds when the whole trimmed text is one number: "1.5x" fails because parsing stops before
// the end. In that case `*out` has already been written, so callers must discard it when the
// result is false.
bool ParseFloat(std::string_view s, float* out) {
  s = Trim(s);
  // std::from_chars takes a leading minus but no leading plus, so the plus is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping comes before the cast because converting an out-of-range float to an integer type is
// undefined. Under the default rounding mode 0.5 becomes 127.5 and then 128, whereas ToHex
// truncates the same channel to 127.
uint8_t Byte255(float channel) {
  return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// std::to_chars without a precision writes the fewest digits that read back to the same float and
// ignores the locale. The decimal mark is thus a point and cannot be confused with the commas that
// separate components.
std::string Shortest(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

// Scratch list of SetLayerRecursively, kept static so that its capacity is reused. It is empty
// between calls.
std::vector<engine::Transform*> QmEngineTools::s_CachedTransforms;
// The source shared by all PlaySound calls. It is fetched when the first sound needs it, and
// fetched again whenever this reference tests empty.
engine::Ref<engine::AudioSource> QmEngineTools::audioSource;
std::string QmEngineTools::gameVersion = "1.0";

void QmEngineTools::ShowCursor(bool visible) { engine::Input::SetCursorVisible(visible); }

std::string QmEngineTools::GetGameVersion() { return gameVersion; }

void QmEngineTools::LoadScene(const std::string& sceneName) {
  engine::Engine::Get().scenes().LoadScene(sceneName, engine::LoadSceneMode::Single);
}

engine::GameObject* QmEngineTools::Instantiate(const engine::Template& original, const engine::Vector3& position) {
  return engine::Instantiate(original, position, engine::math::Identity());
}

void QmEngineTools::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale,
                              const std::string& mixerGroup) {
  // A missing clip is silently ignored, before any source is looked up or added.
  if (!clip) return;
  if (!audioSource) {
    engine::Camera* listener = engine::Camera::main();  // the listener sits on the main camera
    // Without a main camera the sound is dropped and `audioSource` stays empty, so the next call
    // tries again.
    if (!listener) return;
    engine::GameObject* holder = listener->gameObject();
    engine::AudioSource* source = holder->GetComponent<engine::AudioSource>();
    // A source already on the camera object is reused, and one is added just when there is none.
    if (!source) source = holder->AddComponent<engine::AudioSource>();
    audioSource = source;
  }
  engine::AudioSource* source = audioSource.get();
  // An empty group name skips the routing, as does a source without a mixer. Nothing here restores
  // the earlier group after the sound, and the source is shared with later calls.
  if (!mixerGroup.empty() && source->outputMixer()) source->SetOutput(source->outputMixer(), mixerGroup);
  source->PlayOneShot(clip, volumeScale);
}

bool QmEngineTools::IsPointerOverUI() { return engine::UiSystem::Get().IsPointerOverUi(-1); }

// Six upper-case digits without a leading '#': {255, 128, 0} gives "FF8000". Alpha is left out, so
// ColorString, which builds its tag from this, carries no transparency either.
std::string QmEngineTools::ColorToHex(const Color32& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

// Accepts "#FF8000", "0xFF8000" and "FF8000" alike, here giving red 1, green 128/255 and blue 0.
// Throws ArgumentError when fewer than six digits remain or when a pair it reads is not
// hexadecimal.
engine::Color QmEngineTools::HexToColor(std::string_view hex) {
  std::string digits;
  for (size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == '#') continue;
    if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
      ++i;
      continue;
    }
    digits += hex[i];
  }
  if (digits.size() < 6) throw ArgumentError("hex", "A colour needs at least six hexadecimal digits.");
  auto pair = [&](size_t at) {
    const int hi = HexDigit(digits[at]), lo = HexDigit(digits[at + 1]);
    if (hi < 0 || lo < 0) throw ArgumentError("hex", "Not a hexadecimal colour: " + std::string(hex));
    return static_cast<float>(hi * 16 + lo) / 255.0f;
  };
  engine::Color c{pair(0), pair(2), pair(4), 1};
  // Alpha is read when exactly eight digits are left; with any other count it keeps the opaque 1
  // set above.
  if (digits.size() == 8) c.a = pair(6);
  return c;
}

std::string QmEngineTools::ColorString(std::string_view text, const engine::Color& color) {
  return "<color=#" + ColorToHex({Byte255(color.r), Byte255(color.g), Byte255(color.b), Byte255(color.a)}) + ">" +
         std::string(text) + "</color>";
}

// Replaces the first match and leaves later ones alone. Case is ignored for ASCII letters, and
// `newValue` goes in as given: replacing "ab" by "x" in "1AB ab" gives "1x ab".
std::string QmEngineTools::Replace(std::string_view source, std::string_view oldValue, std::string_view newValue) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto it = std::search(source.begin(), source.end(), oldValue.begin(), oldValue.end(),
                              [&](char a, char b) { return lower(a) == lower(b); });
  // An empty `oldValue` matches at position 0, so `newValue` is put in front. The second condition
  // is there for an empty source, where that match is also the end and would otherwise read as not
  // found.
  if (it == source.end() && !oldValue.empty()) return std::string(source);
  const size_t at = static_cast<size_t>(it - source.begin());
  std::string out(source.substr(0, at));
  out += newValue;
  out += source.substr(std::min(source.size(), at + oldValue.size()));
  return out;
}

// Checks the form of the text and computes no value, so the size of the number does not matter.
// Each step strips one permitted decoration from the ends; what is left must be digits, an
// optional fraction and an optional exponent, with nothing after them.
bool QmEngineTools::IsNumericText(std::string_view text) {
  std::string_view s = Trim(text);
  if (s == "NaN" || s == "Infinity" || s == "-Infinity" || s == "+Infinity" || s == "∞" || s == "-∞") return true;
  bool negative = false;
  // Parentheses mark a negative amount, so they count as the sign: "(5)" passes, but "(-5)" fails
  // at the sign check below.
  if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
    s = Trim(s.substr(1, s.size() - 2));
    negative = true;
  }
  if (s.starts_with("¤")) s = Trim(s.substr(std::string_view("¤").size()));
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    if (negative) return false;
    s.remove_prefix(1);
    // Set for a plus as well, because the flag really means that a sign has been used. "+5-" is
    // refused for that reason.
    negative = true;
  }
  if (!s.empty() && (s.back() == '+' || s.back() == '-')) {
    if (negative) return false;
    s.remove_suffix(1);
  }
  if (s.ends_with("¤")) s = Trim(s.substr(0, s.size() - std::string_view("¤").size()));
  // `digits` counts digits before and after the point together, so ".5" and "5." both pass while
  // "." fails. A comma is skipped without being counted and is allowed once a digit has been seen:
  // "1,234" passes, ",5" does not.
  size_t i = 0, digits = 0;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == ',' && digits > 0))) digits += s[i++] != ',';
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp;
    // An exponent mark needs at least one digit after it, so "1e" is not a number.
    if (exp == 0) return false;
  }
  return i == s.size();
}

// Searches depth first and tests the object itself before its children, so the result may be
// `object`. With several matches the first in that order wins. An inactive object that is passed
// over still has its children searched.
engine::GameObject* QmEngineTools::FindChild(engine::GameObject* object, std::string_view name, bool includeInactive) {
  if (!object) return nullptr;
  if (object->name() == name && (includeInactive || object->activeInHierarchy())) return object;
  for (engine::Transform* child : object->transform()->children())
    if (child && child->gameObject())
      if (engine::GameObject* found = FindChild(child->gameObject(), name, includeInactive)) return found;
  return nullptr;
}

// Anchors the rectangle to all four edges of its parent and insets it by `offset`. With anchors
// apart, sizeDelta is the difference from the parent's size, hence the negative sums.
void QmEngineTools::Stretch(engine::RectTransform* rect, const RectOffset& offset) {
  if (!rect) return;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {-(offset.left + offset.right), -(offset.top + offset.bottom)};
  // Compensates for the pivot so that each edge lands on its own inset. For left 10, right 20 and
  // pivot 0.5, sizeDelta.x is -30 and x is -15 + 10 = -5, the shift of the centre. Vertically the
  // position counts upwards, so top 10 and bottom 20 give -10 + 15 = 5.
  rect->SetAnchoredPosition({rect->sizeDelta.x * rect->pivot.x + offset.left,
                             -offset.top - rect->sizeDelta.y * (1 - rect->pivot.y)});
}

void QmEngineTools::Stretch(engine::RectTransform* rect) {
  if (!rect) return;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  rect->SetAnchoredPosition({0, 0});
}

// The arguments are not interchangeable: colliders on `object1` and its children are each paired
// with the single collider that GetComponent returns for `object2`.
void QmEngineTools::IgnoreCollision(engine::GameObject* object1, engine::GameObject* object2) {
  if (!object1 || !object2) return;
  engine::Collider* other = object2->GetComponent<engine::Collider>();
  if (!other) return;
  for (engine::Collider* c : object1->GetComponentsInChildren<engine::Collider>(true))
    engine::Physics::IgnoreCollision(c, other);
}

// Returns a short label for a key, or nullopt for a key without one, which differs from the text
// "None" for K::None. Labels are not unique (left and right Shift share one, as do the two minus
// keys), so a label cannot be turned back into a key.
std::optional<std::string> QmEngineTools::KeyToCaption(engine::KeyCode key) {
  using K = engine::KeyCode;
  const int k = static_cast<int>(key);
  // The ranges below work on the integer values, so the codes between each pair of bounds must be
  // consecutive and in order. F5, for example, is offset 4 from F1 and gives "F5".
  auto in = [k](K lo, K hi) { return k >= static_cast<int>(lo) && k <= static_cast<int>(hi); };
  auto offset = [k](K lo) { return k - static_cast<int>(lo); };
  if (in(K::A, K::Z)) return std::string(1, static_cast<char>('A' + offset(K::A)));
  if (in(K::Alpha0, K::Alpha9)) return std::string(1, static_cast<char>('0' + offset(K::Alpha0)));
  if (in(K::Keypad0, K::Keypad9)) return "K" + std::to_string(offset(K::Keypad0));
  if (in(K::F1, K::F12)) return "F" + std::to_string(offset(K::F1) + 1);
  if (in(K::F13, K::F15)) return "F" + std::to_string(offset(K::F13) + 13);
  if (in(K::Mouse3, K::Mouse6)) return "M" + std::to_string(offset(K::Mouse3) + 3);
  if (in(K::JoystickButton0, K::JoystickButton9)) {
    // Indexed by the offset from JoystickButton0, so the ten entries must match the range tested
    // above in number and order.
    static const char* pad[] = {"(A)", "(B)", "(X)", "(Y)", "(RB)", "(LB)", "(Back)", "(Start)", "(LS)", "(RS)"};
    return std::string(pad[offset(K::JoystickButton0)]);
  }
  if (in(K::JoystickButton10, K::JoystickButton19)) return "J" + std::to_string(offset(K::JoystickButton10) + 10);
  switch (key) {
    case K::None: return "None";
    case K::Backspace: return "Backspace";
    case K::Tab: return "Tab";
    case K::Clear: return "Clear";
    case K::Return: return "Return";
    case K::Pause: return "Pause";
    case K::Escape: return "Esc";
    case K::Space: return "Space";
    case K::Delete: return "Del";
    case K::KeypadEnter: return "NT";
    case K::UpArrow: return "UP";
    case K::DownArrow: return "DN";
    case K::RightArrow: return "RT";
    case K::LeftArrow: return "LT";
    case K::Insert: return "Ins";
    case K::Home: return "Home";
    case K::End: return "End";
    case K::PageUp: return "PU";
    case K::PageDown: return "PD";
    case K::Numlock: return "Num";
    case K::CapsLock: return "Caps Lock";
    case K::ScrollLock: return "Scr";
    case K::LeftShift:
    case K::RightShift: return "Shift";
    case K::LeftControl:
    case K::RightControl: return "Control";
    case K::LeftAlt:
    case K::RightAlt:
    case K::AltGr: return "Alt";
    case K::Menu: return "Menu";
    case K::Mouse0: return "Mouse 0";
    case K::Mouse1: return "Mouse 1";
    case K::Mouse2: return "M2";
    case K::KeypadPeriod: return ".";
    case K::KeypadDivide: return "/";
    case K::KeypadMultiply: return "*";
    case K::KeypadMinus: return "-";
    case K::KeypadPlus: return "+";
    case K::KeypadEquals: return "=";
    case K::Exclaim: return "!";
    case K::DoubleQuote: return "\"";
    case K::Hash: return "#";
    case K::Dollar: return "$";
    case K::Ampersand: return "&";
    case K::Quote: return "'";
    case K::LeftParen: return "(";
    case K::RightParen: return ")";
    case K::Asterisk: return "*";
    case K::Plus: return "+";
    case K::Comma: return ",";
    case K::Minus: return "-";
    case K::Period: return ".";
    case K::Slash: return "/";
    case K::Colon: return ":";
    case K::Semicolon: return ";";
    case K::Less: return "<";
    case K::Equals: return "=";
    case K::Greater: return ">";
    case K::Question: return "?";
    case K::At: return "@";
    case K::LeftBracket: return "[";
    case K::Backslash: return "\\";
    case K::RightBracket: return "]";
    case K::Caret: return "^";
    case K::Underscore: return "_";
    case K::BackQuote: return "`";
    default: return std::nullopt;
  }
}

// A scene with an empty name counts as no scene.
bool QmEngineTools::InScene(const engine::GameObject* object) {
  return object && object->scene() && !object->scene()->name().empty();
}

void QmEngineTools::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (!object) return;
  s_CachedTransforms.clear();
  s_CachedTransforms.push_back(object->transform());
  // Walks the list while it grows, which gathers the whole subtree without recursion. It must go
  // by index, because push_back may reallocate the vector and invalidate iterators. Layers are set
  // once the gathering is complete.
  for (size_t i = 0; i < s_CachedTransforms.size(); ++i)
    for (engine::Transform* child : s_CachedTransforms[i]->children())
      if (child) s_CachedTransforms.push_back(child);
  for (engine::Transform* t : s_CachedTransforms)
    if (t->gameObject()) t->gameObject()->SetLayer(layer);
  s_CachedTransforms.clear();
}

// Turns about the vertical axis: `point` lies on the ground plane, its y being compared with the
// world z. From (1, 5, 1), the point (1, 3) gives direction (0, 0, 1); the height 5 plays no part.
void QmEngineTools::LookAt2D(engine::Transform* transform, const engine::Vector2& point) {
  if (!transform) return;
  const engine::Vector3 p = transform->position();
  engine::Vector3 dir{point.x - p.x, 0, point.y - p.z};
  const float length = glm::length(dir);
  if (length == 0) return;
  // Distances up to 0.00001 are treated as no direction, since dividing by them would turn
  // rounding noise into a heading.
  dir = length > 0.00001f ? dir / length : engine::Vector3(0);
  if (dir == engine::Vector3(0)) return;  // looking along nothing leaves the facing
  transform->SetRotation(engine::math::LookRotation(dir, {0, 1, 0}));
}

// Red sits in the highest byte and alpha in the lowest: 0xFF000080 is full red with alpha 128/255.
engine::Color QmEngineTools::ToColor(uint32_t value) {
  return {static_cast<float>((value >> 24) & 0xFF) / 255.0f, static_cast<float>((value >> 16) & 0xFF) / 255.0f,
          static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f};
}

// Packs in the byte order that ToColor reads. Each channel is clamped to 0..255 before shifting,
// so the sums cannot carry into a neighbouring byte.
uint32_t QmEngineTools::ToHex(const engine::Color& c) {
  auto byte = [](float channel) {
    return static_cast<uint32_t>(std::clamp(static_cast<int>(channel * 255.0f), 0, 255));
  };
  return (byte(c.r) << 24) + (byte(c.g) << 16) + (byte(c.b) << 8) + byte(c.a);
}

// A null transform throws, while a transform without children gives nullptr; callers must allow
// for both.
engine::Transform* QmEngineTools::FirstChild(const engine::Transform* transform) {
  if (!transform) throw ArgumentError("transform", "A transform is needed.");
  const auto& children = transform->children();
  return children.empty() ? nullptr : children.front();
}

engine::Transform* QmEngineTools::LastChild(const engine::Transform* transform) {
  if (!transform) throw ArgumentError("transform", "A transform is needed.");
  const auto& children = transform->children();
  return children.empty() ? nullptr : children.back();
}

std::string QmEngineTools::Vector3ToString(const engine::Vector3& v) {
  return Shortest(v.x) + "," + Shortest(v.y) + "," + Shortest(v.z);
}

// Reads the form Vector3ToString writes, such as "1.5,0,-2", and tolerates blanks around the
// parts. A wrong part count or an unreadable part gives the zero vector, which cannot be told from
// a real "0,0,0".
engine::Vector3 QmEngineTools::StringToVector3(std::string_view text) {
  const auto parts = SplitComma(text);
  engine::Vector3 v{0, 0, 0};
  if (parts.size() != 3) return {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (!ParseFloat(parts[static_cast<size_t>(i)], &v[i])) return {0, 0, 0};
  return v;
}

std::string QmEngineTools::QuaternionToString(const engine::Quaternion& q) {
  return Shortest(q.x) + "," + Shortest(q.y) + "," + Shortest(q.z) + "," + Shortest(q.w);
}

// The text order is x, y, z, w, so "0,0,0,1" is the identity. Bad input gives the all-zero
// quaternion, which is not a rotation, so callers should test for it before use.
engine::Quaternion QmEngineTools::StringToQuaternion(std::string_view text) {
  const auto parts = SplitComma(text);
  const engine::Quaternion zero(0, 0, 0, 0);
  if (parts.size() != 4) return zero;
  float f[4];
  for (int i = 0; i < 4; ++i)
    if (!ParseFloat(parts[static_cast<size_t>(i)], &f[i])) return zero;
  return engine::Quaternion(f[3], f[0], f[1], f[2]);  // glm: w first
}

engine::GameObject* QmEngineTools::findSceneRootObject(std::string_view name) {
  engine::Scene* scene = engine::Engine::Get().scenes().GetActiveScene();
  if (!scene) return nullptr;
  for (engine::GameObject* go : scene->GetRootGameObjects())
    if (go && go->name() == name) return go;
  return nullptr;
}

// Appends the direct children, not deeper ones, and does not clear `list` first. The returned
// reference is the caller's own list.
std::vector<engine::GameObject*>& QmEngineTools::findChildAlls(const engine::Transform* transform,
                                                              std::vector<engine::GameObject*>& list) {
  if (!transform) return list;
  for (engine::Transform* child : transform->children())
    if (child && child->gameObject()) list.push_back(child->gameObject());
  return list;
}

// Appends the children of the child found by name, not that child itself. If none is found, `list`
// stays as it was.
std::vector<engine::GameObject*>& QmEngineTools::findChildAlls(const engine::Transform* transform, std::string_view name,
                                                              std::vector<engine::GameObject*>& list) {
  if (engine::GameObject* child = findChild(transform, name)) findChildAlls(child->transform(), list);
  return list;
}

// Length of the filled part of a bar: 30 of 120 on a bar of 200 gives 50. A current value above
// the maximum is held at the full length.
float QmEngineTools::getUiLength(uint32_t maximum, uint32_t current, uint32_t barLength) {
  // Avoids dividing by zero: with no maximum, any positive amount shows a full bar and nothing
  // shows an empty one.
  if (maximum == 0) return current > 0 ? static_cast<float>(barLength) : 0.0f;
  const float length = static_cast<float>(current) / static_cast<float>(maximum) * static_cast<float>(barLength);
  return std::min(length, static_cast<float>(barLength));
}

std::string QmEngineTools::TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so it must be released with std::free rather than
  // delete. If demangling fails, the raw name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace qmgame
