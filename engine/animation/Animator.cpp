/*
 * Runs a controller's state machine for one object. Setters write parameters; Advance moves the
 * state's clock, asks Evaluate which state the parameters call for, enters it or updates the
 * current one, and lets Pose ease the object's parts. The controller is shared and only read,
 * while parameters, state and time belong to the animator. Keys and values are parallel arrays
 * under one index, and adding a parameter may move both, so no pointer into them may be held
 * across Get or AddParam.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// Carries over the controller, settings and parameters, but not the current state, its time or the
// registration. Behaviours attached through AddStateBehaviour are not copied either, since only
// namedBehaviours records how to make them again.
Animator::Animator(const Animator& o)
    : Component(o),
      controller_(o.controller_),
      speed_(o.speed_),
      applyRootMotion_(o.applyRootMotion_),
      avatar_(o.avatar_) {
  for (int i = 0; i < o.paramCount_; ++i) {
    const int k = AddParam();
    keys()[k] = o.keys()[i];
    values()[k] = o.values()[i];
  }
  // Behaviours named in the file are made afresh for the copy.
  if (!o.extras_ || o.extras_->namedBehaviours.empty()) return;
  Extras& x = extras();
  x.namedBehaviours = o.extras_->namedBehaviours;
  for (auto& [state, type] : x.namedBehaviours)
    if (auto b = StateMachineBehaviourRegistry::Create(type)) x.behaviours.emplace_back(state, std::move(b));
}

// The block is made on first need, so an animator without behaviours or poses pays only for the
// pointer.
Animator::Extras& Animator::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

Animator::~Animator() {
  // The system holds plain pointers, so an animator left registered would dangle there.
  if (system_) system_->Unregister(this);
  if (paramsOnHeap()) {
    delete[] paramRoom_.heap.keys;
    delete[] paramRoom_.heap.values;
  }
}

static_assert(sizeof(Animator) <= 256, "an animator and its few parameters fit four cache lines");

// Returns the index of a fresh parameter, doubling the room when it is full. The capacity is a
// 16-bit number, so doubling stops at 65535: from 40000 it goes there and not to 80000.
int Animator::AddParam() {
  if (paramCount_ == paramCapacity_) {
    if (paramCapacity_ == 0xFFFF) throw std::length_error("an animator holds at most 65535 parameters");
    const std::uint16_t capacity = static_cast<std::uint16_t>(std::min(2 * paramCapacity_, 0xFFFF));
    auto* biggerKeys = new ParamKey[capacity];
    auto* biggerValues = new ParamValue[capacity];
    std::copy(keys(), keys() + paramCount_, biggerKeys);
    std::copy(values(), values() + paramCount_, biggerValues);
    if (paramsOnHeap()) {
      delete[] paramRoom_.heap.keys;
      delete[] paramRoom_.heap.values;
    }
    // The old arrays are copied and freed first, because this overwrites the pointers to them.
    paramRoom_.heap = {biggerKeys, biggerValues};
    paramCapacity_ = capacity;
  }
  const int k = paramCount_++;
  // Room kept by SetController may still hold a parameter of the former set, so the slot is
  // constructed anew.
  new (keys() + k) ParamKey();
  new (values() + k) ParamValue();
  return k;
}

// Parameters are stored under this hash alone, without the name, so two names with equal hashes
// would share one parameter. Bytes are taken as unsigned, which makes the result the same whether
// or not plain char is signed.
int Animator::StringToHash(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char ch : name) {
    h ^= ch;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// ---------------------------------------------------------------- parameters

int Animator::Get(int id, AnimatorParameterType type) {
  // A parameter that exists keeps the type it was made with, even when asked for as another. An
  // unknown id is added, so setters also work for names the controller does not declare.
  const int found = Find(id);
  if (found >= 0) return found;
  const int k = AddParam();
  keys()[k].id = id;
  keys()[k].type = static_cast<unsigned char>(type);
  return k;
}

// Never adds a parameter: the getters turn -1 into false or 0, so reading an unknown name leaves
// the set unchanged.
int Animator::Find(int id) const {
  const ParamKey* k = keys();
  for (int i = 0; i < paramCount_; ++i)
    if (k[i].id == id) return i;
  return -1;
}

void Animator::SetBool(const std::string& name, bool v) { SetBool(StringToHash(name), v); }
void Animator::SetBool(int id, bool v) {
  const int k = Get(id, AnimatorParameterType::Bool);  // first: making it may move the parameters
  keys()[k].b = v;
}
bool Animator::GetBool(int id) const {
  const int i = Find(id);
  return i >= 0 && keys()[i].b;
}

void Animator::SetFloat(const std::string& name, float v) { SetFloat(StringToHash(name), v); }
void Animator::SetFloat(int id, float v) {
  const int k = Get(id, AnimatorParameterType::Float);  // first: making it may move the parameters
  values()[k].f = v;
}
void Animator::SetFloat(const std::string& name, float v, float dampTime, float deltaTime) {
  SetFloat(StringToHash(name), v, dampTime, deltaTime);
}
// Eases the value towards v and keeps the velocity in the parameter between calls, so it takes
// repeated calls to arrive. A dampTime of 0 sets v at once; a deltaTime of 0 with a positive
// dampTime leaves the value as it is.
void Animator::SetFloat(int id, float v, float dampTime, float deltaTime) {
  const int k = Get(id, AnimatorParameterType::Float);  // made with its type when new
  ParamValue& p = values()[k];
  if (dampTime <= 0 || deltaTime <= 0) {
    if (dampTime <= 0) p.f = v;
    return;
  }
  p.f = math::SmoothDamp(p.f, v, p.dampVelocity, dampTime, deltaTime);
}
float Animator::GetFloat(int id) const {
  const int i = Find(id);
  return i >= 0 ? values()[i].f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int v) { SetInteger(StringToHash(name), v); }
void Animator::SetInteger(int id, int v) {
  const int k = Get(id, AnimatorParameterType::Int);  // first: making it may move the parameters
  values()[k].i = v;
}
int Animator::GetInteger(int id) const {
  const int i = Find(id);
  return i >= 0 ? values()[i].i : 0;
}

void Animator::SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
void Animator::SetTrigger(int id) {
  const int k = Get(id, AnimatorParameterType::Trigger);  // first: making it may move the parameters
  keys()[k].b = true;
}
void Animator::ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
// Searches without Get, so clearing an unknown trigger does not create it.
void Animator::ResetTrigger(int id) {
  ParamKey* k = keys();
  for (int i = 0; i < paramCount_; ++i)
    if (k[i].id == id) k[i].b = false;
}

bool Animator::HasParameter(const std::string& name) const { return Find(StringToHash(name)) >= 0; }

// ---------------------------------------------------------------- states

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  paramCount_ = 0;  // the room stays for the new set
  // No state is current until the next Advance or Play enters one; behaviours get no OnStateExit
  // for the state dropped here.
  state_ = -1;
  stateTime_ = 0;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) {
    const int q = Get(StringToHash(p.name), p.type);
    values()[q].f = p.defaultFloat;
    values()[q].i = p.defaultInt;
    // A trigger starts unset whatever default the controller gives it.
    keys()[q].b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
  }
}

// Time is not wrapped for looping states: 3 s into a state of 2 s reads as 1.5. Without a
// controller or a current state the info keeps its defaults.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller_ || state_ < 0) return info;
  const AnimatorStateDef& s = controller_->states()[static_cast<size_t>(state_)];
  info.name = s.name;
  info.shortNameHash = info.fullPathHash = s.hash;
  info.length = s.length;
  info.loop = s.loop;
  info.normalizedTime = s.length > 0 ? stateTime_ / s.length : 0;
  return info;
}

// A missing parameter counts as false or 0, so IfNot holds for it, and so does Less with a
// threshold of 1.
bool Animator::Holds(const AnimatorCondition& c) const {
  const int p = Find(c.hash);
  using M = AnimatorCondition::Mode;
  if (c.mode == M::If) return p >= 0 && keys()[p].b;
  if (c.mode == M::IfNot) return p < 0 || !keys()[p].b;
  const float v = p < 0                                             ? 0.0f
                  : keys()[p].kind() == AnimatorParameterType::Int ? static_cast<float>(values()[p].i)
                                                                    : values()[p].f;
  switch (c.mode) {
    case M::Greater: return v > c.threshold;
    case M::Less: return v < c.threshold;
    case M::GreaterOrEqual: return v >= c.threshold;
    case M::LessOrEqual: return v <= c.threshold;
    case M::Equals: return v == c.threshold;
    case M::NotEqual: return v != c.threshold;
    default: return false;
  }
}

// The first state in the controller's order whose conditions all hold wins, so the order is the
// priority. States without conditions are passed over and are reached only as the default or
// through Play. The controller must be set.
int Animator::Evaluate() const {
  const auto& states = controller_->states();
  for (size_t i = 0; i < states.size(); ++i) {
    const auto& when = states[i].when;
    if (when.empty()) continue;
    bool all = true;
    for (const auto& c : when)
      if (!Holds(c)) {
        all = false;
        break;
      }
    if (all) return static_cast<int>(i);
  }
  return controller_->defaultState();
}

// phase selects the callback: 0 for enter, 1 for update, 2 for exit. A behaviour attached under an
// empty state name is told about every state.
void Animator::Notify(int state, int phase) {
  if (!controller_ || state < 0 || !extras_ || extras_->behaviours.empty()) return;
  auto& behaviours = extras_->behaviours;
  const std::string& name = controller_->states()[static_cast<size_t>(state)].name;
  const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
  static const char* kWhat[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
  // Those attached now: a callback may add more (never removes any).
  for (size_t i = 0, n = behaviours.size(); i < n; ++i) {
    const std::string& s = behaviours[i].first;
    if (!s.empty() && s != name) continue;
    // The pointer is taken before the call because a callback that adds a behaviour may move the
    // list, though not the behaviour object itself.
    StateMachineBehaviour* beh = behaviours[i].second.get();
    Engine::Guard(this, kWhat[phase], [&] {
      if (phase == 0) beh->OnStateEnter(*this, info, 0);
      else if (phase == 1) beh->OnStateUpdate(*this, info, 0);
      else beh->OnStateExit(*this, info, 0);
    });
  }
}

// Exit is announced while state_ and stateTime_ still describe the state being left, and enter
// only after both have changed, so each callback gets matching info. Only triggers named in the
// new state's conditions are cleared; others stay set until a state that uses them is entered or
// they are reset.
void Animator::Enter(int state, float time) {
  if (state_ >= 0) Notify(state_, 2);
  // The triggers that led here are used up.
  if (state >= 0)
    for (const auto& c : controller_->states()[static_cast<size_t>(state)].when)
      for (ParamKey* k = keys(), *end = k + paramCount_; k != end; ++k)
        if (k->id == c.hash && k->kind() == AnimatorParameterType::Trigger) k->b = false;
  state_ = state;
  stateTime_ = time;
  Notify(state_, 0);
}

// Enters the state whatever its conditions say, and restarts it if it is already current. A
// normalizedTime of 0.5 in a state of 2 s starts at 1 s. The next Advance evaluates again and may
// leave it.
void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  if (!controller_) return;
  const int i = controller_->FindState(state);
  if (i < 0) {
    Log::Warning("Animator.Play: no state '" + state + "'");
    return;
  }
  Enter(i, normalizedTime * controller_->states()[static_cast<size_t>(i)].length);
}

void Animator::Advance(float dt) {
  if (!controller_ || controller_->states().empty()) return;
  // The first pass enters a state at time 0 and sends no OnStateUpdate for it.
  if (state_ < 0) {
    Enter(Evaluate(), 0);
    Pose(dt * speed_);
    return;
  }
  stateTime_ += dt * speed_;
  const auto& states = controller_->states();
  const AnimatorStateDef& cur = states[static_cast<size_t>(state_)];
  const int want = Evaluate();
  // A playsOut state holds until its length has passed, but only against states later in the list:
  // 0.4 s into state 3 of length 1 s, state 5 has to wait while state 1 cuts in.
  const bool held = cur.playsOut && stateTime_ < cur.length;
  bool retrigger = false;
  // A set trigger among the current state's own conditions restarts that state, even while it is
  // held. Enter clears the trigger, so one SetTrigger gives one restart.
  if (want == state_)
    for (const auto& c : cur.when)
      if (const int p = Find(c.hash); p >= 0 && keys()[p].kind() == AnimatorParameterType::Trigger && keys()[p].b)
        retrigger = true;
  if ((want != state_ && (!held || want < state_)) || retrigger)
    Enter(want, 0);
  else
    Notify(state_, 1);
  Pose(dt * speed_);
}

// Works in offsets from each part's rest transform. A part joins posed when a state first poses it
// and stays there, so under a later state that does not mention it the part eases back to rest.
void Animator::Pose(float dt) {
  const AnimatorStateDef* cur =
      controller_ && state_ >= 0 ? &controller_->states()[static_cast<size_t>(state_)] : nullptr;
  if (cur && !cur->pose.empty()) extras();
  if (!extras_) return;  // nothing posed, ever
  auto& posed = extras_->posed;
  if (cur)
    for (const AnimatorPoseKey& key : cur->pose) {
      const bool known = std::any_of(posed.begin(), posed.end(), [&](const PosedPart& p) { return p.path == key.path; });
      if (known || !gameObject()) continue;
      Transform* t = transform()->Find(key.path);
      // A path that is not found is looked up again at the next call.
      if (!t) continue;
      PosedPart p;
      p.path = key.path;
      p.part = t;
      // Rest values are taken once, before the animator first moves the part; adding offsets to
      // the live transform instead would pile them up frame by frame.
      p.restPosition = t->localPosition();
      p.restRotation = t->localRotation();
      p.restScale = t->localScale();
      posed.push_back(std::move(p));
    }
  for (PosedPart& p : posed) {
    PoseOffset target;
    if (cur)
      for (const AnimatorPoseKey& key : cur->pose)
        if (key.path == p.path) target = {key.position, math::Euler(key.rotation), key.scale};
    // A changed goal starts from the offset reached so far, so an ease cut short turns without a
    // jump.
    if (!(target == p.to)) {
      p.from = p.now;
      p.to = target;
      p.progress = 0;
      p.time = cur ? cur->poseTime : 0;
    }
    Transform* t = p.part.get();
    if (!t || p.progress >= 1) continue;  // settled parts are left to others
    p.progress = p.time > 0 ? std::min(1.0f, p.progress + dt / p.time) : 1.0f;
    // Smoothstep gives a slow start and end: progress 0.25 becomes 0.15625, while 0.5 stays 0.5.
    const float k = p.progress * p.progress * (3 - 2 * p.progress);
    p.now.position = glm::mix(p.from.position, p.to.position, k);
    p.now.rotation = glm::slerp(p.from.rotation, p.to.rotation, k);
    p.now.scale = glm::mix(p.from.scale, p.to.scale, k);
    // Taking the goal itself leaves no rounding error from the blend in the settled pose.
    if (p.progress >= 1) p.now = p.to;
    t->SetLocalPosition(p.restPosition + p.now.position);
    t->SetLocalRotation(p.restRotation * p.now.rotation);
    t->SetLocalScale(p.restScale * p.now.scale);
  }
}

void Animator::AddStateBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> b) {
  if (b) extras().behaviours.emplace_back(state, std::move(b));
}

// ---------------------------------------------------------------- fields

void Animator::ReadFields(const FieldReader& f) {
  const nlohmann::json& j = f.json();
  // A string is looked up as a controller's name, and any other value is read as a definition
  // written in place. Either way SetController replaces the parameters and drops the current
  // state.
  if (auto it = j.find("controller"); it != j.end()) {
    if (it->is_string())
      SetController(AnimatorController::Find(it->get<std::string>()));
    else
      SetController(AnimatorController::FromJson(*it));
  }
  if (std::string avatar; f.Read("avatar", avatar)) avatar_ = SharedName(avatar);
  f.Read("speed", speed_);
  f.Read("applyRootMotion", applyRootMotion_);
  if (auto it = j.find("stateBehaviours"); it != j.end() && it->is_object()) {
    for (auto& [state, types] : it->items()) {
      if (!types.is_array()) continue;
      for (auto& t : types) {
        if (!t.is_string()) continue;
        auto b = StateMachineBehaviourRegistry::Create(t.get<std::string>());
        if (!b) {
          Log::Warning("Animator: no state behaviour type '" + t.get<std::string>() + "'");
          continue;
        }
        // The type name is kept beside the instance so that the copy constructor can make a
        // separate behaviour for each copy.
        extras().namedBehaviours.emplace_back(state, t.get<std::string>());
        extras().behaviours.emplace_back(state, std::move(b));
      }
    }
  }
}

void Animator::OnEnable() {
  // An animator that is still registered when enabled again keeps its place in the system's order.
  if (!system_) AnimationSystem::Get().Register(this);
}

}  // namespace engine
