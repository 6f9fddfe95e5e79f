// A creature takes a hit, ticks once a second, and dies. What a monster's
// death pays is the kill rule's (world/rules/KillRules.h); DeadPro applies it
// and shows it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "creature_ai/ArenaFight.h"
#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "creature_ai/states/FollowState.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/badges/QmLizhiStateView.h"
#include "world/combat/DamageRules.h"
#include "world/combat/FloatingNumbers.h"
#include "world/rules/KillRules.h"

namespace qmgame {

namespace {

// Made (a lazy part) when first asked: ask only to show a number.
FloatingNumbers* NumbersOf(const engine::LazyRef<engine::GameObject>& holder) {
  engine::GameObject* go = holder.get();
  return go ? go->GetComponentInChildren<FloatingNumbers>(true) : nullptr;
}

}  // namespace

void CreatureMinds::Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
                           engine::Ref<CreatureMinds> attackerMinds) {
  // A dying creature stays in the scene until the frame ends, so further hits can still arrive;
  // this stops them from changing the current target or reaching the payout again.
  if (deathHandled_ || !qmUseZbGwInfo) return;
  GlobalData& g = GlobalData::GetInstance();
  // The current enemy is the monster in the fight: the attacker when the beast is hit, this
  // creature when a monster is hit.
  if (aiType == AiType::lingshou)
    g.curAttackCreatureMinds = attackerMinds;
  else if (aiType == AiType::gw)
    g.curAttackCreatureMinds = this;
  // From now on SecondTickPro ends in DeadPro, which lets burning or poison finish the creature
  // between hits.
  isttAttack = true;

  QmGwInfo& victim = *qmUseZbGwInfo;
  const combat::HitOutcome hit = combat::resolveHit(attacker, skill, victim, rng());
  FloatingNumbers* numbers = NumbersOf(qmShowDamage);
  if (hit.dodged) {
    if (numbers) numbers->ShowHpText(combat::kDodgeText);
    // A dodge leaves the hit points alone and needs no death test, but the target and isttAttack
    // set above stay.
    return;
  }
  if (numbers) {
    if (hit.critical)
      numbers->ShowBaojiDamage(hit.damage);
    else
      numbers->ShowHpTextDamage(hit.damage);
  }
  // Comes before the loop, which itself only shows numbers and badges, and before DeadPro, which
  // reads the resulting hit points.
  combat::applyHit(hit, victim, combat::HpFloor::none);
  using combat::Element;
  for (Element e : combat::kElementOrder) {
    const combat::ElementEffect& fx = hit.effect(e);
    if (!fx.happened) continue;
    switch (e) {
      case Element::thunder:
        if (numbers) numbers->ShowLeiDamage(fx.damage);
        if (QmLizhiStateView* b = badges()) b->showLei(1);
        break;
      case Element::fire:
        if (numbers) numbers->ShowFireDamage(fx.damage);
        // badges() may create the lazy part, so it is asked only when the burn lasts; a fire hit
        // of 0 seconds shows just its number.
        if (QmLizhiStateView* b = fx.seconds > 0 ? badges() : nullptr) b->showFire(static_cast<float>(fx.seconds));
        break;
      case Element::ice:
        if (numbers) numbers->ShowHpText(std::string(combat::kIcePrefix) + std::to_string(fx.damage));
        if (QmLizhiStateView* b = badges()) b->showBing(static_cast<float>(fx.seconds));
        break;
      case Element::poison:
        if (numbers) numbers->ShowDuDamage(fx.damage);
        if (QmLizhiStateView* b = badges()) b->showDu(static_cast<float>(fx.seconds));
        break;
    }
  }
  DeadPro();
}

void CreatureMinds::SecondTickPro(const std::string& /*name*/) {
  if (deathHandled_ || !qmUseZbGwInfo) return;
  QmGwInfo& c = *qmUseZbGwInfo;
  // Keeps the regeneration below from reviving a creature already at zero.
  if (c.curHp <= 0) return;
  // Looked up only where a number is shown, so a quiet tick does not create the lazy numbers
  // object.
  auto numbers = [this] { return NumbersOf(qmShowDamage); };
  if (c.isFire == 1) {
    isttAttack = true;
    QmLog::Info("fire damage " + std::to_string(c.fireAttack));
    // Burning costs at least 10: a fireAttack of 3 gives 10, one of 25 gives 25. Poison below
    // follows the same rule.
    const int32_t damage = c.fireAttack <= 9 ? 10 : c.fireAttack;
    if (FloatingNumbers* n = numbers()) n->ShowFireDamage(damage);
    c.curHp = stat::sub(c.curHp, damage);
  }
  if (c.isPoison == 1) {
    isttAttack = true;
    QmLog::Info("du damage " + std::to_string(c.poisonAttack));
    const int32_t damage = c.poisonAttack <= 9 ? 10 : c.poisonAttack;
    if (FloatingNumbers* n = numbers()) n->ShowDuDamage(damage);
    c.curHp = stat::sub(c.curHp, damage);
  }
  // Written anew at each tick, so the slowdown ends by itself once isBing is no longer 1, and a
  // speed set elsewhere lasts only until the next tick.
  if (gwfollowState) gwfollowState->movementSpeed = (c.isBing == 1 && aiType == AiType::gw) ? 2.0f : 5.0f;
  if (c.genHp >= 1) {
    // Healing follows burn and poison, while death is tested at the end, so regeneration can lift
    // a creature that this tick brought to zero. The cap holds it at hp.
    c.curHp = std::min(c.hp, stat::add(c.curHp, c.genHp));
    if (FloatingNumbers* n = numbers()) n->ShowAddHpDamage(c.genHp);
  }
  if (c.genMp >= 1) {
    c.curMp = std::min(c.mp, stat::add(c.curMp, c.genMp));
    if (FloatingNumbers* n = numbers()) n->ShowAddMpDamage(c.genMp);
  }
  if (c.isAddGenHp == 1) {
    // A fiftieth in whole numbers: hp 1000 heals 20, and hp below 50 heals 0.
    c.curHp = std::min(c.hp, stat::add(c.curHp, c.hp / 50));
    if (FloatingNumbers* n = numbers()) n->ShowAddHpDamage(c.hp / 50);
  }
  if (c.isAddGenMp == 1) {
    c.curMp = std::min(c.mp, stat::add(c.curMp, c.mp / 50));
    if (FloatingNumbers* n = numbers()) n->ShowAddMpDamage(c.mp / 50);
  }
  // A creature never hit, burnt or poisoned skips this, so its regeneration does not refresh the
  // bar or panels.
  if (isttAttack) DeadPro();
}

