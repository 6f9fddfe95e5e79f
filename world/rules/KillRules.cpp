/*
 * Works out a kill's whole result first, including the random rolls, so that applyKill only
 * carries out decisions already taken. resolveKill reads the monster's combat record and the
 * character and fills a KillOutcome; applyKill then writes the drop, the rank and the stones in
 * that order. The arena win and the cultivation are only reported in the outcome, and applyKill
 * leaves them to the caller.
 */
#include "world/rules/KillRules.h"

#include <algorithm>
#include <exception>

#include "engine/core/Random.h"
#include "foundation/QmLog.h"
#include "gamedata/PlayerData.h"
#include "gamedata/StatMath.h"
#include "world/player/SmallLevelUp.h"

namespace qmgame::rules {

namespace {

std::string dropToast(const BagGrant& g, GrantResult r) {
  const std::string name = g.name();
  switch (g.kind) {
    case QmDiaoType::zb: return r == GrantResult::bagFull ? "装备已满" : "获得装备" + name;
    case QmDiaoType::skill: return r == GrantResult::known ? "已有技能" : "获得技能" + name;
    case QmDiaoType::yp: return "获得丹药" + name + " x" + std::to_string(g.count());
    case QmDiaoType::wp: return "获得物品" + name + " x" + std::to_string(g.count());
    case QmDiaoType::ls: return r == GrantResult::bagFull ? "灵兽已满" : "获得灵兽" + name;
    default: return {};
  }
}

}  // namespace

DropOutcome rollDrops(const QmGwInfo& monster, const PlayerData& pd, const BagCaps& caps,
                      engine::RandomSource& rng) {
  DropOutcome out;
  for (size_t i = 0; i < monster.diaoLuoList.size(); ++i) {
    const QmDiaoLuo& entry = monster.diaoLuoList[i];
    // Entries are tried one after another, so a later one gets its chance only if those before it
    // missed: with two entries of getNum 5000, the first pays in 50% of kills and the second in
    // 25%. A getNum of 10000 cannot miss.
    if (rng.Range(0, 10000) >= entry.getNum) continue;
    out.entry = static_cast<int>(i);
    out.grant = grantOfRow(entry.dlType, entry.name, entry.count, rng);
    out.result = checkGrant(out.grant, pd, caps);
    if (out.result != GrantResult::empty) out.toast = dropToast(out.grant, out.result);
    // Ends the roll even when the grant is refused, so a full bag does not pass the luck on to the
    // next entry.
    break;
  }
  return out;
}

bool arenaWin(const std::string& monsterName, const std::vector<ArenaRival>& rivals, bool alreadyWon) {
  if (alreadyWon) return false;
  for (const ArenaRival& r : rivals) {
    // The dead, namesakes of the fallen monster and names without the mark never block the win; an
    // empty list therefore wins.
    if (r.dead) continue;
    if (r.name.find(kArenaOpponentMark) != std::string::npos && r.name != monsterName && r.curHp >= 1)
      return false;
  }
  return true;
}

KillOutcome resolveKill(const KillFacts& facts, const PlayerData* pd, const BagCaps& caps,
                        engine::RandomSource& rng) {
  KillOutcome out;
  if (!facts.monster) return out;
  const QmGwInfo& c = *facts.monster;
  if (pd) out.drop = rollDrops(c, *pd, caps, rng);
  if (facts.mapName == kArenaMap) out.arenaWin = arenaWin(c.name, facts.rivals, facts.arenaAlreadyWon);
  if (facts.mapName == kTribulationMap && c.name == kTribulationEnvoy && pd && pd->playerInfo)
    out.tribulation = pd->playerInfo->bLevel >= 18 ? Tribulation::fullBar : Tribulation::rankUp;
  const int32_t level = std::max(c.level, 1);
  out.stones = stat::mul(level, 10);
  if (pd) {
    // Reads the balance only to learn whether its text deciphers; the value is dropped. If it
    // throws, stonesPaid stays false and the rest of the outcome still stands.
    try {
      (void)pd->getLinShi();
      out.stonesPaid = true;
    } catch (const CurrencyTextError& e) {
      QmLog::Error(e.what());
    }
  }
  out.xiuwei = int64_t{level} * int64_t{c.xiuwei};
  return out;
}

void applyKill(const KillOutcome& out, PlayerData& pd, const BagCaps& caps) {
  // bagFull and known have a toast but nothing to write, so only granted reaches the bag.
  if (out.drop.result == GrantResult::granted) applyGrant(out.drop.grant, pd, caps);
  if (pd.playerInfo) {
    QmGwInfo& p = *pd.playerInfo;
    if (out.tribulation == Tribulation::fullBar) {
      p.curXiuwei = p.jinjieXiuwei;
    } else if (out.tribulation == Tribulation::rankUp) {
      QmLog::Info(" level up ----");
      RaiseOneSmallLevel(p);
      p.setJinjieXiuWei();
    }
  }
  if (out.stonesPaid) {
    // Caught here so that a failing balance does not undo or hide the drop and the rank already
    // written above.
    try {
      pd.addLinShi(out.stones);
    } catch (const CurrencyTextError& e) {
      QmLog::Error(e.what());
    }
  }
}

}  // namespace qmgame::rules
