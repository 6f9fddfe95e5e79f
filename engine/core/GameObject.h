#pragma once
// A GameObject: a name, a tag, a layer, an active flag, a Transform and
// components. Objects are owned by the engine; make them with
// GameObject::Create() or engine::Instantiate(), end them with engine::Destroy().
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // An empty object at the origin, in the active scene.
  static GameObject* Create(const std::string& name = "GameObject");

  Transform* transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }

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
    const void* key = &kLookupKey<T>;
    for (const Lookup& l : lookups_)
      if (l.type == key) return static_cast<T*>(l.found);
    T* found = nullptr;
    for (auto& c : components_)
      if (c && !c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) {
          found = t;
          break;
        }
    lookups_.push_back({key, static_cast<void*>(found)});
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
    for (Transform* child : transform_->children()) {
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
    for (Transform* t = transform_; t; t = t->parent())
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
  // Drops the remembered answers of GetComponent (a component came or went).
  void ForgetLookups() const { lookups_.clear(); }
  template <class T>
  static constexpr char kLookupKey = 0;  // one address per type
  struct Lookup {
    const void* type;
    void* found;
  };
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
    for (Transform* child : transform_->children())
      if (child->gameObject()) child->gameObject()->CollectInChildren<T>(out, includeInactive, false);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool building_ = false;  // made by a loader that has not finished the batch
  bool dying_ = false;     // being destroyed (or already gone)
  bool hasDeadComponents_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
