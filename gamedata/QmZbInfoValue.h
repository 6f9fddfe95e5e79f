#pragma once
// One random affix of a piece of equipment.
#include <cstdint>
#include <string>


#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace engine {
class RandomSource;
}

namespace qmgame {

struct QmZbInfoValue {
  std::string id;  // a new GUID text, made by the constructor
  std::string name;  // label + value + "%"
  int32_t hpAdd = 0;
  int32_t mpAdd = 0;
  int32_t attackAdd = 0;
  int32_t defendAdd = 0;
  int32_t genHPAdd = 0;
  int32_t genMPAdd = 0;
  int32_t poisonHit = 0;
  int32_t poisonAdd = 0;
  int32_t poisonDefend = 0;
  int32_t fireHit = 0;
  int32_t fireAdd = 0;
  int32_t fireDefend = 0;
  int32_t bingHit = 0;
  int32_t bingAdd = 0;
  int32_t bingDefend = 0;
  int32_t leiHit = 0;
  int32_t leiAdd = 0;
  int32_t leiDefend = 0;
  int32_t baojiHit = 0;
  int32_t baojiAttack = 0;
  int32_t mingzhongHit = 0;
  int32_t duoshanHit = 0;
  int32_t xixue = 0;

  QmZbInfoValue();  // id: a new GUID text

  // Adds each of the 23 integer fields of data to this one (saturated);
  // id and name stay.
  void addZbValue(const QmZbInfoValue& data);

  // Rolls this affix: a kind of 1 to 22, then a value in [min, max) (min at
  // least 1; max 26 or more counts as 10); sets that kind's field and name.
  void genData(int32_t min, int32_t max);
  void genData(int32_t min, int32_t max, engine::RandomSource& rng);

  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(name);
    QM_FIELD(hpAdd);
    QM_FIELD(mpAdd);
    QM_FIELD(attackAdd);
    QM_FIELD(defendAdd);
    QM_FIELD(genHPAdd);
    QM_FIELD(genMPAdd);
    QM_FIELD(poisonHit);
    QM_FIELD(poisonAdd);
    QM_FIELD(poisonDefend);
    QM_FIELD(fireHit);
    QM_FIELD(fireAdd);
    QM_FIELD(fireDefend);
    QM_FIELD(bingHit);
    QM_FIELD(bingAdd);
    QM_FIELD(bingDefend);
    QM_FIELD(leiHit);
    QM_FIELD(leiAdd);
    QM_FIELD(leiDefend);
    QM_FIELD(baojiHit);
    QM_FIELD(baojiAttack);
    QM_FIELD(mingzhongHit);
    QM_FIELD(duoshanHit);
    QM_FIELD(xixue);
  }
};

}  // namespace qmgame
