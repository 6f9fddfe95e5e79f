#pragma once
// The stat sheet of every fighter: the character, spirit beasts, monsters
// and arena opponents. Its fields are the keys under which it is stored.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"
#include "gamedata/QmDiaoLuo.h"
#include "gamedata/QmZbInfo.h"

namespace engine {
class RandomSource;
}

namespace qmgame {

struct QmFightGwInfo;

// A random integer in [lo, hi), lo when hi <= lo (the engine's rule).
using IntRange = std::function<int32_t(int32_t lo, int32_t hi)>;

struct QmGwInfo {
  static constexpr std::size_t kOwnSlots = 3;

  GwType gwType = GwType::gw;  // player, gw (monster) or lingshou (spirit beast)
  int32_t id = 0;  // creature-table id
  std::string uid;  // instance identity, a new GUID text from initData
  // The texts every copy of a row has alike, shared between the copies.
  SharedText name;
  SharedText imagePath;
  SharedText detail;
  SharedText prefabPath;
  SharedText audioPath;
  SharedText wqName;
  int32_t level = 1;
  int32_t gwBoss = 1;  // model size factor of the spawn
  bool isJingZhan = false;  // melee fighter
  int32_t xiuwei = 800;  // cultivation reward factor of a monster
  int64_t curXiuwei = 0;  // cultivation toward the next level
  int64_t jinjieXiuwei = 1;  // cultivation needed for the next level
  std::vector<QmDiaoLuo> diaoLuoList;  // drop entries, rolled in order
  int32_t curHp = 0;
  int32_t hp = 0;
  int32_t curMp = 0;
  int32_t mp = 0;
  int32_t attack = 0;
  int32_t defend = 0;
  int32_t attackSpeed = 1;
  int32_t hpAdd = 0;  // gain per level
  int32_t mpAdd = 0;
  int32_t attackAdd = 0;
  int32_t defendAdd = 0;
  int32_t genHp = 0;
  int32_t genMp = 0;
  int32_t curSkillSpeed = 0;
  int32_t skillSpeed = 0;
  int32_t curMoveSpeed = 0;
  int32_t moveSpeed = 0;
  int32_t baseLeiAttack = 0;
  int32_t baseFireAttack = 0;
  int32_t baseBingAttack = 0;
  int32_t baseDuAttack = 0;
  int32_t mingzhongHit = 100;  // hit rating
  int32_t duoshanHit = 0;  // dodge rating
  int32_t currentHp = 0;
  int32_t xixue = 0;
  int32_t fanShang = 0;
  int32_t isFire = 0;  // 1 while the status lasts
  int32_t isBing = 0;
  int32_t isLei = 0;
  int32_t isPoison = 0;
  int32_t isAddGenHp = 0;
  int32_t isAddGenMp = 0;
  int32_t isAddAttack = 0;
  int32_t isAddDefend = 0;
  int32_t poisonAttack = 5;  // poison damage per second
  int32_t poisonHit = 0;
  int32_t poisonAdd = 0;
  int32_t poisonDefend = 0;
  int32_t fireAttack = 30;  // burn damage per second
  int32_t fireTime = 0;
  int32_t fireHit = 0;
  int32_t fireAdd = 0;
  int32_t fireDefend = 0;
  int32_t bingTime = 0;
  int32_t bingAttack = 30;  // damage of the last chilling hit
  int32_t bingHit = 0;
  int32_t bingAdd = 0;
  int32_t bingDefend = 0;
  int32_t isHuan = 0;
  int32_t huanAttack = 0;
  int32_t huanTime = 0;
  int32_t huanHit = 0;
  int32_t huanAdd = 0;
  int32_t huanDefend = 0;
  int32_t leiTime = 0;
  int32_t leiAttack = 0;
  int32_t leiHit = 0;
  int32_t leiAdd = 0;
  int32_t leiDefend = 0;
  int32_t baojiAttack = 150;  // critical damage in percent
  int32_t baojiHit = 0;  // critical chance in percent
  std::vector<std::string> skillArray;  // skill-table keys
  int32_t starCount = 3;
  int32_t chengzhang = 1;
  int32_t jinjieLevel = 1;
  int32_t zhuanShengLevel = 1;  // rebirth level
  int32_t bLevel = 1;  // big rank 1 to 18
  int32_t sLevel = 1;  // small level inside the big rank
  int32_t jinjieSuccess = 100;
  int32_t allShuxing = 0;  // unspent attribute points
  int32_t wxjing = 0;  // metal root, percent raise of attack
  int32_t wxmu = 0;  // wood: hp
  int32_t wxshui = 0;  // water: mp
  int32_t wxhuo = 0;  // fire: added to fireAdd
  int32_t wxtu = 0;  // earth: defend
  int32_t wxLei = 0;  // thunder: added to leiAdd
  int32_t wxBing = 0;  // ice: added to bingAdd
  int32_t wxDu = 0;  // poison: added to poisonAdd
  int32_t dujieLevel = 100;
  int32_t shangzheng = 0;  // 1 on the deployed spirit beast
  int32_t xingge = 1;
  int32_t playerGwType = 0;
  // Own equipment slots (spirit beasts), none when empty.
  std::vector<std::shared_ptr<QmZbInfo>> useZhuangbeiArray =
      std::vector<std::shared_ptr<QmZbInfo>>(kOwnSlots);

