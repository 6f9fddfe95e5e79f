#pragma once
// Helpers shared by the content tables.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qmgame::tables {

// The first row the predicate accepts, or none. The tables are a few dozen
// rows long, so a scan is all a lookup needs.
template <class Row, class Pred>
std::shared_ptr<const Row> findFirst(const std::vector<std::shared_ptr<const Row>>& rows, Pred pred) {
  for (const auto& row : rows) {
    if (pred(*row)) return row;
  }
  return nullptr;
}

// Description lines joined by line feeds (no feed after the last line).
inline std::string joinLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) text += '\n';
    text += line;
    first = false;
  }
  return text;
}

}  // namespace qmgame::tables
