#pragma once
// The engine: owner of every object, scene and system, and the frame loop.
//
// One frame (Engine::Tick):
//   1. systems' OnFrameBegin; main-thread continuations posted by tasks;
//      scene loads advance;
//   2. fixed steps of 0.02 s for the frame's scaled time: FixedUpdate of every
//      component, then each system's OnFixedStep (physics simulation and its
//      trigger and collision callbacks);
//   3. Start of components not yet started, then Update;
//   4. delayed calls (Invoke) that are due, then coroutines;
//   5. systems' OnAfterUpdate (navigation, animation);
//   6. LateUpdate, then systems' OnAfterLateUpdate;
//   7. systems' OnRender; OnGUI of components and systems' OnGui; OnPresent;
//   8. coroutines waiting for EndOfFrame; then destruction of every object
//      whose Destroy() is due.
// Within a phase objects run in creation order, and components in the order
// they were added.
//
//   GameObject* go = Engine::Get().CreateGameObject("Lamp");
//   Engine::Get().Tick(1.0f / 60);   // one frame (the runner does this)
//
// The bookkeeping behind Component and Time (invokes, coroutines, run lists,
// the clock) is private, reached by the core's own files through
// detail::EngineAccess (EngineAccess.h).
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene;
class SceneManager;
namespace detail {
struct EngineAccess;
}

class Engine {
 public:
  static Engine& Get();
  // Ends every object, scene, system, pending call and coroutine and starts
  // afresh (tests use it between cases). Preferences and settings stay.
  static void Reset();

  // Runs one frame of `frameSeconds` of real time.
  void Tick(float frameSeconds);

  // ---- objects ----
  GameObject* CreateGameObject(const std::string& name, Scene* scene = nullptr);
  void Destroy(Object* object, float delay = 0);
  void DestroyImmediate(Object* object);
  // Objects in creation order (live ones; those with a pending Destroy too).
  std::vector<GameObject*> AllObjects() const;
  // Calls f(GameObject*) on each live object in creation order without a
  // copy of the list; f returns true to stop. Objects f creates are not
  // visited; objects it destroys are, as AllObjects would have them.
  template <class F>
  void ForEachObject(F&& f) const {
    for (size_t i = 0, n = objects_.size(); i < n; ++i) {
      GameObject* go = objects_[i].get();
      if (go && !go->dying_ && f(go)) return;
    }
  }
  size_t objectCount() const;
  // ForEachObject over the objects carrying `tag` only, without looking at
  // the others (the engine keeps a list per tag, remade after a change).
  // Objects f tags or re-tags are seen by the next walk.
  template <class F>
  void ForEachObjectWithTag(const std::string& tag, F&& f) {
    const std::vector<GameObject*>* list = TaggedObjects(tag);
    if (!list) {
      ForEachObject([&](GameObject* go) { return go->tag() == tag && f(go); });
      return;
    }
    ++taggedWalks_;
    for (size_t i = 0, n = list->size(); i < n; ++i) {
      GameObject* go = (*list)[i];
      if (!go->dying_ && go->tag() == tag && f(go)) break;
    }
    --taggedWalks_;
  }

