// A beast's three own slots as tables: the refusals in their order, the
// first empty slot (placeholders count as empty), a check that changes
// nothing, copies never shared between the bag and the beast, and take-off
// against the bag's cap.
#include "world/rules/BeastEquipRules.h"

#include <gtest/gtest.h>

#include "gamedata/PlayerData.h"

namespace qmgame::rules {
namespace {

// rolled decides whether baseArray is set at all. An empty array still makes a rolled piece; only
// one without the array is a placeholder.
std::shared_ptr<QmZbInfo> Piece(const std::string& uid, int32_t levelType = 1, bool rolled = true) {
  auto z = std::make_shared<QmZbInfo>();
  z->uid = uid;
  z->name = "件" + uid;
  z->zbType = QmZbType::wq;
  z->levelType = levelType;
  if (rolled) z->baseArray = std::vector<QmZbInfoValue>{};
  return z;
}

// Writes a list in the marks that Slots reads, so one comparison covers the uid, the order, the
// gaps and whether each piece is rolled.
std::vector<std::string> Uids(const std::vector<std::shared_ptr<QmZbInfo>>& list) {
  std::vector<std::string> out;
  for (auto& p : list) out.push_back(p ? (p->baseArray ? p->uid : p->uid + "?") : "-");
  return out;
}

// "-" empty, "x?" a placeholder x, else a rolled piece of that uid.
std::vector<std::shared_ptr<QmZbInfo>> Slots(const std::vector<std::string>& marks) {
  std::vector<std::shared_ptr<QmZbInfo>> out;
  for (const auto& s : marks) {
    if (s == "-") out.push_back(nullptr);
    else if (s.back() == '?') out.push_back(Piece(s.substr(0, s.size() - 1), 1, false));
    else out.push_back(Piece(s));
  }
  return out;
}

TEST(BeastEquipRules, WearChecksOwnershipThePieceTheRankAndARoomInOrder) {
  struct Case {
    const char* what;
    bool owned;
    bool inBag;
    // rank goes to the beast's bLevel and levelType to the piece. A piece fits up to the beast's
    // own rank: 3 on 3 is worn, 3 on 2 is refused.
    int32_t rank, levelType;
    std::vector<std::string> slots, slotsAfter;
    // An empty toast does not mean success: a missing piece and a beast that is not owned are
    // refused without a word.
    const char* toast;
    std::vector<std::string> bagAfter;
  };
  const Case cases[] = {
      {"into the first slot", true, true, 1, 1, {"-", "-", "-"}, {"n", "-", "-"}, "", {"a"}},
      {"slot 0 taken", true, true, 1, 1, {"x", "-", "-"}, {"x", "n", "-"}, "", {"a"}},
      {"a gap in the middle", true, true, 1, 1, {"x", "-", "y"}, {"x", "n", "y"}, "", {"a"}},
      {"a placeholder is empty and overwritten", true, true, 1, 1, {"p?", "x", "-"}, {"n", "x", "-"}, "", {"a"}},
      {"a short slot list grows", true, true, 1, 1, {"x"}, {"x", "n", "-"}, "", {"a"}},
      {"equal rank", true, true, 3, 3, {"-", "-", "-"}, {"n", "-", "-"}, "", {"a"}},
      {"grade 3 on big rank 2", true, true, 2, 3, {"-", "-", "-"}, {"-", "-", "-"}, "结丹期以上可用", {"n", "a"}},
      {"grade 4 on big rank 3", true, true, 3, 4, {"-", "-", "-"}, {"-", "-", "-"}, "元婴期以上可用", {"n", "a"}},
      {"grade 2 on big rank 1", true, true, 1, 2, {"-", "-", "-"}, {"-", "-", "-"}, "筑基期以上可用", {"n", "a"}},
      {"all three taken", true, true, 1, 1, {"x", "y", "z"}, {"x", "y", "z"}, "装备已满，可先取下", {"n", "a"}},
      {"the rank before the room", true, true, 1, 2, {"x", "y", "z"}, {"x", "y", "z"}, "筑基期以上可用", {"n", "a"}},
      {"a piece no longer in the bag", true, false, 1, 1, {"-", "-", "-"}, {"-", "-", "-"}, "", {"a"}},
      {"a beast no longer the character's", false, true, 1, 1, {"-", "-", "-"}, {"-", "-", "-"}, "", {"n", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData pd;
    auto beast = std::make_shared<QmGwInfo>();
    beast->bLevel = c.rank;
    beast->useZhuangbeiArray = Slots(c.slots);
    // The beast stands second in the list, so ownership has to be searched for beyond the first
    // entry. When it is not owned the list stays empty.
    if (c.owned) pd.lingShouArray = {std::make_shared<QmGwInfo>(), beast};
    auto piece = Piece("n", c.levelType);
    pd.zhuangBeiArray = {piece, Piece("a")};
    // The piece leaves the bag while the pointer to it lives on, so the check must look in the bag
    // and not rely on the pointer being set.
    if (!c.inBag) pd.zhuangBeiArray.erase(pd.zhuangBeiArray.begin());
    const auto slotsBefore = Uids(beast->useZhuangbeiArray);
    const auto out = checkBeastWear(pd, *beast, piece);
    EXPECT_EQ(Uids(beast->useZhuangbeiArray), slotsBefore) << "the check changes nothing";
    EXPECT_EQ(out.toast, c.toast);
    // Success needs all three: no toast, an owned beast and the piece in the bag.
    EXPECT_EQ(out.ok, std::string(c.toast).empty() && c.owned && c.inBag);
    // Applied for refusals as well: an outcome that is not ok must leave both the slots and the
    // bag as they were.
    applyBeastWear(pd, *beast, out);
    // Only a refused case is padded to three slots here. After a success the list must already
    // have grown by itself, as {"x"} becomes {"x", "n", "-"}.
    if (!out.ok) beast->useZhuangbeiArray.resize(std::max<size_t>(beast->useZhuangbeiArray.size(), 3));
    EXPECT_EQ(Uids(beast->useZhuangbeiArray), c.slotsAfter);
    EXPECT_EQ(Uids(pd.zhuangBeiArray), c.bagAfter);
    // Compares pointers, not uids: a shared record would let a later change to one holder show up
    // in the other. Empty slots pass, as null differs from the piece.
    for (auto& worn : beast->useZhuangbeiArray) EXPECT_NE(worn, piece) << "the beast wears a copy";
  }
}

TEST(BeastEquipRules, TheBagPieceItselfIsTakenEvenBesideAnotherWithItsUid) {
  // A damaged save may hold one uid twice: only the piece the slot showed leaves.
  PlayerData pd;
  auto beast = std::make_shared<QmGwInfo>();
  pd.lingShouArray = {beast};
  auto twin = Piece("n");
  auto piece = Piece("n");
  // The twin comes first, so a search by uid would stop at index 0, while the piece asked for is
  // at index 2.
  pd.zhuangBeiArray = {twin, Piece("a"), piece};
  const auto out = checkBeastWear(pd, *beast, piece);
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.bagIndex, 2u);
  applyBeastWear(pd, *beast, out);
  EXPECT_EQ(Uids(pd.zhuangBeiArray), (std::vector<std::string>{"n", "a"}));
  // The uids left read "n", "a" whichever of the two was taken, so only the pointer tells that the
  // twin stayed.
  EXPECT_EQ(pd.zhuangBeiArray[0], twin);
}

TEST(BeastEquipRules, TakeOffNeedsAPieceAndRoomInTheBag) {
  struct Case {
    const char* what;
    size_t slot;
    int bagCount;
    std::vector<std::string> slotsAfter;
    bool ok;
  };
  // The default caps put the limit at 60: with 59 the piece still goes back and makes 60, with 60
  // it is refused. The row with 75 shows that a bag already over the limit is refused too.
  const Case cases[] = {
      {"slot 1 with 59 in the bag", 1, 59, {"x", "-", "p?"}, true},
      {"slot 0 with none in the bag", 0, 0, {"-", "y", "p?"}, true},
      {"60 in the bag: silently nothing", 1, 60, {"x", "y", "p?"}, false},
      {"more than 60: nothing", 0, 75, {"x", "y", "p?"}, false},
      {"a placeholder counts as empty", 2, 0, {"x", "y", "p?"}, false},
      {"a slot past the third", 3, 0, {"x", "y", "p?"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData pd;
    auto beast = std::make_shared<QmGwInfo>();
    beast->useZhuangbeiArray = Slots({"x", "y", "p?"});
    pd.lingShouArray = {beast};
    for (int i = 0; i < c.bagCount; ++i) pd.zhuangBeiArray.push_back(Piece("b" + std::to_string(i)));
    // Held before the take-off, because the slot is emptied by it. Slot 3 would read past the
    // three entries, so it gets null; worn is used only when the case succeeds.
    const auto worn = c.slot < 3 ? beast->useZhuangbeiArray[c.slot] : nullptr;
    const auto out = checkBeastTakeOff(pd, *beast, c.slot, BagCaps{});
    EXPECT_EQ(out.ok, c.ok);
    applyBeastTakeOff(pd, *beast, out);
    EXPECT_EQ(Uids(beast->useZhuangbeiArray), c.slotsAfter);
    EXPECT_EQ(pd.zhuangBeiArray.size(), static_cast<size_t>(c.bagCount + (c.ok ? 1 : 0)));
    if (c.ok) {
      // The returned piece is appended at the end of the bag, with the same uid but as another
      // record.
      EXPECT_EQ(pd.zhuangBeiArray.back()->uid, worn->uid);
      EXPECT_NE(pd.zhuangBeiArray.back(), worn) << "a copy goes back";
    }
  }
  // Not the character's beast: nothing comes off it.
  PlayerData pd;
  // Slot 0 holds a rolled piece and the new bag is empty, so only the missing entry in
  // lingShouArray can refuse this.
  QmGwInfo stray;
  stray.useZhuangbeiArray = Slots({"x", "-", "-"});
  EXPECT_FALSE(checkBeastTakeOff(pd, stray, 0, BagCaps{}).ok);
}

}  // namespace
}  // namespace qmgame::rules
