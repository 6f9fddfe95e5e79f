#pragma once
// A fighter snapshot of an arena position; its fields are also the keys of
// the snapshot's JSON text.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Fields.h"

namespace qmgame {

struct QmGwInfo;

struct QmFightGwInfo {
  std::string xiuGwName;  // creature-table row the opponent is built from
  std::string wqName;
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t attack = 0;
  int32_t defend = 0;
  int32_t genHp = 0;
  int32_t genMp = 0;
  int32_t mingzhongHit = 100;
  int32_t duoshanHit = 0;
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
  int32_t baojiAttack = 150;
  int32_t baojiHit = 0;
  std::vector<std::string> skillArray;
  int32_t bLevel = 1;
  int32_t sLevel = 1;

  // Fills a fresh snapshot from a fighter's combat copy. For the character
  // (isPlayer) it reads the current character (GlobalData::playerData): its
  // race name, its worn weapon's name and the action-bar names that are
  // skills; for a beast: the beast's own name and skills. hp is doubled; the
  // other stats are copied. With no current character, isPlayer keeps the
  // fighter's own name and no skills.
  //
  //   QmFightGwInfo snap;
  //   snap.setFightGwInfo(*combatCopy, true);   // snap.xiuGwName == "灵族"
  void setFightGwInfo(const QmGwInfo& item, bool isPlayer);

  template <class V>
  void fields(V& v) {
    QM_FIELD(xiuGwName);
    QM_FIELD(wqName);
    QM_FIELD(hp);
    QM_FIELD(mp);
    QM_FIELD(attack);
    QM_FIELD(defend);
    QM_FIELD(genHp);
    QM_FIELD(genMp);
    QM_FIELD(mingzhongHit);
    QM_FIELD(duoshanHit);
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
    QM_FIELD(baojiAttack);
    QM_FIELD(baojiHit);
    QM_FIELD(skillArray);
    QM_FIELD(bLevel);
    QM_FIELD(sLevel);
  }
};

}  // namespace qmgame
