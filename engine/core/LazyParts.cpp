#include "engine/core/LazyParts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/ObjectIds.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;
constexpr size_t kMaxChildren = 64;  // one bit each

// The unmade parts of one parent, all children of one description array
// (inside a kept template): which of them wait, where the array's children
// start among the parent's children, the id of its first child (the ids of
// the others follow from what each one makes), and how many levels above
// the parent the template instance's root is. Small on purpose: a creature
// keeps a few of these for its lifetime.
struct Waiting {
  const nlohmann::json* children;
  int32_t firstId;
  uint16_t owner;  // index into kept()
  uint16_t levels;
  int16_t slotBase;
  uint64_t unmade;
};

// Never destroyed: the engine, a static too, may end after them and forgets
// its objects' parts as it goes.
std::unordered_map<const Transform*, Waiting>& waiting() {
  static auto* m = new std::unordered_map<const Transform*, Waiting>();
  return *m;
}
// The templates whose descriptions unmade parts point into.
std::vector<std::shared_ptr<const Template>>& kept() {
  static auto* v = new std::vector<std::shared_ptr<const Template>>();
  return *v;
}

std::string_view NameOf(const nlohmann::json& d, int depth = 0) {
  if (!d.is_object()) return {};
  if (auto n = d.find("name"); n != d.end() && n->is_string()) return n->get_ref<const std::string&>();
  if (auto t = d.find("template"); t != d.end() && t->is_string() && depth < kMaxDepth)
    if (auto tpl = Resources::FindTemplate(t->get<std::string>()); tpl && tpl->root().is_object())
      return NameOf(tpl->root(), depth + 1);  // the cache keeps the template
  return "GameObject";
}

int Count(const nlohmann::json& d, int depth) {
  if (!d.is_object() || depth > kMaxDepth) return 0;
  int n = 2;  // the object and its Transform
  if (auto t = d.find("template"); t != d.end() && t->is_string())
    if (auto tpl = Resources::FindTemplate(t->get<std::string>()); tpl && tpl->root().is_object())
      n = Count(tpl->root(), depth + 1);
  if (auto cs = d.find("components"); cs != d.end() && cs->is_array())
    for (auto& c : *cs)
      if (c.is_object())
        if (auto ty = c.find("type"); ty != c.end() && ty->is_string() && ComponentRegistry::Has(ty->get<std::string>()))
          ++n;
  if (auto ch = d.find("children"); ch != d.end() && ch->is_array())
    for (auto& c : *ch) n += Count(c, depth + 1);
  return n;
}

// The ids before child k of the array: what its earlier children make.
int IdsBefore(const nlohmann::json& children, size_t k) {
  int n = 0;
  for (size_t i = 0; i < k; ++i) n += Count(children[i], 1);
  return n;
}

// The first unmade child named `name`, or kMaxChildren.
size_t Find(const Waiting& w, std::string_view name) {
  for (uint64_t bits = w.unmade; bits; bits &= bits - 1) {
    const auto k = static_cast<size_t>(std::countr_zero(bits));
    if (NameOf((*w.children)[k]) == name) return k;
  }
  return kMaxChildren;
}

Transform* Build(Transform* parent, const Waiting& w, size_t k, int index) {
  const nlohmann::json& desc = (*w.children)[k];
  Transform* root = parent;
  for (int i = 0; i < w.levels && root->parent(); ++i) root = root->parent();
  Engine& e = Engine::Get();
  e.BeginBuild();
  BuildContext ctx;
  ctx.owner = kept()[w.owner];
  ctx.source = "Resources/" + ctx.owner->path();
  ctx.roots.push_back(root->gameObject());
  GameObject* go = nullptr;
  {
    detail::ObjectIdRange ids(w.firstId + IdsBefore(*w.children, k), Count(desc, 1));
    go = ObjectBuilder::Build(desc, parent, nullptr, ctx, w.levels + 1);
  }
  if (go) go->transform()->SetSiblingIndex(index);
  ctx.ResolveDeferred();
  e.EndBuild();
  return go ? go->transform() : nullptr;
}

}  // namespace

