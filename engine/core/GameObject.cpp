/*
 * Keeps components in step with the active state of their object's hierarchy and runs their
 * lifecycle callbacks. SetActive and a change of parent go through RefreshActive, which updates
 * the flag, then the components, then the children; Attach activates a new component directly.
 * Awake runs on a component's first activation, and OnDisable answers an earlier OnEnable. Tags
 * are interned in one process-wide set, so equal tags share one address.
 */
#include "engine/core/GameObject.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
std::mutex g_tagsMutex;
// Every tag ever set, never freed (objects point into it).
std::unordered_set<std::string>& Tags() {
  static auto* tags = new std::unordered_set<std::string>();
  return *tags;
}
}  // namespace

const std::string& GameObject::InternTag(const std::string& tag) {
  std::lock_guard lock(g_tagsMutex);
  return *Tags().insert(tag).first;
}

std::uint32_t GameObject::NextLookupType() {
  static std::atomic<std::uint32_t> next{0};
  // The first number handed out is 1, which leaves 0 free to mark an empty lookup slot.
  return ++next;
}

const std::string* GameObject::FindTag(const std::string& tag) {
  auto it = Tags().find(tag);
  return it == Tags().end() ? nullptr : &*it;
}

const std::string* GameObject::UntaggedTag() {
  static const std::string* const kUntagged = &InternTag("Untagged");
  return kUntagged;
}

void GameObject::SetTag(const std::string& tag) {
  const std::string* t = &InternTag(tag);
  // Comparing addresses is enough, because interning gives each text a single copy.
  if (t == tag_) return;
  Engine::NoteTagChanged(tag_);
  Engine::NoteTagChanged(t);
  tag_ = t;
}

GameObject::GameObject() {
  tag_ = UntaggedTag();
  Transform* t = &transform_;
  t->gameObject_ = this;
  // Already marked awoken, so ActivateComponent goes straight to OnEnable for it.
  t->awoken_ = true;
  // A Transform has no per-frame method: it joins no phase's run list.
  t->unusedPhases_ = Component::kPhaseFixedUpdate | Component::kPhaseUpdate | Component::kPhaseLateUpdate |
                     Component::kPhaseOnGUI;
  // This unique_ptr points at a member, not at heap memory, so the destructor has to release it
  // before the list is destroyed.
  components_.push_back(std::unique_ptr<Component>(t));
}

GameObject::~GameObject() {
  // The Transform is a member: the list lets go of it, and it ends first.
  if (!components_.empty() && components_[0].get() == &transform_) static_cast<void>(components_[0].release());
}

GameObject* GameObject::Create(const std::string& name) { return Engine::Get().CreateGameObject(name); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("GameObject.SetLayer: layer " + std::to_string(layer) + " is outside 0-31");
    return;
  }
  layer_ = static_cast<unsigned char>(layer);
}

Scene* GameObject::scene() const {
  // Only the root's scene_ counts; the scene_ of an object under a parent is not consulted.
  const Transform* t = transform();
  while (t->parent()) t = t->parent();
  return t->gameObject() ? t->gameObject()->scene_ : nullptr;
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (auto& c : components_)
    if (c && !c->destroyed_) out.push_back(c.get());
  return out;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  if (!c) return nullptr;
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->objectActive_ = activeInHierarchy_;
  components_.push_back(std::move(c));
  // A remembered "none" for this component's type would otherwise hide it from GetComponent.
  ForgetLookups();
  Engine::Get().NoteComponentAttached(raw);
  // On an inactive object Awake and OnEnable wait until RefreshActive turns it active.
  if (activeInHierarchy_) ActivateComponent(raw);
  return raw;
}

void GameObject::ActivateComponent(Component* c) {
  if (c->destroyed_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    Engine::Guard(c, "Awake", [c] { c->Awake(); });
  }
  // Every condition is tested after Awake, which may itself disable or destroy the component or
  // deactivate the object.
  if (c->enabled_ && !c->enableCalled_ && activeInHierarchy_ && !c->destroyed_) {
    // Set before the callback, so a nested activation from inside OnEnable does not run it a
    // second time.
    c->enableCalled_ = true;
    if (!c->started_) Engine::Get().NoteComponentEnabled();
    Engine::Guard(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

void GameObject::DeactivateComponent(Component* c) {
  // A component whose OnEnable never ran, such as a disabled one, gets no OnDisable.
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    Engine::Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::OnParentChanged() {
  if (!transform()->parent()) {
    // Becoming a root: it stays in the scene it was in.
    if (!scene_) scene_ = Engine::Get().scenes().GetActiveScene();
  }
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* p = transform()->parent();
  const bool parentActive = !p || (p->gameObject() && p->gameObject()->activeInHierarchy_);
  // An object being built or dying counts as inactive whatever its own flag says, and its children
  // follow through parentActive.
  const bool now = activeSelf_ && parentActive && !building_ && !dying_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Every component sees the change before any callback runs.
    for (auto& c : components_)
      if (c) c->objectActive_ = now;
    // Snapshot: callbacks may add components.
    const size_t n = components_.size();
    // The loop goes by index because an added component may reallocate the list; those past n were
    // already activated by Attach. It stops when a callback deactivates the object, since the
    // nested RefreshActive has by then disabled the components enabled so far.
    if (now) {
      for (size_t i = 0; i < n && activeInHierarchy_; ++i)
        if (components_[i]) ActivateComponent(components_[i].get());
    } else {
      for (size_t i = 0; i < n; ++i)
        if (components_[i]) DeactivateComponent(components_[i].get());
      Engine::Get().StopCoroutinesOf(this);
    }
  }
  // Children follow (a copy: callbacks may re-parent).
  const std::vector<Transform*> kids = transform()->children();
  // Visited even when this object's state did not change; a child whose own result is unchanged
  // runs no callbacks but still passes the call down.
  for (Transform* k : kids)
    if (k->gameObject()) k->gameObject()->RefreshActive();
}

GameObject* GameObject::Find(const std::string& name) {
  GameObject* found = nullptr;
  Engine::Get().ForEachObject([&](GameObject* go) {
    if (go->activeInHierarchy() && go->name() == name) found = go;
    return found != nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  GameObject* found = nullptr;
  Engine::Get().ForEachObjectWithTag(tag, [&](GameObject* go) {
    if (go->activeInHierarchy()) found = go;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  Engine::Get().ForEachObjectWithTag(tag, [&](GameObject* go) {
    if (go->activeInHierarchy()) out.push_back(go);
    // False keeps the walk going, so every match is collected; the single-object searches return
    // true at their first hit.
    return false;
  });
  return out;
}

}  // namespace engine
