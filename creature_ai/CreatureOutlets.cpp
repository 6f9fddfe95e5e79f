#include "creature_ai/CreatureOutlets.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreaturePanels.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "foundation/AudioManager.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "world/InterfaceRef.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {

namespace {
std::shared_ptr<CreatureOutlets>& installed() {
  static std::shared_ptr<CreatureOutlets> o;
  return o;
}
// A view found by type and kept; while none exists the scene is searched at
// most once a frame (creatures refresh their panels on every hit and tick).
// One that was found and is gone since is searched for at once: only a
// search that found nothing holds the next back to another frame (a new
// run's frame numbers start again and must not meet the last run's).
template <class I>
I* Find() {
  static InterfaceRef<I> held;
  static bool found = false;
  static long long failedFrame = -1;
  if (I* i = held.get()) return i;
  const long long now = engine::Time::frameCount();
  if (!found && failedFrame == now) return nullptr;
  held = engine::FindObjectOfType<I>();
  found = held.get() != nullptr;
  if (!found) failedFrame = now;
  return held.get();
}

PlayerControl* Player() { return Find<PlayerControl>(); }
}  // namespace

// The reference may point into the installed object, so it should not be kept across an Install,
// which can release that object.
CreatureOutlets& CreatureOutlets::Get() {
  static CreatureOutlets game;
  return installed() ? *installed() : game;
}

void CreatureOutlets::Install(std::shared_ptr<CreatureOutlets> outlets) { installed() = std::move(outlets); }

void CreatureOutlets::toast(const std::string& text) {
  if (PlayerControl* p = Player())
    p->showMessageTip(text);
  else
    MessageOutlet::Get().showMessageTip(text);
}

void CreatureOutlets::bigToast(const std::string& text) {
  if (PlayerControl* p = Player())
    p->showBigMessageTip(text);
  else
    MessageOutlet::Get().showBigMessageTip(text);
}

// Without a player in the scene the amount is dropped, not stored for later.
void CreatureOutlets::addXiuWei(int64_t amount) {
  if (PlayerControl* p = Player()) p->addXiuWei(amount);
}

void CreatureOutlets::playerRankedUp() {
  PlayerControl* p = Player();
  if (!p) return;
  // The player's info is refreshed even when the badge view is missing.
  p->SetPlayerInfo();
  if (auto* badges = p->qmLizhiStateView.get()) badges->showLevelUp();
}

void CreatureOutlets::showTargetPanel(engine::Ref<CreatureMinds> monster) {
  if (auto* panel = Find<TargetPanel>()) panel->showGwInfo(monster);
}

void CreatureOutlets::hideTargetPanel() {
  if (auto* panel = Find<TargetPanel>()) panel->hideGwInfo();
}

void CreatureOutlets::showBeastPanel(const QmGwInfo& record) {
  if (auto* panel = Find<BeastPanel>()) panel->showGwInfo(record);
}

void CreatureOutlets::hideBeastPanel() {
  if (auto* panel = Find<BeastPanel>()) panel->hideGwInfo();
}

void CreatureOutlets::arenaWon() {
  if (auto* panel = Find<ArenaPanel>()) panel->updataFightInfo();
}

void CreatureOutlets::playSound(const std::string& name) {
  if (auto* audio = Find<AudioManager>()) audio->PlaySound(name);
}

void CreatureOutlets::save() { SaveCurrentCharacter(); }

void CreatureOutlets::refreshPotionViews() {
  // Bag and action bar are refreshed independently, so either may be absent.
  PlayerControl* p = Player();
  if (!p) return;
  if (auto* bag = p->qmYaopBaoView.get()) bag->AddAllItem();
  if (auto* bar = p->qmActionBarView.get()) bar->ShowActionArray();
}

std::string CreatureOutlets::currentSceneName() {
  // No loader gives an empty name instead of an error.
  BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
  return loader ? loader->currentSceneName : std::string();
}

}  // namespace qmgame
