#pragma once
// One character and everything it owns. The public fields are at the same
// time the members of its stored JSON object, in this order.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/records/Fields.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmWpInfo.h"
#include "gamedata/QmYpInfo.h"
#include "gamedata/QmZbInfo.h"
#include "gamedata/QmZhengfaInfo.h"

namespace qmgame {

// A stored balance that does not decipher to a decimal 32-bit integer. The
// operation that needed the balance ends; the stored text stays as it is.
class CurrencyTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PlayerData {
 public:
  static constexpr std::size_t kWornSlots = 8;
  static constexpr std::size_t kActionSlots = 6;

  int32_t playerId = 0;
  std::string phoneId;
  std::string name;
  std::string imagePath;
  int32_t xiuType = 0;
  std::string xiuName;
  int32_t mpID = 0;
  std::string mpName;
  std::string chName;
  int32_t allXiuNian = 1;
  int32_t allXiuwei = 100;
  std::string allLingshi;
  std::string allGongji;
  std::vector<std::shared_ptr<QmGwInfo>> daolvArray;
  std::vector<std::shared_ptr<QmGwInfo>> lingShouArray;
  std::vector<std::shared_ptr<QmWpInfo>> wupingArray;
  std::vector<std::shared_ptr<QmYpInfo>> yaopingArray;
  std::vector<std::shared_ptr<QmZbInfo>> zhuangBeiArray;
  std::vector<std::shared_ptr<QmZbInfo>> useZBeiArray = std::vector<std::shared_ptr<QmZbInfo>>(kWornSlots);
  std::vector<std::string> useActionArray = std::vector<std::string>(kActionSlots);
  std::vector<std::shared_ptr<QmSkillInfo>> skillArray;
  std::vector<std::shared_ptr<QmZhengfaInfo>> zhengfaArray;
  int32_t xianjingCount = 0;
  int32_t xyshiCount = 0;
  int32_t wucaishiCount = 0;
  int32_t dayJingjiJIangliTime = 1;
  int32_t renFightPos = 10000;
  int32_t playerFightJifen = 0;
  std::shared_ptr<QmGwInfo> playerInfo;
  std::shared_ptr<QmGwInfo> useLinshouInfo;
  std::shared_ptr<QmGwInfo> useDaolvInfo;
  std::shared_ptr<QmGwInfo> useShenglongInfo;
  std::string updateTime;
  std::string serverTime;
  std::vector<std::shared_ptr<QmZbInfo>> shopWupingData;
  std::vector<std::shared_ptr<QmZbInfo>> mishiWupingData;
  bool isNeedDujie = false;
  int32_t linshouAttack = 100;
  int32_t fubengCount = 5;
  std::string curPlayerMapName = "mapThxg";
  std::string curTaskName = "空间钥匙";
  int32_t qmday = -1;
  int32_t zhuanzhiCount = 10;
  int32_t haveLiner = 0;
  int32_t dazuoAllCount = 600;
  int32_t dazuoDayCount = 20;
  int32_t vipXianjingAllCount = 1800;

  template <class V>
  void fields(V& v) {
    QM_FIELD(playerId);
    QM_FIELD(phoneId);
    QM_FIELD(name);
    QM_FIELD(imagePath);
    QM_FIELD(xiuType);
    QM_FIELD(xiuName);
    QM_FIELD(mpID);
    QM_FIELD(mpName);
    QM_FIELD(chName);
    QM_FIELD(allXiuNian);
    QM_FIELD(allXiuwei);
    QM_FIELD(allLingshi);
    QM_FIELD(allGongji);
    QM_FIELD(daolvArray);
    QM_FIELD(lingShouArray);
    QM_FIELD(wupingArray);
    QM_FIELD(yaopingArray);
    QM_FIELD(zhuangBeiArray);
    QM_FIELD(useZBeiArray);
    QM_FIELD(useActionArray);
    QM_FIELD(skillArray);
    QM_FIELD(zhengfaArray);
    QM_FIELD(xianjingCount);
    QM_FIELD(xyshiCount);
    QM_FIELD(wucaishiCount);
    QM_FIELD(dayJingjiJIangliTime);
    QM_FIELD(renFightPos);
    QM_FIELD(playerFightJifen);
    QM_FIELD(playerInfo);
    QM_FIELD(useLinshouInfo);
    QM_FIELD(useDaolvInfo);
    QM_FIELD(useShenglongInfo);
    QM_FIELD(updateTime);
    QM_FIELD(serverTime);
    QM_FIELD(shopWupingData);
    QM_FIELD(mishiWupingData);
    QM_FIELD(isNeedDujie);
    QM_FIELD(linshouAttack);
    QM_FIELD(fubengCount);
    QM_FIELD(curPlayerMapName);
    QM_FIELD(curTaskName);
    QM_FIELD(qmday);
    QM_FIELD(zhuanzhiCount);
    QM_FIELD(haveLiner);
    QM_FIELD(dazuoAllCount);
    QM_FIELD(dazuoDayCount);
    QM_FIELD(vipXianjingAllCount);
  }

  // Balances start at 1 each.
  PlayerData();

  // After a read from a save: a worn-slot or action-bar array stored short
  // (or as null) is padded to its size with empty entries. Pieces a damaged
  // save left past a spirit beast's three own slots go to the end of
  // zhuangBeiArray (even past its cap of 60), each logged.
  void afterFieldsRead();

  // Starter set-up of a new character of race `zzType` (1, 2 or 3).
  void InitData(int32_t zzType);
  // Load step after the record was read: re-links the deployed beast, then
  // runs the daily check.
  void setData();
  // The daily check: once per day of the year.
  void updateDayTime();

  // Currencies. The balances are kept enciphered; a text that does not
  // decipher to a decimal 32-bit integer makes these throw
  // (CurrencyTextError) and leaves the field as it was.
  int32_t getLinShi() const;
  void addLinShi(int32_t linshiCount);
  void subLinShi(int32_t linshiCount);  // floored at 0
  int32_t getGongji() const;
  void addGongji(int32_t gongjiCount);
  void subGongji(int32_t gongjiCount);  // floored at 0

  // Bags. The record takes the given object over.
  void AddWpToArray(std::shared_ptr<QmWpInfo> item);
  void AddYpToArray(std::shared_ptr<QmYpInfo> potion);
  // Learns the skill-table row `skillId`; false when it is known already (or
  // the table has no such row).
  bool AddSkillToArray(int32_t skillId);

  // New stock of the spirit-stone shop and of the secret shop.
  void GenShopData();
  void GenMishiShopData();

  // An arrival in the spirit-beast forest: while paying visits are left one is
  // taken and 1 to 3 immortal gold are added. Returns the amount paid (0 when
  // none are left). The caller saves.
  int32_t PayForestVisit();

  int32_t getZhuangBeiZhanli() const;
  int32_t getPlayerZhanli() const;

  // Applies this character's worn slots to `sheet` in place.
  void UseZhuangBeiData(QmGwInfo& sheet) const;
  // Applies the sheet's own three slots to it in place, with the beast
  // strength of the current character for a spirit beast.
  void UseGwSlefZBeiData(QmGwInfo& sheet) const;

  std::string getPlayerDetailStr() const;
  std::string getPlayerZbDetailStr() const;
  std::string getLsDetailStr(const QmGwInfo& sheet) const;
};

}  // namespace qmgame
