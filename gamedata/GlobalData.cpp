#include "gamedata/GlobalData.h"

#include <atomic>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"
#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"

namespace qmgame {
namespace {

std::mutex g_lock;
std::atomic<GlobalData*> g_instance{nullptr};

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

GlobalData::GlobalData() { OutsideServiceStart::ReadSettings(*this); }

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
  } catch (const std::exception& e) {
    // The store's own error, or anything else that stopped the reading: the
    // file is kept as it is; no character can be saved over it.
    playerSaveError = e.what();
    QmLog::Error("characters cannot be read (" + playerSaveError + ")");
  }

  haveFightInfo = false;
  for (int i = 0; i < 10; ++i) allFightInfoArray.push_back(std::make_shared<QmFightAllInfo>());
}

}  // namespace qmgame
