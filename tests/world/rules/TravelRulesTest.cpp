// Paid travel as a table: rank, spirit stones, item and immortal gold tested
// in that order with their toasts, equal balances passing, and the item used
// up from the last stack of its name.
#include "world/rules/TravelRules.h"

#include <gtest/gtest.h>

#include "foundation/QmAes.h"

namespace qmgame::rules {
namespace {

// Builds the record by hand with a name and a count alone, so these cases need no item table.
std::shared_ptr<QmWpInfo> Item(const std::string& name, int32_t count) {
  auto w = std::make_shared<QmWpInfo>();
  w->name = name;
  w->count = count;
  return w;
}

// The two balances are stored as encrypted decimal text, so they must be written through the
// cipher here; getLinShi and getGongji give them back as numbers.
PlayerData Character(int32_t rank, int32_t stones, int32_t gold, std::vector<std::shared_ptr<QmWpInfo>> items = {}) {
  PlayerData pd;
  pd.playerInfo = std::make_shared<QmGwInfo>();
  pd.playerInfo->bLevel = rank;
  pd.allLingshi = QmAes::Encrypt(std::to_string(stones));
  pd.allGongji = QmAes::Encrypt(std::to_string(gold));
  pd.wupingArray = std::move(items);
  return pd;
}

// A price of 0, or an item name of fewer than two characters, asks for nothing, so a case can
// switch off the checks it is not about.
MapData Map(int32_t rank, int32_t stones, const std::string& item, int32_t gold) {
  MapData m;
  m.gameMapName = "mapX";
  m.csBLevel = rank;
  m.csLingshi = stones;
  m.cswpName = item;
  m.csGongji = gold;
  return m;
}

// Rows that fail several checks at once fix the order. With 499 stones against 500 and no key, the
// stones are named; with 500 the same map names the key.
TEST(TravelRules, TheFirstFailingCheckIsTheOneShown) {
  struct Case {
    const char* what;
    MapData map;
    int32_t rank, stones, gold;
    bool hasKey;
    const char* refusal;  // "" passes
  } cases[] = {
      {"rank 1 against 2", Map(2, 0, "", 0), 1, 100, 0, false, "需要筑基以上"},
      {"rank first, though also poor", Map(2, 500, "", 5), 1, 0, 0, false, "需要筑基以上"},
      {"short of stones and of the item: stones", Map(0, 500, "空间钥匙", 0), 1, 499, 0, false, "需要500灵石"},
      {"no item", Map(0, 500, "空间钥匙", 0), 1, 500, 0, false, "需要物品空间钥匙"},
      {"short of gold", Map(0, 0, "空间钥匙", 2), 1, 0, 1, true, "需要2仙金"},
      {"exactly enough of all", Map(3, 500, "空间钥匙", 2), 3, 500, 2, true, ""},
      {"a one-character item name asks for none", Map(0, 0, "钥", 0), 1, 0, 0, false, ""},
      {"an empty item name asks for none", Map(0, 0, "", 0), 1, 0, 0, false, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<QmWpInfo>> items;
    // The row short of gold holds the key on purpose: without it the item check would refuse first
    // and the gold check would not be reached.
    if (c.hasKey) items.push_back(Item("空间钥匙", 1));
    const PlayerData pd = Character(c.rank, c.stones, c.gold, items);
    const TravelCheck check = travelCheck(c.map, pd);
    // An empty refusal text doubles as the mark of a passing case, so ok and the text are checked
    // against the same value.
    EXPECT_EQ(check.ok, std::string(c.refusal).empty()) << c.what;
    EXPECT_EQ(check.refusal, c.refusal) << c.what;
  }
}

// Rank, stones and gold equal the map's demands exactly, so the check passes and both balances
// must end at 0.
TEST(TravelRules, PayingTakesBothPricesAndOneUnitOfTheLastStack) {
  struct Case {
    const char* what;
    std::vector<int32_t> stacks;  // counts of the named stacks, in bag order
    std::vector<int32_t> after;
  } cases[] = {
      {"a single unit is gone", {1}, {}},
      {"two stacks: the later loses one", {3, 2}, {3, 1}},
      {"two stacks, the later of one unit: it goes", {3, 1}, {3}},
  };
  for (const auto& c : cases) {
    // An unrelated item goes in first, so the named stacks never start at index 0 and a payment
    // that took from the front of the bag would show up at the end of the loop.
    std::vector<std::shared_ptr<QmWpInfo>> items{Item("灵草", 5)};
    for (int32_t n : c.stacks) items.push_back(Item("空间钥匙", n));
    PlayerData pd = Character(4, 10000, 1, items);
    const MapData map = Map(4, 10000, "空间钥匙", 1);
    const TravelCheck check = travelCheck(map, pd);
    // Paying uses the result of this check, so a refused check must end the test before payTravel
    // runs.
    ASSERT_TRUE(check.ok) << c.what;
    payTravel(map, check, pd);
    EXPECT_EQ(pd.getLinShi(), 0) << c.what;
    EXPECT_EQ(pd.getGongji(), 0) << c.what;
    std::vector<int32_t> left;
    for (const auto& w : pd.wupingArray)
      if (w->name == "空间钥匙") left.push_back(w->count);
    EXPECT_EQ(left, c.after) << c.what;
    EXPECT_EQ(pd.wupingArray.front()->count, 5) << c.what << ": other items untouched";
  }
}

}  // namespace
}  // namespace qmgame::rules
