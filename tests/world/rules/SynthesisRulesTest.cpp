// Herb synthesis as one table: what a stack of herbs makes, what is left,
// what the player reads, and that a refusal takes nothing.
#include "world/rules/SynthesisRules.h"

#include <gtest/gtest.h>

#include "foundation/QmDeepCopyTool.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"

namespace qmgame::rules {
namespace {

// Clones the table's row before setting the count, so the shared row keeps its own values and each
// case starts from the same herb.
std::shared_ptr<QmWpInfo> Herb(const char* name, int32_t count) {
  auto h = QmDeepCopyTool::DeepClone(QmWpInfoArray::GetInstance().getWpInfo(name));
  h->count = count;
  return h;
}

// A marker for "stack removed" has to lie outside the counts the cases expect; one case really
// does end with -5, so a small negative number would be easy to confuse with a result.
constexpr int32_t kGone = INT32_MIN;

// Each case resolves, then applies, on a bag of its own. Whole batches come from integer division:
// 25 herbs at 10 each give 2 potions and leave 5, while exactly 10 leave nothing and the stack
// must go rather than stay with a count of 0.
TEST(SynthesisRules, AStackBecomesWholeBatchesOfPotions) {
  struct Case {
    const char* what;
    int32_t count, per;
    QmHengCType type;
    const char* potionName;
    int32_t potionsHeld;  // 地黄丸 already in the potion bag
    SynthesisResult result;
    const char* toast;
    int32_t herbsLeft;  // kGone: the herb left the bag
    int32_t potionsAfter;
    bool refillAndClose;
  };
  const Case cases[] = {
      {"25 needing 10", 25, 10, QmHengCType::yaoping, "地黄丸", 0, SynthesisResult::made, "获得地黄丸X2", 5, 2, true},
      {"exactly 10", 10, 10, QmHengCType::yaoping, "地黄丸", 0, SynthesisResult::made, "获得地黄丸X1", kGone, 1, true},
      {"into a held stack", 30, 10, QmHengCType::yaoping, "地黄丸", 4, SynthesisResult::made, "获得地黄丸X3", kGone, 7,
       true},
      {"9 needing 10", 9, 10, QmHengCType::yaoping, "地黄丸", 0, SynthesisResult::tooFew, "合成数量不够", 9, 0, false},
      {"a count of 0 per potion", 25, 0, QmHengCType::yaoping, "地黄丸", 0, SynthesisResult::notSynthesisable,
       "无法合成", 25, 0, false},
      {"a negative count per potion", 25, -10, QmHengCType::yaoping, "地黄丸", 0, SynthesisResult::notSynthesisable,
       "无法合成", 25, 0, false},
      {"a potion the table lacks", 25, 10, QmHengCType::yaoping, "无此丹", 0, SynthesisResult::noPotionRow, "合成失败",
       25, 0, false},
      {"a product that is not a potion", 25, 10, QmHengCType::zhuanbei, "地黄丸", 0, SynthesisResult::nothingMade,
       "", 25, 0, true},
      {"a negative stack (a damaged save)", -5, 10, QmHengCType::yaoping, "地黄丸", 0, SynthesisResult::tooFew,
       "合成数量不够", -5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerData pd;
    auto herb = Herb("千金藤", c.count);
    // The recipe is overwritten on the clone, so the cases don't depend on what the table says
    // this herb makes.
    herb->heChengCount = c.per;
    herb->heChengType = c.type;
    herb->heChengName = c.potionName;
    pd.wupingArray.push_back(herb);
    if (c.potionsHeld > 0) {
      auto held = QmDeepCopyTool::DeepClone(QmYpInfoArray::GetInstance().getYpInfo("地黄丸"));
      held->count = c.potionsHeld;
      pd.yaopingArray.push_back(held);
    }
    const SynthesisOutcome out = resolveSynthesis(*herb, pd);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.toast, c.toast);
    EXPECT_EQ(out.refillAndClose, c.refillAndClose);
    // A save is due only when something was made. The product that is not a potion still refills
    // and closes, yet asks for no save.
    EXPECT_EQ(out.save, c.result == SynthesisResult::made);
    EXPECT_EQ(herb->count, c.count) << "resolving takes nothing";
    // Refusals are applied too: applying one must leave herbs and potions as they were.
    applySynthesis(out, herb, pd);
    if (c.herbsLeft == kGone) {
      EXPECT_TRUE(pd.wupingArray.empty());
    } else {
      ASSERT_EQ(pd.wupingArray.size(), 1u);
      EXPECT_EQ(pd.wupingArray[0]->count, c.herbsLeft);
    }
    int32_t potions = 0;
    // Summing by name gives 4 + 3 = 7 even if the new potions landed in a second stack; the size
    // check below is what demands that they join the held one.
    for (const auto& p : pd.yaopingArray) potions += p->name == "地黄丸" ? p->count : 0;
    EXPECT_EQ(potions, c.potionsAfter);
    EXPECT_LE(pd.yaopingArray.size(), 1u) << "one stack per potion";
  }
}

// The herb is never put into the bag, so a stack that would do for two batches still makes
// nothing, and applying that outcome leaves its count at 25.
TEST(SynthesisRules, AHerbNoLongerInTheBagMakesNothing) {
  PlayerData pd;
  auto herb = Herb("千金藤", 25);
  const SynthesisOutcome out = resolveSynthesis(*herb, pd);
  EXPECT_EQ(out.result, SynthesisResult::notInBag);
  EXPECT_TRUE(out.refillAndClose);
  applySynthesis(out, herb, pd);
  EXPECT_EQ(herb->count, 25);
  EXPECT_TRUE(pd.yaopingArray.empty());
}

// The number in the line is the herbs needed per potion, read from the row, not the stack of 1
// passed here.
TEST(SynthesisRules, TheLineNamesCountHerbAndPotion) {
  EXPECT_EQ(synthesisLine(*Herb("千金藤", 1)), "10千金藤合成地黄丸");
  EXPECT_EQ(synthesisLine(*Herb("云霖花", 1)), "50云霖花合成天灵丹");
}

}  // namespace
}  // namespace qmgame::rules
