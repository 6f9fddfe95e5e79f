#pragma once
// Wearing, taking off and selling equipment, checked first (nothing changes)
// and then applied; the equipment bag shows the toast, refreshes and saves
// once after a success.
//
//   const auto out = rules::checkEquip(*pd, piece);
//   if (out.ok) { rules::applyEquip(*pd, out); bag->ShowUseZbArray(); }
//
// Rules:
// - Equip a piece of the bag (found by its uid, the first entry holding it),
//   in this order: the piece must still be in the bag (else nothing, no
//   toast); its levelType above the character's big rank (bLevel of
//   playerInfo) shows "元婴期以上可用" for 4, "结丹期以上可用" for 3 and
//   "筑基期以上可用" for any other value (an equal rank is enough); a zbType
//   outside 1-8 is refused (logged, no toast). Applied: worn slot
//   zbType - 1 takes a deep copy of the piece; a piece worn there before
//   goes back, as a deep copy, to the new piece's place in the bag;
//   otherwise the piece leaves the bag and the later entries move up.
// - Take off worn slot i (0-7; the slot's own index, not the piece's type),
//   in this order: the slot must hold a piece (else nothing); a bag holding
//   caps.equipment (60) pieces or more refuses silently. Applied: a deep
//   copy goes to the end of the bag, the slot is emptied.
// - Sell a piece of the bag for kSalePrice (1000) spirit stones whatever its
//   own prices, in this order: the piece must still be in the bag (else
//   nothing: no second payment for a piece sold already); the balance must
//   be readable ("灵石数据损坏"; the stored text is kept). Applied: the entry
//   is removed and 1000 added. The confirm text is saleQuestion(name).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/QmZbInfo.h"
#include "world/rules/BagGrants.h"

namespace qmgame {
class PlayerData;
}

namespace qmgame::rules {

inline constexpr int32_t kSalePrice = 1000;
inline constexpr const char* kSaleTitle = "出售装备";
inline constexpr const char* kStonesDamaged = "灵石数据损坏";

struct EquipOutcome {
  bool ok = false;
  std::string toast;          // "" shows nothing
  std::size_t bagIndex = 0;   // where the piece stands in the bag
  std::size_t wornIndex = 0;  // the worn slot it goes to
  bool swaps = false;         // the slot held a piece, which takes bagIndex
};

struct TakeOffOutcome {
  bool ok = false;
  std::size_t wornIndex = 0;
};

struct SaleOutcome {
  bool ok = false;
  std::string toast;
  std::size_t bagIndex = 0;
  int32_t price = kSalePrice;
};

// The bag entry holding `uid`, or the bag's size when none does.
std::size_t findInBag(const PlayerData& pd, const std::string& uid);

// The rank text of a piece of `levelType` the character is too low for.
std::string rankRefusal(int32_t levelType);

EquipOutcome checkEquip(const PlayerData& pd, const std::shared_ptr<QmZbInfo>& piece);
void applyEquip(PlayerData& pd, const EquipOutcome& out);

TakeOffOutcome checkTakeOff(const PlayerData& pd, std::size_t wornIndex, const BagCaps& caps);
void applyTakeOff(PlayerData& pd, const TakeOffOutcome& out);

// "确认出售" + name + "\n\n获得1000灵石".
std::string saleQuestion(const std::string& name);
SaleOutcome checkSale(const PlayerData& pd, const std::string& uid);
void applySale(PlayerData& pd, const SaleOutcome& out);

}  // namespace qmgame::rules