  // Batches: objects made between BeginBuild and EndBuild get Awake and
  // OnEnable only at EndBuild (a whole scene or template at once).
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  // ---- systems ----
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T& GetOrAddSystem(Args&&... args) {
    if (T* t = GetSystem<T>()) return *t;
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    AddSystem(std::move(s));
    return ref;
  }
  void AddSystem(std::unique_ptr<EngineSystem> system);
  const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return systems_; }

  SceneManager& scenes() { return *sceneManager_; }

  // ---- main thread ----
  // Thread-safe: `f` runs on the main thread at the start of the next frame.
  static void PostToMainThread(std::function<void()> f);

  // Runs `f` inside the engine's catch: an exception is logged as
  // "Exception in WHAT: TEXT" and swallowed.
  template <class F>
  static void Guard(const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportException(nullptr, what, e.what());
    } catch (...) {
      ReportException(nullptr, what, "unknown exception");
    }
  }
  template <class F>
  static void Guard(const Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportException(c, what, e.what());
    } catch (...) {
      ReportException(c, what, "unknown exception");
    }
  }
  static void ReportException(const Component* c, const char* what, const char* text);

  ~Engine();

  // Frame-time state (read through engine::Time).
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double accumulator = 0;
    long long frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
  };

 private:
  Engine();
  friend class GameObject;
  friend struct detail::EngineAccess;

  // ---- the engine core's own files reach these through detail::EngineAccess ----
  // Moves a root object into another scene.
  void SetObjectScene(GameObject* root, Scene* scene) {
    if (root) root->scene_ = scene;
  }
  // Called when a component gets OnEnable, so the next start pass looks for
  // it (the pass is skipped while nothing waits for Start).
  void NoteComponentEnabled() { startPending_ = true; }
  // Called when a component joins an object or turns out not to use a
  // phase (the run lists are rebuilt).
  void NoteRunListsChanged() { runListDirty_ = true; }
  // A component joined an object: appended to the run lists when that keeps
  // their order (its object is the newest), else the lists are rebuilt.
  void NoteComponentAttached(Component* c);
  // A component found a phase unused: the end of the frame drops it from
  // that phase's list (the walks skip it meanwhile), and components of the
  // same type made later never enter that list.
  void NotePhaseUnused(const Component& c, unsigned char phase);
  void ScheduleInvoke(Component* owner, const std::string& name, float delay, float repeat);
  void CancelInvokes(Component* owner, const std::string* name);
  bool HasInvoke(const Component* owner, const std::string& name) const;
  CoroutineId StartCoroutine(Component* owner, Coroutine routine);
  void StopCoroutine(Component* owner, CoroutineId id);
  void StopCoroutines(Component* owner);
  void StopCoroutinesOf(GameObject* go);

  Clock clock;
  // A delayed call. Calls name a few methods, over and over: each name is
  // kept once for the run (InvokeName) and the calls point at it.
  struct Invocation {
    Ref<Component> owner;
    const std::string* name;
    double due;
    float repeat;  // < 0: once
  };
  static const std::string& InvokeName(const std::string& name);
  struct Routine {
    Ref<Component> owner;
    Coroutine::Handle handle;
    CoroutineId id;
  };
  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };

  void Register(GameObject* go);
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  template <class F>
  void ForEachComponent(unsigned char phase, F&& f);
  void RunInvokes();
  void RunCoroutines(bool endOfFrame);
  bool ResumeRoutine(Routine& r);  // false when finished
  void RunDestruction();
  void Compact();
  void RunSystems(void (EngineSystem::*hook)(), const char* what);

  // Per tag (its shared copy), the objects carrying it in creation order;
  // stale after an object takes or drops the tag or is freed, remade at the
  // next walk. Objects left untagged have no list.
  struct TagList {
    std::vector<GameObject*> objects;
    bool stale = true;
  };
  // The tag's list, up to date; null where the whole scene must be walked
  // ("Untagged", or a walk of a stale list under way).
  const std::vector<GameObject*>* TaggedObjects(const std::string& tag);
  static void NoteTagChanged(const std::string* tag);
  std::unordered_map<const std::string*, TagList> tagLists_;
  int taggedWalks_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;
  size_t liveObjects_ = 0;
  bool needsCompact_ = false;
  // Some enabled component may not have had its Start yet.
  bool startPending_ = false;
  // Components in run order (objects by creation, components as added),
  // rebuilt when components are added or memory is reclaimed.
  // Entries stay valid for the whole frame: memory is freed only in Compact.
  // One list per phase bit (index 0: the components not started yet), each
  // without the components known not to use that phase.
  static constexpr int kRunLists = 5;
  std::vector<Component*> runLists_[kRunLists];
  static void ShrinkIfSparse(std::vector<Component*>& list);
  bool runListDirty_ = true;
  bool runListPrune_ = false;
  // The components destroyed, or that found a phase unused, since the lists
  // were last pruned or rebuilt: the only ones a prune must drop, so that it
  // reads the lists alone and not every component in them.
  std::vector<const Component*> leavingRunLists_;
  // Per component type, the phases its instances found unused (a type that
  // does not override a phase's method never does).
  std::unordered_map<std::type_index, unsigned char> unusedPhasesByType_;
  void PruneRunLists();
  void RebuildRunList();
  static int RunListIndex(unsigned char phase);
  int buildDepth_ = 0;
  std::vector<GameObject*> builtObjects_;  // never freed before the build ends (Compact waits)
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unique_ptr<SceneManager> sceneManager_;
  std::vector<Invocation> invokes_;
  std::vector<Routine> routines_;
  CoroutineId nextRoutineId_ = 1;
  std::vector<PendingDestroy> pendingDestroy_;
};

// ---- the usual free functions ----

// Requests destruction at the end of the frame in which `delay` seconds of
// scaled time have passed. Null or already-gone objects are ignored.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
  Destroy(static_cast<Object*>(ref.get()), delay);
}
void DestroyImmediate(Object* object);
// Keeps a root object (and its children) across single scene loads.
void DontDestroyOnLoad(GameObject* go);

// Objects of type T on active objects (or all objects with includeInactive),
// in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  Engine::Get().ForEachObject([&](GameObject* go) {
    if (!includeInactive && !go->activeInHierarchy()) return false;
    found = go->FindComponent<T>();
    return found != nullptr;
  });
  return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  Engine::Get().ForEachObject([&](GameObject* go) {
    if (!includeInactive && !go->activeInHierarchy()) return false;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

}  // namespace engine
