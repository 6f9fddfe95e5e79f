/*
 * Turns a JSON description into a live object tree by recursion. Each level first builds its
 * template, if it names one, then lays its own members, components and children over the result,
 * so a description can override and extend what it includes. Bad input is logged with the
 * context's source, and building goes on with what remains.
 */
#include "engine/core/ObjectBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LazyParts.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
constexpr int kMaxDepth = 64;  // guards against a template that includes itself

void ApplyObjectMembers(const nlohmann::json& d, GameObject* go, const BuildContext& ctx) {
  FieldReader r(d);
  // Absent members leave the object as it is, which keeps a template's values. A throw skips the
  // members after it: one at "layer" leaves name and tag set but position, rotation, scale and
  // active untouched.
  try {
    std::string s;
    if (r.Read("name", s)) go->SetName(s);
    if (r.Read("tag", s)) go->SetTag(s);
    int layer;
    if (r.Read("layer", layer)) go->SetLayer(layer);
    Vector3 v;
    if (r.Read("position", v)) go->transform()->SetLocalPosition(v);
    if (r.Read("rotation", v)) go->transform()->SetLocalEulerAngles(v);
    if (r.Read("scale", v)) go->transform()->SetLocalScale(v);
    bool active;
    if (r.Read("active", active)) go->SetActive(active);
  } catch (const std::exception& e) {
    Log::Error(ctx.source + ": object '" + go->name() + "': " + e.what());
  }
}
// "lazy": true on a child: made when first needed (LazyParts.h).
bool IsLazy(const nlohmann::json& d) {
  if (!d.is_object()) return false;
  auto l = d.find("lazy");
  return l != d.end() && l->is_boolean() && l->get<bool>();
}
}  // namespace

GameObject* ObjectBuilder::Build(const nlohmann::json& d, Transform* parent, Scene* scene, BuildContext& ctx,
                                 int depth) {
  if (!d.is_object()) {
    Log::Error(ctx.source + ": an object description must be a JSON object");
    return nullptr;
  }
  // Children and templates both add one level, so depth 64 is still built and 65 is refused.
  if (depth > kMaxDepth) {
    Log::Error(ctx.source + ": objects nested too deeply (a template that includes itself?)");
    return nullptr;
  }
  GameObject* go = nullptr;
  if (auto t = d.find("template"); t != d.end() && t->is_string()) {
    auto tpl = Resources::LoadTemplate(t->get<std::string>());
    if (tpl) {
      BuildContext inner;
      inner.source = "Resources/" + tpl->path();
      inner.owner = tpl;
      inner.rootDepth = depth + 1;
      go = Build(tpl->root(), parent, scene, inner, depth + 1);
      // The template's root is built at depth 1 or more, so the depth == 0 test below does not
      // record it. It has to be in roots before the references are resolved, and that must happen
      // while inner still exists.
      if (go) inner.roots.push_back(go);
      inner.ResolveDeferred();
    }
  }
  // Reached without a template, or when it failed to load or build; the description then applies
  // to a plain new object.
  if (!go) {
    go = Engine::Get().CreateGameObject("GameObject", scene);
    if (parent) go->transform()->SetParent(parent, false);
  }
  if (depth == 0) ctx.roots.push_back(go);
  ApplyObjectMembers(d, go, ctx);

  if (auto cs = d.find("components"); cs != d.end() && cs->is_array()) {
    for (auto& cd : *cs) {
      std::string type = cd.is_object() && cd.contains("type") && cd["type"].is_string()
                             ? cd["type"].get<std::string>() : "";
      auto comp = ComponentRegistry::Create(type);
      if (!comp) {
        Log::Error(ctx.source + ": unknown component type '" + type + "' on '" + go->name() + "'");
        continue;
      }
      Component* c = comp.get();
      try {
        // Fields and the enabled flag are set before the object receives the component. If reading
        // throws, the component is still added with whatever it had read.
        c->ReadFields(FieldReader(cd, &ctx));
      } catch (const std::exception& e) {
        Log::Error(ctx.source + ": " + type + " on '" + go->name() + "': " + e.what());
      }
      if (cd.contains("enabled") && cd["enabled"].is_boolean()) c->SetEnabled(cd["enabled"].get<bool>());
      go->AddComponent(std::move(comp));
    }
  }
  if (auto ch = d.find("children"); ch != d.end() && ch->is_array())
    for (size_t i = 0; i < ch->size(); ++i) {
      const auto& cd = (*ch)[i];
      // When Keep declines a lazy child, it is built at once like the others.
      if (IsLazy(cd) && LazyParts::Keep(go->transform(), *ch, i, ctx, depth + 1)) continue;
      Build(cd, go->transform(), scene, ctx, depth + 1);
    }
  return go;
}

}  // namespace engine
