#include "engine/core/LazyParts.h"

#include <algorithm>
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

// One unmade part: its description (inside a kept template), the place it
// takes among its parent's children, the ids it reserved, and how many
// levels above its parent the template instance's root is.
struct Part {
  const Template* owner;
  const nlohmann::json* desc;
  int firstId;
  int idCount;
  uint16_t slot;
  uint16_t levels;
};

// Never destroyed: the engine, a static too, may end after them and forgets
// its objects' parts as it goes.
std::unordered_map<const Transform*, std::vector<Part>>& parts() {
  static auto* m = new std::unordered_map<const Transform*, std::vector<Part>>();
  return *m;
}
// The templates whose descriptions unmade parts point into.
std::vector<std::shared_ptr<const Template>>& kept() {
  static auto* v = new std::vector<std::shared_ptr<const Template>>();
  return *v;
}

std::string_view NameOf(const nlohmann::json& d, int depth = 0) {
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

Transform* Build(const Transform* parentConst, const Part& p, int index) {
  auto* parent = const_cast<Transform*>(parentConst);
  Transform* root = parent;
  for (int i = 0; i < p.levels && root->parent(); ++i) root = root->parent();
  Engine& e = Engine::Get();
  e.BeginBuild();
  BuildContext ctx;
  ctx.source = "Resources/" + p.owner->path();
  for (auto& t : kept())
    if (t.get() == p.owner) ctx.owner = t;
  ctx.roots.push_back(root->gameObject());
  GameObject* go = nullptr;
  {
    detail::ObjectIdRange ids(p.firstId, p.idCount);
    go = ObjectBuilder::Build(*p.desc, parent, nullptr, ctx, p.levels + 1);
  }
  if (go) go->transform()->SetSiblingIndex(index);
  ctx.ResolveDeferred();
  e.EndBuild();
  return go ? go->transform() : nullptr;
}

}  // namespace

int LazyParts::CountObjects(const nlohmann::json& desc) { return Count(desc, 0); }

bool LazyParts::Keep(Transform* parent, const nlohmann::json& desc, const BuildContext& ctx, int depth) {
  if (!parent || !ctx.owner || !desc.is_object()) return false;
  const int levels = depth - 1 - ctx.rootDepth;
  if (levels < 0 || levels > std::numeric_limits<uint16_t>::max()) return false;
  const int slot = parent->childCount() + CountUnmade(parent);
  if (slot > std::numeric_limits<uint16_t>::max()) return false;
  auto& list = parts()[parent];
  if (std::none_of(kept().begin(), kept().end(), [&](auto& t) { return t == ctx.owner; }))
    kept().push_back(ctx.owner);
  const int count = CountObjects(desc);
  list.push_back(Part{ctx.owner.get(), &desc, detail::ReserveObjectIds(count), count, static_cast<uint16_t>(slot),
                      static_cast<uint16_t>(levels)});
  return true;
}

Transform* LazyParts::Make(const Transform* parent, std::string_view name) {
  auto it = parts().find(parent);
  if (it == parts().end()) return nullptr;
  auto& list = it->second;
  auto at = std::find_if(list.begin(), list.end(), [&](const Part& p) { return NameOf(*p.desc) == name; });
  if (at == list.end()) return nullptr;
  const Part p = *at;
  list.erase(at);
  // Its place: where it stood in the description, less the parts before it
  // that are still unmade.
  const int index = p.slot - static_cast<int>(std::count_if(list.begin(), list.end(),
                                                            [&](const Part& q) { return q.slot < p.slot; }));
  if (list.empty()) parts().erase(it);
  return Build(parent, p, index);
}

void LazyParts::MakeAll(Transform* root) {
  if (!root || parts().empty()) return;
  while (true) {
    auto it = parts().find(root);
    if (it == parts().end() || it->second.empty()) break;
    const std::string name(NameOf(*it->second.front().desc));
    if (!Make(root, name)) break;
  }
  const std::vector<Transform*> kids = root->children();
  for (Transform* k : kids) MakeAll(k);
}

bool LazyParts::Has(const Transform* parent, std::string_view name) {
  if (parts().empty()) return false;
  auto it = parts().find(parent);
  return it != parts().end() &&
         std::any_of(it->second.begin(), it->second.end(), [&](const Part& p) { return NameOf(*p.desc) == name; });
}

int LazyParts::CountUnmade(const Transform* parent) {
  auto it = parts().find(parent);
  return it == parts().end() ? 0 : static_cast<int>(it->second.size());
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
  if (parts().empty()) return;
  parts().erase(parent);
}

void LazyParts::Clear() {
  parts().clear();
  kept().clear();
}

}  // namespace engine
