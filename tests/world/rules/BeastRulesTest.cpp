// The spirit beasts as rules over records: what a deployment needs and what
// it spends and marks, who counts as deployed for a release (also with no
// beast object, as after a reload), what a release removes, and the exact
// detail text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/GlobalGameFun.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmWpInfo.h"
#include "world/rules/BeastRules.h"

namespace {

using qmgame::PlayerData;
using qmgame::QmGwInfo;
using qmgame::QmWpInfo;
namespace rules = qmgame::rules;

// Sets just the name and the uid; the other fields keep their defaults, and a test sets what it
// needs on top.
std::shared_ptr<QmGwInfo> Beast(const std::string& name, const std::string& uid) {
  auto b = std::make_shared<QmGwInfo>();
  b->name = name;
  b->uid = uid;
  return b;
}

std::shared_ptr<QmWpInfo> Item(const std::string& name, int32_t count) {
  auto w = std::make_shared<QmWpInfo>();
  w->name = name;
  w->count = count;
  return w;
}

// Turns the item list into text such as "寒铁 x2", with a damaged entry as "null", so that a
// comparison shows entries, counts and order together.
std::vector<std::string> Bag(const PlayerData& pd) {
  std::vector<std::string> out;
  for (const auto& w : pd.wupingArray) out.push_back(w ? w->name + " x" + std::to_string(w->count) : "null");
  return out;
}

TEST(BeastRulesTest, ADeploymentNeedsABeastOfTheListAndAPill) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<QmWpInfo>> items;
    bool listed;
    bool ok;
    const char* msg;
  };
  const Case cases[] = {
      {"a pill", {Item("御灵丸", 1)}, true, true, ""},
      {"the pill behind other items and a damaged entry", {Item("寒铁", 2), nullptr, Item("御灵丸", 3)}, true, true, ""},
      {"no item at all", {}, true, false, "没有御灵丸"},
      {"other items only", {Item("寒铁", 5)}, true, false, "没有御灵丸"},
      {"a beast that is not in the list (refused before the pill)", {}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData pd;
    pd.wupingArray = c.items;
    auto beast = Beast("小红龙", "a");
    // In the unlisted case the items are empty too. Its message stays empty instead of naming the
    // missing pill, which shows that the list is checked first.
    if (c.listed) pd.lingShouArray = {beast};
    const auto out = rules::checkDeploy(pd, beast.get());
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.msg, c.msg);
  }
  PlayerData pd;
  // A null beast is refused, not dereferenced.
  EXPECT_FALSE(rules::checkDeploy(pd, nullptr).ok);
}

