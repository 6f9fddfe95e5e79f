#pragma once
// The one process-wide game state: the three character slots and the current
// character, the settings, the save-root and key names, the scene hand-over,
// the current enemy and deployed beast, the arena list, bag capacities, AI
// and aim distances, and the outside-service settings.
//
//   GlobalData& g = GlobalData::GetInstance();
//   g.playerData->name = "...";      // change the current character
//   g.SavePlayerData();              // and make it last
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gamedata/QmFightAllInfo.h"
#include "gamedata/SettingData.h"

namespace qmgame {

class CreatureMinds;
class PlayerData;
class OutsideServices;

class GlobalData {
 public:
  static GlobalData& GetInstance();

  // Listener of the ad-mediation service's start (may be called on any
  // thread; it only logs).
  class InitListener {
   public:
    void initSuccess();
    void initFail(const std::string& message);
  };
  // Listener of the ad-mediation service's download events (any thread; only
  // logs). `info` is the JSON text of the callback information.
  class ATDownloadListener {
   public:
    void onDownloadStart(const std::string& placementId, const std::string& info, int64_t totalBytes,
                         int64_t currBytes, const std::string& fileName, const std::string& appName);
    void onDownloadUpdate(const std::string& placementId, const std::string& info, int64_t totalBytes,
                          int64_t currBytes, const std::string& fileName, const std::string& appName);
    void onDownloadPause(const std::string& placementId, const std::string& info, int64_t totalBytes,
                         int64_t currBytes, const std::string& fileName, const std::string& appName);
    void onDownloadFail(const std::string& placementId, const std::string& info, int64_t totalBytes,
                        int64_t currBytes, const std::string& fileName, const std::string& appName);
    void onDownloadFinish(const std::string& placementId, const std::string& info, int64_t totalBytes,
                          const std::string& fileName, const std::string& appName);
    void onInstalled(const std::string& placementId, const std::string& info, const std::string& fileName,
                     const std::string& appName);
  };

  // The cloud store client's log handler of the start-up: level 0, 1, 2
  // become "[DEBUG] ", "[WARNING] ", "[ERROR] " + local date and time + " " +
  // message + "\n", any other level the message alone; the line goes to
  // QmLog::Log. Made once.
  using StorageLogHandler = std::function<void(int level, const std::string& message)>;
  static const StorageLogHandler& storageLogHandler();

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
  bool slotUnreadable(int32_t playerPos) const {
    return playerPos >= 1 && playerPos <= 3 && slotUnreadable_[static_cast<size_t>(playerPos - 1)];
  }
  // Why the settings root could not be read (the defaults are used then and
  // the file is left alone); empty when it was read.
  std::string settingSaveError;

  // Cursor, frame rate, "global init", the outside services, then the
  // engine log off.
  void Init();
  // Settings (or defaults) and the three slots; ten more arena entries.
  void GameDataInit();
  bool LoadSettingData();
  void LoadPlayerData();
  // A new character in the first free slot, saved at once and made current.
  // False, with nothing changed, when no slot is free, when the character
  // root could not be read, or when building or saving the record fails.
  bool CreaterPlayer(int32_t xiuType, const std::string& xiuName, const std::string& name);
  // Makes slot 1, 2 or 3 current; false when it is empty or out of range.
  bool SelectPlayerData(int32_t playerPos);
  // Writes the current character under its slot key (a StrongboxException
  // when the root cannot be read or written: nothing is written then).
  void SavePlayerData();
  // Writes the settings; a failure is logged and the file left as it was.
  void SaveSettingData();
  void TapInit();
  void ToponInit();

  bool accountPlatformConfigured() const;
  bool adMediationConfigured() const;
  // The online layer installs its services once at start-up; with none the
  // game plays offline.
  static void SetOutsideServices(std::shared_ptr<OutsideServices> services);

  // Puts a freshly made state in place of the current one (tests only).
  static void ResetForTests();

 private:
  GlobalData();
  void ReadOnlineSettings();
  std::shared_ptr<PlayerData>* Slot(int32_t playerPos);
  const std::string& SlotKey(int32_t playerPos) const;
  // Slots whose stored record could not be read; never filled by creation.
  std::array<bool, 3> slotUnreadable_{};
};

// The account platform, the cloud store's client and the ad-mediation
// service, as the online layer provides them.
class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // Replaces the cloud store client's log handler.
  virtual void SetStorageLogHandler(const GlobalData::StorageLogHandler& handler) = 0;
  // Starts the account platform (mainland-China region); throws on failure.
  virtual void StartAccountPlatform(const std::string& clientId, const std::string& clientToken,
                                    const std::string& serverUrl) = 0;
  virtual void SetAdDebugLog(bool on) = 0;
  virtual void AddAdDownloadListener(std::shared_ptr<GlobalData::ATDownloadListener> listener) = 0;
  virtual void StartAdMediation(const std::string& appId, const std::string& appKey,
                                std::shared_ptr<GlobalData::InitListener> listener) = 0;
};

}  // namespace qmgame
