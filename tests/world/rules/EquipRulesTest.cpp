// Wearing, taking off and selling as tables: the refusals in their order,
// swaps against moves, the slot's own index, copies never shared between
// the bag and the worn slots, and a sale that pays once for a piece that
// is really there.
#include "world/rules/EquipRules.h"

#include <gtest/gtest.h>

#include "foundation/QmAes.h"
#include "gamedata/PlayerData.h"

namespace qmgame::rules {
namespace {

// levelType is the grade that checkEquip holds against the wearer's rank. The default of 1 passes
// for every rank used in this file, so a test that isn't about grades can leave it out.
std::shared_ptr<QmZbInfo> Piece(const std::string& uid, QmZbType type, int32_t levelType = 1) {
  auto z = std::make_shared<QmZbInfo>();
  z->uid = uid;
  z->name = "件" + uid;
  z->zbType = type;
  z->levelType = levelType;
  return z;
}

// rank goes into bLevel, the number a piece's levelType is compared with. Both bags start empty.
std::shared_ptr<PlayerData> Character(int32_t rank) {
  auto pd = std::make_shared<PlayerData>();
  pd->playerInfo = std::make_shared<QmGwInfo>();
  pd->playerInfo->bLevel = rank;
  // The balance is kept as cipher text, not as a number. The sale tests count on this 500: one
  // sale at 1000 must leave 1500.
  pd->allLingshi = QmAes::Encrypt("500");
  return pd;
}

// A null entry is written as "-" instead of being skipped, so a hole left in a list makes the
// comparison fail rather than pass unnoticed.
std::vector<std::string> Uids(const std::vector<std::shared_ptr<QmZbInfo>>& list) {
  std::vector<std::string> out;
  for (auto& p : list) out.push_back(p ? p->uid : "-");
  return out;
}

TEST(EquipRules, EquipChecksThePieceTheRankAndTheKindInOrder) {
  struct Case {
    const char* what;
    int32_t rank;
    int32_t levelType;
    // Held as a plain int so that rows can carry values outside the known kinds, such as 9 and -3,
    // and cast them to the enum later.
    int type;
    bool inBag;
    bool ok;
    const char* toast;
  };
  // Each refusal differs from a passing row in as little as possible. "The rank before the kind"
  // is wrong on both counts, grade 2 at rank 1 and type 0, and must give the rank's toast instead
  // of the silent refusal.
  const Case cases[] = {
      {"an equal rank is enough", 2, 2, 1, true, true, ""},
      {"rank 1 for a grade-2 piece", 1, 2, 1, true, false, "筑基期以上可用"},
      {"grade 3", 2, 3, 5, true, false, "结丹期以上可用"},
      {"grade 4", 3, 4, 5, true, false, "元婴期以上可用"},
      {"grade 7 reads as any other", 4, 7, 5, true, false, "筑基期以上可用"},
      {"zbType 0 is refused silently", 4, 1, 0, true, false, ""},
      {"zbType 9 is refused silently", 4, 1, 9, true, false, ""},
      {"zbType -3", 4, 1, -3, true, false, ""},
      {"the rank before the kind", 1, 2, 0, true, false, "筑基期以上可用"},
      {"a piece gone from the bag", 4, 1, 1, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pd = Character(c.rank);
    auto piece = Piece("a", static_cast<QmZbType>(c.type), c.levelType);
    // Another piece stands in front, so the expected bagIndex is 1 and a result left at 0 can't
    // pass by chance. When inBag is false the bag is empty, although the caller still holds the
    // piece.
    if (c.inBag) pd->zhuangBeiArray = {Piece("x", QmZbType::jia), piece};
    const auto out = checkEquip(*pd, piece);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.toast, c.toast);
    if (out.ok) {
      EXPECT_EQ(out.bagIndex, 1u);
      // Worn slots count from 0 and kinds from 1: type 1 goes to slot 0, type 5 to slot 4. The
      // cast runs only for accepted types, so 0 and -3 never wrap to a huge index.
      EXPECT_EQ(out.wornIndex, static_cast<size_t>(c.type - 1));
    }
  }
}

TEST(EquipRules, EquipMovesIntoAnEmptySlotAndSwapsWithAWornOne) {
  auto pd = Character(4);
  pd->zhuangBeiArray = {Piece("h1", QmZbType::tou), Piece("w1", QmZbType::wq), Piece("h2", QmZbType::tou)};
  // Into the empty head slot: the bag closes up.
  auto first = checkEquip(*pd, pd->zhuangBeiArray[0]);
  // The check must pass before applying, because applyEquip works from the indices stored in the
  // outcome.
  ASSERT_TRUE(first.ok);
  EXPECT_FALSE(first.swaps);
  applyEquip(*pd, first);
  EXPECT_EQ(Uids(pd->zhuangBeiArray), (std::vector<std::string>{"w1", "h2"}));
  EXPECT_EQ(pd->useZBeiArray[0]->uid, "h1");
  // The second helmet: the first comes back in its place, the count stays.
  auto second = checkEquip(*pd, pd->zhuangBeiArray[1]);
  ASSERT_TRUE(second.ok);
  EXPECT_TRUE(second.swaps);
  // Holding the old bag record keeps it alive through the swap. Otherwise its address could be
  // reused and the pointer comparison below would mean nothing.
  auto bagRecord = pd->zhuangBeiArray[1];
  applyEquip(*pd, second);
  EXPECT_EQ(Uids(pd->zhuangBeiArray), (std::vector<std::string>{"w1", "h1"}));
  EXPECT_EQ(pd->useZBeiArray[0]->uid, "h2");
  EXPECT_NE(pd->useZBeiArray[0], bagRecord) << "the worn piece is a copy";
  // Pointers are compared here, not uids. Empty worn slots are null and so differ from every bag
  // record.
  for (auto& p : pd->zhuangBeiArray)
    for (auto& w : pd->useZBeiArray) EXPECT_NE(p, w) << "bag and worn never share a record";
}

TEST(EquipRules, TakeOffUsesTheSlotsOwnIndexAndRefusesAFullBagSilently) {
  struct Case {
    const char* what;
    // The worn slot counted from 0. Only slot 4 is filled below, so 3 is an empty slot, while 8
    // tests an index outside the slots.
    size_t slot;
    int bagPieces;
    bool ok;
  };
  const Case cases[] = {
      {"the weapon", 4, 0, true},
      {"59 pieces leave room", 4, 59, true},
      {"60 pieces: nothing", 4, 60, false},
      {"an empty slot", 3, 0, false},
      {"no such slot", 8, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pd = Character(4);
    // A weapon whose record says type 0 (a damaged save) still leaves its own slot.
    pd->useZBeiArray[4] = Piece("w", QmZbType::none);
    // The fillers are named b0, b1 and so on, so none of them can be mistaken for "w" when copies
    // are counted below.
    for (int i = 0; i < c.bagPieces; ++i) pd->zhuangBeiArray.push_back(Piece("b" + std::to_string(i), QmZbType::jia));
    const auto out = checkTakeOff(*pd, c.slot, BagCaps{});
    EXPECT_EQ(out.ok, c.ok);
    if (out.ok) applyTakeOff(*pd, out);
    const bool off = c.ok;
    EXPECT_EQ(pd->useZBeiArray[4] == nullptr, off);
    // The bag grows by one only when the piece comes off: 59 becomes 60, while a refused 60 stays
    // 60.
    EXPECT_EQ(pd->zhuangBeiArray.size(), static_cast<size_t>(c.bagPieces) + (off ? 1 : 0));
    if (off) {
      EXPECT_EQ(pd->zhuangBeiArray.back()->uid, "w");
    }
    int copies = 0;  // never both worn and in the bag
    for (auto& p : pd->zhuangBeiArray) copies += p->uid == "w";
    // Worn slots may be null, so the pointer is tested before its uid is read. Each match adds 1.
    for (auto& p : pd->useZBeiArray) copies += p && p->uid == "w";
    EXPECT_EQ(copies, 1);
  }
}

TEST(EquipRules, ASaleNeedsThePieceAndAReadableBalanceAndPaysOnce) {
  struct Case {
    const char* what;
    bool inBag;
    bool damaged;
    bool ok;
    const char* toast;
  };
  const Case cases[] = {
      {"sold", true, false, true, ""},
      {"a piece sold already", false, false, false, ""},
      {"a damaged balance keeps the piece", true, true, false, "灵石数据损坏"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pd = Character(1);
    pd->zhuangBeiArray = {Piece("a", QmZbType::jia), Piece("b", QmZbType::jia)};
    // Dropping "b" before the check plays the part of a sale that has already happened; the
    // balance is still 500 because nothing was paid here.
    if (!c.inBag) pd->zhuangBeiArray.erase(pd->zhuangBeiArray.begin() + 1);
    if (c.damaged) pd->allLingshi = "broken";
    const std::string stored = pd->allLingshi;
    const auto out = checkSale(*pd, "b");
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.toast, c.toast);
    if (out.ok) applySale(*pd, out);
    // The bag ends as {a} both after a sale and when "b" was missing from the start. Only the
    // damaged balance leaves both pieces.
    EXPECT_EQ(Uids(pd->zhuangBeiArray), c.damaged ? (std::vector<std::string>{"a", "b"}) : (std::vector<std::string>{"a"}));
    if (c.damaged) {
      // The stored text is compared instead of getLinShi, since there is no readable amount. A
      // refusal must not overwrite the text with a fresh balance.
      EXPECT_EQ(pd->allLingshi, stored);
    } else {
      EXPECT_EQ(pd->getLinShi(), c.ok ? 1500 : 500);
    }
    // The same confirmation once more: the piece is gone, nothing is paid.
    if (!c.damaged) {
      EXPECT_FALSE(checkSale(*pd, "b").ok);
    }
  }
  EXPECT_EQ(saleQuestion("新手剑"), "确认出售新手剑\n\n获得1000灵石");
}

TEST(EquipRules, ASaleTakesTheConfirmedPieceNotTheOneNowAtItsPlace) {
  auto pd = Character(1);
  pd->zhuangBeiArray = {Piece("a", QmZbType::jia), Piece("b", QmZbType::jia), Piece("c", QmZbType::jia)};
  // The piece is named by uid, and its place is looked up at the moment of the check. An outcome
  // should therefore be applied before the bag changes again.
  const auto first = checkSale(*pd, "a");
  applySale(*pd, first);
  // A second dialog confirmed for "a" must not sell "b", now first.
  EXPECT_FALSE(checkSale(*pd, "a").ok);
  EXPECT_EQ(Uids(pd->zhuangBeiArray), (std::vector<std::string>{"b", "c"}));
  // 500 plus a single payment of 1000; a second payment would show as 2500.
  EXPECT_EQ(pd->getLinShi(), 1500);
}

}  // namespace
}  // namespace qmgame::rules
