#pragma once
// The life-steal, reflection, element and critical numbers that skills,
// items, potions, equipment and formations all carry, with the same names
// and defaults. N is the kind's integer type (items and potions store
// unsigned numbers). Not a record itself: each kind calls elementFields(v)
// at the place in its own field list where these members are stored.
#include "foundation/records/Fields.h"

namespace qmgame {

template <class N>
struct QmElementStats {
  N xixue = 0;
  N fanShang = 0;
  N poison = 0;
  N poisonAttack = 5;
  N poisonHit = 0;
  N poisonAdd = 0;
  N poisonDefend = 0;
  N fire = 0;
  N fireAttack = 30;
  N fireTime = 0;
  N fireHit = 0;
  N fireAdd = 0;
  N fireDefend = 0;
  N isBing = 0;
  N bingTime = 0;
  N bingAttack = 30;
  N bingHit = 0;
  N bingAdd = 0;
  N bingDefend = 0;
  N isHuan = 0;
  N huanAttack = 0;
  N huanTime = 0;
  N huanHit = 0;
  N huanAdd = 0;
  N huanDefend = 0;
  N isLei = 0;
  N leiTime = 0;
  N leiAttack = 0;
  N leiHit = 0;
  N leiAdd = 0;
  N leiDefend = 0;
  N baoji = 200;
  N baojiHit = 0;

  template <class V>
  void elementFields(V& v) {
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
  }
};

}  // namespace qmgame
