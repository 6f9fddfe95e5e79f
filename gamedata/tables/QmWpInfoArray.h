#pragma once
// Items: currency tokens, keys, herbs, smithing materials and the like.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/QmWpInfo.h"

namespace qmgame {

class QmWpInfoArray {
 public:
  using Row = std::shared_ptr<const QmWpInfo>;

  // The one table of the run, built on the first call.
  static const QmWpInfoArray& GetInstance();

  // A table of its own, freshly built (the game uses GetInstance).
  QmWpInfoArray();

  // The first row with exactly that name, or none (logged).
  Row getWpInfo(std::string_view name) const;
  // The first row with that id, or none (logged).
  Row getWpInfoById(int32_t id) const;

  const std::vector<Row>& allWpList() const { return _allWpList; }

 private:
  void InitData();

  std::vector<Row> _allWpList;
};

}  // namespace qmgame
