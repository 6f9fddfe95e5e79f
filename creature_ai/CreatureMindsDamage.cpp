// A creature takes a hit, ticks once a second, and dies: drops, the arena
// win, the tribulation's rank-up, spirit stones and cultivation.
#include <algorithm>
#include <cmath>

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "creature_ai/states/FollowState.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"
#include "world/badges/QmLizhiStateView.h"
#include "world/combat/DamageRules.h"
#include "world/combat/FloatingNumbers.h"
#include "world/player/SmallLevelUp.h"

namespace qmgame {

namespace {

// These texts are matched against the map table's mapName and the creatures' record names, so
// renaming a row there without changing them here switches the special rule off.
constexpr const char* kArenaMap = "昆仑竞技";
constexpr const char* kTribulationMap = "渡劫灵地";
constexpr const char* kTribulationEnvoy = "渡劫使者";
constexpr const char* kArenaOpponentMark = "玩家";

// Gives null when the holder is gone or carries no number view; the hit and tick code then goes on
// without showing numbers.
FloatingNumbers* NumbersOf(const engine::Ref<engine::GameObject>& holder) {
  engine::GameObject* go = holder.get();
  return go ? go->GetComponentInChildren<FloatingNumbers>(true) : nullptr;
}

// Arena fights already won: the win is booked once per fight (a fight
// begins when an opponent is bound, see ArenaFight::Begin).
struct ArenaFight {
  // One flag shared by all creatures. DeadPro sets it at the win and BeginArenaFight clears it;
  // without that call the next fight's win would not be booked.
  static bool& won() {
    static bool w = false;
    return w;
  }
};

// The mark may stand anywhere in the name.
bool IsArenaOpponent(const QmGwInfo& record) { return record.name.find(kArenaOpponentMark) != std::string::npos; }

}  // namespace

// Resolves the hit first, then shows the numbers, applies the result to the combat copy, shows the
// element effects and finally lets DeadPro judge the remaining HP. A creature whose death is
// already handled, or which has no combat copy, ignores the hit.
void CreatureMinds::Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
                           engine::Ref<CreatureMinds> attackerMinds) {
  if (deathHandled_ || !qmUseZbGwInfo) return;
  GlobalData& g = GlobalData::GetInstance();
  // Chooses the enemy the beast's skills aim at through AimOf: a struck beast turns on its
  // attacker, and a struck monster becomes the target itself.
  if (aiType == AiType::lingshou)
    g.curAttackCreatureMinds = attackerMinds;
  else if (aiType == AiType::gw)
    g.curAttackCreatureMinds = this;
  // Set even when the hit is then dodged; from here on SecondTickPro also runs the DeadPro check.
  isttAttack = true;

  QmGwInfo& victim = *qmUseZbGwInfo;
  const combat::HitOutcome hit = combat::resolveHit(attacker, skill, victim, rng());
  FloatingNumbers* numbers = NumbersOf(qmShowDamage);
  // A dodge leaves before applyHit, so it costs no HP, shows no element effect and skips the death
  // check.
  if (hit.dodged) {
    if (numbers) numbers->ShowHpText(combat::kDodgeText);
    return;
  }
  if (numbers) {
    if (hit.critical)
      numbers->ShowBaojiDamage(hit.damage);
    else
      numbers->ShowHpTextDamage(hit.damage);
  }
  combat::applyHit(hit, victim, combat::HpFloor::none);
  QmLizhiStateView* badges = qmLizhiStateView.get();
  using combat::Element;
  // This loop only displays what resolveHit decided; the victim's record is not changed here.
  for (Element e : combat::kElementOrder) {
    const combat::ElementEffect& fx = hit.effect(e);
    if (!fx.happened) continue;
    switch (e) {
      case Element::thunder:
        if (numbers) numbers->ShowLeiDamage(fx.damage);
        if (badges) badges->showLei(1);
        break;
      case Element::fire:
        if (numbers) numbers->ShowFireDamage(fx.damage);
        // The fire badge needs a positive duration, while the ice and poison badges are shown
        // whenever their effect happened.
        if (badges && fx.seconds > 0) badges->showFire(static_cast<float>(fx.seconds));
        break;
      case Element::ice:
        if (numbers) numbers->ShowHpText(std::string(combat::kIcePrefix) + std::to_string(fx.damage));
        if (badges) badges->showBing(static_cast<float>(fx.seconds));
        break;
      case Element::poison:
        if (numbers) numbers->ShowDuDamage(fx.damage);
        if (badges) badges->showDu(static_cast<float>(fx.seconds));
        break;
    }
  }
  // Runs after every landed hit, deadly or not, because DeadPro tells the two cases apart itself.
  DeadPro();
}

