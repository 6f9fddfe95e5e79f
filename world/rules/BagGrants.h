#pragma once
// What a thing found in the world (a pick-up, a monster's drop) does to the
// character's bags: the rule shared by the pick-ups and the kill rules.
//
// A BagGrant holds one record of one kind, already a private copy (equipment
// rolled, a beast's stats made); checkGrant says what granting it would do,
// without changing anything; applyGrant then does it. The callers word their
// own toasts from the result.
//
//   rules::BagGrant g = rules::grantOfRow(QmDiaoType::wp, "千金藤", 7, rng);
//   if (rules::checkGrant(g, *pd, caps) == rules::GrantResult::granted) rules::applyGrant(g, *pd);
//
// Rules:
// - equipment is refused (bagFull) while the equipment bag holds caps.equipment
//   pieces or more; a spirit beast likewise with caps.beasts;
// - a skill the character knows (same id) is `known`: nothing is added;
// - potions and items have no cap: a record of an id the bag holds adds its
//   count to that stack, any other is appended (the bag takes the record
//   over, no second copy); a skill is learnt by its id (the bag copies the
//   table's row);
// - a grant without a record (kind none, or a name no table row has) is
//   `empty`: nothing to grant.
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/ItemEnums.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmWpInfo.h"
#include "gamedata/QmYpInfo.h"
#include "gamedata/QmZbInfo.h"

namespace engine {
class RandomSource;
}

namespace qmgame {
class PlayerData;
}

namespace qmgame::rules {

struct BagCaps {
  int32_t equipment = 60;  // GlobalData::zbMaxCount
  int32_t beasts = 24;     // GlobalData::linshouMaxCount
};

// The game's caps (GlobalData).
BagCaps gameCaps();

struct BagGrant {
  QmDiaoType kind = QmDiaoType::none;
  std::shared_ptr<QmZbInfo> zb;
  std::shared_ptr<QmSkillInfo> skill;
  std::shared_ptr<QmYpInfo> yp;
  std::shared_ptr<QmWpInfo> wp;
  std::shared_ptr<QmGwInfo> ls;

  // The record of `kind`, if it is set.
  bool hasRecord() const;
  // Its name ("" without a record) and count (a stack's count, else 1).
  std::string name() const;
  int32_t count() const;
};

enum class GrantResult {
  granted,  // the record goes into its bag
  known,    // a skill the character has: nothing added
  bagFull,  // equipment or a beast refused by the cap
  empty,    // nothing to grant
};

GrantResult checkGrant(const BagGrant& grant, const PlayerData& pd, const BagCaps& caps);
// Puts the record into its bag; does nothing unless checkGrant says granted.
void applyGrant(const BagGrant& grant, PlayerData& pd, const BagCaps& caps);

// A grant of `count` of the table row named `name` of that kind: a deep copy
// of the row; equipment rolled (initBase), a beast made a spirit beast with
// its stats (initData), potions and items given `count`. A missing row (the
// lookup logs it) or a kind without a table makes an empty grant.
BagGrant grantOfRow(QmDiaoType kind, const std::string& name, int32_t count, engine::RandomSource& rng);

}  // namespace qmgame::rules
