#pragma once
// An item or herb.
#include <cstdint>
#include <string>
#include "gamedata/QmBaseItem.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmWpInfo : QmBaseItem {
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
  uint32_t xixue = 0;
  uint32_t fanShang = 0;
  uint32_t poison = 0;
  uint32_t poisonAttack = 5;
  uint32_t poisonHit = 0;
  uint32_t poisonAdd = 0;
  uint32_t poisonDefend = 0;
  uint32_t fire = 0;
  uint32_t fireAttack = 30;
  uint32_t fireTime = 0;
  uint32_t fireHit = 0;
  uint32_t fireAdd = 0;
  uint32_t fireDefend = 0;
  uint32_t isBing = 0;
  uint32_t bingTime = 0;
  uint32_t bingAttack = 30;
  uint32_t bingHit = 0;
  uint32_t bingAdd = 0;
  uint32_t bingDefend = 0;
  uint32_t isHuan = 0;
  uint32_t huanAttack = 0;
  uint32_t huanTime = 0;
  uint32_t huanHit = 0;
  uint32_t huanAdd = 0;
  uint32_t huanDefend = 0;
  uint32_t isLei = 0;
  uint32_t leiTime = 0;
  uint32_t leiAttack = 0;
  uint32_t leiHit = 0;
  uint32_t leiAdd = 0;
  uint32_t leiDefend = 0;
  uint32_t baoji = 200;
  uint32_t baojiHit = 0;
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
    QM_FIELD(xixue);
    QM_FIELD(fanShang);
    QM_FIELD(poison);
    QM_FIELD(poisonAttack);
    QM_FIELD(poisonHit);
    QM_FIELD(poisonAdd);
    QM_FIELD(poisonDefend);
    QM_FIELD(fire);
    QM_FIELD(fireAttack);
    QM_FIELD(fireTime);
    QM_FIELD(fireHit);
    QM_FIELD(fireAdd);
    QM_FIELD(fireDefend);
    QM_FIELD(isBing);
    QM_FIELD(bingTime);
    QM_FIELD(bingAttack);
    QM_FIELD(bingHit);
    QM_FIELD(bingAdd);
    QM_FIELD(bingDefend);
    QM_FIELD(isHuan);
    QM_FIELD(huanAttack);
    QM_FIELD(huanTime);
    QM_FIELD(huanHit);
    QM_FIELD(huanAdd);
    QM_FIELD(huanDefend);
    QM_FIELD(isLei);
    QM_FIELD(leiTime);
    QM_FIELD(leiAttack);
    QM_FIELD(leiHit);
    QM_FIELD(leiAdd);
    QM_FIELD(leiDefend);
    QM_FIELD(baoji);
    QM_FIELD(baojiHit);
    QM_FIELD(starCount);
    QmBaseItem::fields(v);
  }
};

}  // namespace qmgame
