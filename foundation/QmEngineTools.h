#pragma once
// Small conveniences over the engine: frame rate, quitting, the cursor,
// bounds, distances, vector copies and child lookups by name (the ones the
// game calls, QmEngineTools.cpp), and a general kit of the same kind that the
// game does not call (colours, texts, key captions, children, layers,
// vectors, enumeration checks; QmEngineToolsKit.cpp).
//
//   QmEngineTools::Distance({0, 0, 0}, {3, 4, 0});     // 5
//   QmEngineTools::KeyToCaption(engine::KeyCode::LeftArrow);  // "LT"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Bounds.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/utility/ArgumentError.h"
#include "foundation/utility/EnumInfo.h"

namespace engine {
class AudioClip;
class AudioSource;
class RectTransform;
}  // namespace engine

namespace qmgame {

class QmEngineTools {
 public:
  static void SetTargetFPS(int framesPerSecond);
  static void QuitApplication();
  // true: locks the cursor and logs "curso is lock"; false: frees it.
  static void LockCursor(bool locked);

  // The smallest box around the world boxes of every enabled renderer of
  // `object` and of its active descendants; centre 0 and size 0 when there is
  // none (or no object).
  static engine::Bounds GetBounds(const engine::GameObject* object);

  // sqrt of the summed squared differences, in single precision.
  static float Distance(const engine::Vector3& end, const engine::Vector3& start);
  static engine::Vector3 Vector3Copy(const engine::Vector3& v) { return v; }
  static engine::Vector3 CloneVector3(const engine::Vector3& v) { return v; }

  // The first direct child named `name`; otherwise the first match below
  // each child in turn (every level looks at its own children before going
  // deeper). Inactive children count. nullptr for none (or no transform).
  static engine::GameObject* findChild(const engine::Transform* parent, std::string_view name);

  // The T on the child findChild finds; nullptr when there is no such child
  // or it has no T.
  template <class T>
  static T* findChildComponent(const engine::Transform* parent, std::string_view name) {
    engine::GameObject* child = findChild(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
  }

  // ---- the rest of the kit (QmEngineToolsKit.cpp); the game calls none of it ----
  struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
  };
  struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  // Filled and emptied again by SetLayerRecursively.
  static std::vector<engine::Transform*> s_CachedTransforms;
  // The one-shot player of PlaySound, on the main camera's object (the
  // listener); found or added at the first sound.
  static engine::Ref<engine::AudioSource> audioSource;
  // The application's version text (a setting, "1.0").
  static std::string gameVersion;

