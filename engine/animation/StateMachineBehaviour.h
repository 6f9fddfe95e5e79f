#pragma once
// Code attached to an animator state, told when the state is entered, played
// and left. Attach one with Animator::AddStateBehaviour, or name a registered
// type in the Animator's "stateBehaviours" field:
//   "stateBehaviours": { "Wave": ["WaveSound"] }
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

// A behaviour made of two functions (either may be empty).
class StateCallbacks : public StateMachineBehaviour {
 public:
  using Fn = std::function<void(Animator&, const AnimatorStateInfo&)>;
  StateCallbacks(Fn enter, Fn exit) : enter_(std::move(enter)), exit_(std::move(exit)) {}
  void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int) override {
    if (enter_) enter_(a, s);
  }
  void OnStateExit(Animator& a, const AnimatorStateInfo& s, int) override {
    if (exit_) exit_(a, s);
  }

 private:
  Fn enter_, exit_;
};

class StateMachineBehaviourRegistry {
 public:
  using Factory = std::function<std::shared_ptr<StateMachineBehaviour>()>;
  template <class T>
  static void Register(const std::string& name) {
    Add(name, [] { return std::make_shared<T>(); });
  }
  static void Add(const std::string& name, Factory f);
  // Null for an unknown name.
  static std::shared_ptr<StateMachineBehaviour> Create(const std::string& name);
};

}  // namespace engine
