/*
 * Pins the edge cases of the list helpers and the grid: empty and one-element lists, indexes
 * outside, and sizes that are refused. Results are compared whole rather than sampled, so a lost
 * or misplaced element shows up. The grid keeps its cells in one flat list, and several tests read
 * that list directly to fix its order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/utility/ArgumentError.h"
#include "foundation/utility/GridBase.h"
#include "foundation/utility/ListExtensions.h"

namespace {

using qmgame::ArgumentError;
using qmgame::GridBase;
using qmgame::ListExtensions;
using V = std::vector<int>;

// The count wraps at the list's length, so 4 steps on three elements equal 1. A negative count
// changes nothing, and an empty list must not lead to a remainder by zero.
TEST(ListExtensions, RotationsAndIndexes) {
  struct Case {
    V in;
    int n;
    V left, right;
  };
  const Case cases[] = {
      {{1, 2, 3}, 1, {2, 3, 1}, {3, 1, 2}}, {{1, 2, 3}, 4, {2, 3, 1}, {3, 1, 2}}, {{1, 2, 3}, 0, {1, 2, 3}, {1, 2, 3}},
      {{1, 2, 3}, -2, {1, 2, 3}, {1, 2, 3}}, {{7}, 3, {7}, {7}},                  {{}, 1, {}, {}},
  };
  for (const Case& c : cases) {
    V l = c.in, r = c.in;
    ListExtensions::RotateLeft(l, c.n);
    ListExtensions::RotateRight(r, c.n);
    EXPECT_EQ(l, c.left) << c.n;
    EXPECT_EQ(r, c.right) << c.n;
  }
  const V v{1, 2};
  EXPECT_FALSE(ListExtensions::HasIndex(v, -1));
  EXPECT_TRUE(ListExtensions::HasIndex(v, 1));
  EXPECT_FALSE(ListExtensions::HasIndex(v, 2));
  EXPECT_FALSE(ListExtensions::HasIndex(V{}, 0));
}

// Kept elements stay in order. The input has neighbouring empty entries and some at both ends,
// where a forward walk that erases and then steps on would skip one.
TEST(ListExtensions, RemovalsWalkFromTheEnd) {
  std::vector<std::shared_ptr<int>> ptrs{nullptr, std::make_shared<int>(1), nullptr, nullptr, std::make_shared<int>(2)};
  ListExtensions::RemoveNullEntries(ptrs);
  ASSERT_EQ(ptrs.size(), 2u);
  EXPECT_EQ(*ptrs[0], 1);
  EXPECT_EQ(*ptrs[1], 2);
  V v{0, 4, 0, 0, 5, 0};
  ListExtensions::RemoveDefaultValues(v);
  EXPECT_EQ(v, (V{4, 5}));
}

TEST(ListExtensions, SwapNeedsTwoElements) {
  V v{1, 2, 3};
  ListExtensions::Swap(v, 0, 2);
  EXPECT_EQ(v, (V{3, 2, 1}));
  // Indexes 0 and 0 are valid here, so the error comes from the list's length, not from the
  // indexes.
  V one{1};
  try {
    ListExtensions::Swap(one, 0, 0);
    FAIL() << "no error";
  } catch (const ArgumentError& e) {
    // Searches the message instead of comparing it whole, because the error may put other text
    // around it.
    EXPECT_NE(std::string(e.what()).find("List count should be at least 2 for a swap."), std::string::npos);
  }
  // With enough elements, an index outside is a different error from a list that is too short.
  EXPECT_THROW(ListExtensions::Swap(v, 0, 3), std::out_of_range);
}

// A list of one element has nothing to shuffle: it stays as it is instead of
// failing as a swap of one element would.
TEST(ListExtensions, ShuffleIsAPermutationRepeatableBySeedAndLeavesShortListsAlone) {
  V one{9};
  EXPECT_NO_THROW(ListExtensions::Shuffle(one));
  EXPECT_NO_THROW(ListExtensions::Shuffle(one, 5));
  EXPECT_EQ(one, V{9});
  V none;
  EXPECT_NO_THROW(ListExtensions::Shuffle(none));

  V base(20);
  for (int i = 0; i < 20; ++i) base[i] = i;
  V a = base, b = base;
  // The same seed must give the same order for equal input.
  ListExtensions::Shuffle(a, 11);
  ListExtensions::Shuffle(b, 11);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, base);
  // Sorting brings back 0 to 19 only if no element was lost or doubled.
  V sorted = a;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, base);

  // Each step draws from [i, count): the same result as the rule written out.
  engine::RandomSource probe(11);
  // Replays the shuffle with a second source of the same seed. This fixes the number and bounds of
  // the draws: changing either would give existing seeds another order. At i = 19 the range [19,
  // 20) leaves the last element where it is.
  V expected = base;
  for (int i = 0; i < 20; ++i) std::swap(expected[i], expected[probe.Range(i, 20)]);
  EXPECT_EQ(a, expected);
}

// A cell's index is y * columns + x: (2, 1) in a grid 3 wide is 1 * 3 + 2 = 5.
TEST(GridBase, CellsAreStoredRowAfterRowAndOutsideReadsDefault) {
  GridBase<int> g(3, 2);
  EXPECT_EQ(g.Columns(), 3);
  EXPECT_EQ(g.Rows(), 2);
  g.SetValue(2, 1, 7);
  g.SetValue({1, 0}, 4);
  EXPECT_EQ(g(2, 1), 7);
  EXPECT_EQ(g.GetIndex(2, 1), 5);
  EXPECT_EQ(g.Values()[5], 7);
  EXPECT_EQ(g.Values()[1], 4);
  EXPECT_EQ((g[qmgame::GridPoint{1, 0}]), 4);

  // Without arguments the grid is 2 x 2, as the bounds checks below show.
  GridBase<int> small;
  small.SetValue(2, 0, 5);  // outside: nothing
  EXPECT_EQ(small(2, 0), 0);
  // Without a bounds check, (2, 0) would land on index 0 * 2 + 2 = 2, which is cell (0, 1).
  // Looking at every value catches such a stray write.
  for (int v : small.Values()) EXPECT_EQ(v, 0);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) EXPECT_TRUE(small.IsInvalid(x, y));
  EXPECT_FALSE(small.IsInvalid(1, 1));

  g.SwapValues(2, 1, 1, 0);
  EXPECT_EQ(g(1, 0), 7);
  EXPECT_EQ(g(2, 1), 4);
}

// A nested array is read as columns: cell (x, y) is array[x][y], so a 3 x 2
// array gives 3 columns and 2 rows with every cell where its indexes say.
TEST(GridBase, ANestedArrayKeepsEachCellAtItsOwnColumnAndRow) {
  const std::vector<V> columns{{1, 2}, {3, 4}, {5, 6}};
  GridBase<int> g(columns);
  ASSERT_EQ(g.Columns(), 3);
  ASSERT_EQ(g.Rows(), 2);
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) EXPECT_EQ(g(x, y), columns[x][y]) << x << "," << y;
  // The input lists whole columns but storage goes by row: 1, 3, 5 is row 0 and 2, 4, 6 is row 1.
  EXPECT_EQ(std::vector<int>(g.Values().begin(), g.Values().end()), (V{1, 3, 5, 2, 4, 6}));

  // With false the grid keeps its 2 x 2 size and takes the cells that fit.
  GridBase<int> keep(2, 2);
  keep.Populate(columns, false);  // the third column lies outside
  EXPECT_EQ(keep(0, 1), 2);
  EXPECT_EQ(keep(1, 0), 3);
  // Columns of different lengths are refused, not filled up.
  EXPECT_THROW(GridBase<int>(std::vector<V>{{1, 2}, {3}}), ArgumentError);
}

TEST(GridBase, SizesBelowTwoAreRefusedAndResizeKeepsLeadingCells) {
  struct Case {
    int columns, rows;
    const char* param;
  };
  // Columns are checked before rows: 1 x 1 breaks both limits and names "columns".
  for (const Case& c : {Case{1, 1, "columns"}, Case{1, 5, "columns"}, Case{2, 0, "rows"}}) {
    try {
      GridBase<int> g(c.columns, c.rows);
      FAIL() << c.columns << "x" << c.rows;
    } catch (const ArgumentError& e) {
      EXPECT_EQ(e.paramName(), c.param);
    }
  }
  GridBase<int> g(2, 2, {1, 2, 3, 4});
  try {
    g.SetColumns(1);
    FAIL();
  } catch (const ArgumentError& e) {
    // The setter reports its own parameter, "value", not the constructor's "columns".
    EXPECT_EQ(e.paramName(), "value");
  }
  // Resizing keeps the flat order, not the coordinates. Going from 2 to 3 columns turns the rows 1
  // 2 / 3 4 into 1 2 3 / 4 0 0, so the 3 moves from (0, 1) to (2, 0).
  g.SetColumns(3);
  EXPECT_EQ(std::vector<int>(g.Values().begin(), g.Values().end()), (V{1, 2, 3, 4, 0, 0}));
  g.SetRows(2);
  g.Resize(2, 2);
  EXPECT_EQ(std::vector<int>(g.Values().begin(), g.Values().end()), (V{1, 2, 3, 4}));
  // Five values don't fit four cells; the surplus is an error here, unlike the nested array above
  // that was cut.
  EXPECT_THROW(g.Populate(V{1, 2, 3, 4, 5}), ArgumentError);
}

}  // namespace
