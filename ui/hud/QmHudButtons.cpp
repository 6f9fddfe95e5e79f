/*
 * Turns presses on the HUD's buttons into calls on the player, the movement behaviours or the
 * scene loader. What a button drives is searched for at Start, and again at use while the cached
 * reference is empty, so a button started before the player exists still works later. If the
 * target is still not found, the press is only logged or ignored.
 */
#include "ui/hud/QmHudButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/MessageOutlet.h"
#include "world/player/MoveBehaviour.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {

// The null test comes first because Player() may find nothing.
bool HudKeysLive(const PlayerControl* player) {
  return player && player->isInit && GlobalData::GetInstance().mapLoadSuccess;
}

// Called only to fill the cached reference early; the result is not needed.
void QmHudButton::Start() { Player(); }

PlayerControl* QmHudButton::Player() {
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  return playerControl.get();
}

// ---------------------------------------------------------------- melee

void QmPhoneAttack::ReadFields(const engine::FieldReader& f) {
  f.Read("button", button);
}

void QmPhoneAttack::Attack() {
  if (PlayerControl* p = Player()) p->SkillAttackTime("近战");
}

void QmPhoneAttack::OnPointerDown(engine::PointerEventData&) {
  QmLog::Info("attack btn down");
  Attack();
}
void QmPhoneAttack::OnPointerUp(engine::PointerEventData&) { QmLog::Info("attack btn up"); }
void QmPhoneAttack::OnPointerEnter(engine::PointerEventData&) { QmLog::Info("attack btn enter"); }
void QmPhoneAttack::OnPointerExit(engine::PointerEventData&) { QmLog::Info("attack btn exit"); }

void QmPhoneAttack::Update() {
  // The cheap tests come first, so the player is looked up only in a frame where the key went
  // down. An empty button name turns the key off.
  if (!button.empty() && engine::Input::GetButtonDown(button) && HudKeysLive(Player())) Attack();
}

// ---------------------------------------------------------------- jump and sprint

void QmPhoneJump::Start() { Move(); }

MoveBehaviour* QmPhoneJump::Move() {
  if (!moveBehaviour) moveBehaviour = engine::FindObjectOfType<MoveBehaviour>();
  return moveBehaviour.get();
}

void QmPhoneJump::OnPointerDown(engine::PointerEventData&) {
  QmLog::Info("-- jump -- btn");
  if (MoveBehaviour* m = Move()) m->PhoneJump();
}

// Ends the jump begun by the press; without this call the behaviour would never hear of the
// release.
void QmPhoneJump::OnPointerUp(engine::PointerEventData&) {
  if (MoveBehaviour* m = Move()) m->PhoneJumpEnd();
}

void QmYuanShiBtn::Start() {
  // The base Start must be called explicitly, as this override hides its player lookup.
  QmHudButton::Start();
  basicBehaviour = engine::FindObjectOfType<BasicBehaviour>();
}

void QmYuanShiBtn::OnPointerDown(engine::PointerEventData&) {
  QmLog::Info("-- shijiao -- btn");
  if (!basicBehaviour) basicBehaviour = engine::FindObjectOfType<BasicBehaviour>();
  if (basicBehaviour) basicBehaviour->setSprint();
}

// ---------------------------------------------------------------- meditation

void QmGuajiBtn::OnPointerDown(engine::PointerEventData&) {
  QmLog::Info("-- guaji -- btn");
  if (PlayerControl* p = Player()) p->daZuoFun();
}

// ---------------------------------------------------------------- tribulation

void QmDujieBtn::OnPointerDown(engine::PointerEventData&) {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) return;
  // Exactly 10000 is enough; 9999 shows the message and returns before anything is taken.
  if (g.playerData->getLinShi() < kPrice) {
    MessageOutlet::Get().showMessageTip("需要1W灵石");
    return;
  }
  // The price is taken before saving, so the saved record already has the reduced amount, and both
  // happen before the scene change is requested.
  g.playerData->subLinShi(kPrice);
  // A failed save keeps the payment in memory; it reaches the file with the next save.
  SaveCurrentCharacter("tribulation");
  if (BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance()) loader->LoadSceneSingle("mapDujie");
}

// ---------------------------------------------------------------- leaving an instance

void QmExitFubenBtn::OnPointerDown(engine::PointerEventData&) {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) return;
  // The destination is read from the character's record at the moment of the press, so it follows
  // whatever map was stored there last.
  if (BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance())
    loader->LoadSceneSingle(g.playerData->curPlayerMapName);
}

}  // namespace qmgame
