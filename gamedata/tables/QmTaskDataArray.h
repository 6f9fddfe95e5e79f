#pragma once
// The three quests, found by name.
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/tables/TaskData.h"

namespace qmgame {

class QmTaskDataArray {
 public:
  using Row = std::shared_ptr<const TaskData>;

  // The one table of the run, built on the first call.
  static const QmTaskDataArray& GetInstance();

  // A table of its own, freshly built (the game uses GetInstance).
  QmTaskDataArray();

  // The first quest whose taskName is exactly the name, or none (logged).
  Row getTaskInfo(std::string_view taskName) const;

  const std::vector<Row>& allTaskList() const { return _allTaskList; }

 private:
  void InitData();

  std::vector<Row> _allTaskList;
};

}  // namespace qmgame
