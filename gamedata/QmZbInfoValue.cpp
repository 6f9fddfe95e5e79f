/*
 * Gives an affix its own GUID text on construction and folds one affix's numbers into another, so
 * an affix object can also serve as a running total.
 */
#include "gamedata/QmZbInfoValue.h"

#include "engine/core/Guid.h"
#include "gamedata/StatMath.h"

namespace qmgame {

QmZbInfoValue::QmZbInfoValue() : id(engine::NewGuid()) {}

void QmZbInfoValue::addZbValue(const QmZbInfoValue& data) {
  // The sum is formed in 64 bits and then clamped: 2147483647 plus 5 stays 2147483647 instead of
  // wrapping.
  auto plus = [](int32_t& into, int32_t value) { into = stat::add(into, value); };
  // The fields are listed by hand, so a new integer field needs its own line or it drops out of
  // the total.
  plus(hpAdd, data.hpAdd);
  plus(mpAdd, data.mpAdd);
  plus(attackAdd, data.attackAdd);
  plus(defendAdd, data.defendAdd);
  plus(genHPAdd, data.genHPAdd);
  plus(genMPAdd, data.genMPAdd);
  plus(poisonHit, data.poisonHit);
  plus(poisonAdd, data.poisonAdd);
  plus(poisonDefend, data.poisonDefend);
  plus(fireHit, data.fireHit);
  plus(fireAdd, data.fireAdd);
  plus(fireDefend, data.fireDefend);
  plus(bingHit, data.bingHit);
  plus(bingAdd, data.bingAdd);
  plus(bingDefend, data.bingDefend);
  plus(leiHit, data.leiHit);
  plus(leiAdd, data.leiAdd);
  plus(leiDefend, data.leiDefend);
  plus(baojiHit, data.baojiHit);
  plus(baojiAttack, data.baojiAttack);
  plus(mingzhongHit, data.mingzhongHit);
  plus(duoshanHit, data.duoshanHit);
  plus(xixue, data.xixue);
}

}  // namespace qmgame
