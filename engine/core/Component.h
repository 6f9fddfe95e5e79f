#pragma once
// Components: the behaviour attached to a GameObject.
//
// Lifecycle (see Engine.h for the frame order):
//   Awake      once, when the object is first active in the hierarchy (after
//              its whole scene or template has been built);
//   OnEnable   after Awake, and whenever it becomes enabled and active again;
//   Start      once, before its first Update;
//   FixedUpdate / Update / LateUpdate / OnGUI every step or frame while
//              enabled and active;
//   OnDisable  when disabled, deactivated or destroyed while enabled;
//   OnDestroy  once, when the object or component is destroyed.
// Trigger and collision callbacks come from the physics area.
//
// Every callback runs inside a catch: an exception is logged with its text and
// ends that callback only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class FieldReader;
struct Collision;
class Coroutine;

using CoroutineId = int;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // Its object's Transform (which lives inside the object: finding it reads
  // nothing of the object); null for a component on no object.
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, on an object active in the hierarchy, not destroyed.
  // Reads the component's own fields only: it keeps a copy of its object's
  // activeInHierarchy, which the object updates before any callback runs.
  bool isActiveAndEnabled() const { return enabled_ && !destroyed_ && objectActive_; }

  // The registered type name (the name used in scene files), or the C++ name.
  std::string TypeName() const;

  // Reads the component's fields from a scene or template file. The default
  // reads nothing.
  virtual void ReadFields(const FieldReader& fields);

  // ---- lifecycle ----
  // The per-frame defaults (FixedUpdate, Update, LateUpdate, OnGUI) are
  // empty and also tell the engine that this component does not use that
  // phase, so it is not called again. An override never needs to call them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnGUI();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // ---- physics callbacks (the other party's collider) ----
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // ---- delayed calls by method name ----
  // Registers `method` under `name` for Invoke().
  void RegisterMethod(const std::string& name, std::function<void()> method);
  // Calls the registered method `name` after `delay` seconds of scaled time.
  // An unknown name logs an error when the call comes due.
  void Invoke(const std::string& name, float delay);
  // Calls `name` after `delay`, then every `repeatRate` seconds.
  void InvokeRepeating(const std::string& name, float delay, float repeatRate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  // Runs the registered method now; false if no such name.
  bool CallMethod(const std::string& name);
  // The methods a type answers by name without registering them (no table
  // per object): CallMethod asks here when `name` is not registered. Return
  // false for a name the type does not know.
  //   bool CallOwnMethod(const std::string& n) override { return n == "ping" && (Ping(), true); }
  virtual bool CallOwnMethod(const std::string& /*name*/) { return false; }

  // ---- coroutines ----
  // Runs `routine` at once up to its first suspension; it then resumes as
  // its awaits allow. Coroutines die with their object and stop when the
  // object is deactivated.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

 protected:
  Component(const Component& other);

 private:
  friend class GameObject;
  friend class Engine;
  // Flags first: they share the word the Object's own small fields end.
  bool enabled_ : 1 = true;
  bool awoken_ : 1 = false;
  bool started_ : 1 = false;
  bool enableCalled_ : 1 = false;  // OnEnable has run and OnDisable has not
  bool destroyed_ : 1 = false;     // OnDestroy has run
  // RegisterMethod has run: the methods sit in a table beside the
  // components (most components register none).
  bool hasMethods_ : 1 = false;
  // Per-frame phases whose default ran: the type does not override them.
  enum : unsigned char { kPhaseFixedUpdate = 1, kPhaseUpdate = 2, kPhaseLateUpdate = 4, kPhaseOnGUI = 8 };
  unsigned char unusedPhases_ : 4 = 0;
  // Its object's activeInHierarchy (false on no object), kept by the object.
  bool objectActive_ : 1 = false;
  GameObject* gameObject_ = nullptr;
  void MarkPhaseUnused(unsigned char phase);
  using MethodMap = std::map<std::string, std::function<void()>>;
  MethodMap* methods() const;  // null when none was registered
};

// The usual base of game scripts; a Component with a conventional name.
class Behaviour : public Component {
 public:
  Behaviour() = default;

 protected:
  Behaviour(const Behaviour&) = default;
};

}  // namespace engine
