/*
 * Implements what components share: enabling and disabling, methods called by name, delayed calls
 * and coroutines. Named methods live in a side table keyed by the component's address, and a flag
 * in the component tells whether to look there. Delayed calls and coroutines are handed to
 * EngineAccess with the component as their owner.
 */
#include "engine/core/Component.h"

#include <unordered_map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The registered methods of every component that has any. Never freed:
// components may outlive any other static at exit.
std::unordered_map<const Component*, std::map<std::string, std::function<void()>>>& MethodTable() {
  static auto* table = new std::unordered_map<const Component*, std::map<std::string, std::function<void()>>>();
  return *table;
}
}  // namespace

Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), unusedPhases_(other.unusedPhases_) {
  // A copy belongs to no object yet and has run no callback. Registered
  // methods capture the original's `this`, so they are not copied: register
  // them in Awake.
}

Component::~Component() {
  // The entry must go with the component: a later one made at the same address would otherwise
  // pick up these methods once it registers its own.
  if (hasMethods_) MethodTable().erase(this);
}

Component::MethodMap* Component::methods() const {
  if (!hasMethods_) return nullptr;
  auto it = MethodTable().find(this);
  return it == MethodTable().end() ? nullptr : &it->second;
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// These base versions run when a class does not override the phase, and that first call is how the
// engine learns the phase is unused. An override must therefore not call its base version, or it
// marks itself as unused too.
void Component::FixedUpdate() { MarkPhaseUnused(kPhaseFixedUpdate); }
void Component::Update() { MarkPhaseUnused(kPhaseUpdate); }
void Component::LateUpdate() { MarkPhaseUnused(kPhaseLateUpdate); }
void Component::OnGUI() { MarkPhaseUnused(kPhaseOnGUI); }

void Component::MarkPhaseUnused(unsigned char phase) {
  unusedPhases_ |= phase;
  detail::EngineAccess::NotePhaseUnused(*this, phase);  // the run lists can drop it
}

const std::string& Component::tag() const {
  // Gives the returned reference something lasting to refer to when there is no object.
  static const std::string kNone;
  return gameObject_ ? gameObject_->tag() : kNone;
}

bool Component::CompareTag(const std::string& t) const { return gameObject_ && gameObject_->CompareTag(t); }

std::string Component::TypeName() const { return ComponentRegistry::NameOf(*this); }

void Component::ReadFields(const FieldReader&) {}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The new setting is already stored at this point; only the callbacks are skipped.
  if (destroyed_ || !objectActive_) return;  // on no object, or not active in the hierarchy
  if (on) {
    // enableCalled_ keeps OnEnable and OnDisable strictly paired, and before Awake neither is
    // called from here.
    if (awoken_ && !enableCalled_) {
      // Set before the callback, so that an OnEnable that calls SetEnabled(false) reaches the
      // other branch and gets its OnDisable.
      enableCalled_ = true;
      if (!started_) detail::EngineAccess::NoteComponentEnabled();
      Engine::Guard(this, "OnEnable", [this] { OnEnable(); });
    }
  } else if (enableCalled_) {
    // Cleared first for the same reason: an OnDisable that enables the component again gets a
    // fresh OnEnable.
    enableCalled_ = false;
    Engine::Guard(this, "OnDisable", [this] { OnDisable(); });
  }
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
  hasMethods_ = true;
  // Registering a name again replaces the earlier method.
  MethodTable()[this][name] = std::move(method);
}

void Component::Invoke(const std::string& name, float delay) {
  // The -1 stands in place of a repeat rate, for a call that is made once.
  detail::EngineAccess::ScheduleInvoke(this, name, delay, -1);
}

void Component::InvokeRepeating(const std::string& name, float delay, float repeatRate) {
  detail::EngineAccess::ScheduleInvoke(this, name, delay, repeatRate);
}

void Component::CancelInvoke(const std::string& name) { detail::EngineAccess::CancelInvokes(this, &name); }
void Component::CancelInvoke() { detail::EngineAccess::CancelInvokes(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return detail::EngineAccess::HasInvoke(this, name); }

// A registered method takes precedence over one that CallOwnMethod knows by the same name; when
// none is registered, the result is whatever CallOwnMethod returns.
bool Component::CallMethod(const std::string& name) {
  MethodMap* methods = this->methods();
  if (!methods) return CallOwnMethod(name);
  auto it = methods->find(name);
  if (it == methods->end()) return CallOwnMethod(name);
  auto f = it->second;  // the method may register or remove methods
  f();
  return true;
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  return detail::EngineAccess::StartCoroutine(this, std::move(routine));
}
void Component::StopCoroutine(CoroutineId id) { detail::EngineAccess::StopCoroutine(this, id); }
void Component::StopAllCoroutines() { detail::EngineAccess::StopCoroutines(this); }

}  // namespace engine
