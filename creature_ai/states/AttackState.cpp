/*
 * Runs a creature's attack: it faces and approaches the target and strikes either at fixed
 * intervals or when the attack animation passes a set point. Action drives everything; it resets
 * the counters on entry, samples the animation, handles a pending reload and then decides whether
 * to call Attack. Attack delivers the strike to the receivers and may request the reload that a
 * later Action carries out. Subclasses change the timing source by overriding AttackAnimation.
 */
#include "creature_ai/states/AttackState.h"

#include "creature_ai/AttackData.h"
#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

float AttackData::damage() const { return attackState ? attackState->attackDamage : 0; }
float AttackData::plusOrMinusDamage() const { return attackState ? attackState->plusOrMinusDamage : 0; }

void AttackState::Init(CreatureMinds&) {}
bool AttackState::Reason(CreatureMinds&) { return true; }

std::optional<engine::AnimatorStateInfo> AttackState::AttackAnimation(CreatureMinds& fsm) {
  engine::Animator* a = fsm.animator.get();
  if (!a) return std::nullopt;
  return a->GetCurrentAnimatorStateInfo(0);
}

bool AttackState::ModelVisible(CreatureMinds& fsm) {
  for (engine::MeshRenderer* r : fsm.gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
    if (r->enabled() && r->isVisible()) return true;
  return false;
}

float AttackState::SampleAnimation(CreatureMinds& fsm) {
  const std::optional<engine::AnimatorStateInfo> info = AttackAnimation(fsm);
  // -1 marks that there is no attack animation; the next sample that finds one starts from the
  // animator's time again.
  if (!info) return sampledTime_ = -1;
  if (sampledTime_ < 0 || attackBasedOn == AttackMode::Interval || ModelVisible(fsm))
    sampledTime_ = info->normalizedTime;
  else if (info->length > 0)
    sampledTime_ += engine::Time::deltaTime() / info->length;
  return sampledTime_;
}

void AttackState::Attack(CreatureMinds& fsm, engine::Transform* target) {
  ++attackCount;
  const AttackData data{&fsm, this, target};
  // Receivers are looked up on the configured object, or on the creature itself when none is set.
  engine::GameObject* receiver = scriptWithAttackMethod ? scriptWithAttackMethod.get() : fsm.gameObject();
  for (auto* r : receiver->GetComponents<AttackDataReceiver>()) r->ReceiveAttack(methodName, data);
  if (attackCount > attacksBeforeReload) reloading_ = true;
}

void AttackState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  // Entry must be handled before the target check, so that the counters are fresh even if the
  // state is left at once for noTargetState.
  if (IsEntering(fsm, this)) {
    attackCount = 0;
    reloading_ = false;
    lastFraction_ = 0;
    sampledTime_ = -1;
    nextAttackTime_ = now + initialAttackTime;
  }
  engine::Transform* target = fsm.Target();
  if (!target) {
    if (noTargetState) fsm.ChangeActiveState(noTargetState);
    return;
  }
  fsm.FaceTowards(target->position());
  if (!inheritPreviousStateMovement) fsm.MoveAgent(target, movementSpeed, 0);
  const float t = SampleAnimation(fsm);
  // normalizedTime counts whole loops too, so 2.6 means 0.6 of the way through the third one.
  const float fraction = t < 0 ? 0 : t - static_cast<float>(static_cast<int>(t));
  if (reloading_) {
    // An attack timed by animation is allowed to play to 95% before the reload; interval mode or a
    // missing animation has nothing to wait for.
    const bool done = attackBasedOn == AttackMode::Interval || t < 0 || fraction >= 0.95f;
    if (done && reloadState && fsm.currentState == this) {
      reloading_ = false;
      fsm.ChangeActiveState(reloadState);
    }
    return;
  }
  if (attackBasedOn == AttackMode::Interval) {
    if (now >= nextAttackTime_) {
      // The next attack counts from the actual one: with an interval of 2, a strike at 10.52
      // allows the next from 12.52.
      nextAttackTime_ = now + attackInterval;
      Attack(fsm, target);
    }
  } else if (t >= 0) {
    // Strikes on crossing the point, so once per pass: with attackPoint 0.5, going from 0.45 to
    // 0.55 attacks and 0.55 to 0.65 does not. The smaller fraction after a loop arms it again.
    if (lastFraction_ < attackPoint && fraction >= attackPoint) Attack(fsm, target);
    lastFraction_ = fraction;
  }
}

void AttackState::StateEnded(CreatureMinds& fsm) { CooldownableState::StateEnded(fsm); }

}  // namespace CreatureMind
