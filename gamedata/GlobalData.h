#pragma once
// The one process-wide game state: the three character slots and the current
// character, the settings, the save-root and key names, the scene hand-over,
// the current enemy and deployed beast, the arena list, bag capacities, AI
// and aim distances, and the outside-service settings.
//
//   GlobalData& g = GlobalData::GetInstance();
//   g.playerData->name = "...";      // change the current character
//   g.SavePlayerData();              // and make it last
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gamedata/OutsideServiceStart.h"
#include "gamedata/OutsideServices.h"
#include "gamedata/QmFightAllInfo.h"
#include "gamedata/SettingData.h"
#include "gamedata/SlotStore.h"

namespace qmgame {

class CreatureMinds;
class PlayerData;

class GlobalData {
 public:
  static GlobalData& GetInstance();

  std::string saveFileTag = "savePlayer";
  std::string playerDataTag1 = "playerData1";
  std::string playerDataTag2 = "playerData2";
  std::string playerDataTag3 = "playerData3";
  std::string currentPlayerData;
  std::string saveSettingTag = "saveSetting";
  std::string settingDataTag = "settingData";
  std::shared_ptr<PlayerData> playerData1;
  std::shared_ptr<PlayerData> playerData2;
  std::shared_ptr<PlayerData> playerData3;
  std::shared_ptr<PlayerData> playerData;  // the current character: the same object as its slot
  std::shared_ptr<SettingData> settingData;
  std::string nextMapName;
  std::string curMapName;
  bool showUI = false;
  int32_t linshouMaxCount = 24;
  int32_t zbMaxCount = 60;
  std::string currentActionName;
  uint32_t fingGwDistance = 20;
  uint32_t fingRwDistance = 40;
  uint32_t gwGobackDistance = 30;
  uint32_t linshouAttackDis = 30;
  uint32_t lingshouGenDistance = 4;
  engine::Ref<CreatureMinds> curAttackCreatureMinds;
  engine::Ref<CreatureMinds> curLingshouCreatureMinds;
  bool mapLoadSuccess = false;
  std::shared_ptr<QmFightAllInfo> curPlayerFightInfo = std::make_shared<QmFightAllInfo>();
  bool haveFightInfo = false;
  std::vector<std::shared_ptr<QmFightAllInfo>> allFightInfoArray;
  bool tapInit = false;
  // Outside-service settings, from "online.json" in the persistent-data
  // folder when the state is made; empty when that file is missing.
  std::string tapAppid;
  std::string tapAppkey;
  std::string tapBaseUrl;
  std::string toponAppId;
  std::string toponAppKey;
  std::string fightTableName = "table_fight";

  // Why the character root could not be read at the last GameDataInit
  // ("Decryption failed", ...); empty when it was read. While it is set no
  // character can be created, and the file is never written.
  std::string playerSaveError;
  // Whether slot 1, 2 or 3 holds a stored record that could not be read at
  // the last GameDataInit (the slot shows empty; its record stays in the
  // file and creation does not take the slot).
  bool slotUnreadable(int32_t playerPos) const { return slots_.unreadable(playerPos); }
  // Why the settings root could not be read (the defaults are used then and
  // the file is left alone); empty when it was read.
  std::string settingSaveError;

  // Cursor, frame rate, "global init", the outside services, then the
  // engine log off.
  void Init();
  // Settings (or defaults) and the three slots; ten more arena entries.
  void GameDataInit();
  // The slot persistence (SlotStore).
  bool LoadSettingData() { return slots_.LoadSettings(*this); }
  void LoadPlayerData() { slots_.LoadCharacters(*this); }
  // A new character in the first free slot, saved at once and made current.
  // False, with nothing changed, when no slot is free, when the character
  // root could not be read, or when building or saving the record fails.
  bool CreaterPlayer(int32_t xiuType, const std::string& xiuName, const std::string& name) {
    return slots_.Create(*this, xiuType, xiuName, name);
  }
  // Makes slot 1, 2 or 3 current; false when it is empty or out of range.
  bool SelectPlayerData(int32_t playerPos) { return slots_.Select(*this, playerPos); }
  // Writes the current character under its slot key (a StrongboxException
  // when the root cannot be read or written: nothing is written then).
  void SavePlayerData() { slots_.SaveCurrent(*this); }
  // Writes the settings; a failure is logged and the file left as it was.
  void SaveSettingData() { slots_.SaveSettings(*this); }
  // The outside services' start, done by the online layer (TapInit and
  // ToponInit there; OutsideServiceStart contains a failed platform start).
  void TapInit() { OutsideServiceStart::StartAccountPlatform(*this); }
  void ToponInit() { OutsideServiceStart::StartAdMediation(*this); }

  bool accountPlatformConfigured() const;
  bool adMediationConfigured() const;
  // The online layer installs its services once at start-up; with none the
  // game plays offline.
  static void SetOutsideServices(std::shared_ptr<OutsideServices> services) {
    OutsideServiceStart::SetServices(std::move(services));
  }

  // Puts a freshly made state in place of the current one (tests only).
  static void ResetForTests();

 private:
  GlobalData();
  SlotStore slots_;
};

}  // namespace qmgame
