#pragma once
// The base of the player's movement behaviours (ground, water). Each one
// subscribes itself with the behaviour manager (BasicBehaviour, on the same
// object) when it starts; the manager hands each physics step and late step to
// the one that is current.
//
//   class MoveBehaviour : public GenericBehaviour {
//     MoveBehaviour() : GenericBehaviour(CodeOf<MoveBehaviour>()) {}
//     void LocalFixedUpdate() override { ... }
//   };
//
// Rules: behaviourCode is positive and unique per class (0 means "none" in
// the manager's bookkeeping).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace qmgame {

class BasicBehaviour;

class GenericBehaviour : public engine::Behaviour {
 public:
  int speedFloat = 0;  // id of the animator float "Speed"
  engine::Ref<BasicBehaviour> behaviourManager;
  int behaviourCode = 0;
  bool canSprint = true;

  virtual void LocalFixedUpdate() {}
  virtual void LocalLateUpdate() {}
  virtual void OnOverride() {}

  int GetBehaviourCode() const { return behaviourCode; }
  bool AllowSprint() const { return canSprint; }

  void Awake() override;

 protected:
  explicit GenericBehaviour(int code) : behaviourCode(code) {}
  GenericBehaviour(const GenericBehaviour&) = default;

  // A positive code of its own for each class.
  template <class T>
  static int CodeOf() {
    static const int code = NextCode();
    return code;
  }

 private:
  static int NextCode();
};

}  // namespace qmgame
