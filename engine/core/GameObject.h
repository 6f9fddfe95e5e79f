#pragma once
// A GameObject: a name, a tag, a layer, an active flag, a Transform and
// components. Objects are owned by the engine; make them with
// GameObject::Create() or engine::Instantiate(), end them with engine::Destroy().
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/SharedName.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // An empty object at the origin, in the active scene.
  static GameObject* Create(const std::string& name = "GameObject");

  // Kept inside the object, so a component reaches it without a read.
  Transform* transform() const { return const_cast<Transform*>(&transform_); }

  // Objects made from one template share their parts' names (SharedName).
  const std::string& name() const { return name_.str(); }
  void SetName(const std::string& name) { name_ = SharedName(name); }

  // Tags are few and shared by many objects: each object points at one
  // shared copy of its tag's text.
  const std::string& tag() const { return *tag_; }
  void SetTag(const std::string& tag);
  bool CompareTag(const std::string& tag) const { return *tag_ == tag; }

  // 0 to 31.
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active (and fully built).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The scene of the root of this object's hierarchy.
  Scene* scene() const;

  // ---- components ----
  // Constructs T, attaches it, and (when the object is active) runs Awake and
  // OnEnable at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  // The first live component that is a T (a class or an interface). The
  // answer is remembered per type until a component is added or destroyed,
  // so asking again (even for a type the object lacks) costs no casts.
  template <class T>
  T* GetComponent() const {
    const std::uint32_t type = LookupType<T>();
    for (std::uint32_t l : lookups_)
      if ((l >> kIndexBits) == type) {
        const std::uint32_t i = l & kNoComponent;
        return i == kNoComponent ? nullptr : CastFound<T>(components_[i].get());
      }
    T* found = nullptr;
    size_t at = kNoComponent;
    for (size_t i = 0; i < components_.size(); ++i)
      if (Component* c = components_[i].get(); c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c)) {
          found = t;
          at = i;
          break;
        }
    Remember(type, at);
    return found;
  }
  // As GetComponent, neither asking nor filling the remembered answers: for
  // searches over every object, which would leave an answer on each.
  template <class T>
  T* FindComponent() const {
    for (auto& c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then the children depth-first. Inactive objects are skipped
  // unless includeInactive (self is always searched).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform()->children()) {
      GameObject* go = child->gameObject();
      if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
      if (auto* t = go->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive, true);
    return out;
  }
  // Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform(); t; t = t->parent())
      if (t->gameObject())
        if (auto* c = t->gameObject()->template GetComponent<T>()) return c;
    return nullptr;
  }

  // Every live component, the Transform first.
  std::vector<Component*> components() const;
  // The same appended to `out` (a vector of Component* or of Ref<Component>).
  template <class V>
  void AppendComponents(V& out) const {
    for (auto& c : components_)
      if (c && !c->destroyed_) out.emplace_back(c.get());
  }

  // ---- finding (active objects only) ----
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  GameObject();
  GameObject(const GameObject&) = delete;

  Component* Attach(std::unique_ptr<Component> c);
  static const std::string& InternTag(const std::string& tag);
  // The shared copy of a tag some object was given, or null if none ever was.
  static const std::string* FindTag(const std::string& tag);
  static const std::string* UntaggedTag();

  // The remembered answers of GetComponent: a few slots of 16 bits, each a
  // type's number (the upper 10 bits; 0 for an empty slot) and the index of
  // its component (the lower 6; kNoComponent for none). A full set of slots
  // gives way in turn; an answer not remembered (a type numbered past 1023,
  // a component past the 62nd) is only looked for again.
  static constexpr int kIndexBits = 6;
  static constexpr std::uint32_t kNoComponent = (1u << kIndexBits) - 1;
  static constexpr int kLookupSlots = 6;
  static std::uint32_t NextLookupType();
  template <class T>
  static std::uint32_t LookupType() {
    static const std::uint32_t type = NextLookupType();
    return type;
  }
  template <class T>
  static T* CastFound(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);  // an interface: a cross cast
  }
  void Remember(std::uint32_t type, size_t index) const {
    if (type >= (1u << (16 - kIndexBits)) || (index != kNoComponent && index >= kNoComponent)) return;
    lookups_[nextLookup_] = static_cast<std::uint16_t>(type << kIndexBits | static_cast<std::uint32_t>(index));
    nextLookup_ = static_cast<unsigned char>((nextLookup_ + 1) % kLookupSlots);
  }
  // Drops the remembered answers of GetComponent (a component came or went,
  // or the list was compacted).
  void ForgetLookups() const {
    lookups_ = {};
    nextLookup_ = 0;
  }
  void OnParentChanged();
  // Recomputes activeInHierarchy here and below and runs the callbacks of
  // every change.
  void RefreshActive();
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool self) const {
    if (!self && !includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform()->children())
      if (child->gameObject()) child->gameObject()->CollectInChildren<T>(out, includeInactive, false);
  }

  // Flags and small fields first: they share the word the Object's own
  // small fields end.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool building_ = false;  // made by a loader that has not finished the batch
  bool dying_ = false;     // being destroyed (or already gone)
  bool hasDeadComponents_ = false;
  unsigned char layer_ = 0;
  mutable unsigned char nextLookup_ = 0;
  SharedName name_;
  const std::string* tag_;
  Scene* scene_ = nullptr;
  // The answers fill the room the list leaves at its end.
  [[no_unique_address]] ComponentList components_;
  mutable std::array<std::uint16_t, kLookupSlots> lookups_{};
  // The object's Transform lives here, the first entry of the list (which
  // never frees it); it goes first, as the list's entries go first to last.
  // An object and its Transform take one block of 200 bytes.
  Transform transform_;
};

}  // namespace engine
