#pragma once
// The combat numbers a stat sheet and its arena snapshot share, copied by
// name from one to the other (both directions use the same list). Hit
// points are left to the caller: a snapshot stores twice the sheet's.
namespace qmgame {

template <class To, class From>
void copySharedFightStats(To& to, const From& from) {
  to.mp = from.mp;
  to.attack = from.attack;
  to.defend = from.defend;
  to.genHp = from.genHp;
  to.genMp = from.genMp;
  to.mingzhongHit = from.mingzhongHit;
  to.duoshanHit = from.duoshanHit;
  to.poisonHit = from.poisonHit;
  to.poisonAdd = from.poisonAdd;
  to.poisonDefend = from.poisonDefend;
  to.fireHit = from.fireHit;
  to.fireAdd = from.fireAdd;
  to.fireDefend = from.fireDefend;
  to.bingHit = from.bingHit;
  to.bingAdd = from.bingAdd;
  to.bingDefend = from.bingDefend;
  to.leiHit = from.leiHit;
  to.leiAdd = from.leiAdd;
  to.leiDefend = from.leiDefend;
  to.baojiAttack = from.baojiAttack;
  to.baojiHit = from.baojiHit;
  to.bLevel = from.bLevel;
  to.sLevel = from.sLevel;
}

}  // namespace qmgame
