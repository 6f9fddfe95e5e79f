/*
 * Builds grants from table rows and moves them into the character's bags. grantOfRow clones a row
 * into the one pointer that matches the kind, checkGrant reads that pointer and the bag, and
 * applyGrant repeats the check before it adds anything. A failed lookup needs no error path of its
 * own, because it ends as a grant without a record, which the check turns down.
 */
#include "world/rules/BagGrants.h"

#include "engine/core/Random.h"
#include "foundation/QmDeepCopyTool.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace qmgame::rules {

BagCaps gameCaps() {
  const GlobalData& g = GlobalData::GetInstance();
  return {g.zbMaxCount, g.linshouMaxCount};
}

// Looks only at the pointer that belongs to kind; a record set under another kind does not count.
bool BagGrant::hasRecord() const {
  switch (kind) {
    case QmDiaoType::zb: return zb != nullptr;
    case QmDiaoType::skill: return skill != nullptr;
    case QmDiaoType::yp: return yp != nullptr;
    case QmDiaoType::wp: return wp != nullptr;
    case QmDiaoType::ls: return ls != nullptr;
    default: return false;
  }
}

// Testing hasRecord first lets the switch dereference without null checks.
std::string BagGrant::name() const {
  if (!hasRecord()) return {};
  switch (kind) {
    case QmDiaoType::zb: return zb->name;
    case QmDiaoType::skill: return skill->name;
    case QmDiaoType::yp: return yp->name;
    case QmDiaoType::wp: return wp->name;
    case QmDiaoType::ls: return ls->name;
    default: return {};
  }
}

// An empty grant also counts 1, so this number does not tell whether there is a record.
int32_t BagGrant::count() const {
  if (kind == QmDiaoType::yp && yp) return yp->count;
  if (kind == QmDiaoType::wp && wp) return wp->count;
  return 1;
}

GrantResult checkGrant(const BagGrant& grant, const PlayerData& pd, const BagCaps& caps) {
  if (!grant.hasRecord()) return GrantResult::empty;
  switch (grant.kind) {
    case QmDiaoType::zb:
      // Compared as signed 64-bit numbers, so a negative cap would refuse rather than turn into a
      // huge unsigned one. With a cap of 60, a bag of 59 takes one more.
      return static_cast<int64_t>(pd.zhuangBeiArray.size()) >= caps.equipment ? GrantResult::bagFull
                                                                              : GrantResult::granted;
    case QmDiaoType::ls:
      return static_cast<int64_t>(pd.lingShouArray.size()) >= caps.beasts ? GrantResult::bagFull
                                                                          : GrantResult::granted;
    case QmDiaoType::skill:
      for (const auto& s : pd.skillArray)
        if (s && s->id == grant.skill->id) return GrantResult::known;
      return GrantResult::granted;
    case QmDiaoType::yp:
    case QmDiaoType::wp:
      return GrantResult::granted;
    default:
      return GrantResult::empty;
  }
}

// Equipment and beasts go in as the same shared record, so later changes through the grant show in
// the bag, and applying one grant twice would list one record twice.
void applyGrant(const BagGrant& grant, PlayerData& pd, const BagCaps& caps) {
  if (checkGrant(grant, pd, caps) != GrantResult::granted) return;
  switch (grant.kind) {
    case QmDiaoType::zb: pd.zhuangBeiArray.push_back(grant.zb); break;
    case QmDiaoType::ls: pd.lingShouArray.push_back(grant.ls); break;
    case QmDiaoType::skill: pd.AddSkillToArray(grant.skill->id); break;
    case QmDiaoType::yp: pd.AddYpToArray(grant.yp); break;
    case QmDiaoType::wp: pd.AddWpToArray(grant.wp); break;
    default: break;
  }
}

BagGrant grantOfRow(QmDiaoType kind, const std::string& name, int32_t count, engine::RandomSource& rng) {
  BagGrant g;
  g.kind = kind;
  switch (kind) {
    case QmDiaoType::zb:
      // The roll works on the clone, so the table's row keeps its values for the next grant.
      if ((g.zb = QmDeepCopyTool::DeepClone(QmZbInfoArray::GetInstance().getZbInfo(name)))) g.zb->initBase(rng);
      break;
    case QmDiaoType::skill:
      g.skill = QmDeepCopyTool::DeepClone(QmSkillInfoArray::GetInstance().getSkillInfo(name));
      break;
    case QmDiaoType::yp:
      if ((g.yp = QmDeepCopyTool::DeepClone(QmYpInfoArray::GetInstance().getYpInfo(name)))) g.yp->count = count;
      break;
    case QmDiaoType::wp:
      if ((g.wp = QmDeepCopyTool::DeepClone(QmWpInfoArray::GetInstance().getWpInfo(name)))) g.wp->count = count;
      break;
    case QmDiaoType::ls:
      if ((g.ls = QmDeepCopyTool::DeepClone(QmGwInfoArray::GetInstance().getGwInfo(name)))) {
        g.ls->gwType = GwType::lingshou;
        g.ls->initData(rng);
      }
      break;
    default:
      // Resets the kind, so the result does not claim one it cannot hold a record for.
      g.kind = QmDiaoType::none;
      break;
  }
  return g;
}

}  // namespace qmgame::rules