namespace {

// The other monsters strictly within 100 of `here`, as the arena rule sees
// them (with the log lines of the survey).
std::vector<rules::ArenaRival> ArenaRivals(const CreatureMinds& self, const QmGwInfo& dead) {
  std::vector<rules::ArenaRival> rivals;
  const engine::Vector3 here = self.transform()->position();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gw")) {
    if (engine::math::Distance(go->transform()->position(), here) >= 100) continue;
    CreatureMinds* other = go->GetComponent<CreatureMinds>();
    if (!other || !other->qmGwInfo || !other->qmUseZbGwInfo) continue;
    QmLog::Info("gw name1" + other->qmGwInfo->name);
    QmLog::Info("gw 1 curhp --" + std::to_string(other->qmGwInfo->curHp));
    QmLog::Info("gw name2" + dead.name);
    // Tested after the log lines, so the dead monster appears in the log but not among its own
    // rivals.
    if (other == &self) continue;
    // Hit points come from the combat copy, where damage lands; the bound record does not follow
    // the fight. The flag marks rivals that died in this same frame and are still found by tag.
    rivals.push_back({other->qmGwInfo->name, other->qmUseZbGwInfo->curHp, other->deathHandled()});
  }
  return rivals;
}

}  // namespace

// Also called for the living: with hit points left it only refreshes the display. At zero, a beast
// just disappears, while a monster goes through the kill rule first.
void CreatureMinds::DeadPro() {
  if (deathHandled_ || !qmUseZbGwInfo) return;
  QmGwInfo& c = *qmUseZbGwInfo;
  CreatureOutlets& out = CreatureOutlets::Get();
  if (aiType == AiType::lingshou) {
    if (c.curHp > 0) {
      setCurHp(c);
      return;
    }
    deathHandled_ = true;
    out.hideBeastPanel();
    DestroyObject();
    return;
  }
  if (aiType != AiType::gw) return;
  if (c.curHp >= 1) {
    setCurHp(c);
    return;
  }
  // Set before anything is paid, so a call that leads back into Damage or DeadPro returns at once
  // and the kill pays only once.
  deathHandled_ = true;
  auto pd = GlobalData::GetInstance().playerData;
  auto map = QmMapDataArray::GetInstance().getMapInfo(out.currentSceneName());

  rules::KillFacts facts;
  facts.monster = &c;
  facts.mapName = map ? map->mapName : std::string();
  // The survey visits all objects tagged "Gw" and writes log lines, so it runs only on the arena
  // map.
  if (facts.mapName == rules::kArenaMap) facts.rivals = ArenaRivals(*this, c);
  // Read before BookWin below, so the rule knows of an earlier win and not of the one it is
  // deciding.
  facts.arenaAlreadyWon = ArenaFight::Current().won();
  const rules::BagCaps caps = rules::gameCaps();
  const rules::KillOutcome kill = rules::resolveKill(facts, pd.get(), caps, rng());
  // resolveKill works out the outcome and this writes it to the player; without player data the
  // messages and the removal still follow.
  if (pd) rules::applyKill(kill, *pd, caps);

  if (!kill.drop.toast.empty()) out.toast(kill.drop.toast);
  if (kill.arenaWin) {
    ArenaFight::Current().BookWin();
    QmLog::Info(rules::kArenaWonText);
    out.bigToast(rules::kArenaWonText);
    out.arenaWon();
  }
  if (kill.tribulation != rules::Tribulation::none) {
    out.bigToast(rules::kTribulationWonText);
    if (kill.tribulation == rules::Tribulation::rankUp) out.playerRankedUp();
  }
  if (kill.stonesPaid) out.toast(kill.stonesToast());
  out.addXiuWei(kill.xiuwei);
  out.hideTargetPanel();
  // Comes after the payout and the cultivation gain, so the save is asked for once both are handed
  // over.
  out.save();
  DestroyObject();
}

}  // namespace qmgame
