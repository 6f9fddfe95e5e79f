/*
 * Pins the creature record: its defaults, the order of its stored fields, its JSON form, and the
 * rules that derive the threshold, roots and level values. Random draws come in through a
 * parameter, so a test can pass a seeded source or a scripted one and expect exact numbers. Tests
 * fill fields that an operation must not touch with odd values beforehand, to show that they
 * survive. The snapshot record used for arena fights is checked along with it.
 */
#include "gamedata/QmGwInfo.h"

#include <gtest/gtest.h>

#include <deque>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/records/RecordEquality.h"
#include "foundation/records/RecordJson.h"
#include "gamedata/QmFightGwInfo.h"

namespace qmgame {
namespace {

// Plays back fixed draws and records the ranges asked for; a range whose
// top is not above its bottom gives the bottom without a draw.
struct ScriptedRange {
  // Consumed from the front, one per range that has a choice.
  std::deque<int32_t> draws;
  // Holds every range asked for, also those answered without a draw, so it can be longer than the
  // script.
  std::vector<std::pair<int32_t, int32_t>> asked;
  // The returned function captures this, so the object must outlive it and stay in place. The
  // upper bound is exclusive.
  IntRange fn() {
    return [this](int32_t lo, int32_t hi) {
      asked.emplace_back(lo, hi);
      if (hi <= lo) return lo;
      EXPECT_FALSE(draws.empty());
      const int32_t v = draws.front();
      draws.pop_front();
      // A scripted value outside the requested range fails the test, so the script can't drift
      // away from the ranges the code really asks for.
      EXPECT_GE(v, lo);
      EXPECT_LT(v, hi);
      return v;
    };
  }
};

// Collects the eight roots in a fixed order for sums and comparisons. This is not the ring order
// of setLingGen, where ice is 6, poison 7 and thunder 8.
std::vector<int32_t> storedRoots(const QmGwInfo& g) {
  return {g.wxjing, g.wxmu, g.wxshui, g.wxhuo, g.wxtu, g.wxLei, g.wxBing, g.wxDu};
}

TEST(QmGwInfo, ConstructorDefaults) {
  const QmGwInfo g;
  EXPECT_EQ(g.gwType, GwType::gw);
  EXPECT_EQ(g.level, 1);
  EXPECT_EQ(g.xiuwei, 800);
  EXPECT_EQ(g.jinjieXiuwei, 1);
  EXPECT_EQ(g.mingzhongHit, 100);
  EXPECT_EQ(g.baojiAttack, 150);
  EXPECT_EQ(g.poisonAttack, 5);
  EXPECT_EQ(g.fireAttack, 30);
  EXPECT_EQ(g.bingAttack, 30);
  EXPECT_EQ(g.starCount, 3);
  EXPECT_EQ(g.dujieLevel, 100);
  EXPECT_EQ(g.jinjieSuccess, 100);
  EXPECT_TRUE(g.diaoLuoList.empty());
  EXPECT_TRUE(g.skillArray.empty());
  // An empty slot is a null entry, not a shorter list, so code may index all three.
  ASSERT_EQ(g.useZhuangbeiArray.size(), 3u);
  for (const auto& slot : g.useZhuangbeiArray) EXPECT_EQ(slot, nullptr);
}

// Adding, removing or moving a field changes the stored order, and the count and positions here
// have to follow.
TEST(QmGwInfo, FieldListIsTheStoredOrder) {
  const auto names = records::fieldNames<QmGwInfo>();
  ASSERT_EQ(names.size(), 99u);
  const std::pair<std::size_t, const char*> spots[] = {
      {0, "gwType"},      {2, "uid"},           {8, "wqName"},      {13, "curXiuwei"},
      {15, "diaoLuoList"}, {37, "mingzhongHit"}, {42, "isFire"},     {59, "bingTime"},
      {60, "bingAttack"}, {75, "baojiAttack"},  {77, "skillArray"}, {86, "wxjing"},
      {91, "wxLei"},      {93, "wxDu"},         {97, "playerGwType"}, {98, "useZhuangbeiArray"}};
  for (const auto& [i, name] : spots) EXPECT_EQ(names[i], name) << i;
  // A set drops repeated names, so 99 entries mean that all names differ.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 99u);
}

TEST(QmGwInfo, JsonRoundTripWithSlotsDropsAndSkills) {
  QmGwInfo g;
  g.name = "小骷髅";
  // Five billion doesn't fit 32 bits; the value has to come through JSON without being cut.
  g.curXiuwei = 5000000000;
  g.diaoLuoList.emplace_back(QmDiaoType::yp, "地黄丸", 3000, 1);
  g.skillArray = {"火球术", "近战"};
  g.useZhuangbeiArray[2] = std::make_shared<QmZbInfo>();
  g.useZhuangbeiArray[2]->name = "青铜剑";
  const std::string text = records::toJsonText(g);
  // The two empty slots are written as null, which keeps the piece at index 2. Leaving them out
  // would move it to the first slot.
  EXPECT_EQ(text.rfind(R"("useZhuangbeiArray":[null,null,{"zbType":0,)", std::string::npos) !=
                std::string::npos,
            true);
  // On a mismatch the message names the first field that differs.
  const QmGwInfo back = records::recordFromJsonText<QmGwInfo>(text);
  EXPECT_TRUE(records::recordsEqual(g, back)) << records::firstDifference(g, back);
}

// A null list and a list that is too short are both brought to three slots, while the piece that
// was stored keeps its place.
TEST(QmGwInfo, ShortOrNullSlotArrayIsPaddedToThree) {
  const QmGwInfo a = records::recordFromJsonText<QmGwInfo>(R"({"useZhuangbeiArray":null})");
  EXPECT_EQ(a.useZhuangbeiArray.size(), 3u);
  const QmGwInfo b = records::recordFromJsonText<QmGwInfo>(R"({"useZhuangbeiArray":[{"name":"x"}]})");
  ASSERT_EQ(b.useZhuangbeiArray.size(), 3u);
  ASSERT_NE(b.useZhuangbeiArray[0], nullptr);
  EXPECT_EQ(b.useZhuangbeiArray[0]->name, "x");
}

TEST(QmGwInfo, ALongSlotArrayKeepsThreeSlotsAndLosesNoPiece) {
  struct Case {
    const char* what;
    const char* stored;  // the names in the stored array, "-" for null
    std::vector<std::string> slots, extra;
  };
  // Worked through for "- a - b c": slots 0 and 2 are empty, so the first piece past the end, b,
  // goes to slot 0 and c to slot 2, and nothing is left over. With "a b c - d e" there is no gap,
  // so d and e are handed back in order.
  const Case cases[] = {
      {"four pieces: the fourth is left over", "a b c d", {"a", "b", "c"}, {"d"}},
      {"pieces past the end fill the gaps in order", "- a - b c", {"b", "a", "c"}, {}},
      {"nulls past the end are dropped", "a - - - -", {"a", "-", "-"}, {}},
      {"a full set leaves the rest in order", "a b c - d e", {"a", "b", "c"}, {"d", "e"}},
      {"exactly three stay as they are", "- b -", {"-", "b", "-"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string json = R"({"useZhuangbeiArray":[)";
    std::istringstream names(c.stored);
    std::string n;
    // Builds the stored text word by word: "- a" becomes null followed by an object named "a". The
    // flag first leaves out the comma before the first entry.
    for (bool first = true; names >> n; first = false)
      json += (first ? "" : ",") + (n == "-" ? std::string("null") : R"({"name":")" + n + R"(","uid":")" + n + R"("})");
    json += "]}";
    QmGwInfo g = records::recordFromJsonText<QmGwInfo>(json);
    // The reverse of the builder: null becomes "-" again, so results can be compared with the
    // table.
    auto namesOf = [](const std::vector<std::shared_ptr<QmZbInfo>>& list) {
      std::vector<std::string> out;
      for (auto& p : list) out.push_back(p ? p->name : "-");
      return out;
    };
    // Taking the leftover pieces also empties them, so the result is kept here before anything
    // else asks for it.
    const auto extra = g.extraOwnPieces();
    EXPECT_EQ(namesOf(g.useZhuangbeiArray), c.slots);
    EXPECT_EQ(namesOf(extra), c.extra);
    EXPECT_TRUE(g.extraOwnPieces().empty()) << "taken once";
  }
}

TEST(QmGwInfo, CultivationThreshold) {
  struct Case {
    int32_t level, bLevel, zhuanSheng;
    int64_t want;
  };
  // The rows follow level * level * bLevel * zhuanShengLevel * 10000. For level 130 and bLevel 15
  // that is 16900 * 15 * 10000 = 2535000000. With the largest inputs the product is far beyond 64
  // bits and must stop at the maximum instead of wrapping.
  const Case cases[] = {{1, 1, 1, 10000},
                        {10, 2, 1, 2000000},
                        {130, 15, 1, 2535000000},  // beyond 32 bits, exact
                        {10, 2, 3, 6000000},
                        {2147483647, 2147483647, 2147483647, INT64_MAX}};  // saturates
  for (const Case& c : cases) {
    QmGwInfo g;
    g.level = c.level;
    g.bLevel = c.bLevel;
    g.zhuanShengLevel = c.zhuanSheng;
    g.setJinjieXiuWei();
    EXPECT_EQ(g.jinjieXiuwei, c.want) << c.level << " " << c.bLevel;
  }
}

// The first argument is a place from 1 to 8 on the ring of roots, the second the amount. Starting
// at that place, the amount goes to the first root that is still 0; a root already set is never
// added to.
TEST(QmGwInfo, SetLingGenWalksTheRingToTheFirstEmptyRoot) {
  QmGwInfo g;
  // Leaves metal and wood, places 1 and 2, as the only empty roots.
  g.wxshui = g.wxhuo = g.wxtu = g.wxBing = g.wxDu = g.wxLei = 1;
  g.setLingGen(3, 7);  // water .. thunder taken, wraps to metal
  EXPECT_EQ(g.wxjing, 7);
  EXPECT_EQ(g.wxmu, 0);
  g.setLingGen(1, 5);  // metal taken, wood next
  EXPECT_EQ(g.wxmu, 5);
  const auto full = storedRoots(g);
  g.setLingGen(4, 9);  // every root set: nothing changes
  EXPECT_EQ(storedRoots(g), full);

  QmGwInfo h;
  // Places 0 and 9 lie outside the ring and are ignored.
  h.setLingGen(0, 3);
  h.setLingGen(9, 3);
  EXPECT_EQ(storedRoots(h), std::vector<int32_t>(8, 0));
  h.setLingGen(6, 3);  // ring position 6 is ice
  EXPECT_EQ(h.wxBing, 3);
  h.setLingGen(8, 4);  // 8 is thunder
  EXPECT_EQ(h.wxLei, 4);
  h.setLingGen(7, 2);  // 7 is poison
  EXPECT_EQ(h.wxDu, 2);
}

// The roots share a budget of 101. Seven pairs of draws give an amount and a place, and whatever
// is left goes to the first empty root counted from metal.
TEST(QmGwInfo, RandomRootsDrawAmountThenPlace) {
  ScriptedRange r;
  // a=40 at 2; then six (amount, place); the rest to metal.
  r.draws = {40, 2, 20, 2, 10, 5, 5, 8, 3, 1, 2, 6, 1, 7};
  QmGwInfo g;
  g.wxjing = 99;  // cleared first
  g.setRandomLingGeng(r.fn());
  // wood 40; 20 at 2 -> water; 10 at earth; 5 at thunder; 3 at metal; 2 at ice; 1 at poison;
  // rest 101-40-20-10-5-3-2-1 = 20 -> first empty from metal: fire.
  EXPECT_EQ(g.wxmu, 40);
  EXPECT_EQ(g.wxshui, 20);
  EXPECT_EQ(g.wxtu, 10);
  EXPECT_EQ(g.wxLei, 5);
  EXPECT_EQ(g.wxjing, 3);
  EXPECT_EQ(g.wxBing, 2);
  EXPECT_EQ(g.wxDu, 1);
  EXPECT_EQ(g.wxhuo, 20);
  // Guards the indexing below, since a shorter list would be read past its end.
  ASSERT_GE(r.asked.size(), 4u);
  EXPECT_EQ(r.asked[0], std::make_pair(1, 101));
  EXPECT_EQ(r.asked[1], std::make_pair(1, 9));
  // After 40 of 101 are given, 61 remain. The bound is exclusive, so the next amount is at most 60
  // and something is always left.
  EXPECT_EQ(r.asked[2], std::make_pair(1, 61));
  // All 14 scripted values were used, so the code drew exactly as often as expected.
  EXPECT_TRUE(r.draws.empty());
}

TEST(QmGwInfo, RandomRootsStartingWithAHundred) {
  ScriptedRange r;
  r.draws = {100, 1, 4, 4, 4, 4, 4, 4};  // only places after the first: amounts come from [1, rest<=1)
  QmGwInfo g;
  g.setRandomLingGeng(r.fn());
  EXPECT_EQ(r.asked[2], std::make_pair(1, 1));  // rest 1: gives 1, rest becomes 0
  EXPECT_EQ(g.wxjing, 100);
  // The six ones all start at place 4: they fill fire, earth, ice, poison and thunder, then wrap
  // past metal, which is taken, into wood.
  int sum = 0;
  for (int32_t v : storedRoots(g)) sum += v;
  EXPECT_EQ(sum, 106);  // 100 and six forced draws of 1; no remainder
  EXPECT_TRUE(r.draws.empty());
}

TEST(QmGwInfo, SeededRootsUsuallyAddUpTo101) {
  // One fixed seed feeds all 200 records, so every run checks the same ones.
  engine::RandomSource rng(1234);
  for (int i = 0; i < 200; ++i) {
    QmGwInfo g;
    g.setRandomLingGeng(rng);
    int sum = 0;
    for (int32_t v : storedRoots(g)) {
      EXPECT_GE(v, 0);
      sum += v;
    }
    // The sum is 101 when a remainder is left to place. If the budget runs out early, each further
    // amount is still 1, which adds at most five: 100 first and then six ones make 106.
    EXPECT_GE(sum, 101);
    EXPECT_LE(sum, 106);
  }
}

// initData copies the base values into the Add fields, computes the threshold, draws the roots,
// empties the slots and gives the record a new uid.
TEST(QmGwInfo, InitDataPreparesTheSheet) {
  QmGwInfo g;
  g.hp = 100;
  g.mp = 90;
  g.attack = 50;
  g.defend = 40;
  g.level = 10;
  g.bLevel = 2;
  // One piece in a list of the wrong length: afterwards there must be three slots, all empty.
  g.useZhuangbeiArray = {std::make_shared<QmZbInfo>()};
  engine::RandomSource rng(7);
  g.initData(rng);
  EXPECT_TRUE(std::regex_match(g.uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  EXPECT_EQ(g.hpAdd, 100);
  EXPECT_EQ(g.mpAdd, 90);
  EXPECT_EQ(g.attackAdd, 50);
  EXPECT_EQ(g.defendAdd, 40);
  // 10 * 10 * 2 * 10000, with zhuanShengLevel at its default of 1.
  EXPECT_EQ(g.jinjieXiuwei, 2000000);
  int sum = 0;
  for (int32_t v : storedRoots(g)) sum += v;
  EXPECT_GE(sum, 101);
  ASSERT_EQ(g.useZhuangbeiArray.size(), 3u);
  for (const auto& s : g.useZhuangbeiArray) EXPECT_EQ(s, nullptr);
  const std::string first = g.uid;
  // A second call replaces the uid, so anything that refers to the record by its old uid would no
  // longer find it.
  g.initData(rng);
  EXPECT_NE(g.uid, first);
}

// Besides the base values, this sets curHp, hpAdd and jinjieXiuwei to markers that setGwLevel has
// to leave alone.
QmGwInfo row(int32_t hp, int32_t mp, int32_t attack, int32_t defend, int32_t fireHit = 0) {
  QmGwInfo g;
  g.hp = hp;
  g.mp = mp;
  g.attack = attack;
  g.defend = defend;
  g.fireHit = fireHit;
  g.curHp = 7;
  g.hpAdd = 3;
  g.jinjieXiuwei = 10000;
  return g;
}

// The base values are multiplied by the level and a fixed factor: hp 100 * 12 * 20 = 24000, mp 100
// * 12 * 10, attack 50 * 12 * 3, defend 50 * 12 * 2. The values written over here are the base
// ones, so a second call would scale results that are already scaled.
TEST(QmGwInfo, SetGwLevelScalesACreatureRow) {
  QmGwInfo g = row(100, 100, 50, 50);  // 小骷髅
  g.setGwLevel(12);
  EXPECT_EQ(g.hp, 24000);
  EXPECT_EQ(g.mp, 12000);
  EXPECT_EQ(g.attack, 1800);
  EXPECT_EQ(g.defend, 1200);
  EXPECT_EQ(g.mingzhongHit, 124);
  EXPECT_EQ(g.duoshanHit, 12);
  EXPECT_EQ(g.fireHit, 6);
  EXPECT_EQ(g.level, 12);
  // 12 / 10 + 1 = 2, and 12 % 10 = 2 for sLevel.
  EXPECT_EQ(g.bLevel, 2);
  EXPECT_EQ(g.sLevel, 2);
  EXPECT_EQ(g.xiuwei, 9600);
  // Nothing else changes.
  EXPECT_EQ(g.curHp, 7);
  EXPECT_EQ(g.hpAdd, 3);
  EXPECT_EQ(g.jinjieXiuwei, 10000);

  struct Case {
    int32_t L, bLevel, sLevel, fireHit;
  };
  // Level 10 is the edge: bLevel steps to 2 and sLevel returns to 0. The fire chance is half the
  // level, rounded down, and replaces the row's own 20, even with 0 at level 1.
  const Case cases[] = {{10, 2, 0, 5}, {9, 1, 9, 4}, {1, 1, 1, 0}, {12, 2, 2, 6}};
  for (const Case& c : cases) {
    QmGwInfo h = row(1, 1, 1, 1, 20);  // a row with its own fire chance, e.g. 箭毒哇
    h.setGwLevel(c.L);
    EXPECT_EQ(h.bLevel, c.bLevel) << c.L;
    EXPECT_EQ(h.sLevel, c.sLevel) << c.L;
    EXPECT_EQ(h.fireHit, c.fireHit) << c.L;
  }

  QmGwInfo huge = row(2000, 2000, 2000, 2000);
  huge.setGwLevel(100000);
  // 2000 * 100000 * 20 is four billion, above the 32-bit limit, while defend with its factor of 2
  // reaches 400000000 and stays exact.
  EXPECT_EQ(huge.hp, INT32_MAX);  // saturated instead of wrapping
  EXPECT_EQ(huge.defend, 400000000);
}

// Fields that the snapshot carries are overwritten, even with its defaults, and the drop list is
// emptied. Level, current values and roots aren't part of a snapshot and keep what the record had.
TEST(QmGwInfo, ArenaSnapshotLoadsStatsKeepsLevelAndHp) {
  QmGwInfo g = row(1, 1, 1, 1);
  g.level = 33;
  g.curMp = 5;
  g.wxjing = 40;
  g.diaoLuoList.emplace_back(QmDiaoType::wp, "x", 1, 1);
  g.skillArray = {"old"};
  QmFightGwInfo f;
  f.xiuGwName = "人族";
  f.wqName = "青铜剑";
  f.hp = 10000;
  f.attack = 900;
  f.leiDefend = 4;
  f.baojiAttack = 180;
  f.bLevel = 3;
  f.sLevel = 4;
  f.skillArray = {"火球术", "灵气波"};
  g.setFightGwInfo(f);
  EXPECT_EQ(g.name, "人族");
  EXPECT_EQ(g.wqName, "青铜剑");
  EXPECT_EQ(g.hp, 10000);
  EXPECT_EQ(g.attack, 900);
  EXPECT_EQ(g.leiDefend, 4);
  EXPECT_EQ(g.baojiAttack, 180);
  // The snapshot was not given this value, so its own default of 100 arrives.
  EXPECT_EQ(g.mingzhongHit, 100);
  EXPECT_EQ(g.bLevel, 3);
  EXPECT_EQ(g.sLevel, 4);
  EXPECT_EQ(g.skillArray, f.skillArray);
  EXPECT_TRUE(g.diaoLuoList.empty());
  EXPECT_EQ(g.level, 33);
  EXPECT_EQ(g.curHp, 7);
  EXPECT_EQ(g.curMp, 5);
  EXPECT_EQ(g.wxjing, 40);

  // A null snapshot must leave the record alone; comparing with a full copy covers every field,
  // not just those checked above.
  const QmGwInfo before = g;
  g.setFightGwInfo(nullptr);
  EXPECT_TRUE(records::recordsEqual(g, before));
}

// The whole text is compared, so a renamed, moved or added key fails here, and so does a changed
// default such as 100, 150 or the two levels of 1.
TEST(QmGwInfo, SnapshotJsonHasItsKeysInOrder) {
  QmFightGwInfo f;
  f.skillArray = {"火球术"};
  EXPECT_EQ(records::toJsonText(f),
            R"({"xiuGwName":"","wqName":"","hp":0,"mp":0,"attack":0,"defend":0,"genHp":0,"genMp":0,)"
            R"("mingzhongHit":100,"duoshanHit":0,"poisonHit":0,"poisonAdd":0,"poisonDefend":0,)"
            R"("fireHit":0,"fireAdd":0,"fireDefend":0,"bingHit":0,"bingAdd":0,"bingDefend":0,)"
            R"("leiHit":0,"leiAdd":0,"leiDefend":0,"baojiAttack":150,"baojiHit":0,)"
            R"("skillArray":["火球术"],"bLevel":1,"sLevel":1})");
}

}  // namespace
}  // namespace qmgame
