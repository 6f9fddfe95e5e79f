#pragma once
// An item or herb.
#include <cstdint>
#include <string>
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmElementStats.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmWpInfo : QmBaseItem, QmElementStats<uint32_t> {
  QmWpType wpType = QmWpType::no;  // hecheng: a herb that can be synthesised
  int32_t heChengCount = 10;  // herbs used for one product
  std::string heChengName;  // name of the product
  QmHengCType heChengType = QmHengCType::no;  // what the synthesis makes
  uint32_t hpAdd = 0;
  uint32_t mpAdd = 0;
  uint32_t attackAdd = 0;
  uint32_t defendAdd = 0;
  uint32_t attackSpeedAdd = 0;
  uint32_t skillSpeedAdd = 0;
  // xixue to baojiHit: QmElementStats
  uint32_t starCount = 1;

  QmWpInfo() { baseItemType = BaseItemType::wuping; }

  template <class V>
  void fields(V& v) {
    QM_FIELD(wpType);
    QM_FIELD(heChengCount);
    QM_FIELD(heChengName);
    QM_FIELD(heChengType);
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
