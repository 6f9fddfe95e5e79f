#include "gamedata/GlobalData.h"

#include <atomic>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/strongbox/Strongbox.h"

namespace qmgame {
namespace {

std::mutex g_lock;
std::atomic<GlobalData*> g_instance{nullptr};

std::mutex g_servicesLock;
std::shared_ptr<OutsideServices> g_services;

std::shared_ptr<OutsideServices> Services() {
  std::lock_guard lock(g_servicesLock);
  return g_services;
}

}  // namespace

GlobalData& GlobalData::GetInstance() {
  if (GlobalData* p = g_instance.load(std::memory_order_acquire)) return *p;
  std::lock_guard lock(g_lock);
  if (GlobalData* p = g_instance.load(std::memory_order_relaxed)) return *p;
  GlobalData* p = new GlobalData();  // lives to the end of the process
  g_instance.store(p, std::memory_order_release);
  return *p;
}

void GlobalData::ResetForTests() {
  std::lock_guard lock(g_lock);
  if (GlobalData* p = g_instance.load(std::memory_order_relaxed))
    *p = GlobalData();
  else
    g_instance.store(new GlobalData(), std::memory_order_release);
}

void GlobalData::SetOutsideServices(std::shared_ptr<OutsideServices> services) {
  std::lock_guard lock(g_servicesLock);
  g_services = std::move(services);
}

GlobalData::GlobalData() { ReadOnlineSettings(); }

void GlobalData::ReadOnlineSettings() {
  const auto file = engine::Application::persistentDataPath() / "online.json";
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  nlohmann::json root;
  try {
    root = engine::Resources::ReadJsonFile(file);
  } catch (const std::exception&) {
    // The parser's message may quote the file; the file holds secrets.
    QmLog::Warning("online.json cannot be read; the outside services are not configured");
    return;
  }
  if (!root.is_object()) {
    QmLog::Warning("online.json is not a JSON object; the outside services are not configured");
    return;
  }
  auto text = [&](const char* key, std::string& out) {
    const auto it = root.find(key);
    if (it != root.end() && it->is_string()) out = it->get<std::string>();
  };
  text("tapAppid", tapAppid);
  text("tapAppkey", tapAppkey);
  text("tapBaseUrl", tapBaseUrl);
  text("toponAppId", toponAppId);
  text("toponAppKey", toponAppKey);
}

bool GlobalData::accountPlatformConfigured() const {
  return !tapAppid.empty() && !tapAppkey.empty() && !tapBaseUrl.empty();
}

bool GlobalData::adMediationConfigured() const { return !toponAppId.empty() && !toponAppKey.empty(); }

void GlobalData::Init() {
  engine::Input::SetCursorVisible(true);
  QmEngineTools::SetTargetFPS(60);
  QmLog::Info("global init");
  TapInit();
  ToponInit();
  engine::Log::SetEnabled(false);
}

const GlobalData::StorageLogHandler& GlobalData::storageLogHandler() {
  static const StorageLogHandler handler = [](int level, const std::string& message) {
    static const char* const tags[] = {"[DEBUG] ", "[WARNING] ", "[ERROR] "};
    if (level < 0 || level > 2) {
      QmLog::Log(message);
      return;
    }
    const std::string now = engine::DateTime::Now().Format("%Y/%m/%d %H:%M:%S");
    QmLog::Log(std::string(tags[level]) + now + " " + message + "\n");
  };
  return handler;
}

void GlobalData::InitListener::initSuccess() { QmLog::Info("topon SDK initSuccess"); }

void GlobalData::InitListener::initFail(const std::string& message) { QmLog::Info("topon SDK initFail:" + message); }

namespace {
void DownloadLine(const char* event, const std::string& info, const int64_t* totalBytes, const int64_t* currBytes,
                  const std::string& fileName, const std::string& appName) {
  std::string line = std::string("Developer ") + event + "------->" + info;
  if (totalBytes) line += "\n, totalBytes: " + std::to_string(*totalBytes);
  if (currBytes) line += ", currBytes:" + std::to_string(*currBytes);
  line += "\n, fileName: " + fileName + ", appName: " + appName;
  engine::Log::Info(line);
}
}  // namespace

void GlobalData::ATDownloadListener::onDownloadStart(const std::string&, const std::string& info, int64_t totalBytes,
                                                     int64_t currBytes, const std::string& fileName,
                                                     const std::string& appName) {
  DownloadLine("onDownloadStart", info, &totalBytes, &currBytes, fileName, appName);
}
void GlobalData::ATDownloadListener::onDownloadUpdate(const std::string&, const std::string& info, int64_t totalBytes,
                                                      int64_t currBytes, const std::string& fileName,
                                                      const std::string& appName) {
  DownloadLine("onDownloadUpdate", info, &totalBytes, &currBytes, fileName, appName);
}
void GlobalData::ATDownloadListener::onDownloadPause(const std::string&, const std::string& info, int64_t totalBytes,
                                                     int64_t currBytes, const std::string& fileName,
                                                     const std::string& appName) {
  DownloadLine("onDownloadPause", info, &totalBytes, &currBytes, fileName, appName);
}
void GlobalData::ATDownloadListener::onDownloadFail(const std::string&, const std::string& info, int64_t totalBytes,
                                                    int64_t currBytes, const std::string& fileName,
                                                    const std::string& appName) {
  DownloadLine("onDownloadFail", info, &totalBytes, &currBytes, fileName, appName);
}
void GlobalData::ATDownloadListener::onDownloadFinish(const std::string&, const std::string& info, int64_t totalBytes,
                                                      const std::string& fileName, const std::string& appName) {
  DownloadLine("onDownloadFinish", info, &totalBytes, nullptr, fileName, appName);
}
void GlobalData::ATDownloadListener::onInstalled(const std::string&, const std::string& info,
                                                 const std::string& fileName, const std::string& appName) {
  DownloadLine("onInstalled", info, nullptr, nullptr, fileName, appName);
}

void GlobalData::TapInit() {
  const auto services = Services();
  if (services) services->SetStorageLogHandler(storageLogHandler());
  if (tapInit) return;
  if (!services || !accountPlatformConfigured()) {
    QmLog::Warning("account platform not configured; playing offline");
    return;
  }
  services->StartAccountPlatform(tapAppid, tapAppkey, tapBaseUrl);
  tapInit = true;
  QmLog::Info("taptap init");
}

void GlobalData::ToponInit() {
  engine::Log::Info("ToponInit sdk");
  const auto services = Services();
  if (!services || !adMediationConfigured()) {
    QmLog::Warning("ad mediation not configured");
    return;
  }
  services->SetAdDebugLog(true);
  services->AddAdDownloadListener(std::make_shared<ATDownloadListener>());
  services->StartAdMediation(toponAppId, toponAppKey, std::make_shared<InitListener>());
}

void GlobalData::GameDataInit() {
  bool stored = false;
  settingSaveError.clear();
  try {
    stored = LoadSettingData();
  } catch (const StrongboxException& e) {
    // Settings hold nothing the player cannot set again: play on with the
    // defaults and leave the file for a look.
    settingSaveError = e.what();
    QmLog::Error("settings cannot be read (" + settingSaveError + "); using the defaults");
  }
  if (!stored) {
    settingData = std::make_shared<SettingData>();
    settingData->InitData();
  }

  playerSaveError.clear();
  try {
    LoadPlayerData();
  } catch (const StrongboxException& e) {
    // The file is kept as it is; no character can be saved over it.
    playerSaveError = e.what();
    QmLog::Error("characters cannot be read (" + playerSaveError + ")");
  }

  haveFightInfo = false;
  for (int i = 0; i < 10; ++i) allFightInfoArray.push_back(std::make_shared<QmFightAllInfo>());
}

bool GlobalData::LoadSettingData() {
  const auto reader = StrongboxReader::Create(saveSettingTag);
  if (!reader.Exists(settingDataTag)) return false;
  auto stored = reader.Read<SettingData>(settingDataTag);
  if (!stored) return false;  // a stored null is no record
  settingData = std::move(stored);
  return true;
}

void GlobalData::LoadPlayerData() {
  const auto reader = StrongboxReader::Create(saveFileTag);
  for (int32_t pos = 1; pos <= 3; ++pos) {
    const std::string& key = SlotKey(pos);
    slotUnreadable_[pos - 1] = false;
    if (!reader.Exists(key)) continue;
    std::shared_ptr<PlayerData> record;
    try {
      record = reader.Read<PlayerData>(key);
    } catch (const StrongboxException& e) {
      // One damaged record: the others still load, and its stored text stays
      // in the file (saves replace only their own key).
      slotUnreadable_[pos - 1] = true;
      QmLog::Error("character " + key + " cannot be read (" + e.what() + ")");
      continue;
    }
    if (!record) continue;  // a stored null is no record
    *Slot(pos) = record;
    try {
      record->setData();
    } catch (const std::exception& e) {
      QmLog::Error("daily check of " + key + " failed: " + e.what());
    }
  }
}

bool GlobalData::CreaterPlayer(int32_t xiuType, const std::string& xiuName, const std::string& name) {
  if (!playerSaveError.empty()) return false;
  int32_t pos = 0;
  for (int32_t i = 1; i <= 3 && pos == 0; ++i)
    if (!*Slot(i) && !slotUnreadable_[i - 1]) pos = i;
  if (pos == 0) return false;

  // Built and saved in full before it takes the slot: a failure leaves the
  // slots as they were.
  auto record = std::make_shared<PlayerData>();
  try {
    record->InitData(xiuType);
    if (!record->playerInfo) throw std::runtime_error("no stat sheet for race " + std::to_string(xiuType));
    record->xiuType = xiuType;
    record->name = name;
    record->xiuName = xiuName;
    record->playerInfo->name = name;
    auto writer = StrongboxWriter::Create(saveFileTag);
    writer.Write(SlotKey(pos), *record);
    writer.Commit();
  } catch (const std::exception& e) {
    QmLog::Error(std::string("character creation failed: ") + e.what());
    return false;
  }
  *Slot(pos) = record;
  currentPlayerData = SlotKey(pos);
  playerData = record;
  return true;
}

bool GlobalData::SelectPlayerData(int32_t playerPos) {
  std::shared_ptr<PlayerData>* slot = Slot(playerPos);
  if (!slot || !*slot) return false;
  playerData = *slot;
  currentPlayerData = SlotKey(playerPos);
  return true;
}

void GlobalData::SavePlayerData() {
  if (!playerData) return;
  auto writer = StrongboxWriter::Create(saveFileTag);
  writer.Write(currentPlayerData, *playerData);
  writer.Commit();
}

void GlobalData::SaveSettingData() {
  if (!settingData) return;
  try {
    auto writer = StrongboxWriter::Create(saveSettingTag);
    writer.Write(settingDataTag, *settingData);
    writer.Commit();
  } catch (const StrongboxException& e) {
    QmLog::Error(std::string("settings not saved (") + e.what() + ")");
  }
}

std::shared_ptr<PlayerData>* GlobalData::Slot(int32_t playerPos) {
  switch (playerPos) {
    case 1:
      return &playerData1;
    case 2:
      return &playerData2;
    case 3:
      return &playerData3;
    default:
      return nullptr;
  }
}

const std::string& GlobalData::SlotKey(int32_t playerPos) const {
  return playerPos == 1 ? playerDataTag1 : playerPos == 2 ? playerDataTag2 : playerDataTag3;
}

}  // namespace qmgame