  static void ShowCursor(bool visible);
  static std::string GetGameVersion();
  static void LoadScene(const std::string& sceneName);
  // A new object from the template at the position, not rotated.
  static engine::GameObject* Instantiate(const engine::Template& original, const engine::Vector3& position);
  // Nothing for no clip or no listener; plays over what already plays.
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volumeScale,
                        const std::string& mixerGroup);
  // The mouse is over an element of the interface.
  static bool IsPointerOverUI();
  // Six upper-case digits of red, green and blue.
  static std::string ColorToHex(const Color32& colour);
  // Drops every "0x" and "#"; three digit pairs and, with exactly eight
  // digits, the alpha (else 1). Fewer than six digits or a non-digit is an
  // ArgumentError naming "hex".
  static engine::Color HexToColor(std::string_view hex);
  // "<color=#RRGGBB>" + text + "</color>", channels clamped and rounded to even.
  static std::string ColorString(std::string_view text, const engine::Color& colour);
  // The first occurrence of oldValue, found ignoring ASCII case, replaced.
  static std::string Replace(std::string_view source, std::string_view oldValue, std::string_view newValue);
  // Whether the value's text reads as a number with every number style
  // allowed (blanks, a sign in front or behind, parentheses, "," groups, a
  // point, an exponent, NaN and Infinity); a missing value is false.
  static bool IsNumericText(std::string_view text);
  template <class T>
  static bool IsNumeric(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
      return false;
    } else if constexpr (std::is_arithmetic_v<U>) {
      return true;
    } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
      return false;
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
      return IsNumericText(std::string_view(value));
    } else if constexpr (requires { value.has_value(); *value; }) {
      return value.has_value() && IsNumeric(*value);
    } else {
      return false;
    }
  }
  template <class T>
  static constexpr bool IsInteger() {
    using U = std::remove_cv_t<T>;
    return std::is_integral_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
           !std::is_same_v<U, wchar_t> && !std::is_same_v<U, char8_t> && !std::is_same_v<U, char16_t> &&
           !std::is_same_v<U, char32_t> && sizeof(U) <= 8;
  }
  template <class T>
  static constexpr bool IsFloat() {
    using U = std::remove_cv_t<T>;
    return std::is_same_v<U, float> || std::is_same_v<U, double> || std::is_same_v<U, long double>;
  }
  // The object itself when its name matches (and it is active in the
  // hierarchy unless inactive ones are included), else the first match of a
  // depth-first search of its children.
  static engine::GameObject* FindChild(engine::GameObject* object, std::string_view name, bool includeInactive);
  static void Stretch(engine::RectTransform* rect, const RectOffset& offset);
  static void Stretch(engine::RectTransform* rect);
  // Nothing when object2 has no collider of its own; else every collider of
  // object1 and of all its descendants, inactive ones included, stops
  // colliding with object2's (first) collider, for as long as both live.
  static void IgnoreCollision(engine::GameObject* object1, engine::GameObject* object2);
  // The short caption of a key; nothing for a key the table lacks.
  static std::optional<std::string> KeyToCaption(engine::KeyCode key);
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* c = object->GetComponent<T>()) return c;
    return object->AddComponent<T>();
  }
  static bool InScene(const engine::GameObject* object);
  // The object and every descendant, inactive ones included.
  static void SetLayerRecursively(engine::GameObject* object, int layer);
  static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.z}; }
  static engine::Vector3 ToVector3(const engine::Vector2& v) { return {v.x, 0, v.y}; }
  static engine::Vector3 ToVector3(const engine::Vector2& v, float height) { return {v.x, height, v.y}; }
  // Turns the transform to look at (point.x, own height, point.y).
  static void LookAt2D(engine::Transform* transform, const engine::Vector2& point);
  // Bytes from the most significant: red, green, blue, alpha.
  static engine::Color ToColor(uint32_t value);
  // Each channel x 255 truncated and kept to a byte, red in the top byte.
  static uint32_t ToHex(const engine::Color& colour);
  // The first / last child; none without children. No transform is an
  // ArgumentError naming "transform".
  static engine::Transform* FirstChild(const engine::Transform* transform);
  static engine::Transform* LastChild(const engine::Transform* transform);
  // "x,y,z" of the shortest number texts; reading needs exactly three
  // numbers (else the zero vector), a quaternion four (else all 0).
  static std::string Vector3ToString(const engine::Vector3& v);
  static engine::Vector3 StringToVector3(std::string_view text);
  static std::string QuaternionToString(const engine::Quaternion& q);
  static engine::Quaternion StringToQuaternion(std::string_view text);
  static engine::GameObject* findSceneRootObject(std::string_view name);
  // Appends every direct child's object (of the child findChild finds).
  static std::vector<engine::GameObject*>& findChildAlls(const engine::Transform* transform,
                                                        std::vector<engine::GameObject*>& list);
  static std::vector<engine::GameObject*>& findChildAlls(const engine::Transform* transform, std::string_view name,
                                                        std::vector<engine::GameObject*>& list);
  // Appends each child's T, then those inside it (depth first).
  template <class T>
  static std::vector<T*>& findChildAllsComponent(const engine::Transform* transform, std::vector<T*>& list) {
    if (!transform) return list;
    for (engine::Transform* child : transform->children()) {
      if (!child || !child->gameObject()) continue;
      if (T* c = child->gameObject()->GetComponent<T>()) list.push_back(c);
      findChildAllsComponent<T>(child, list);
    }
    return list;
  }
  template <class T>
  static std::vector<T*>& findChildAllsComponent(const engine::Transform* transform, std::string_view name,
                                                 std::vector<T*>& list) {
    if (engine::GameObject* child = findChild(transform, name)) findChildAllsComponent<T>(child->transform(), list);
    return list;
  }
  // Appends the T of each direct child that has one.
  template <class T>
  static std::vector<T*>& findChildComponent(const engine::Transform* transform, std::vector<T*>& list) {
    if (!transform) return list;
    for (engine::Transform* child : transform->children())
      if (child && child->gameObject())
        if (T* c = child->gameObject()->GetComponent<T>()) list.push_back(c);
    return list;
  }
  // The T of the nearest ancestor (the parent first); the name is not consulted.
  template <class T>
  static T* findParentComponent(const engine::Transform* transform, std::string_view /*name*/) {
    for (engine::Transform* t = transform ? transform->parent() : nullptr; t; t = t->parent())
      if (t->gameObject())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  static void SetActiveObjectsOfType(bool active) {
    for (T* c : engine::FindObjectsOfType<T>()) c->gameObject()->SetActive(active);
  }
  // ArgumentError "Type '<name>' is not an enum", or with flags asked for
  // "Type '<name>' doesn't have the 'Flags' attribute" (a flag set is an
  // enumeration whose EnumInfo says isFlags).
  template <class T>
  static void CheckIsEnum(bool withFlags) {
    if constexpr (!std::is_enum_v<T>) {
      throw ArgumentError("T", "Type '" + TypeName(typeid(T)) + "' is not an enum");
    } else {
      bool flags = false;
      if constexpr (DescribedEnum<T>) flags = EnumInfo<T>::isFlags;
      if (withFlags && !flags) throw ArgumentError("T", "Type '" + TypeName(typeid(T)) + "' doesn't have the 'Flags' attribute");
    }
  }
  template <class T>
  static bool HasFlag(T value, T flag) {
    CheckIsEnum<T>(true);
    if constexpr (std::is_enum_v<T>)
      return (static_cast<int64_t>(value) & static_cast<int64_t>(flag)) != 0;
    else
      return false;
  }
  // current / maximum x barLength, at most the bar length (a maximum of 0
  // gives the whole bar for anything and 0 for nothing).
  static float getUiLength(uint32_t maximum, uint32_t current, uint32_t barLength);
  // A deep copy of a record value (QmDeepCopyTool does the copying).
  template <class T>
  static T DeepCopy(const T& value) {
    return QmDeepCopyTool::Copy(value);
  }
  // The full name of a C++ type.
  static std::string TypeName(const std::type_info& type);
};

}  // namespace qmgame