// One tick takes burn and poison first, then sets the chase speed, then regenerates, and checks
// for death last. Regeneration can therefore save a creature: with 10 HP, a burn of 10 and genHp 5
// it ends the tick at 5 and lives.
void CreatureMinds::SecondTickPro(const std::string& /*name*/) {
  if (deathHandled_ || !qmUseZbGwInfo) return;
  QmGwInfo& c = *qmUseZbGwInfo;
  // A creature already at zero is not healed back by its regeneration.
  if (c.curHp <= 0) return;
  FloatingNumbers* numbers = NumbersOf(qmShowDamage);
  if (c.isFire == 1) {
    isttAttack = true;
    QmLog::Info("fire damage " + std::to_string(c.fireAttack));
    // Burn costs at least 10 per tick: a fireAttack of 3 becomes 10, while 25 stays 25. Poison
    // below follows the same rule.
    const int32_t damage = c.fireAttack <= 9 ? 10 : c.fireAttack;
    if (numbers) numbers->ShowFireDamage(damage);
    c.curHp = stat::sub(c.curHp, damage);
  }
  if (c.isPoison == 1) {
    isttAttack = true;
    QmLog::Info("du damage " + std::to_string(c.poisonAttack));
    const int32_t damage = c.poisonAttack <= 9 ? 10 : c.poisonAttack;
    if (numbers) numbers->ShowDuDamage(damage);
    c.curHp = stat::sub(c.curHp, damage);
  }
  // The speed is rewritten on every tick, so a slowed monster returns to 5 on the first tick after
  // isBing clears, and a value set elsewhere lasts only until the next tick.
  if (gwfollowState) gwfollowState->movementSpeed = (c.isBing == 1 && aiType == AiType::gw) ? 2.0f : 5.0f;
  if (c.genHp >= 1) {
    // The cap at the maximum keeps regeneration from overfilling the bar; the mana and percentage
    // steps below do the same.
    c.curHp = std::min(c.hp, stat::add(c.curHp, c.genHp));
    if (numbers) numbers->ShowAddHpDamage(c.genHp);
  }
  if (c.genMp >= 1) {
    c.curMp = std::min(c.mp, stat::add(c.curMp, c.genMp));
    if (numbers) numbers->ShowAddMpDamage(c.genMp);
  }
  if (c.isAddGenHp == 1) {
    // A fiftieth of the maximum, or 2 percent: 1000 HP regains 20 per tick, on top of genHp.
    c.curHp = std::min(c.hp, stat::add(c.curHp, c.hp / 50));
    if (numbers) numbers->ShowAddHpDamage(c.hp / 50);
  }
  if (c.isAddGenMp == 1) {
    c.curMp = std::min(c.mp, stat::add(c.curMp, c.mp / 50));
    if (numbers) numbers->ShowAddMpDamage(c.mp / 50);
  }
  // A creature that has never been hit, burned or poisoned skips this check and merely
  // regenerates.
  if (isttAttack) DeadPro();
}