int LazyParts::CountObjects(const nlohmann::json& desc) { return Count(desc, 0); }

bool LazyParts::Keep(Transform* parent, const nlohmann::json& children, size_t index, const BuildContext& ctx,
                     int depth) {
  if (!parent || !ctx.owner || !children.is_array() || index >= children.size() || index >= kMaxChildren ||
      !children[index].is_object())
    return false;
  const int levels = depth - 1 - ctx.rootDepth;
  if (levels < 0 || levels > std::numeric_limits<uint16_t>::max()) return false;
  auto& map = waiting();
  auto it = map.find(parent);
  const int count = Count(children[index], 1);
  if (it == map.end()) {
    auto owner = std::find(kept().begin(), kept().end(), ctx.owner);
    if (owner == kept().end()) {
      if (kept().size() > std::numeric_limits<uint16_t>::max()) return false;
      owner = kept().insert(kept().end(), ctx.owner);
    }
    const int slotBase = parent->childCount() - static_cast<int>(index);
    const int first = detail::ReserveObjectIds(count) - IdsBefore(children, index);
    map.emplace(parent, Waiting{&children, first, static_cast<uint16_t>(owner - kept().begin()),
                                static_cast<uint16_t>(levels), static_cast<int16_t>(std::clamp(slotBase, 0, 32767)),
                                uint64_t{1} << index});
    return true;
  }
  // Another child of the same array: its ids must follow from the first's
  // (else, or for another array, it is built at once).
  Waiting& w = it->second;
  if (w.children != &children || w.levels != levels) return false;
  if (detail::ReserveObjectIds(count) != w.firstId + IdsBefore(children, index)) return false;
  w.unmade |= uint64_t{1} << index;
  return true;
}

Transform* LazyParts::Make(const Transform* parentConst, std::string_view name) {
  auto it = waiting().find(parentConst);
  if (it == waiting().end()) return nullptr;
  const size_t k = Find(it->second, name);
  if (k == kMaxChildren) return nullptr;
  const Waiting w = it->second;
  const uint64_t rest = w.unmade & ~(uint64_t{1} << k);
  // Its place: where it stands in the description, less the parts before it
  // that are still unmade.
  const int index = w.slotBase + static_cast<int>(k) - std::popcount(rest & ((uint64_t{1} << k) - 1));
  if (rest)
    it->second.unmade = rest;
  else
    waiting().erase(it);
  return Build(const_cast<Transform*>(parentConst), w, k, index);
}

void LazyParts::MakeAll(Transform* root) {
  if (!root || waiting().empty()) return;
  while (true) {
    auto it = waiting().find(root);
    if (it == waiting().end()) break;
    const auto k = static_cast<size_t>(std::countr_zero(it->second.unmade));
    const std::string name(NameOf((*it->second.children)[k]));
    if (!Make(root, name)) break;
  }
  const std::vector<Transform*> kids = root->children();
  for (Transform* kid : kids) MakeAll(kid);
}

bool LazyParts::Has(const Transform* parent, std::string_view name) {
  if (waiting().empty()) return false;
  auto it = waiting().find(parent);
  return it != waiting().end() && Find(it->second, name) != kMaxChildren;
}

int LazyParts::CountUnmade(const Transform* parent) {
  auto it = waiting().find(parent);
  return it == waiting().end() ? 0 : std::popcount(it->second.unmade);
}

bool LazyParts::Locate(Transform* from, std::string_view path, Transform*& base, std::string& rest) {
  Transform* cur = from;
  while (cur && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (Transform* c : cur->children())
      if (c->gameObject() && c->gameObject()->name() == part) {
        next = c;
        break;
      }
    if (!next) {
      if (!Has(cur, part)) return false;
      base = cur;
      rest = std::string(path);
      return true;
    }
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  if (!cur) return false;
  base = cur;
  rest.clear();
  return true;
}

void LazyParts::Forget(const Transform* parent) {
  if (waiting().empty()) return;
  waiting().erase(parent);
}

void LazyParts::Clear() {
  waiting().clear();
  kept().clear();
}

}  // namespace engine
