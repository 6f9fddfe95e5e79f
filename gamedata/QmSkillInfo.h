#pragma once
// A skill: a table row, or a bag entry copied from one.
#include <cstdint>
#include <string>
#include "gamedata/QmBaseItem.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmSkillInfo : QmBaseItem {
  QmSkillType skillType = QmSkillType::no;  // how the skill is cast and hits
  int32_t skillCd = 0;  // cooldown in seconds
  float haveTime = 1.0f;  // lifetime of the projectile or effect; length of a buff
  int32_t range = 8;  // radius of an area skill
  int32_t shuliandu = 0;
  int32_t skillMp = 0;  // mana cost per caster level
  int32_t skillHp = 0;
  int32_t hpAdd = 0;
  int32_t mpAdd = 0;
  int32_t attackAdd = 0;  // damage percent of a hit
  int32_t defendAdd = 0;
  int32_t attackSpeedAdd = 0;
  int32_t skillSpeedAdd = 0;
  int32_t subSkillId = 0;
  std::string subSkillName;  // bolt skill a barrage fires
  int32_t subSkillCount = 0;  // bolts of a barrage
  int32_t genHp = 0;
  int32_t genMp = 0;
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
  int32_t wxjing = 0;
  int32_t wxmu = 0;
  int32_t wxshui = 0;
  int32_t wxhuo = 0;
  int32_t wxtu = 0;
  int32_t mengpaiType = 0;
  int32_t bLevel = 1;

  QmSkillInfo() { baseItemType = BaseItemType::skill; }

  template <class V>
  void fields(V& v) {
    QM_FIELD(skillType);
    QM_FIELD(skillCd);
    QM_FIELD(haveTime);
    QM_FIELD(range);
    QM_FIELD(shuliandu);
    QM_FIELD(skillMp);
    QM_FIELD(skillHp);
    QM_FIELD(hpAdd);
    QM_FIELD(mpAdd);
    QM_FIELD(attackAdd);
    QM_FIELD(defendAdd);
    QM_FIELD(attackSpeedAdd);
    QM_FIELD(skillSpeedAdd);
    QM_FIELD(subSkillId);
    QM_FIELD(subSkillName);
    QM_FIELD(subSkillCount);
    QM_FIELD(genHp);
    QM_FIELD(genMp);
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
    QM_FIELD(wxjing);
    QM_FIELD(wxmu);
    QM_FIELD(wxshui);
    QM_FIELD(wxhuo);
    QM_FIELD(wxtu);
    QM_FIELD(mengpaiType);
    QM_FIELD(bLevel);
    QmBaseItem::fields(v);
  }
};

}  // namespace qmgame
