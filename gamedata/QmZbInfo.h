#pragma once
// A piece of equipment. A copy that has not been rolled has no affix list
// (none, not an empty one) and an empty uid.
#include <cstdint>
#include <string>
#include <optional>
#include <vector>
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmZbInfoValue.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace engine {
class RandomSource;
}

namespace qmgame {

struct QmZbInfo : QmBaseItem {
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
  int32_t xixue = 0;
  int32_t fanShang = 0;
  int32_t poison = 0;
  int32_t poisonAttack = 5;
  int32_t poisonHit = 0;
  int32_t poisonAdd = 0;
  int32_t poisonDefend = 0;
  int32_t fire = 0;
  int32_t fireAttack = 30;
  int32_t fireTime = 0;
  int32_t fireHit = 0;
  int32_t fireAdd = 0;
  int32_t fireDefend = 0;
  int32_t isBing = 0;
  int32_t bingTime = 0;
  int32_t bingAttack = 30;
  int32_t bingHit = 0;
  int32_t bingAdd = 0;
  int32_t bingDefend = 0;
  int32_t isHuan = 0;
  int32_t huanAttack = 0;
  int32_t huanTime = 0;
  int32_t huanHit = 0;
  int32_t huanAdd = 0;
  int32_t huanDefend = 0;
  int32_t isLei = 0;
  int32_t leiTime = 0;
  int32_t leiAttack = 0;
  int32_t leiHit = 0;
  int32_t leiAdd = 0;
  int32_t leiDefend = 0;
  int32_t baoji = 200;
  int32_t baojiHit = 0;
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
