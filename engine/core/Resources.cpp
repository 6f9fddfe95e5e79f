/*
 * Turns resource paths into files under the asset root, parses them as JSON, and builds or copies
 * object trees. Template lookups go through ReadTemplate, which tries a shared cache before the
 * disk, while LoadJson reads the disk on each call. The root override and the cache share one
 * mutex, and changing the root empties the cache. The Instantiate overloads end in BuildTemplate
 * for a parsed template or CopyLive for a live object, and both do their work between the engine's
 * BeginBuild and EndBuild.
 */
#include "engine/core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/LazyParts.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"

#ifndef QM_ASSET_DIR
#define QM_ASSET_DIR "assets"
#endif

namespace engine {
namespace {
// Guards g_root and g_templates. It is not recursive, so code holding it must not call AssetRoot
// or PathOf, which lock it again.
std::mutex g_mutex;
std::filesystem::path g_root;
// Keyed by resource path alone. Failed reads are not stored, so a missing file is looked for again
// on the next request. Holders of a shared_ptr keep their template after a clear.
std::map<std::string, std::shared_ptr<const Template>> g_templates;
}  // namespace

std::filesystem::path Resources::AssetRoot() {
  std::lock_guard lock(g_mutex);
  if (!g_root.empty()) return g_root;
  // An empty variable counts as unset and falls through to the configured folder.
  if (const char* env = std::getenv("QM_ASSET_DIR"); env && *env) return env;
  return QM_ASSET_DIR;
}

void Resources::SetAssetRoot(const std::filesystem::path& root) {
  std::lock_guard lock(g_mutex);
  g_root = root;
  // The keys don't include the root, so templates read under the old one would otherwise answer
  // for the new one.
  g_templates.clear();
}

std::filesystem::path Resources::PathOf(const std::string& resourcePath, const std::string& extension) {
  return AssetRoot() / "Resources" / (resourcePath + extension);
}

bool Resources::IsSafePath(const std::string& resourcePath) {
  // Joining with an absolute path would drop the asset root, hence the root check. The ".." test
  // is on plain text, so a name such as "a..b" is refused too.
  return resourcePath.find("..") == std::string::npos && !std::filesystem::path(resourcePath).has_root_path();
}

bool Resources::Exists(const std::string& resourcePath, const std::string& extension) {
  if (!IsSafePath(resourcePath)) return false;
  // With an error_code, a file system error gives false instead of an exception.
  std::error_code ec;
  return std::filesystem::is_regular_file(PathOf(resourcePath, extension), ec);
}

nlohmann::json Resources::ReadJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return nlohmann::json::parse(ss.str());
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + " is not valid JSON: " + e.what());
  }
}

namespace {
bool Refused(const std::string& resourcePath) {
  if (Resources::IsSafePath(resourcePath)) return false;
  Log::Warning("Resources: refusing resource path '" + resourcePath + "'");
  return true;
}

// The lock is released between lookup and store: PathOf takes it again through AssetRoot, and a
// slow read then doesn't hold up other threads.
std::shared_ptr<const Template> ReadTemplate(const std::string& resourcePath, bool warnWhenMissing) {
  {
    std::lock_guard lock(g_mutex);
    auto it = g_templates.find(resourcePath);
    if (it != g_templates.end()) return it->second;
  }
  if (Refused(resourcePath)) return nullptr;
  const auto file = Resources::PathOf(resourcePath);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (warnWhenMissing) Log::Warning("Resources: no template at '" + resourcePath + "'");
    return nullptr;
  }
  try {
    auto t = std::make_shared<const Template>(resourcePath, Resources::ReadJsonFile(file));
    std::lock_guard lock(g_mutex);
    g_templates[resourcePath] = t;
    return t;
  } catch (const std::exception& e) {
    Log::Warning(std::string("Resources: ") + e.what());
    return nullptr;
  }
}
}  // namespace

std::shared_ptr<const Template> Resources::LoadTemplate(const std::string& resourcePath) {
  return ReadTemplate(resourcePath, true);
}

