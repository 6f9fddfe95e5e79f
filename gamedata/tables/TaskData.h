#pragma once
// One quest: the guide dialog shows its text while it is the character's quest.
#include <cstdint>
#include <string>

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct TaskData {
  int32_t id = 0;
  TaskType taskType = TaskType::no;
  std::string taskName;    // the table key
  std::string taskDetail;  // guide text
  std::string mapName;
  std::string subName;     // goal name
  int32_t subCount = 0;    // goal count
  bool finish = false;

  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(taskType);
    QM_FIELD(taskName);
    QM_FIELD(taskDetail);
    QM_FIELD(mapName);
    QM_FIELD(subName);
    QM_FIELD(subCount);
    QM_FIELD(finish);
  }
};

}  // namespace qmgame
