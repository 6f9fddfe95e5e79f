#pragma once
// AttackState ("Attack"): attacks the closest tagged object. It turns toward
// and moves with the target (or leaves the movement of the state before it,
// inheritPreviousStateMovement) and hands an AttackData to the receivers on
// scriptWithAttackMethod (the creature itself when unset) under methodName:
// in Interval mode every attackInterval s after initialAttackTime, in
// Animation mode each time the attack animation's normalized time passes
// attackPoint. That time is the animator's while the creature's model is
// visible (MeshRenderer::isVisible: drawn in the last frame); while it is
// not, the state keeps it itself, advancing it by the frame time over the
// clip's length from where the animator had it, as an animator that skips
// unseen models would not move. After more than attacksBeforeReload attacks it changes to
// reloadState (once the animation is near its end in Animation mode); with
// no target it changes to noTargetState.
//
//   auto attack = std::make_unique<AttackState>();
//   attack->attackBasedOn = AttackState::AttackMode::Interval;
#include <optional>
#include <string>

#include "creature_ai/states/CooldownableState.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace CreatureMind {

class AttackState : public CooldownableState {
 public:
  enum class AttackMode { Animation = 0, Interval = 1 };
  float attackDamage = 10;
  float plusOrMinusDamage = 0;
  bool findVisibleTargetsOnly = true;
  float attackPoint = 0.5f;
  float initialAttackTime = 0.5f;
  float attackInterval = 0.5f;
  int attacksBeforeReload = 10;
  AttackMode attackBasedOn = AttackMode::Animation;
  bool inheritPreviousStateMovement = false;
  BaseState* noTargetState = nullptr;
  BaseState* reloadState = nullptr;
  engine::Ref<engine::GameObject> scriptWithAttackMethod;
  std::string methodName = "Attack";
  int attackCount = 0;  // since the state was entered

  std::string DefaultDisplayName() const override { return "Attack"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  bool RotatesTowardTarget() const override { return true; }
  protected:
  // The attack animation as the animator plays it now (none without one).
  virtual std::optional<engine::AnimatorStateInfo> AttackAnimation(qmgame::CreatureMinds& fsm);
  // Whether a renderer of the creature was seen in the last frame drawn.
  static bool ModelVisible(qmgame::CreatureMinds& fsm);
  void Attack(qmgame::CreatureMinds& fsm, engine::Transform* target);
  private:
  // The attack animation's normalized time this frame (-1 without one).
  float SampleAnimation(qmgame::CreatureMinds& fsm);
  float nextAttackTime_ = 0;
  float lastFraction_ = 0;
  float sampledTime_ = -1;  // -1 until sampled after entering
  bool reloading_ = false;
};

}  // namespace CreatureMind
