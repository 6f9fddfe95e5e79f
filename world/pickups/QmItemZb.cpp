/*
 * Gives equipment and skill pick-ups their own record and taken_ flag, without building on
 * QmItemWuping; only the spin is shared with QmItemDiaoLuo. Start fills the record from the
 * scene's name, Update turns the object, and OnTriggerEnter checks the touch and applies the
 * grant. Equipment goes through rules::resolvePickup first and can be refused, while a skill is
 * applied directly.
 */
#include "world/pickups/QmItemZb.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/pickups/QmItemDiaoLuo.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/rules/PickupRules.h"

namespace qmgame {

namespace {
// Checks the collider, then its object, then the tag, so a null at either step gives false. After
// a true result the caller can use other->gameObject() without checking again.
bool TouchedByPlayer(engine::Collider* other) {
  return other && other->gameObject() && other->gameObject()->CompareTag("Player");
}
}  // namespace

// ---- QmItemZb ----

void QmItemZb::ReadFields(const engine::FieldReader& f) {
  f.Read("speed", speed);
  f.Read("itemName", sceneName_);
  f.ReadRef("zbObject", zbObject);
}

void QmItemZb::SetZbItemObject(const std::string& itemName) {
  // Sets only the record; unlike the filler in QmItemWuping it shows no model.
  qmZbInfo = rules::grantOfRow(QmDiaoType::zb, itemName, 1, engine::Random::Global()).zb;
}

void QmItemZb::DestoryTimeout() { engine::DestroyImmediate(gameObject()); }

void QmItemZb::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  // Equipment is rolled on filling, so a record set before Start is kept instead of being replaced
  // by a new roll.
  if (!qmZbInfo && !sceneName_.empty()) SetZbItemObject(sceneName_);
}

void QmItemZb::Update() { SpinAboutUp(*transform(), engine::Time::deltaTime(), speed); }

void QmItemZb::OnTriggerEnter(engine::Collider* other) {
  if (!TouchedByPlayer(other) || taken_ || gameObject()->IsDestroyRequested()) return;
  QmLog::Info("zb pick up " + other->gameObject()->name());
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  rules::BagGrant g;
  g.kind = QmDiaoType::zb;
  g.zb = qmZbInfo;
  const rules::BagCaps caps = rules::gameCaps();
  const rules::PickupOutcome out = rules::resolvePickup(g, *pd, caps);
  // Shown before the test below because a refusal has a toast too, as with a full bag.
  if (!out.toast.empty()) MessageOutlet::Get().showMessageTip(out.toast);
  // Returns with taken_ still false, so the equipment can be taken on a later entry.
  if (!out.taken) return;
  taken_ = true;
  rules::applyGrant(g, *pd, caps);
  if (PlayerControl* player = playerControl.get()) player->GetWp();
  engine::Destroy(gameObject());
}

// ---- QmItemJn ----

void QmItemJn::ReadFields(const engine::FieldReader& f) {
  f.Read("speed", speed);
  f.Read("itemName", sceneName_);
}

void QmItemJn::SetJnItemObject(const std::string& itemName) {
  qmSkillInfo = rules::grantOfRow(QmDiaoType::skill, itemName, 1, engine::Random::Global()).skill;
}

void QmItemJn::Start() {
  if (!qmSkillInfo && !sceneName_.empty()) SetJnItemObject(sceneName_);
}

void QmItemJn::Update() { SpinAboutUp(*transform(), engine::Time::deltaTime(), speed); }

void QmItemJn::OnTriggerEnter(engine::Collider* other) {
  if (!TouchedByPlayer(other) || taken_ || gameObject()->IsDestroyRequested()) return;
  QmLog::Info("skill pick up " + other->gameObject()->name());
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  // Set as soon as there is character data: no outcome is asked for, so the skill pick-up is used
  // up whatever applyGrant does with the record.
  taken_ = true;
  rules::BagGrant g;
  g.kind = QmDiaoType::skill;
  g.skill = qmSkillInfo;
  rules::applyGrant(g, *pd, rules::gameCaps());
  engine::Destroy(gameObject());
}

}  // namespace qmgame
