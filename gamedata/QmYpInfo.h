#pragma once
// A potion.
#include <cstdint>
#include <string>
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmElementStats.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmYpInfo : QmBaseItem, QmElementStats<uint32_t> {
  QmYpType ypType = QmYpType::jishi;
  uint32_t ypTime = 10;
  uint32_t cdTime = 10;  // action-bar cooldown in seconds
  uint32_t hp = 0;  // hit points restored
  uint32_t mp = 0;  // mana restored
  uint32_t hpAdd = 0;  // further hit points, percent of the maximum
  uint32_t mpAdd = 0;  // further mana, percent of the maximum
  uint32_t attackAdd = 0;
  uint32_t defendAdd = 0;
  uint32_t attackSpeedAdd = 0;
  uint32_t skillSpeedAdd = 0;
  // xixue to baojiHit: QmElementStats
  uint32_t starCount = 1;

  QmYpInfo() { baseItemType = BaseItemType::yaoping; }

  template <class V>
  void fields(V& v) {
    QM_FIELD(ypType);
    QM_FIELD(ypTime);
    QM_FIELD(cdTime);
    QM_FIELD(hp);
    QM_FIELD(mp);
    QM_FIELD(hpAdd);
    QM_FIELD(mpAdd);
    QM_FIELD(attackAdd);
    QM_FIELD(defendAdd);
    QM_FIELD(attackSpeedAdd);
    QM_FIELD(skillSpeedAdd);
    elementFields(v);
    QM_FIELD(starCount);
    QmBaseItem::fields(v);
  }
};

}  // namespace qmgame