// These cases call applyDeploy without checkDeploy, so the spending has to cope with any count.
// One pill goes from 1 to 0 and its entry is erased; a stack already at 0 is erased as well and
// does not stay behind at -1.
TEST(BeastRulesTest, ADeploymentSpendsOnePillOfTheFirstEntry) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int32_t>> items;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"the last pill: its entry leaves", {{"寒铁", 2}, {"御灵丸", 1}}, {"寒铁 x2"}},
      {"three pills", {{"御灵丸", 3}}, {"御灵丸 x2"}},
      {"two entries: the first pays", {{"御灵丸", 2}, {"御灵丸", 5}}, {"御灵丸 x1", "御灵丸 x5"}},
      {"a stack stored at 0 leaves", {{"御灵丸", 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData pd;
    for (const auto& [name, count] : c.items) pd.wupingArray.push_back(Item(name, count));
    auto a = Beast("小红龙", "a");
    pd.lingShouArray = {a};
    // Takes the shared pointer, unlike checkDeploy, because the record itself is kept in
    // useLinshouInfo.
    rules::applyDeploy(pd, a);
    EXPECT_EQ(Bag(pd), c.left);
  }
}

TEST(BeastRulesTest, ADeploymentMarksOnlyTheDeployedBeastAndItIsTheListEntry) {
  PlayerData pd;
  // Ten pills for three deployments, which leaves the 7 checked at the end.
  pd.wupingArray = {Item("御灵丸", 10)};
  auto a = Beast("小红龙", "a"), b = Beast("小蓝龙", "b");
  // The null entry between the two beasts must be stepped over while the marks are rewritten.
  pd.lingShouArray = {a, nullptr, b};
  rules::applyDeploy(pd, a);
  EXPECT_EQ(pd.useLinshouInfo, a);
  rules::applyDeploy(pd, b);  // B while A is deployed
  EXPECT_EQ(pd.useLinshouInfo, b) << "the list entry itself, not a copy";
  // Deploying B has to clear the mark on A, so that one beast at most is marked.
  EXPECT_EQ(a->shangzheng, 0);
  EXPECT_EQ(b->shangzheng, 1);
  EXPECT_EQ(b->gwType, qmgame::GwType::lingshou);
  rules::applyDeploy(pd, b);  // the deployed beast again costs another pill
  EXPECT_EQ(pd.wupingArray[0]->count, 7);
  EXPECT_EQ(b->shangzheng, 1);
}

// Resting walks the whole list and not just the beast in useLinshouInfo: b is marked here as well,
// though only a is the deployed one.
TEST(BeastRulesTest, RestingClearsTheDeployment) {
  PlayerData pd;
  auto a = Beast("小红龙", "a"), b = Beast("小蓝龙", "b");
  a->shangzheng = 1;
  b->shangzheng = 1;  // a damaged save marking two
  pd.lingShouArray = {a, nullptr, b};
  pd.useLinshouInfo = a;
  rules::applyRest(pd);
  EXPECT_EQ(pd.useLinshouInfo, nullptr);
  EXPECT_EQ(a->shangzheng, 0);
  EXPECT_EQ(b->shangzheng, 0);
}

// The record of the beast object is compared by uid with the one to release; with no object,
// useLinshouInfo takes its place. In the last case the object is b and the mark is a, so releasing
// "a" needs no rest first.
TEST(BeastRulesTest, AReleaseRestsTheDeployedBeastFirstWithOrWithoutItsObject) {
  auto a = Beast("小红龙", "a"), b = Beast("小蓝龙", "b");
  struct Case {
    const char* what;
    std::shared_ptr<QmGwInfo> object;  // the beast object's record
    std::shared_ptr<QmGwInfo> marked;  // useLinshouInfo
    std::string released;
    bool restsFirst;
  };
  const Case cases[] = {
      {"the deployed beast with its object", a, a, "a", true},
      {"another beast while one has its object", a, a, "b", false},
      {"marked deployed after a reload, no object", nullptr, a, "a", true},
      {"another beast after a reload", nullptr, a, "b", false},
      {"nothing deployed", nullptr, nullptr, "a", false},
      {"the object's record decides over the mark", b, a, "a", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData pd;
    pd.lingShouArray = {a, b};
    pd.useLinshouInfo = c.marked;
    // A null object is a valid argument and stands for a deployment that is known only from the
    // stored mark.
    EXPECT_EQ(rules::releaseRestsFirst(pd, c.object.get(), c.released), c.restsFirst);
  }
}

TEST(BeastRulesTest, AReleaseRemovesTheFirstEntryWithTheUid) {
  PlayerData pd;
  auto a = Beast("小红龙", "a"), twin = Beast("小红龙", "a"), b = Beast("小蓝龙", "b");
  // The leading null has no uid to read and must be passed over. Removing a leaves {null, b,
  // twin}, so b moves from index 2 to 1 and the twin from 3 to 2.
  pd.lingShouArray = {nullptr, a, b, twin};
  EXPECT_TRUE(rules::applyRelease(pd, "a"));
  ASSERT_EQ(pd.lingShouArray.size(), 3u);
  EXPECT_EQ(pd.lingShouArray[1], b);
  EXPECT_EQ(pd.lingShouArray[2], twin) << "only the first with that uid";
  // An unknown uid answers false and leaves the list at its length.
  EXPECT_FALSE(rules::applyRelease(pd, "zzz"));
  EXPECT_EQ(pd.lingShouArray.size(), 3u);
}

// The two records disagree on purpose, so each line of the text tells which one it came from: life
// recovery must read 11 and not 999, the stars 4 and not 9, and the name must not be "other".
TEST(BeastRulesTest, TheDetailTextTakesStatsFromTheEquippedCopyAndTheRestFromTheBeast) {
  QmGwInfo beast;
  beast.name = "小红龙";
  beast.starCount = 4;
  beast.bLevel = 2;
  beast.sLevel = 3;
  beast.skillArray = {"火球术", "寒冰阵"};
  beast.shangzheng = 1;
  beast.genHp = 999;  // the beast's own value is not shown
  QmGwInfo s;
  s.genHp = 11;
  s.genMp = 12;
  // Neighbouring numbers all differ, so two swapped fields would change the text.
  s.poisonHit = 1, s.poisonAdd = 2, s.poisonDefend = 3;
  s.fireHit = 4, s.fireAdd = 5, s.fireDefend = 6;
  s.leiHit = 7, s.leiAdd = 8, s.leiDefend = 9;
  s.bingHit = 10, s.bingAdd = 11, s.bingDefend = 12;
  s.mingzhongHit = 100, s.duoshanHit = 13;
  s.baojiHit = 14, s.baojiAttack = 150;
  s.wxjing = 21, s.wxmu = 22, s.wxshui = 23, s.wxhuo = 24, s.wxtu = 25, s.wxBing = 26, s.wxLei = 27, s.wxDu = 28;
  s.name = "other";
  s.starCount = 9;
  // The level part is taken from convertLevel and follows its wording; the rest is fixed to the
  // character. Each skill is followed by its separator, the last one included.
  const std::string expected = "小红龙\n星级：4\n等级：" + qmgame::GlobalGameFun::convertLevel(2, 3) +
                               "\n生命回复：11 灵力回复：12\n"
                               "毒机率：1 毒强化：2 毒抗性：3\n"
                               "火机率：4 火强化：5 火抗性：6\n"
                               "雷机率：7 雷强化：8 雷抗性：9\n"
                               "冰机率：10 冰强化：11 冰抗性：12\n"
                               "命中率：100 躲闪率：13\n"
                               "暴击率：14 暴击伤害：150\n"
                               "金：21 木：22 水：23 火：24\n"
                               "土：25 冰：26 雷：27 毒：28\n"
                               "技能：火球术、寒冰阵、\n"
                               "参战状态：已参战\n";
  EXPECT_EQ(rules::beastDetailText(beast, s), expected);
  beast.shangzheng = 0;
  beast.skillArray.clear();
  // Without skills the label stays, with nothing after it. Only the tail is searched for, as the
  // stats above it are unchanged.
  const std::string resting = rules::beastDetailText(beast, s);
  EXPECT_NE(resting.find("\n技能：\n参战状态：未参战\n"), std::string::npos) << resting;
}

}  // namespace
