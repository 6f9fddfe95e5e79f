#pragma once
// The twelve maps of the world, found by scene name.
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/tables/MapData.h"

namespace qmgame {

class QmMapDataArray {
 public:
  using Row = std::shared_ptr<const MapData>;

  // The one table of the run, built on the first call.
  static const QmMapDataArray& GetInstance();

  // A table of its own, freshly built (the game uses GetInstance).
  QmMapDataArray();

  // The first map whose gameMapName is exactly the name, or none (logged).
  Row getMapInfo(std::string_view gameMapName) const;

  const std::vector<Row>& allMapList() const { return _allMapList; }

 private:
  void InitData();

  std::vector<Row> _allMapList;
};

}  // namespace qmgame