  // Prepares a sheet for use: a new uid, the per-level gains taken from the
  // current hp, mp, attack and defend, the cultivation threshold, new spirit
  // roots and empty own slots. Draws from the engine's random stream unless
  // given one.
  void initData();
  void initData(engine::RandomSource& rng);

  // jinjieXiuwei = level * level * bLevel * zhuanShengLevel * 10000 (64-bit).
  void setJinjieXiuWei();

  // Re-rolls the eight spirit roots.
  void setRandomLingGeng();
  void setRandomLingGeng(engine::RandomSource& rng);
  void setRandomLingGeng(const IntRange& range);

  // Puts count into the first empty root of the ring starting at pos (1 to
  // 8: metal, wood, water, fire, earth, ice, poison, thunder); a full ring
  // or a pos outside 1 to 8 changes nothing.
  void setLingGen(int32_t pos, int32_t count);

  // Scales a fresh copy of a creature row to level levelPar.
  void setGwLevel(int32_t levelPar);

  // Loads an arena snapshot; none changes nothing.
  void setFightGwInfo(const QmFightGwInfo& item);
  void setFightGwInfo(const QmFightGwInfo* item);

  // After a read from a save: an own-slot array stored shorter than three
  // slots (or as null) is padded with empty slots. A damaged one stored
  // longer keeps its first three; each piece found past them moves into the
  // first of the three that holds no record, and those that still find none
  // stay past the third (see extraOwnPieces), so nothing is lost.
  void afterFieldsRead();
  // Takes out the pieces left past the three own slots (a damaged save), in
  // their order; the array is then exactly three slots long.
  std::vector<std::shared_ptr<QmZbInfo>> extraOwnPieces();

  // The root at ring position pos (1 to 8), or nullptr.
  int32_t* lingGenAt(int32_t pos);

  template <class V>
  void fields(V& v) {
    QM_FIELD(gwType);
    QM_FIELD(id);
    QM_FIELD(uid);
    QM_FIELD(name);
    QM_FIELD(imagePath);
    QM_FIELD(detail);
    QM_FIELD(prefabPath);
    QM_FIELD(audioPath);
    QM_FIELD(wqName);
    QM_FIELD(level);
    QM_FIELD(gwBoss);
    QM_FIELD(isJingZhan);
    QM_FIELD(xiuwei);
    QM_FIELD(curXiuwei);
    QM_FIELD(jinjieXiuwei);
    QM_FIELD(diaoLuoList);
    QM_FIELD(curHp);
    QM_FIELD(hp);
    QM_FIELD(curMp);
    QM_FIELD(mp);
    QM_FIELD(attack);
    QM_FIELD(defend);
    QM_FIELD(attackSpeed);
    QM_FIELD(hpAdd);
    QM_FIELD(mpAdd);
    QM_FIELD(attackAdd);
    QM_FIELD(defendAdd);
    QM_FIELD(genHp);
    QM_FIELD(genMp);
    QM_FIELD(curSkillSpeed);
    QM_FIELD(skillSpeed);
    QM_FIELD(curMoveSpeed);
    QM_FIELD(moveSpeed);
    QM_FIELD(baseLeiAttack);
    QM_FIELD(baseFireAttack);
    QM_FIELD(baseBingAttack);
    QM_FIELD(baseDuAttack);
    QM_FIELD(mingzhongHit);
    QM_FIELD(duoshanHit);
    QM_FIELD(currentHp);
    QM_FIELD(xixue);
    QM_FIELD(fanShang);
    QM_FIELD(isFire);
    QM_FIELD(isBing);
    QM_FIELD(isLei);
    QM_FIELD(isPoison);
    QM_FIELD(isAddGenHp);
    QM_FIELD(isAddGenMp);
    QM_FIELD(isAddAttack);
    QM_FIELD(isAddDefend);
    QM_FIELD(poisonAttack);
    QM_FIELD(poisonHit);
    QM_FIELD(poisonAdd);
    QM_FIELD(poisonDefend);
    QM_FIELD(fireAttack);
    QM_FIELD(fireTime);
    QM_FIELD(fireHit);
    QM_FIELD(fireAdd);
    QM_FIELD(fireDefend);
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
    QM_FIELD(leiTime);
    QM_FIELD(leiAttack);
    QM_FIELD(leiHit);
    QM_FIELD(leiAdd);
    QM_FIELD(leiDefend);
    QM_FIELD(baojiAttack);
    QM_FIELD(baojiHit);
    QM_FIELD(skillArray);
    QM_FIELD(starCount);
    QM_FIELD(chengzhang);
    QM_FIELD(jinjieLevel);
    QM_FIELD(zhuanShengLevel);
    QM_FIELD(bLevel);
    QM_FIELD(sLevel);
    QM_FIELD(jinjieSuccess);
    QM_FIELD(allShuxing);
    QM_FIELD(wxjing);
    QM_FIELD(wxmu);
    QM_FIELD(wxshui);
    QM_FIELD(wxhuo);
    QM_FIELD(wxtu);
    QM_FIELD(wxLei);
    QM_FIELD(wxBing);
    QM_FIELD(wxDu);
    QM_FIELD(dujieLevel);
    QM_FIELD(shangzheng);
    QM_FIELD(xingge);
    QM_FIELD(playerGwType);
    QM_FIELD(useZhuangbeiArray);
  }
};

}  // namespace qmgame
