/*
 * Keeps the list of loaded scenes and changes it through a queue of requests. LoadScene,
 * LoadSceneAsync and UnloadSceneAsync only append a Pending; Advance works through the queue, so a
 * scene does not vanish under the code that asked for the change. A load reads its file and then
 * goes to FinishLoad, which moves the JSON into a new Scene, has ObjectBuilder make the objects,
 * and tells the engine systems and then the listeners. The Scene lookups keep no list of their
 * own: they filter the engine's objects by scene pointer.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"

namespace engine {

// One queued request. `stage` is 0 until the file has been read and 1 afterwards; `data` holds the
// parsed file between the two steps. LoadScene hands `op` to nobody but still creates it, so
// Advance and FinishLoad can use it without a null test.
struct SceneManager::Pending {
  enum class Kind { Load, Unload } kind;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  std::shared_ptr<AsyncOperation> op;
  int stage = 0;
  nlohmann::json data;
  bool failed = false;
  bool immediate = false;  // LoadScene: read and build in one go
};

// Walks every object of the engine on each call, so the cost grows with all scenes together. The
// result is a separate vector, which lets Unload destroy the roots while looping over it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Get().AllObjects())
    if (!go->transform()->parent() && go->scene() == this) out.push_back(go);
  return out;
}

GameObject* Scene::FindByPath(const std::string& path) const {
  const auto slash = path.find('/');
  // For "Lamp/Bulb" the slash is at 4, giving root "Lamp" and the rest "Bulb". Without a slash,
  // substr(0, npos) is the whole path.
  const std::string rootName = path.substr(0, slash);
  for (GameObject* root : GetRootGameObjects()) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return root;
    // A root with the right name but no such child does not end the search; a later root of the
    // same name may have it.
    if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

// The kept-objects scene has handle 0 and stays out of scenes_, so a single load does not unload
// it and lookups by name or index do not return it. Other handles start at 1.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine), keep_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  keep_->loaded_ = true;
}

// Defined here because destroying pending_ needs the full Pending type, which the header only
// declares.
SceneManager::~SceneManager() = default;

namespace {
std::filesystem::path SceneFile(const std::string& name) {
  return Resources::AssetRoot() / "scenes" / (name + ".json");
}
// Refuses separators and "..", so the name can only mean a file directly in the scenes folder.
bool SafeName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}
}  // namespace

bool SceneManager::SceneExists(const std::string& name) {
  std::error_code ec;
  // With the error_code overload a file system error counts as "no such scene" instead of
  // throwing.
  return SafeName(name) && std::filesystem::is_regular_file(SceneFile(name), ec);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!SceneExists(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: no file scenes/" + name + ".json");
    return;
  }
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Load;
  p->name = name;
  p->mode = mode;
  p->op = std::make_shared<AsyncOperation>();
  p->immediate = true;
  pending_.push_back(std::move(p));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!SceneExists(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: no file scenes/" + name + ".json");
    return nullptr;
  }
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Load;
  p->name = name;
  p->mode = mode;
  p->op = std::make_shared<AsyncOperation>();
  auto op = p->op;
  pending_.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) return nullptr;
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Unload;
  p->name = name;
  p->op = std::make_shared<AsyncOperation>();
  auto op = p->op;
  pending_.push_back(std::move(p));
  return op;
}

void SceneManager::Advance() {
  // One step per pending operation per frame, in request order.
  auto work = std::move(pending_);
  // A moved-from vector has no guaranteed content; this makes it empty for requests that arrive
  // during the loop.
  pending_.clear();
  std::vector<std::unique_ptr<Pending>> keep;
  for (auto& p : work) {
    if (p->kind == Pending::Kind::Unload) {
      // The scene is looked up again because an earlier request may have removed it; the operation
      // completes either way.
      if (Scene* s = GetSceneByName(p->name)) Unload(s);
      p->op->Complete();
      continue;
    }
    if (p->stage == 0) {
      try {
        p->data = Resources::ReadJsonFile(SceneFile(p->name));
      } catch (const std::exception& e) {
        Log::Error("Scene '" + p->name + "' couldn't be loaded: " + e.what());
        p->failed = true;
      }
      p->stage = 1;
      p->op->SetProgress(0.45f);
      if (p->failed) {
        // A failed load completes too, so completion alone does not prove that the scene exists.
        // FinishLoad is not reached, so a bad file leaves the current scenes in place.
        p->op->Complete();
        continue;
      }
      if (!p->immediate) {
        keep.push_back(std::move(p));
        continue;
      }
    }
    FinishLoad(*p);
  }
  // Requests made while this ran come after the ones kept.
  for (auto& p : pending_) keep.push_back(std::move(p));
  pending_ = std::move(keep);
}

void SceneManager::FinishLoad(Pending& p) {
  if (p.mode == LoadSceneMode::Single) {
    // Unload erases from scenes_, so the loop runs over a copy of the pointers.
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  auto owned = std::make_unique<Scene>(p.name, nextHandle_++);
  Scene* scene = owned.get();
  scene->data_ = std::move(p.data);
  scenes_.push_back(std::move(owned));
  // An additive load becomes active only when there is no active scene.
  if (!active_ || p.mode == LoadSceneMode::Single) active_ = scene;

  engine_.BeginBuild();
  BuildContext ctx;
  ctx.source = "scenes/" + p.name + ".json";
  // A file without an "objects" array still loads, as an empty scene.
  if (auto objs = scene->data_.find("objects"); objs != scene->data_.end() && objs->is_array())
    for (auto& d : *objs) ObjectBuilder::Build(d, nullptr, scene, ctx);
  // Runs once all the file's objects have been built, and before EndBuild.
  ctx.ResolveDeferred();
  p.op->SetProgress(0.9f);
  engine_.EndBuild();
  // Until here isLoaded() is false and SetActiveScene refuses the scene, although GetSceneByName
  // already finds it.
  scene->loaded_ = true;

  for (auto& s : engine_.systems()) {
    EngineSystem* sys = s.get();
    Engine::Guard("OnSceneLoaded", [sys, scene] { sys->OnSceneLoaded(*scene); });
  }
  // Iterates over a copy, so a listener may add or remove listeners. One removed meanwhile still
  // gets this call.
  auto listeners = loaded_;
  const LoadSceneMode mode = p.mode;
  for (auto& [id, f] : listeners) Engine::Guard("sceneLoaded", [&] { f(*scene, mode); });
  p.op->Complete();
}

// The roots go first, then systems and listeners are told while the scene is still in scenes_, and
// only then is it taken out.
void SceneManager::Unload(Scene* scene) {
  for (GameObject* root : scene->GetRootGameObjects()) engine_.DestroyImmediate(root);
  scene->loaded_ = false;
  for (auto& s : engine_.systems()) {
    EngineSystem* sys = s.get();
    Engine::Guard("OnSceneUnloaded", [sys, scene] { sys->OnSceneUnloaded(*scene); });
  }
  auto listeners = unloaded_;
  for (auto& [id, f] : listeners) Engine::Guard("sceneUnloaded", [&] { f(*scene); });
  // Objects of other scenes never point at this one; drop it.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
  std::unique_ptr<Scene> dead;
  if (it != scenes_.end()) {
    dead = std::move(*it);
    scenes_.erase(it);
  }
  // Comes after the erase, so front() cannot be the scene being dropped.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  // Kept alive until here: destroyed roots still name it until compaction.
  retired_.push_back(std::move(dead));
}

Scene* SceneManager::GetActiveScene() {
  if (!active_) {
    if (scenes_.empty()) {
      auto s = std::make_unique<Scene>("Untitled", nextHandle_++);
      s->loaded_ = true;
      scenes_.push_back(std::move(s));
    }
    active_ = scenes_.front().get();
  }
  return active_;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  // An unloaded scene stays allocated in retired_ with loaded_ false, so an old pointer to it is
  // refused here.
  if (!scene || !scene->loaded_ || scene == keep_.get()) return false;
  active_ = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  // Loading a scene additively twice gives two entries with one name; this finds the earlier.
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

int SceneManager::sceneCount() const { return static_cast<int>(scenes_.size()); }

Scene* SceneManager::GetSceneAt(int i) const {
  if (i < 0 || i >= sceneCount()) return nullptr;
  return scenes_[static_cast<size_t>(i)].get();
}

Scene* SceneManager::CreateScene(const std::string& name) {
  auto s = std::make_unique<Scene>(name, nextHandle_++);
  s->loaded_ = true;
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  if (!active_) active_ = raw;
  return raw;
}

int SceneManager::AddSceneLoaded(LoadedListener f) {
  // Both listener lists draw ids from one counter, so an id passed to the wrong Remove call
  // matches nothing.
  loaded_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}
void SceneManager::RemoveSceneLoaded(int id) {
  std::erase_if(loaded_, [id](auto& p) { return p.first == id; });
}
int SceneManager::AddSceneUnloaded(UnloadedListener f) {
  unloaded_.emplace_back(nextListener_, std::move(f));
  return nextListener_++;
}
void SceneManager::RemoveSceneUnloaded(int id) {
  std::erase_if(unloaded_, [id](auto& p) { return p.first == id; });
}

void SceneManager::MoveToDontDestroyOnLoad(GameObject* root) {
  // A null or an object with a parent is ignored without a message.
  if (root && !root->transform()->parent()) detail::EngineAccess::SetObjectScene(root, keep_.get());
}

}  // namespace engine
