#pragma once
// One drop entry of a creature.
#include <cstdint>
#include <string>

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmDiaoLuo {
  QmDiaoType dlType = QmDiaoType::none;  // what drops
  SharedText name;                       // table key of what drops (shared by the copies)
  int32_t getNum = 0;                    // chance out of 10000
  int32_t count = 0;                     // how many

  QmDiaoLuo() = default;  // for the save reader
  QmDiaoLuo(QmDiaoType type, std::string dropName, int32_t chance, int32_t howMany)
      : dlType(type), name(dropName), getNum(chance), count(howMany) {}

  template <class V>
  void fields(V& v) {
    QM_FIELD(dlType);
    QM_FIELD(name);
    QM_FIELD(getNum);
    QM_FIELD(count);
  }
};

}  // namespace qmgame