std::shared_ptr<const Template> Resources::FindTemplate(const std::string& resourcePath) {
  return ReadTemplate(resourcePath, false);
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& resourcePath) {
  if (Refused(resourcePath)) return std::nullopt;
  const auto file = PathOf(resourcePath);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Warning("Resources: no resource at '" + resourcePath + "'");
    return std::nullopt;
  }
  try {
    return ReadJsonFile(file);
  } catch (const std::exception& e) {
    Log::Warning(std::string("Resources: ") + e.what());
    return std::nullopt;
  }
}

void Resources::ClearCache() {
  std::lock_guard lock(g_mutex);
  g_templates.clear();
}

// ---------------------------------------------------------------- Instantiate

namespace {
GameObject* BuildTemplate(const Template& t, Transform* parent, const Vector3* pos, const Quaternion* rot) {
  Engine& e = Engine::Get();
  e.BeginBuild();
  BuildContext ctx;
  ctx.source = "Resources/" + t.path();
  // Null when no shared_ptr holds the template, such as one on the stack; shared_from_this would
  // throw there.
  ctx.owner = t.weak_from_this().lock();
  GameObject* go = ObjectBuilder::Build(t.root(), parent, nullptr, ctx);
  if (go) {
    // Name and pose are set before EndBuild, while the tree is still being built. A null pos or
    // rot keeps what the template gave.
    go->SetName(go->name() + "(Clone)");
    if (pos) go->transform()->SetPosition(*pos);
    if (rot) go->transform()->SetRotation(*rot);
  }
  ctx.ResolveDeferred();
  e.EndBuild();
  return go;
}

GameObject* CopyTree(const GameObject* src, Transform* parent) {
  GameObject* go = Engine::Get().CreateGameObject(src->name());
  if (parent) go->transform()->SetParent(parent, false);
  go->SetTag(src->tag());
  go->SetLayer(src->layer());
  Transform* st = src->transform();
  go->transform()->SetLocalPosition(st->localPosition());
  go->transform()->SetLocalRotation(st->localRotation());
  go->transform()->SetLocalScale(st->localScale());
  go->SetActive(src->activeSelf());
  for (Component* c : src->components()) {
    // The new object already has its own Transform, whose values were copied above.
    if (dynamic_cast<const Transform*>(c)) continue;
    auto copy = ComponentRegistry::Copy(*c);
    if (!copy) {
      Log::Warning("Instantiate: " + c->TypeName() + " on '" + src->name() + "' cannot be copied");
      continue;
    }
    go->AddComponent(std::move(copy));
  }
  for (Transform* child : st->children())
    if (child->gameObject() && !child->gameObject()->IsDestroyRequested()) CopyTree(child->gameObject(), go->transform());
  return go;
}

GameObject* CopyLive(const GameObject* src, Transform* parent, const Vector3* pos, const Quaternion* rot) {
  if (!src) return nullptr;
  // A copy holds every part of the original: its lazy parts are made first.
  LazyParts::MakeAll(const_cast<Transform*>(src->transform()));
  Engine& e = Engine::Get();
  e.BeginBuild();
  GameObject* go = CopyTree(src, parent);
  // Only the root is renamed, so children keep their names. Copying "Lamp(Clone)" gives
  // "Lamp(Clone)(Clone)".
  go->SetName(src->name() + "(Clone)");
  if (pos) go->transform()->SetPosition(*pos);
  if (rot) go->transform()->SetRotation(*rot);
  e.EndBuild();
  return go;
}
}  // namespace

GameObject* Instantiate(const Template& t, Transform* parent) { return BuildTemplate(t, parent, nullptr, nullptr); }
GameObject* Instantiate(const Template& t, const Vector3& p, const Quaternion& r, Transform* parent) {
  return BuildTemplate(t, parent, &p, &r);
}
GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return CopyLive(original, parent, nullptr, nullptr);
}
GameObject* Instantiate(const GameObject* original, const Vector3& p, const Quaternion& r, Transform* parent) {
  return CopyLive(original, parent, &p, &r);
}

}  // namespace engine
