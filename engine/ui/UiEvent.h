#pragma once
// Events of UI elements (a button's click, a slider's new value) and the calls
// bound to them in scene files.
//
// Code adds listeners:
//   button->onClick.AddListener([this] { Close(); });
// Scene files bind calls to methods registered with UiMethods:
//   "onClick": [ { "target": "Canvas/Bag", "component": "BagView",
//                  "method": "SetActionStr", "arg": 3 } ]
// "target" is a path of names (see uipath::FindFrom; left out: the element's
// own object), "component" the registered type name of the component (left
// out: the first component with such a method), "arg" a fixed argument
// (bool, int, float or text; left out: the event's own value, if any). The
// method "SetActive" with a bool switches the target object itself; a
// method without argument that is not registered is looked up among the
// component's delayed-call methods (Component::RegisterMethod).
//
// Bound calls run first, then listeners in the order they were added; each
// inside the engine's catch. A copied element keeps its bound calls but not
// the listeners added by code.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class FieldReader;

struct UiArg {
  enum class Kind { None, Bool, Int, Float, String };
  Kind kind = Kind::None;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;

  static UiArg Of() { return {}; }
  static UiArg Of(bool v) { UiArg a; a.kind = Kind::Bool; a.b = v; return a; }
  static UiArg Of(int v) { UiArg a; a.kind = Kind::Int; a.i = v; return a; }
  static UiArg Of(float v) { UiArg a; a.kind = Kind::Float; a.f = v; return a; }
  static UiArg Of(std::string v) { UiArg a; a.kind = Kind::String; a.s = std::move(v); return a; }
};

struct UiBinding {
  std::string target;
  std::string component;
  std::string method;
  UiArg arg;
  Ref<GameObject> resolved;  // cache of `target`
};

// Methods callable from scene bindings, by name.
class UiMethods {
 public:
  template <class T>
  static void Register(const std::string& name, void (T::*m)()) {
    Add(name, UiArg::Kind::None, [m](Component* c, const UiArg&) { return CallOn<T>(c, [&](T* t) { (t->*m)(); }); });
  }
  template <class T>
  static void Register(const std::string& name, void (T::*m)(bool)) {
    Add(name, UiArg::Kind::Bool, [m](Component* c, const UiArg& a) { return CallOn<T>(c, [&](T* t) { (t->*m)(a.b); }); });
  }
  template <class T>
  static void Register(const std::string& name, void (T::*m)(int)) {
    Add(name, UiArg::Kind::Int, [m](Component* c, const UiArg& a) { return CallOn<T>(c, [&](T* t) { (t->*m)(a.i); }); });
  }
  template <class T>
  static void Register(const std::string& name, void (T::*m)(float)) {
    Add(name, UiArg::Kind::Float, [m](Component* c, const UiArg& a) { return CallOn<T>(c, [&](T* t) { (t->*m)(a.f); }); });
  }
  template <class T>
  static void Register(const std::string& name, void (T::*m)(const std::string&)) {
    Add(name, UiArg::Kind::String, [m](Component* c, const UiArg& a) { return CallOn<T>(c, [&](T* t) { (t->*m)(a.s); }); });
  }
  template <class T>
  static void Register(const std::string& name, void (T::*m)(std::string)) {
    Add(name, UiArg::Kind::String, [m](Component* c, const UiArg& a) { return CallOn<T>(c, [&](T* t) { (t->*m)(a.s); }); });
  }

  // Runs one bound call of an event raised by `source` carrying `value`.
  // Logs a warning when the target or the method cannot be found.
  static void Call(const Component* source, UiBinding& binding, const UiArg& value);

  // Reads "key" (one binding object or a list of them) into `out`.
  static void ReadBindings(const FieldReader& f, const char* key, std::vector<UiBinding>& out);

 private:
  using Fn = std::function<bool(Component*, const UiArg&)>;  // false: `c` is not of the type
  template <class T, class F>
  static bool CallOn(Component* c, F&& f) {
    T* t = dynamic_cast<T*>(c);
    if (!t) return false;
    f(t);
    return true;
  }
  static void Add(const std::string& name, UiArg::Kind kind, Fn fn);
};

template <class... A>
class UiEvent {
 public:
  using Listener = std::function<void(A...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& o) : bindings(o.bindings) {}
  UiEvent& operator=(const UiEvent& o) {
    bindings = o.bindings;
    listeners_.clear();
    return *this;
  }

  int AddListener(Listener f) {
    listeners_.push_back({next_, std::move(f)});
    return next_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& p) { return p.first == id; });
  }
  // Removes the listeners added by code; bound calls stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Raised by `source`, the element that owns the event.
  void Invoke(const Component* source, A... args) {
    // A handler may destroy the element at once: stop when it is gone.
    const Ref<const Component> alive(source);
    auto gone = [&] { return source && !alive; };
    const UiArg value = UiArg::Of(args...);
    for (size_t i = 0; i < bindings.size() && !gone(); ++i)
      Engine::Guard(source, "UI event", [&] { UiMethods::Call(source, bindings[i], value); });
    if (gone()) return;
    auto copy = listeners_;
    for (auto& entry : copy) {
      if (gone()) return;
      Engine::Guard(source, "UI event", [&] { entry.second(args...); });
    }
  }

  std::vector<UiBinding> bindings;

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

}  // namespace engine
