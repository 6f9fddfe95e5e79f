#pragma once
// Base of everything a bag can hold. Each kind lists its own fields first,
// then these.
#include <cstdint>
#include <string>

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmBaseItem {
  int32_t id = 0;
  std::string uid;  // only equipment gets one, when it is rolled
  std::string name;
  std::string detail;
  std::string imagePath;
  std::string audioPath;
  std::string prefabPath;
  BaseItemType baseItemType = BaseItemType::none;
  bool canDrop = true;
  bool canUse = true;
  bool canSell = true;
  bool canBuy = true;
  bool isBuy = false;  // a shop-stock entry already bought
  int32_t buyPrice = 0;
  int32_t sellPrice = 0;
  int32_t count = 1;

  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(uid);
    QM_FIELD(name);
    QM_FIELD(detail);
    QM_FIELD(imagePath);
    QM_FIELD(audioPath);
    QM_FIELD(prefabPath);
    QM_FIELD(baseItemType);
    QM_FIELD(canDrop);
    QM_FIELD(canUse);
    QM_FIELD(canSell);
    QM_FIELD(canBuy);
    QM_FIELD(isBuy);
    QM_FIELD(buyPrice);
    QM_FIELD(sellPrice);
    QM_FIELD(count);
  }
};

}  // namespace qmgame