namespace {

// Rolls the drop list in order; the first entry whose roll passes pays (or,
// for a kind the game has no payout for, pays nothing) and ends the roll.
void RollDrops(const QmGwInfo& monster, PlayerData& pd, engine::RandomSource& rng, CreatureOutlets& out) {
  GlobalData& g = GlobalData::GetInstance();
  for (const QmDiaoLuo& entry : monster.diaoLuoList) {
    // An entry passes when the roll is below getNum, so 2500 means about a 25 percent chance.
    // Later entries are reached only if the earlier ones fail: a second entry with 2500 pays in
    // about 0.75 x 0.25 = 18.75 percent of kills. Order in the list therefore matters.
    const int r = rng.Range(0, 10000);
    if (r >= entry.getNum) continue;
    switch (entry.dlType) {
      case QmDiaoType::zb: {
        auto row = QmZbInfoArray::GetInstance().getZbInfo(entry.name);
        // This break leaves only the switch; the return after it still ends the roll, so a missing
        // row uses up the drop.
        if (!row) break;
        // Works on a clone so that the rolled values belong to this piece and the table row stays
        // as it was. The other cloned kinds need this for their count or type.
        auto piece = QmDeepCopyTool::DeepClone(row);
        piece->initBase(rng);
        // When the bag is full the piece is given up, and the player only sees the message.
        if (static_cast<int32_t>(pd.zhuangBeiArray.size()) < g.zbMaxCount) {
          pd.zhuangBeiArray.push_back(piece);
          out.toast("获得装备" + piece->name);
        } else {
          out.toast("装备已满");
        }
        break;
      }
      case QmDiaoType::skill: {
        auto row = QmSkillInfoArray::GetInstance().getSkillInfo(entry.name);
        if (!row) break;
        // Skills are stored by id and not as copies; a false result is reported as already known.
        if (pd.AddSkillToArray(row->id))
          out.toast("获得技能" + row->name);
        else
          out.toast("已有技能");
        break;
      }
      case QmDiaoType::yp: {
        auto row = QmYpInfoArray::GetInstance().getYpInfo(entry.name);
        if (!row) break;
        auto potion = QmDeepCopyTool::DeepClone(row);
        potion->count = entry.count;
        pd.AddYpToArray(potion);
        out.toast("获得丹药" + potion->name + " x" + std::to_string(entry.count));
        break;
      }
      case QmDiaoType::wp: {
        auto row = QmWpInfoArray::GetInstance().getWpInfo(entry.name);
        if (!row) break;
        auto item = QmDeepCopyTool::DeepClone(row);
        item->count = entry.count;
        pd.AddWpToArray(item);
        out.toast("获得物品" + item->name + " x" + std::to_string(entry.count));
        break;
      }
      case QmDiaoType::ls: {
        auto row = QmGwInfoArray::GetInstance().getGwInfo(entry.name);
        if (!row) break;
        auto beast = QmDeepCopyTool::DeepClone(row);
        // Only the clone turns into a spirit beast; the monster's table row keeps its type.
        beast->gwType = GwType::lingshou;
        beast->initData(rng);
        if (static_cast<int32_t>(pd.lingShouArray.size()) < g.linshouMaxCount) {
          pd.lingShouArray.push_back(beast);
          out.toast("获得灵兽" + beast->name);
        } else {
          out.toast("灵兽已满");
        }
        break;
      }
      default:
        break;
    }
    // Reached by every entry that passed its roll, paid or not, so one kill gives at most one
    // drop.
    return;
  }
}

// The tribulation won: one small rank up (or, at the top big rank, a full
// bar).
void TribulationRankUp(QmGwInfo& p, CreatureOutlets& out) {
  // From bLevel 18 on there is no further rank here, so the cultivation bar is filled to its
  // requirement and the player's views are not told of a rank-up.
  if (p.bLevel >= 18) {
    p.curXiuwei = p.jinjieXiuwei;
    return;
  }
  QmLog::Info(" level up ----");
  // The level changes first, then the requirement is set anew, and the outlet is told last so that
  // the views refresh from the finished record.
  RaiseOneSmallLevel(p);
  p.setJinjieXiuWei();
  out.playerRankedUp();
}

}  // namespace

