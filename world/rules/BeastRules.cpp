/*
 * Changes the beast list, the deployed pointer and the shangzheng marks, which have to agree with
 * each other. Deploying and resting set the pointer and the marks together, while releasing
 * touches only the list. A caller therefore asks releaseRestsFirst and, if needed, rests the beast
 * before applyRelease.
 */
#include "world/rules/BeastRules.h"

#include <algorithm>

#include "gamedata/GlobalGameFun.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/ZbApply.h"

namespace qmgame::rules {

namespace {
// A template so that checkDeploy can search a const bag and applyDeploy gets an iterator it can
// change and erase through.
template <class Items>
auto FirstPill(Items& items) {
  return std::find_if(items.begin(), items.end(), [](const auto& w) { return w && w->name == kDeployPill; });
}
}  // namespace

// Compares addresses, not uids, so a copy of a listed beast is not held.
bool holdsBeast(const PlayerData& pd, const QmGwInfo* beast) {
  if (!beast) return false;
  return std::any_of(pd.lingShouArray.begin(), pd.lingShouArray.end(),
                     [beast](const auto& b) { return b.get() == beast; });
}

CharacterOutcome checkDeploy(const PlayerData& pd, const QmGwInfo* beast) {
  if (!holdsBeast(pd, beast)) return {false, ""};
  if (FirstPill(pd.wupingArray) == pd.wupingArray.end()) return {false, "没有御灵丸"};
  return {true, ""};
}

// Does not repeat the check: without a pill it would still deploy, so checkDeploy has to pass
// first.
void applyDeploy(PlayerData& pd, const std::shared_ptr<QmGwInfo>& beast) {
  auto pill = FirstPill(pd.wupingArray);
  if (pill != pd.wupingArray.end()) {
    (*pill)->count -= 1;
    // A stack of 3 stays with 2; a stack of 1 drops to 0 and leaves the bag.
    if ((*pill)->count <= 0) pd.wupingArray.erase(pill);
  }
  pd.useLinshouInfo = beast;
  // Clear every mark before setting the new one, or the previous beast would stay marked too.
  for (const auto& b : pd.lingShouArray)
    if (b) b->shangzheng = 0;
  if (beast) {
    beast->shangzheng = 1;
    beast->gwType = GwType::lingshou;
  }
}

void applyRest(PlayerData& pd) {
  pd.useLinshouInfo = nullptr;
  for (const auto& b : pd.lingShouArray)
    if (b) b->shangzheng = 0;
}

const QmGwInfo* deployedRecord(const PlayerData& pd, const QmGwInfo* objectRecord) {
  return objectRecord ? objectRecord : pd.useLinshouInfo.get();
}

bool releaseRestsFirst(const PlayerData& pd, const QmGwInfo* objectRecord, const std::string& uid) {
  const QmGwInfo* deployed = deployedRecord(pd, objectRecord);
  // Matched by uid, so it also works when the object's record is a different instance from the
  // list entry.
  return deployed && deployed->uid == uid;
}

bool applyRelease(PlayerData& pd, const std::string& uid) {
  auto& list = pd.lingShouArray;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b && b->uid == uid; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

std::string beastDetailText(const QmGwInfo& b, const QmGwInfo& s) {
  auto n = [](int64_t v) { return std::to_string(v); };
  std::string t = b.name + "\n";
  t += "星级：" + n(b.starCount) + "\n";
  t += "等级：" + GlobalGameFun::convertLevel(b.bLevel, b.sLevel) + "\n";
  t += "生命回复：" + n(s.genHp) + " " + "灵力回复：" + n(s.genMp) + "\n";
  t += zbapply::combatLines(s);
  t += "金：" + n(s.wxjing) + " " + "木：" + n(s.wxmu) + " " + "水：" + n(s.wxshui) + " " + "火：" + n(s.wxhuo) + "\n";
  t += "土：" + n(s.wxtu) + " " + "冰：" + n(s.wxBing) + " " + "雷：" + n(s.wxLei) + " " + "毒：" + n(s.wxDu) + "\n";
  t += "技能：";
  // Each skill is followed by the separator, the last one included.
  for (const auto& skill : b.skillArray) t += skill + "、";
  t += "\n";
  t += std::string("参战状态：") + (b.shangzheng == 1 ? "已参战" : "未参战") + "\n";
  return t;
}

}  // namespace qmgame::rules
