/*
 * Turns paths of names into objects and objects back into paths. Find searches from the root
 * objects; FindFrom tries the hierarchy of the component holding the path first and falls back on
 * Find.
 */
#include "engine/ui/UiPaths.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::uipath {
namespace {

// Objects waiting to be destroyed are left out, so they cannot hide a new root of the same name.
std::vector<GameObject*> Roots() {
  std::vector<GameObject*> active, inactive;
  for (GameObject* go : Engine::Get().AllObjects()) {
    if (go->IsDestroyRequested() || go->transform()->parent()) continue;
    (go->activeSelf() ? active : inactive).push_back(go);
  }
  active.insert(active.end(), inactive.begin(), inactive.end());
  return active;
}

// "Bag" matches "Bag" and "Bag(Clone)", but not "Bag(Clone)(Clone)".
bool NameMatches(const GameObject* go, std::string_view name) {
  const std::string& n = go->name();
  if (n == name) return true;
  constexpr std::string_view kClone = "(Clone)";
  return n.size() == name.size() + kClone.size() && n.compare(0, name.size(), name) == 0 &&
         n.compare(name.size(), kClone.size(), kClone) == 0;
}

// An empty rest means `t` itself, which is how a path of one name yields the root.
GameObject* Below(const Transform* t, std::string_view rest) {
  if (rest.empty()) return t->gameObject();
  Transform* found = t->Find(rest);
  return found ? found->gameObject() : nullptr;
}

// "Canvas/Bag/Close" gives "Canvas" and "Bag/Close"; without a slash `rest` is empty. Both views
// point into `path`, which must outlive them.
void Split(std::string_view path, std::string_view& first, std::string_view& rest) {
  size_t slash = path.find('/');
  first = path.substr(0, slash);
  rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}

}  // namespace

Transform* FindDescendant(const Transform* t, std::string_view name) {
  if (!t) return nullptr;
  for (Transform* c : t->children()) {
    if (c->gameObject() && c->gameObject()->name() == name) return c;
    if (Transform* d = FindDescendant(c, name)) return d;
  }
  return nullptr;
}

GameObject* Find(const std::string& path) {
  if (path.empty()) return nullptr;
  std::string_view first, rest;
  Split(path, first, rest);
  const auto roots = Roots();
  // A root that matches by name but lacks the rest does not end the search; another root of that
  // name may have it.
  for (GameObject* r : roots)
    if (r->name() == first)
      if (GameObject* g = Below(r->transform(), rest)) return g;
  for (GameObject* r : roots)
    if (GameObject* g = Below(r->transform(), path)) return g;
  return nullptr;
}

GameObject* FindFrom(const Component* from, const std::string& path) {
  if (!from || !from->gameObject()) return Find(path);
  // An empty path means the component's own root here, whereas Find returns null for it.
  if (path.empty() || path == ".") return from->gameObject()->transform()->root()->gameObject();
  Transform* root = from->gameObject()->transform()->root();
  std::string_view first, rest;
  Split(path, first, rest);
  if (NameMatches(root->gameObject(), first))
    if (GameObject* g = Below(root, rest)) return g;
  if (GameObject* g = Below(root, path)) return g;
  return Find(path);
}

std::string PathOf(const GameObject* go) {
  std::string out;
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    out = out.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + out;
  return out;
}

}  // namespace engine::uipath
