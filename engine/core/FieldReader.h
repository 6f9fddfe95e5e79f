#pragma once
// Reads a component's fields from its JSON description in a scene or
// template file. Each Read leaves `out` as it is when the key is missing and
// throws std::runtime_error naming the key when the value has the wrong type
// or does not fit the field: an integer field takes a whole number in the
// 32-bit range (a fraction is cut toward zero), a float field a finite
// number within float range (the loader logs it and goes on with the next
// component).
//
//   int layer = 0;
//   if (f.Read("layer", layer)) go->SetLayer(layer);  // "layer": 1e30 throws
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Template;
class Transform;
template <class T>
class LazyRef;

// The file being built: its root objects and the references still to resolve.
class BuildContext {
 public:
  std::string source;  // file name, for messages
  std::vector<GameObject*> roots;
  std::vector<std::function<void()>> deferred;
  // The template being built (it keeps its lazy parts, LazyParts.h), and
  // the build depth of its root.
  std::shared_ptr<const Template> owner;
  int rootDepth = 0;

  // "A/B/C": the root named A, its child B, its child C. "" or "." is the
  // first root. A lazy part on the way is made.
  GameObject* FindByPath(const std::string& path) const;
  // As FindByPath through made objects only (LazyParts::Locate).
  bool Locate(const std::string& path, Transform*& base, std::string& rest) const;
  void ResolveDeferred();
};

class FieldReader {
 public:
  explicit FieldReader(const nlohmann::json& j, BuildContext* ctx = nullptr) : j_(j), ctx_(ctx) {}

  const nlohmann::json& json() const { return j_; }
  bool Has(const char* key) const { return j_.is_object() && j_.contains(key); }

  bool Read(const char* key, bool& out) const;
  bool Read(const char* key, int& out) const;
  bool Read(const char* key, float& out) const;
  bool Read(const char* key, double& out) const;
  bool Read(const char* key, std::string& out) const;
  bool Read(const char* key, Vector2& out) const;
  bool Read(const char* key, Vector3& out) const;
  bool Read(const char* key, Color& out) const;  // [r,g,b(,a)] or "#rrggbb(aa)"
  bool Read(const char* key, std::vector<std::string>& out) const;
  bool Read(const char* key, std::vector<int>& out) const;
  bool Read(const char* key, std::vector<float>& out) const;
  template <class E>
    requires std::is_enum_v<E>
  bool Read(const char* key, E& out) const {
    int v = static_cast<int>(out);
    if (!Read(key, v)) return false;
    out = static_cast<E>(v);
    return true;
  }

  // A reference to another object of the same file, by path (see
  // BuildContext::FindByPath); T is GameObject or a component type found on
  // that object. Resolved once the whole file is built, before any Awake.
  template <class T>
  void ReadRef(const char* key, Ref<T>& out) const {
    std::string path;
    if (!Read(key, path) || !ctx_) return;
    BuildContext* ctx = ctx_;
    ctx->deferred.push_back([ctx, path, &out] { out = Resolve<T>(*ctx, path); });
  }
  // The same into a LazyRef: a path through a lazy part not made yet is
  // kept, and the part made when the reference is first read.
  template <class T>
  void ReadRef(const char* key, LazyRef<T>& out) const {
    std::string path;
    if (!Read(key, path) || !ctx_) return;
    BuildContext* ctx = ctx_;
    ctx->deferred.push_back([ctx, path, &out] { ResolveLazy<T>(*ctx, path, out); });
  }
  template <class T>
  void ReadRefs(const char* key, std::vector<Ref<T>>& out) const {
    std::vector<std::string> paths;
    if (!Read(key, paths) || !ctx_) return;
    BuildContext* ctx = ctx_;
    ctx->deferred.push_back([ctx, paths, &out] {
      out.clear();
      for (auto& p : paths) out.push_back(Resolve<T>(*ctx, p));
    });
  }

  static Color ParseColor(const nlohmann::json& v);
  // One JSON number as an integer or a float field, checked as Read checks
  // it; throws naming `key` when it is not a number or does not fit.
  static int ToInt(const nlohmann::json& v, const char* key);
  static float ToFloat(const nlohmann::json& v, const char* key);

 private:
  template <class T>
  static T* Resolve(const BuildContext& ctx, const std::string& path);
  template <class T>
  static void ResolveLazy(const BuildContext& ctx, const std::string& path, LazyRef<T>& out);
  static void Missing(const BuildContext& ctx, const std::string& path, const char* what);

  const nlohmann::json& j_;
  BuildContext* ctx_;
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/LazyRef.h"

namespace engine {
template <class T>
void FieldReader::ResolveLazy(const BuildContext& ctx, const std::string& path, LazyRef<T>& out) {
  Transform* base = nullptr;
  std::string rest;
  if (!ctx.Locate(path, base, rest)) {
    Missing(ctx, path, "object");
    out.reset();
    return;
  }
  out.reset();
  if (!rest.empty()) {
    out.base_ = base;
    out.rest_ = std::move(rest);
    return;
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    out.ref_ = base->gameObject();
  } else {
    out.ref_ = base->gameObject()->template GetComponent<T>();
    if (!out.ref_) Missing(ctx, path, "component");
  }
}

template <class T>
T* FieldReader::Resolve(const BuildContext& ctx, const std::string& path) {
  GameObject* go = ctx.FindByPath(path);
  if (!go) {
    Missing(ctx, path, "object");
    return nullptr;
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    return go;
  } else {
    T* c = go->GetComponent<T>();
    if (!c) Missing(ctx, path, "component");
    return c;
  }
}
}  // namespace engine
