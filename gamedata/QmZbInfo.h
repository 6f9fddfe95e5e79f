#pragma once
// A piece of equipment. A copy that has not been rolled has no affix list
// (none, not an empty one) and an empty uid.
#include <cstdint>
#include <string>
#include <optional>
#include <vector>
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmElementStats.h"
#include "gamedata/QmZbInfoValue.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace engine {
class RandomSource;
}

namespace qmgame {

struct QmZbInfo : QmBaseItem, QmElementStats<int32_t> {
  QmZbType zbType = QmZbType::none;  // slot kind; worn slot index zbType - 1
  int32_t levelType = 1;  // grade 1 to 4
  int32_t level = 0;  // forging level 0 to 10
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t attack = 0;
  int32_t defend = 0;
  int32_t skillSpeed = 0;
  int32_t moveSpeed = 0;
  int32_t hpAdd = 0;
  int32_t mpAdd = 0;
  int32_t attackAdd = 0;
  int32_t defendAdd = 0;
  int32_t moveSpeedAdd = 0;
  int32_t skillSpeedAdd = 0;
  int32_t baseLeiAttack = 0;
  int32_t baseFireAttack = 0;
  int32_t baseBingAttack = 0;
  int32_t baseDuAttack = 0;
  int32_t mingzhongHit = 0;
  int32_t mingzhongHitAdd = 0;
  int32_t duoshanHit = 0;
  int32_t duoshanHitAdd = 0;
  int32_t genHP = 0;
  int32_t genMP = 0;
  int32_t genHPAdd = 0;
  int32_t genMPAdd = 0;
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
  std::optional<std::vector<QmZbInfoValue>> baseArray;  // the affixes; none until the piece is rolled

  QmZbInfo() { baseItemType = BaseItemType::zhuangbei; }

  // Rolls a fresh copy of a table row, once: init, then levelType new
  // affixes (the engine's random stream unless one is given).
  void initBase();
  void initBase(engine::RandomSource& rng);
  // A new uid; hp, mp, attack, defend, skillSpeed, moveSpeed, genHP and genMP
  // lowered by up to a fifth.
  void init();
  void init(engine::RandomSource& rng);
  // The detail text: name, level, description, the stats above 0 with their
  // forging bonus and, when haveBase, one line per affix.
  std::string getZbDataString(bool haveBase) const;

  template <class V>
  void fields(V& v) {
    QM_FIELD(zbType);
    QM_FIELD(levelType);
    QM_FIELD(level);
    QM_FIELD(hp);
    QM_FIELD(mp);
    QM_FIELD(attack);
    QM_FIELD(defend);
    QM_FIELD(skillSpeed);
    QM_FIELD(moveSpeed);
    QM_FIELD(hpAdd);
    QM_FIELD(mpAdd);
    QM_FIELD(attackAdd);
    QM_FIELD(defendAdd);
    QM_FIELD(moveSpeedAdd);
    QM_FIELD(skillSpeedAdd);
    QM_FIELD(baseLeiAttack);
    QM_FIELD(baseFireAttack);
    QM_FIELD(baseBingAttack);
    QM_FIELD(baseDuAttack);
    QM_FIELD(mingzhongHit);
    QM_FIELD(mingzhongHitAdd);
    QM_FIELD(duoshanHit);
    QM_FIELD(duoshanHitAdd);
    QM_FIELD(genHP);
    QM_FIELD(genMP);
    QM_FIELD(genHPAdd);
    QM_FIELD(genMPAdd);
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
    QM_FIELD(baseArray);
    QmBaseItem::fields(v);
  }
};

}  // namespace qmgame
