#pragma once
// A spirit beast's three own equipment slots: putting a piece of the
// character's equipment bag on a beast and taking it off again, checked
// first (nothing changes) and then applied. The beast equipment bag shows
// the toast, refreshes and rebuilds the deployed beast after a success;
// nothing here saves.
//
//   const auto out = rules::checkBeastWear(*pd, *beast, piece);
//   if (!out.toast.empty()) toast(out.toast);
//   if (out.ok) rules::applyBeastWear(*pd, *beast, out);
//
// Rules:
// - A slot is empty when it holds no record or a record without an affix
//   list (baseArray null, a placeholder); any type of piece fits any slot.
// - Wear, in this order: the beast must be one of the character's beasts
//   (rules::holdsBeast, the very entry of lingShouArray) and
//   the piece still in the bag (else nothing, no toast); the piece's
//   levelType above the beast's big rank bLevel shows the rank text
//   (rankRefusal: "元婴期以上可用" for 4, "结丹期以上可用" for 3,
//   "筑基期以上可用" otherwise; an equal rank is enough); with no empty slot,
//   "装备已满，可先取下". Applied: the first empty slot takes a deep copy
//   of the piece (a placeholder there is overwritten) and that bag entry
//   leaves the bag, the later ones moving up.
// - Take off slot i (0-2), in this order: the beast must be one of the
//   character's beasts and the slot hold a piece (else nothing); a bag of
//   caps.equipment (60) pieces or more refuses silently. Applied: a deep
//   copy goes to the end of the bag and the slot is emptied (null).
#include <cstddef>
#include <memory>
#include <string>

#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"
#include "world/rules/BagGrants.h"

namespace qmgame {
class PlayerData;
}

namespace qmgame::rules {

inline constexpr const char* kBeastSlotsFull = "装备已满，可先取下";

struct BeastWearOutcome {
  bool ok = false;
  std::string toast;         // "" shows nothing
  std::size_t bagIndex = 0;  // where the piece stands in the bag
  std::size_t slot = 0;      // the beast's slot it goes to
};

struct BeastTakeOffOutcome {
  bool ok = false;
  std::size_t slot = 0;
};

// The slot counts as empty (no record, or a record without affix list).
bool beastSlotEmpty(const std::shared_ptr<QmZbInfo>& slot);

// The first empty one of the beast's three slots, or 3 when all hold pieces.
std::size_t firstFreeBeastSlot(const QmGwInfo& beast);

BeastWearOutcome checkBeastWear(const PlayerData& pd, const QmGwInfo& beast, const std::shared_ptr<QmZbInfo>& piece);
void applyBeastWear(PlayerData& pd, QmGwInfo& beast, const BeastWearOutcome& out);

BeastTakeOffOutcome checkBeastTakeOff(const PlayerData& pd, const QmGwInfo& beast, std::size_t slot,
                                      const BagCaps& caps);
void applyBeastTakeOff(PlayerData& pd, QmGwInfo& beast, const BeastTakeOffOutcome& out);

}  // namespace qmgame::rules