// Called after hits and ticks. A living creature only gets setCurHp; a dead one is settled once. A
// beast just closes its panel and disappears, while a monster pays drops, checks the arena and
// tribulation rules, then gives stones and cultivation.
void CreatureMinds::DeadPro() {
  if (deathHandled_ || !qmUseZbGwInfo) return;
  QmGwInfo& c = *qmUseZbGwInfo;
  CreatureOutlets& out = CreatureOutlets::Get();
  if (aiType == AiType::lingshou) {
    if (c.curHp > 0) {
      setCurHp(c);
      return;
    }
    // Set before any other step, because a further hit or tick may arrive before the object is
    // gone; the guard at the top then stops a second death.
    deathHandled_ = true;
    out.hideBeastPanel();
    DestroyObject();
    return;
  }
  // Creatures of any other type are neither refreshed nor killed here.
  if (aiType != AiType::gw) return;
  if (c.curHp >= 1) {
    setCurHp(c);
    return;
  }
  // Guards the payouts below in the same way: drops, stones and cultivation are given once per
  // monster.
  deathHandled_ = true;
  GlobalData& g = GlobalData::GetInstance();
  auto pd = g.playerData;
  auto map = QmMapDataArray::GetInstance().getMapInfo(out.currentSceneName());
  if (pd) RollDrops(c, *pd, rng(), out);

  // The win is declared when no living opponent remains nearby. Once it is booked, further deaths
  // in the same fight skip this search.
  if (map && map->mapName == kArenaMap && !ArenaFight::won()) {
    bool opponentLeft = false;
    const engine::Vector3 here = transform()->position();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gw")) {
      // Only creatures less than 100 units from the dead one are considered.
      if (engine::math::Distance(go->transform()->position(), here) >= 100) continue;
      CreatureMinds* other = go->GetComponent<CreatureMinds>();
      if (!other || !other->qmGwInfo || !other->qmUseZbGwInfo) continue;
      QmLog::Info("gw name1" + other->qmGwInfo->name);
      QmLog::Info("gw 1 curhp --" + std::to_string(other->qmGwInfo->curHp));
      QmLog::Info("gw name2" + c.name);
      if (other == this || other->deathHandled_) continue;
      // The name comes from the base record but the HP from the combat copy, since that is where
      // hits are applied. A creature with the same name as the dead one does not count as a
      // remaining opponent.
      if (IsArenaOpponent(*other->qmGwInfo) && other->qmGwInfo->name != c.name &&
          other->qmUseZbGwInfo->curHp >= 1) {
        QmLog::Info("find gw" + other->qmGwInfo->name);
        opponentLeft = true;
        break;
      }
    }
    if (!opponentLeft) {
      ArenaFight::won() = true;
      QmLog::Info("挑战成功");
      out.bigToast("挑战成功");
      out.arenaWon();
    }
  }

  // Both the map and the exact creature name must match, so other monsters killed on this map give
  // no rank-up.
  if (map && map->mapName == kTribulationMap && c.name == kTribulationEnvoy && pd && pd->playerInfo) {
    out.bigToast("渡劫成功");
    TribulationRankUp(*pd->playerInfo, out);
  }

  // The floor of 1 means a record with level 0 still pays 10 stones; level 7 pays 70. The
  // cultivation below uses the same raised level.
  const int32_t level = std::max(c.level, 1);
  const int32_t stones = stat::mul(level, 10);
  if (pd) {
    // A currency error is logged and costs only the stones and their message; cultivation, save
    // and removal still follow.
    try {
      pd->addLinShi(stones);
      out.toast("获得灵石" + std::to_string(stones));
    } catch (const CurrencyTextError& e) {
      QmLog::Error(e.what());
    }
  }
  // Both factors are widened before multiplying: level 100000 with xiuwei 50000 gives 5000000000,
  // which would overflow 32 bits.
  out.addXiuWei(int64_t{level} * int64_t{c.xiuwei});
  out.hideTargetPanel();
  // The save comes after all payouts so that it can include them, and the object is destroyed last
  // because the steps above still read its record.
  out.save();
  DestroyObject();
}

// Must be called at the start of each arena fight, since the flag otherwise stays set from the
// last win.
void CreatureMinds::BeginArenaFight() { ArenaFight::won() = false; }

}  // namespace qmgame
