#pragma once
// The potions, found by name and by id.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/QmYpInfo.h"

namespace qmgame {

class QmYpInfoArray {
 public:
  using Row = std::shared_ptr<const QmYpInfo>;

  // The one table of the run, built on the first call.
  static const QmYpInfoArray& GetInstance();

  // A table of its own, freshly built (the game uses GetInstance).
  QmYpInfoArray();

  // The first row with exactly that name, or none (logged).
  Row getYpInfo(std::string_view name) const;
  // The first row with that id, or none (logged).
  Row getYpInfoById(int32_t id) const;

  const std::vector<Row>& allYpList() const { return _allYpList; }

 private:
  void InitData();

  std::vector<Row> _allYpList;
};

}  // namespace qmgame
