#pragma once
// A skill: a table row, or a bag entry copied from one.
#include <cstdint>
#include <string>
#include "gamedata/QmBaseItem.h"
#include "gamedata/QmElementStats.h"

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct QmSkillInfo : QmBaseItem, QmElementStats<int32_t> {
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
  // xixue to baojiHit: QmElementStats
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
    elementFields(v);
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
