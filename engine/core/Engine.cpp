/*
 * Drives the game one frame at a time and owns what lives in it: objects, systems, delayed calls
 * and coroutines. Tick advances the clock, then runs systems, Start, fixed steps, Update, delayed
 * calls, coroutines, LateUpdate, drawing and destruction in a fixed order. Callbacks may create,
 * stop or destroy things at any moment, so most requests only set a flag, clear a reference or
 * join a queue, and the containers are tidied after the walks. Component callbacks are reached
 * through run lists, one per phase plus one for components not started yet. Destroyed objects run
 * their callbacks first and stay in memory until Compact frees them at the end of a frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <unordered_set>
#include <bit>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/LazyParts.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Delays are given in float seconds while the clock sums frame times in
// double: a call due after 0.1 s must run on the fifth frame of 0.02 s, not
// the sixth, so "due" allows for float rounding.
constexpr double kTimeSlack = 1e-5;

namespace {
// The slot may be empty: Get() fills it on demand, Reset() empties it, and NoteTagChanged looks
// into it without creating an engine.
std::unique_ptr<Engine>& instance() {
  static std::unique_ptr<Engine> e;
  return e;
}
// Bounds the catch-up work after a slow frame: with a fixed step of 0.02 s, one frame simulates at
// most 17 * 0.02 = 0.34 s.
constexpr int kMaxFixedStepsPerFrame = 17;
// Outlives any one Engine: worker threads may post while tests reset it.
std::mutex g_mainQueueMutex;
std::deque<std::function<void()>> g_mainQueue;
}  // namespace

Engine& Engine::Get() {
  auto& e = instance();
  if (!e) e.reset(new Engine());
  return *e;
}

void Engine::Reset() { instance().reset(); }

Engine::Engine() : sceneManager_(std::make_unique<SceneManager>(*this)) {}

// Only roots are handed to DestroyNow, which takes each subtree along. Coroutine frames go before
// the objects are freed, because destroying a frame runs the destructors of its locals while the
// components are still in memory.
Engine::~Engine() {
  // Objects first (their OnDestroy may still talk to systems), then systems.
  for (auto& o : objects_)
    if (o && !o->dying_ && !o->transform()->parent()) DestroyNow(o.get());
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  objects_.clear();
  LazyParts::Clear();
  sceneManager_.reset();
  systems_.clear();
}

void Engine::ReportException(const Component* c, const char* what, const char* text) {
  std::string where = what;
  if (c) {
    where = c->TypeName() + "." + what;
    if (c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
  }
  Log::WriteMessage(LogType::Exception, "Exception in " + where + ": " + text);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateGameObject(const std::string& name, Scene* scene) {
  auto owned = std::unique_ptr<GameObject>(new GameObject());
  GameObject* go = owned.get();
  go->SetName(name);
  go->scene_ = scene ? scene : sceneManager_->GetActiveScene();
  objects_.push_back(std::move(owned));
  ++liveObjects_;
  // Must follow the push_back above: NoteComponentAttached appends to the run lists only when the
  // component's object is the last in objects_, and otherwise asks for a full rebuild.
  NoteComponentAttached(go->transform());
  if (buildDepth_ > 0) {
    go->building_ = true;
    builtObjects_.emplace_back(go);
  }
  go->RefreshActive();
  return go;
}

// Builds nest: only the EndBuild that brings the depth back to 0 activates the objects.
void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  if (buildDepth_ == 0) return;
  if (--buildDepth_ > 0) return;
  // The list is taken out first, because activating an object can run callbacks that begin a build
  // of their own and add to builtObjects_.
  auto built = std::move(builtObjects_);
  builtObjects_.clear();
  // Two passes: no object is still marked as building when the first one is activated, so its
  // callbacks find the whole group ready. The second pass asks IsAlive again, as an earlier
  // activation may have destroyed a later object.
  for (GameObject* g : built)
    if (g->IsAlive()) g->building_ = false;
  for (GameObject* g : built)
    if (g->IsAlive()) g->RefreshActive();
}

// Null means that no list can be given, not that nothing matches; a tag without objects yields an
// empty list. Tags are compared by the address of their one stored string.
const std::vector<GameObject*>* Engine::TaggedObjects(const std::string& tag) {
  const std::string* key = GameObject::FindTag(tag);
  static const std::vector<GameObject*> kNone;
  if (!key) return &kNone;  // no object was ever given it
  if (key == GameObject::UntaggedTag()) return nullptr;
  TagList& list = tagLists_[key];
  if (list.stale) {
    // Rebuilding would change a vector that the walk may be going through.
    if (taggedWalks_ > 0) return nullptr;  // a walk holds some list: leave them all as they are
    list.objects.clear();
    for (auto& o : objects_)
      if (o && !o->dying_ && o->tag_ == key) list.objects.push_back(o.get());
    list.stale = false;
  }
  return &list.objects;
}

// Only marks the list; the next TaggedObjects call refills it. Using find keeps tags nobody has
// asked for from getting a list.
void Engine::NoteTagChanged(const std::string* tag) {
  Engine* e = instance().get();
  if (!e || e->tagLists_.empty()) return;
  if (auto it = e->tagLists_.find(tag); it != e->tagLists_.end()) it->second.stale = true;
}

std::vector<GameObject*> Engine::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(liveObjects_);
  for (auto& o : objects_)
    if (o && !o->dying_) out.push_back(o.get());
  return out;
}

size_t Engine::objectCount() const { return liveObjects_; }

// Queues the request; even with no delay the object lives on until RunDestruction at the end of
// the frame. The delay is in scaled time: 2 s asked for at clock.time 10 falls due at 12. Null or
// dead objects are ignored.
void Engine::Destroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object); go && go->dying_) return;
  pendingDestroy_.push_back({Ref<Object>(object), clock.time + std::max(0.0f, delay)});
  if (delay <= 0) object->destroyRequested_ = true;
}

// Runs the OnDisable and OnDestroy callbacks before returning, but the memory stays until Compact,
// so plain pointers held by a walk in progress can still be read.
void Engine::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyNow(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponentNow(c);
}

// Destroys a whole subtree in stages, each finished for every object before the next: collect,
// mark as dying, disable, OnDestroy, unlink, mark dead.
void Engine::DestroyNow(GameObject* root) {
  if (root->dying_) return;
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    if (g->dying_) continue;
    subtree.push_back(g);
    for (Transform* t : g->transform()->children())
      if (t->gameObject()) stack.push_back(t->gameObject());
  }
  // All are marked before any callback runs, so a callback that destroys a member of this subtree
  // again returns at the dying_ test.
  for (GameObject* g : subtree) {
    g->dying_ = true;
    LazyParts::Forget(g->transform());
  }
  // OnDisable everywhere first (RefreshActive sees dying_), then OnDestroy.
  root->RefreshActive();
  for (GameObject* g : subtree) {
    // Indexed, with the size read each time, because OnDestroy may add a component and move the
    // entries.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (!c || c->destroyed_) continue;
      // Set before the callback, so that a nested request for this component does nothing and
      // OnDestroy runs once.
      c->destroyed_ = true;
      leavingRunLists_.push_back(c);
      g->ForgetLookups();
      // A component that never had its Awake gets no OnDestroy either.
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  }
  // Only the root is unlinked; the links inside the subtree go away with it. This waits until
  // after the callbacks, which can still reach the parent.
  if (Transform* p = root->transform()->parent()) {
    p->children_.remove(root->transform());
    root->transform()->parent_ = nullptr;
  }
  // IsAlive turns false only here, so during the OnDestroy calls every member of the subtree still
  // counts as alive.
  for (GameObject* g : subtree) {
    for (auto& c : g->components_)
      if (c) c->MarkDead();
    g->MarkDead();
    --liveObjects_;
  }
  needsCompact_ = true;
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
    return;
  }
  GameObject* go = c->gameObject();
  // The flag is cleared before the call, so OnDisable is not paired twice with one OnEnable and
  // running walks skip the component.
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
  c->destroyed_ = true;
  leavingRunLists_.push_back(c);
  if (go) go->ForgetLookups();
  if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  c->MarkDead();
  // Tells Compact which objects need their component list cleaned, so it leaves the others alone.
  if (go) go->hasDeadComponents_ = true;
  needsCompact_ = true;
}

// Runs at most 8 rounds; requests left after that stay queued for the next frame, so objects that
// keep creating and destroying others cannot hang it.
void Engine::RunDestruction() {
  // Destruction may request more destruction (OnDestroy); finish it all now.
  for (int round = 0; round < 8 && !pendingDestroy_.empty(); ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroy_) {
      if (!p.object) continue;
      (p.due <= clock.time + kTimeSlack ? due : later).push_back(p);
    }
    // Stored before anything is destroyed: requests made by OnDestroy are then added to this
    // queue, not to the list being walked, and the next round finds them.
    pendingDestroy_ = std::move(later);
    if (due.empty()) break;
    for (auto& p : due) {
      Object* o = p.object.get();
      // An earlier entry may have destroyed this one, as when a parent and its child are both due.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(c);
    }
  }
}

void Engine::Compact() {
  // Objects made by an unfinished build stay in memory until it ends: its
  // list holds them by plain pointer.
  if (!needsCompact_ || buildDepth_ > 0) return;
  needsCompact_ = false;
  runListPrune_ = true;
  PruneRunLists();  // before the destroyed components are freed
  for (auto& o : objects_) {
    if (!o || !o->hasDeadComponents_ || !o->IsAlive()) continue;
    o->hasDeadComponents_ = false;
    o->ForgetLookups();  // the remembered answers hold indices into the list
    auto& cs = o->components_;
    cs.erase_if([](auto& c) { return !c || !c->IsAlive(); });
  }
  // Destroy dead objects outside the vector: their destructors must not see
  // a half-erased list.
  std::vector<std::unique_ptr<GameObject>> dead;
  std::vector<std::unique_ptr<GameObject>> keep;
  keep.reserve(objects_.size());
  for (auto& o : objects_) {
    if (!o) continue;
    // The tag's list holds plain pointers, so it must be marked stale before the object is freed.
    if (!o->IsAlive()) NoteTagChanged(o->tag_);
    (o->IsAlive() ? keep : dead).push_back(std::move(o));
  }
  objects_ = std::move(keep);
  dead.clear();
}

// ---------------------------------------------------------------- frame

// List 0 holds the components not started yet; list i + 1 those that use
// phase bit i. A list that lost most of its entries gives its memory back.
int Engine::RunListIndex(unsigned char phase) { return phase ? std::countr_zero(phase) + 1 : 0; }

// Fills the lists in the order of objects_, then of each object's components, which is the order
// callbacks run in. A component appears in the list of each phase it has not been found to leave
// unused.
void Engine::RebuildRunList() {
  runListDirty_ = false;
  leavingRunLists_.clear();
  for (auto& list : runLists_) list.clear();
  for (auto& o : objects_) {
    if (!o || !o->IsAlive()) continue;
    for (auto& c : o->components_) {
      if (!c || c->destroyed_) continue;
      if (!c->started_) runLists_[0].push_back(c.get());
      for (int bit = 0; bit + 1 < kRunLists; ++bit)
        if (!(c->unusedPhases_ & (1u << bit))) runLists_[bit + 1].push_back(c.get());
    }
  }
}

// Calls f on every enabled component of an active object that uses `phase`
// (0: every one). Nothing rebuilds the lists during a walk: components added
// meanwhile wait for the next one. (enableCalled_ holds only while the
// object is active in the hierarchy.)
void Engine::NoteComponentAttached(Component* c) {
  // Starts the component with what its type has already shown. If the type ran the default Update
  // (2) and OnGUI (8), the mask is 10 and the component enters neither list.
  if (!unusedPhasesByType_.empty()) {
    auto it = unusedPhasesByType_.find(std::type_index(typeid(*c)));
    if (it != unusedPhasesByType_.end()) c->unusedPhases_ |= it->second;
  }
  if (runListDirty_) return;
  // Appending keeps the call order only for the newest object. A component added to an older one
  // belongs further forward, so the lists are rebuilt before the next walk.
  if (objects_.empty() || objects_.back().get() != c->gameObject()) {
    runListDirty_ = true;
    return;
  }
  runLists_[0].push_back(c);
  for (int bit = 0; bit + 1 < kRunLists; ++bit)
    if (!(c->unusedPhases_ & (1u << bit))) runLists_[bit + 1].push_back(c);
}

// Remembers the phase for components of this type attached later. This one is only noted here,
// since the call can come from within a walk of the very list it must leave.
void Engine::NotePhaseUnused(const Component& c, unsigned char phase) {
  unusedPhasesByType_[std::type_index(typeid(c))] |= phase;
  leavingRunLists_.push_back(&c);
  runListPrune_ = true;
}

// Drops destroyed components from every list and those that found a phase
// unused from that phase's list, keeping the order.
// Only the components noted as leaving can leave a phase's list: the
// others are told apart by address (a search of the sorted few noted),
// without a read of the component.
void Engine::PruneRunLists() {
  if (!runListPrune_) return;
  runListPrune_ = false;
  std::vector<const Component*> leaving;
  leaving.swap(leavingRunLists_);
  if (runListDirty_) return;  // rebuilt before the next walk anyway
  std::erase_if(runLists_[0], [](const Component* c) { return c->destroyed_ || c->started_; });
  if (!leaving.empty()) {
    std::sort(leaving.begin(), leaving.end());
    for (int bit = 0; bit + 1 < kRunLists; ++bit)
      std::erase_if(runLists_[bit + 1], [&, bit](const Component* c) {
        return std::binary_search(leaving.begin(), leaving.end(), c) &&
               (c->destroyed_ || (c->unusedPhases_ & (1u << bit)));
      });
  }
  for (auto& list : runLists_) ShrinkIfSparse(list);
}

// A list with room for 1000 gives memory back once it holds 467 entries or fewer (2 * 467 + 64 =
// 998). The extra 64 keeps short lists from being reallocated over and over.
void Engine::ShrinkIfSparse(std::vector<Component*>& list) {
  if (list.capacity() > 2 * list.size() + 64) list.shrink_to_fit();
}

template <class F>
void Engine::ForEachComponent(unsigned char phase, F&& f) {
  if (runListDirty_) RebuildRunList();
  // Phase 4 (LateUpdate) has its lowest set bit at position 2 and so walks list 3; phase 0 walks
  // list 0.
  const std::vector<Component*>& list = runLists_[RunListIndex(phase)];
  // The count is fixed up front and entries are reached by index, because a callback may attach
  // components, which grows the vector and may move it.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Checked at the moment of the call: an earlier callback in this walk may have disabled or
    // destroyed the component, whose entry stays in the list until the next prune.
    if (!c->enableCalled_ || c->destroyed_ || (c->unusedPhases_ & phase)) continue;
    f(c);
  }
}

void Engine::RunSystems(void (EngineSystem::*hook)(), const char* what) {
  for (size_t i = 0; i < systems_.size(); ++i) {
    EngineSystem* s = systems_[i].get();
    Guard(what, [s, hook] { (s->*hook)(); });
  }
}

void Engine::Tick(float frameSeconds) {
  frameSeconds = std::max(0.0f, frameSeconds);
  clock.unscaledDeltaTime = frameSeconds;
  // A frame of 0.5 s with a maximum of 0.1 and a time scale of 0.5 gives a deltaTime of 0.05,
  // while unscaled time still advances by the full 0.5.
  clock.deltaTime = std::min(frameSeconds, clock.maximumDeltaTime) * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.unscaledTime += frameSeconds;
  ++clock.frameCount;

  RunSystems(&EngineSystem::OnFrameBegin, "OnFrameBegin");
  {
    // Swapped out under the lock and run without it, so a continuation may post again without
    // deadlock; what it posts waits for the next frame.
    std::deque<std::function<void()>> queue;
    {
      std::lock_guard lock(g_mainQueueMutex);
      queue.swap(g_mainQueue);
    }
    for (auto& f : queue) Guard("main-thread continuation", f);
  }
  sceneManager_->Advance();

  auto startPass = [this] {
    if (!startPending_) return;
    // Cleared before the walk, so a request raised by a Start callback survives for the next pass.
    startPending_ = false;
    ForEachComponent(0, [](Component* c) {
      if (!c->started_) {
        // Set before the call: a Start that throws is not tried again, and the component gets its
        // updates all the same.
        c->started_ = true;
        Guard(c, "Start", [c] { c->Start(); });
      }
    });
    // The started ones leave the list (those still waiting, inactive or
    // added meanwhile, keep their order).
    if (!runListDirty_) {
      std::erase_if(runLists_[0], [](const Component* c) { return c->destroyed_ || c->started_; });
      ShrinkIfSparse(runLists_[0]);
    }
  };

  // Before the fixed steps, so that FixedUpdate reaches components that are new this frame.
  startPass();
  clock.accumulator += clock.deltaTime;
  int steps = 0;
  // With a step of 0.02, a deltaTime of 0.05 gives two steps and leaves 0.01 for the next frame.
  // The 1e-7 keeps rounding from delaying a step that is due.
  while (clock.accumulator + 1e-7 >= clock.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    clock.accumulator -= clock.fixedDeltaTime;
    clock.fixedTime += clock.fixedDeltaTime;
    clock.inFixedStep = true;
    ForEachComponent(Component::kPhaseFixedUpdate, [](Component* c) {
      if (c->started_) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    });
    const float fdt = clock.fixedDeltaTime;
    for (size_t i = 0; i < systems_.size(); ++i) {
      EngineSystem* s = systems_[i].get();
      Guard("OnFixedStep", [s, fdt] { s->OnFixedStep(fdt); });
    }
    clock.inFixedStep = false;
    ++steps;
  }
  // At the limit the remaining backlog is dropped rather than carried over, or each slow frame
  // would make the next one slower still.
  if (steps == kMaxFixedStepsPerFrame) clock.accumulator = std::min(clock.accumulator, 0.0);

  // Catches components that became ready during the fixed steps, so they start before this frame's
  // Update.
  startPass();
  ForEachComponent(Component::kPhaseUpdate, [](Component* c) {
    if (c->started_) Guard(c, "Update", [c] { c->Update(); });
  });
  RunInvokes();
  RunCoroutines(false);
  const float dt = clock.deltaTime;
  for (size_t i = 0; i < systems_.size(); ++i) {
    EngineSystem* s = systems_[i].get();
    Guard("OnAfterUpdate", [s, dt] { s->OnAfterUpdate(dt); });
  }
  ForEachComponent(Component::kPhaseLateUpdate, [](Component* c) {
    if (c->started_) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
  });
  RunSystems(&EngineSystem::OnAfterLateUpdate, "OnAfterLateUpdate");
  RunSystems(&EngineSystem::OnRender, "OnRender");
  ForEachComponent(Component::kPhaseOnGUI, [](Component* c) {
    if (c->started_) Guard(c, "OnGUI", [c] { c->OnGUI(); });
  });
  RunSystems(&EngineSystem::OnGui, "OnGui");
  RunSystems(&EngineSystem::OnPresent, "OnPresent");
  // After OnPresent, so routines waiting for EndOfFrame resume once the frame has been shown, but
  // before this frame's destruction.
  RunCoroutines(true);
  RunDestruction();
  Compact();
  // Does nothing if Compact has just pruned; it covers frames in which a phase was found unused
  // but nothing was destroyed.
  PruneRunLists();
}

// Systems run by ascending order(); the stable sort keeps those with equal values in the order
// they were added.
void Engine::AddSystem(std::unique_ptr<EngineSystem> system) {
  systems_.push_back(std::move(system));
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](auto& a, auto& b) { return a->order() < b->order(); });
}

// Callable from any thread. The function runs on the thread that calls Tick, in posting order,
// right after the OnFrameBegin hooks.
void Engine::PostToMainThread(std::function<void()> f) {
  std::lock_guard lock(g_mainQueueMutex);
  g_mainQueue.push_back(std::move(f));
}

// ---------------------------------------------------------------- invoke

const std::string& Engine::InvokeName(const std::string& name) {
  // Elements of an unordered_set keep their address when it grows, so queued calls can hold a
  // pointer to the name instead of a copy.
  static auto* names = new std::unordered_set<std::string>();  // outlives every call
  return *names->insert(name).first;
}

// A negative delay counts as 0, and a repeat of 0 or less means a single call.
void Engine::ScheduleInvoke(Component* owner, const std::string& name, float delay, float repeat) {
  invokes_.push_back({Ref<Component>(owner), &InvokeName(name), clock.time + std::max(0.0f, delay), repeat});
}

// Clears the owner instead of erasing the entry, because a method called by RunInvokes may cancel
// while that loop is indexing the vector. A null name cancels all of the owner's calls.
void Engine::CancelInvokes(Component* owner, const std::string* name) {
  for (auto& inv : invokes_)
    if (inv.owner.get() == owner && (!name || *inv.name == *name)) inv.owner.reset();
}

bool Engine::HasInvoke(const Component* owner, const std::string& name) const {
  for (auto& inv : invokes_)
    if (inv.owner.get() == owner && *inv.name == name) return true;
  return false;
}

void Engine::RunInvokes() {
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!invokes_[i].owner || invokes_[i].due > clock.time + kTimeSlack) continue;
    Component* c = invokes_[i].owner.get();
    const std::string& name = *invokes_[i].name;
    // Settled before the call, so a CancelInvoke inside the method holds. A repeat counts from the
    // due time, not from now: a call due at 1.0 with a repeat of 0.5 that runs at 1.02 is next due
    // at 1.5. An entry runs at most once per frame, even when several repeats are overdue.
    if (invokes_[i].repeat > 0)
      invokes_[i].due += invokes_[i].repeat;
    else
      invokes_[i].owner.reset();
    Guard(c, "Invoke", [c, &name] {
      if (!c->CallMethod(name))
        Log::Error("Invoke: no method '" + name + "' on " + c->TypeName());
    });
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i.owner; }),
                 invokes_.end());
}

// ---------------------------------------------------------------- coroutines

CoroutineId Engine::StartCoroutine(Component* owner, Coroutine routine) {
  // From here the engine must destroy the frame itself, also when there is no owner to run it for.
  Coroutine::Handle h = routine.Release();
  if (!h || !owner) {
    if (h) h.destroy();
    return 0;
  }
  const CoroutineId id = nextRoutineId_++;
  h.promise().frameSet = clock.frameCount;
  Routine r{Ref<Component>(owner), h, id};
  // A routine that finishes or throws before its first wait is never stored; its id is still
  // returned, and stopping it later finds nothing.
  if (!ResumeRoutine(r)) {
    h.destroy();
    return id;
  }
  routines_.push_back(r);
  return id;
}

// Returns true while the routine has more to do. After false the caller must destroy the frame:
// final_suspend keeps it in memory so that the error and done() can be read here.
bool Engine::ResumeRoutine(Routine& r) {
  Coroutine::Handle h = r.handle;
  Component* owner = r.owner.get();
  h.promise().wait = Coroutine::Wait::None;
  h.resume();
  if (h.promise().error) {
    try {
      std::rethrow_exception(h.promise().error);
    } catch (const std::exception& e) {
      ReportException(owner, "coroutine", e.what());
    } catch (...) {
      ReportException(owner, "coroutine", "unknown exception");
    }
    return false;
  }
  return !h.done();
}

// Only lets go of the owner; RunCoroutines destroys the frame later. A routine may stop itself,
// and destroying a coroutine that is not suspended is undefined behaviour.
void Engine::StopCoroutine(Component* owner, CoroutineId id) {
  for (auto& r : routines_)
    if (r.id == id && r.owner.get() == owner) r.owner.reset();
}

void Engine::StopCoroutines(Component* owner) {
  for (auto& r : routines_)
    if (r.owner.get() == owner) r.owner.reset();
}

void Engine::StopCoroutinesOf(GameObject* go) {
  for (auto& r : routines_)
    if (r.owner && r.owner->gameObject() == go) r.owner.reset();
}

void Engine::RunCoroutines(bool endOfFrame) {
  using W = Coroutine::Wait;
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!routines_[i].owner || !routines_[i].handle) continue;
    auto& p = routines_[i].handle.promise();
    bool ready = false;
    if (endOfFrame) {
      // No check of the frame number: a routine that begins this wait during Update resumes at the
      // end of the same frame. If it then waits for EndOfFrame again, it has had its turn in this
      // pass and resumes a frame later.
      ready = p.wait == W::EndOfFrame;
    } else if (p.wait != W::EndOfFrame && clock.frameCount > p.frameSet) {
      switch (p.wait) {
        case W::Seconds: ready = clock.time + kTimeSlack >= p.resumeAt; break;
        case W::Realtime: ready = clock.unscaledTime + kTimeSlack >= p.resumeAt; break;
        case W::Async: ready = !p.op || p.op->isDone(); break;
        case W::Until: {
          // Starts as true so that a condition that throws lets the routine go on instead of being
          // asked, and logged, every frame.
          bool ok = true;
          Guard(routines_[i].owner.get(), "WaitUntil", [&] { ok = p.until(); });
          ready = ok;
          break;
        }
        default: ready = true;
      }
    }
    if (!ready) continue;
    Routine r = routines_[i];  // the vector may grow while it runs
    if (!ResumeRoutine(r)) {
      // Goes through the index, not the copy `r`: the entry must lose its handle, or the clean-up
      // below would destroy the frame a second time.
      routines_[i].handle.destroy();
      routines_[i].handle = {};
    }
  }
  // Drop finished and stopped routines.
  auto it = std::remove_if(routines_.begin(), routines_.end(), [](Routine& r) {
    // A handle without an owner was stopped or has lost its component. No routine from this list
    // is running now, so its frame can be destroyed.
    if (r.handle && !r.owner) {
      r.handle.destroy();
      r.handle = {};
    }
    return !r.handle;
  });
  routines_.erase(it, routines_.end());
}

// ---------------------------------------------------------------- free functions

void Destroy(Object* object, float delay) { Engine::Get().Destroy(object, delay); }
void DestroyImmediate(Object* object) { Engine::Get().DestroyImmediate(object); }

void DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The whole hierarchy moves, even when `go` is a child deep inside it.
  Transform* root = go->transform()->root();
  if (root->gameObject()) Engine::Get().scenes().MoveToDontDestroyOnLoad(root->gameObject());
}

}  // namespace engine
