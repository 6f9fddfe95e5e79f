/*
 * Holds a formation's values as one record, joining the common item data and the elemental stats
 * of its two bases, and shows them to a visitor through a single field walk.
 */
#pragma once
// A formation. The character keeps a list of them that stays empty.
#include <cstdint>
#include <string>
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmElementStats.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmZhengfaInfo : QmBaseItem, QmElementStats<int32_t> {
  int32_t hpAdd = 0;
  int32_t mpAdd = 0;
  int32_t attackAdd = 0;
  int32_t defendAdd = 0;
  int32_t attackSpeedAdd = 0;
  int32_t skillSpeedAdd = 0;
  // xixue to baojiHit: QmElementStats
  int32_t starCount = 1;
  int32_t userMp = 0;
  int32_t cooldownTime = 0;
  int32_t wxjing = 0;
  int32_t wxmu = 0;
  int32_t wxshui = 0;
  int32_t wxhuo = 0;
  int32_t wxtu = 0;
  int32_t mengpaiType = 0;
  int32_t bLevel = 1;

  // Set in the body because an inherited member cannot appear in this constructor's initializer
  // list.
  QmZhengfaInfo() { baseItemType = BaseItemType::zhengfa; }

  template <class V>
  void fields(V& v) {
    QM_FIELD(hpAdd);
    QM_FIELD(mpAdd);
    QM_FIELD(attackAdd);
    QM_FIELD(defendAdd);
    QM_FIELD(attackSpeedAdd);
    QM_FIELD(skillSpeedAdd);
    // The second base's fields are visited here, in the middle of the struct's own.
    elementFields(v);
    QM_FIELD(starCount);
    QM_FIELD(userMp);
    QM_FIELD(cooldownTime);
    QM_FIELD(wxjing);
    QM_FIELD(wxmu);
    QM_FIELD(wxshui);
    QM_FIELD(wxhuo);
    QM_FIELD(wxtu);
    QM_FIELD(mengpaiType);
    QM_FIELD(bLevel);
    // The qualifier is needed: this template hides the base's fields, and a bare call would
    // recurse into itself.
    QmBaseItem::fields(v);
  }
};

}  // namespace qmgame
