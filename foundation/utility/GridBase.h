#pragma once
// A fixed-size grid of cells, at least 2 x 2, stored row after row: cell
// (x, y) is at index x + y * Columns().
//
//   GridBase<int> g(3, 2);
//   g.SetValue(2, 1, 7);            // g(2, 1) == 7
//   g(5, 5)                         // 0: outside the grid reads the default
//   GridBase<int> m({{1, 2}, {3, 4}, {5, 6}});   // 3 columns, 2 rows, m(x, y) == rows[x][y]
//
// Rules: a column or row count below 2 is an ArgumentError naming "columns"
// (checked first), "rows" or, for the setters, "value". Writing outside the
// grid does nothing. A nested array is read as columns of cells: its outer
// index is x, its inner index y, all columns of one length.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "foundation/utility/ArgumentError.h"

namespace qmgame {

struct GridPoint {
  int x = 0, y = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

template <class T>
class GridBase {
 public:
  static constexpr int MIN_ROW_OR_COLUMN_SIZE = 2;

  GridBase() : GridBase(MIN_ROW_OR_COLUMN_SIZE, MIN_ROW_OR_COLUMN_SIZE) {}
  GridBase(int columns, int rows) {
    Check(columns, "columns");
    Check(rows, "rows");
    _columns = columns;
    _rows = rows;
    _values.assign(Count(), T{});
  }
  GridBase(int columns, int rows, const std::vector<T>& values) : GridBase(columns, rows) { Populate(values); }
  explicit GridBase(const std::vector<std::vector<T>>& columnsOfCells) : GridBase() { Populate(columnsOfCells, true); }

  int Columns() const { return _columns; }
  int Rows() const { return _rows; }
  void SetColumns(int value) {
    Check(value, "value");
    Resize(value, _rows);
  }
  void SetRows(int value) {
    Check(value, "value");
    Resize(_columns, value);
  }

  T GetValue(int x, int y) const { return IsInvalid(x, y) ? T{} : _values[Index(x, y)]; }
  T GetValue(GridPoint p) const { return GetValue(p.x, p.y); }
  T operator()(int x, int y) const { return GetValue(x, y); }
  T operator[](GridPoint p) const { return GetValue(p); }

  void SetValue(int x, int y, T value) {
    if (!IsInvalid(x, y)) _values[Index(x, y)] = std::move(value);
  }
  void SetValue(GridPoint p, T value) { SetValue(p.x, p.y, std::move(value)); }

  // Exchanges two cells; nothing when either lies outside.
  void SwapValues(int x1, int y1, int x2, int y2) {
    if (IsInvalid(x1, y1) || IsInvalid(x2, y2)) return;
    using std::swap;
    swap(_values[Index(x1, y1)], _values[Index(x2, y2)]);
  }
  void SwapValues(GridPoint a, GridPoint b) { SwapValues(a.x, a.y, b.x, b.y); }

  int GetIndex(int x, int y) const { return x + y * _columns; }
  bool IsInvalid(int x, int y) const { return x < 0 || y < 0 || x >= _columns || y >= _rows; }

  // Copies the cells from index 0; more values than cells is an ArgumentError naming "values".
  void Populate(const std::vector<T>& values) {
    if (values.size() > _values.size()) throw ArgumentError("values", "More values than cells.");
    std::copy(values.begin(), values.end(), _values.begin());
  }
  // Cell (x, y) = columnsOfCells[x][y]; resized to the array first when asked,
  // else the cells outside the grid are left out.
  void Populate(const std::vector<std::vector<T>>& columnsOfCells, bool resize) {
    const int columns = static_cast<int>(columnsOfCells.size());
    const int rows = columns == 0 ? 0 : static_cast<int>(columnsOfCells[0].size());
    for (const auto& column : columnsOfCells)
      if (static_cast<int>(column.size()) != rows) throw ArgumentError("values", "Every column needs the same length.");
    if (resize) {
      Check(columns, "columns");
      Check(rows, "rows");
      Resize(columns, rows);
    }
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < rows; ++y) SetValue(x, y, columnsOfCells[static_cast<size_t>(x)][static_cast<size_t>(y)]);
  }

  // Makes the cells columns x rows long, keeping the leading cells in index order.
  void Resize() { _values.resize(Count()); }
  void Resize(int columns, int rows) {
    Check(columns, "columns");
    Check(rows, "rows");
    _columns = columns;
    _rows = rows;
    Resize();
  }

  std::span<const T> Values() const { return _values; }

 private:
  static void Check(int n, const char* name) {
    if (n < MIN_ROW_OR_COLUMN_SIZE) throw ArgumentError(name, "A grid needs at least 2 columns and 2 rows.");
  }
  size_t Count() const { return static_cast<size_t>(_columns) * static_cast<size_t>(_rows); }
  size_t Index(int x, int y) const { return static_cast<size_t>(GetIndex(x, y)); }

  std::vector<T> _values;
  int _columns = MIN_ROW_OR_COLUMN_SIZE;
  int _rows = MIN_ROW_OR_COLUMN_SIZE;
};

}  // namespace qmgame
