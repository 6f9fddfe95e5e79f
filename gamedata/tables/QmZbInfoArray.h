#pragma once
// Every piece of equipment, unrolled, found by name and by id.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmZbInfoArray {
 public:
  using Row = std::shared_ptr<const QmZbInfo>;

  // The one table of the run, built on the first call.
  static const QmZbInfoArray& GetInstance();

  // A table of its own, freshly built (the game uses GetInstance).
  QmZbInfoArray();

  // The first row with exactly that name, or none (logged).
  Row getZbInfo(std::string_view name) const;
  // The first row with that id, or none (logged).
  Row getZbInfoById(int32_t id) const;

  const std::vector<Row>& allZbList() const { return _allZbList; }

 private:
  void InitData();

  std::vector<Row> _allZbList;
};

}  // namespace qmgame
