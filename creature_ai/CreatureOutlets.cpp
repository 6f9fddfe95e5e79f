#include "creature_ai/CreatureOutlets.h"

#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace qmgame {

namespace {
std::shared_ptr<CreatureOutlets>& installed() {
  static std::shared_ptr<CreatureOutlets> o;
  return o;
}
}  // namespace

CreatureOutlets& CreatureOutlets::Get() {
  static CreatureOutlets fallback;
  return installed() ? *installed() : fallback;
}

void CreatureOutlets::Install(std::shared_ptr<CreatureOutlets> outlets) { installed() = std::move(outlets); }

void CreatureOutlets::toast(const std::string& text) { QmLog::Info("tip: " + text); }
void CreatureOutlets::bigToast(const std::string& text) { QmLog::Info("big tip: " + text); }
void CreatureOutlets::addXiuWei(int64_t amount) { QmLog::Info("addXiuWei " + std::to_string(amount)); }
void CreatureOutlets::playerRankedUp() {}
void CreatureOutlets::showTargetPanel(engine::Ref<CreatureMinds>) {}
void CreatureOutlets::hideTargetPanel() {}
void CreatureOutlets::showBeastPanel(const QmGwInfo&) {}
void CreatureOutlets::hideBeastPanel() {}
void CreatureOutlets::arenaWon() {}
void CreatureOutlets::playSound(const std::string&) {}
void CreatureOutlets::save() {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) return;
  try {
    g.SavePlayerData();
  } catch (const std::exception& e) {
    QmLog::Error(std::string("save failed: ") + e.what());
  }
}
void CreatureOutlets::refreshPotionViews() {}
std::string CreatureOutlets::currentSceneName() { return GlobalData::GetInstance().curMapName; }

}  // namespace qmgame
