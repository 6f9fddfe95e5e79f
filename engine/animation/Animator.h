#pragma once
// The animator of an object: named parameters (bool, float with optional
// damping, integer, trigger), the avatar in use, and the state the
// controller's conditions pick, with enter/update/exit callbacks to the
// behaviours attached to states. The animation area advances every enabled
// animator after each frame's updates.
//
//   static const int kIsWaving = Animator::StringToHash("IsWaving");
//   animator->SetBool(kIsWaving, true);
//   animator->SetFloat("Speed", v, 0.1f, Time::deltaTime());  // damped
//
// Setting a parameter the controller does not declare creates it. A state's
// pose (AnimatorController.h) moves the named children of the object while it
// plays: each part eases between its rest pose (taken when a pose first names
// it) and the pose of the state playing, and is left alone once settled.
//
// Scene fields: "controller" (a name given to AnimatorController::Register, or a
// controller object, see AnimatorController.h), "avatar" (text), "speed" (1),
// "applyRootMotion" (false; kept for the record, nothing is moved),
// "stateBehaviours" ({ state name: [registered behaviour names] }).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedName.h"

namespace engine {

class AnimationSystem;
class Transform;

struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;
  int fullPathHash = 0;
  float length = 0;
  float normalizedTime = 0;  // 1 per play of the clip; beyond 1 while it loops or holds
  bool loop = false;
  bool IsName(const std::string& n) const { return n == name; }
};

// Aligned to a cache line, so that what a step reads stays in two lines.
class alignas(64) Animator : public Component {
 public:
  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  // A stable 32-bit id of a parameter or state name.
  static int StringToHash(const std::string& name);

  void SetBool(const std::string& name, bool v);
  void SetBool(int id, bool v);
  bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetFloat(const std::string& name, float v);
  void SetFloat(int id, float v);
  // Moves towards v, smoothed over dampTime seconds of `deltaTime`.
  void SetFloat(const std::string& name, float v, float dampTime, float deltaTime);
  void SetFloat(int id, float v, float dampTime, float deltaTime);
  float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(const std::string& name, int v);
  void SetInteger(int id, int v);
  int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  void ResetTrigger(int id);
  bool HasParameter(const std::string& name) const;

  const std::string& avatar() const { return avatar_.str(); }
  void SetAvatar(const std::string& avatar) { avatar_ = SharedName(avatar); }

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Resets the parameters to the controller's defaults and the state to none.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void SetApplyRootMotion(bool on) { applyRootMotion_ = on; }

  // The state playing (an empty name before the first step).
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Jumps to a state at once (callbacks included), whatever the conditions;
  // the conditions take over again at the next step.
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  void CrossFade(const std::string& state, float /*duration*/, int layer = 0) { Play(state, layer); }

  void AddStateBehaviour(const std::string& state, std::shared_ptr<StateMachineBehaviour> b);
  template <class T>
  T* GetBehaviour() const {
    if (extras_)
      for (auto& [state, b] : extras_->behaviours)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // Advances by dt seconds: picks the state, runs the callbacks.
  void Advance(float dt);

  void ReadFields(const FieldReader& fields) override;
  void OnEnable() override;

 private:
  // A parameter, found by the hash of its name (the name itself is not
  // kept: nothing reads it back). An animator holds a handful, looked
  // through in turn. What the flags' conditions read (the hash, the kind,
  // the flag) is kept apart from the numbers, so that a step over flags
  // reads one line of them.
  struct ParamKey {
    int id = 0;
    unsigned char type = static_cast<unsigned char>(AnimatorParameterType::Bool);
    bool b = false;
    AnimatorParameterType kind() const { return static_cast<AnimatorParameterType>(type); }
  };
  struct ParamValue {
    float f = 0;
    int i = 0;
    float dampVelocity = 0;
  };
  // The index of the parameter `id`, made with `type` when new.
  int Get(int id, AnimatorParameterType type);
  // The index of the parameter `id`, or -1.
  int Find(int id) const;
  bool Holds(const AnimatorCondition& c) const;
  int Evaluate() const;
  void Enter(int state, float time);
  void Notify(int state, int phase);  // 0 enter, 1 update, 2 exit
  // Eases the posed parts toward the current state's pose.
  void Pose(float dt);

  struct PoseOffset {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    bool operator==(const PoseOffset&) const = default;
  };
  struct PosedPart {
    std::string path;
    Ref<Transform> part;
    Vector3 restPosition{0, 0, 0}, restScale{1, 1, 1};
    Quaternion restRotation{1, 0, 0, 0};
    PoseOffset from, to, now;
    float progress = 1, time = 0;
  };

  // What a step reads sits together, in the animator's first two cache
  // lines: the controller and the state beside the component's own fields,
  // then the parameters' keys, in place while they are few (their numbers
  // follow, then what a step never reads).
  std::shared_ptr<const AnimatorController> controller_;
  int state_ = -1;
  float stateTime_ = 0;
  // What few animators use (a creature's uses none of it), made on first use.
  struct Extras {
    std::vector<std::pair<std::string, std::shared_ptr<StateMachineBehaviour>>> behaviours;
    std::vector<std::pair<std::string, std::string>> namedBehaviours;  // from the file, for copies
    std::vector<PosedPart> posed;  // never copied: a copy poses its own children
  };
  Extras& extras();
  std::unique_ptr<Extras> extras_;
  float speed_ = 1;

  // The parameters, in the order they were made: up to kParamsInPlace
  // inside the animator, past that in two heap blocks (that room then holds
  // their addresses).
  static constexpr std::uint16_t kParamsInPlace = 7;
  bool paramsOnHeap() const { return paramCapacity_ > kParamsInPlace; }
  ParamKey* keys() { return paramsOnHeap() ? paramRoom_.heap.keys : paramRoom_.inPlace.keys; }
  const ParamKey* keys() const { return paramsOnHeap() ? paramRoom_.heap.keys : paramRoom_.inPlace.keys; }
  ParamValue* values() { return paramsOnHeap() ? paramRoom_.heap.values : paramRoom_.inPlace.values; }
  const ParamValue* values() const { return paramsOnHeap() ? paramRoom_.heap.values : paramRoom_.inPlace.values; }
  int AddParam();  // its index; key and value as made
  std::uint16_t paramCount_ = 0;
  std::uint16_t paramCapacity_ = kParamsInPlace;
  struct ParamsInPlace {
    ParamKey keys[kParamsInPlace];
    ParamValue values[kParamsInPlace];
  };
  struct ParamsOnHeap {
    ParamKey* keys;
    ParamValue* values;
  };
  union ParamRoom {
    ParamRoom() {}
    ParamsInPlace inPlace;
    ParamsOnHeap heap;
  } paramRoom_;

  bool applyRootMotion_ = false;
  SharedName avatar_;  // copies of one template share it
  AnimationSystem* system_ = nullptr;
  friend class AnimationSystem;
};

}  // namespace engine
