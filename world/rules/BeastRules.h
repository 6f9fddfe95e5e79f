#pragma once
// The spirit beasts a character keeps: deploying one (for a spirit-taming
// pill), resting and releasing it, and the detail text of a beast. The
// attribute points of a beast follow the character's point rules
// (CharacterRules: checkPoints / applyPoints, checkPointReset /
// applyPointReset), which work on any sheet.
//
//   const auto out = rules::checkDeploy(*pd, beast.get());
//   if (!out.ok) showMessageTip(out.msg);               // "没有御灵丸"
//   else { /* load the template first */ rules::applyDeploy(*pd, beast); }
//
// Rules:
// - Deploy, checked in this order: the beast is an entry of the character's
//   list (else refused silently); the item bag holds a "御灵丸" ("没有御灵丸").
//   The caller then checks the beast's template (it loads and carries a
//   creature controller) before anything is applied. Applied: the first
//   "御灵丸" entry loses one (it leaves the bag at 0 or less), the beast
//   becomes useLinshouInfo (the list entry itself), every beast's shangzheng
//   is 0 and the beast's is 1, and its gwType is lingshou. Deploying the
//   deployed beast again costs another pill.
// - Rest: useLinshouInfo none, every shangzheng 0.
// - The deployed beast, for a release: the record of the beast object when
//   there is one, else useLinshouInfo (a beast marked deployed in a loaded
//   record has no object until it is deployed again); a release of it rests
//   first, so useLinshouInfo never points at a released beast.
// - Release removes the first entry with the beast's uid (with its own
//   equipment); a uid not in the list removes nothing.
// - Null entries of a damaged save are skipped everywhere.
#include <memory>
#include <string>

#include "world/rules/CharacterRules.h"

namespace qmgame {
class PlayerData;
struct QmGwInfo;
}  // namespace qmgame

namespace qmgame::rules {

inline constexpr const char* kDeployPill = "御灵丸";

// Whether `beast` is one of the entries of the character's beast list.
bool holdsBeast(const PlayerData& pd, const QmGwInfo* beast);

CharacterOutcome checkDeploy(const PlayerData& pd, const QmGwInfo* beast);
void applyDeploy(PlayerData& pd, const std::shared_ptr<QmGwInfo>& beast);

void applyRest(PlayerData& pd);

// The record of the deployed beast: `objectRecord` (the beast object's
// record, null without an object) when given, else useLinshouInfo.
const QmGwInfo* deployedRecord(const PlayerData& pd, const QmGwInfo* objectRecord);
// Whether releasing the beast with `uid` must rest it first.
bool releaseRestsFirst(const PlayerData& pd, const QmGwInfo* objectRecord, const std::string& uid);
// Removes the first entry with `uid`; false when there is none.
bool applyRelease(PlayerData& pd, const std::string& uid);

// The detail text of `beast`: its name, stars, rank, skills and deployment
// state from the beast itself, every stat from `equipped` (a copy of it with
// its own equipment and the beast strength applied).
std::string beastDetailText(const QmGwInfo& beast, const QmGwInfo& equipped);

}  // namespace qmgame::rules
