/*
 * Holds a record drawn from the tables and turns a touch into a grant. Each filler asks
 * rules::grantOfRow for a record, keeps the one of its kind and shows its model. grant() packs the
 * type and records into a BagGrant again, and Take hands that to the pick-up rules, first to
 * decide and then to apply. The taken_ flag and the requested destruction keep later touches out.
 */
#include "world/pickups/QmItemWuping.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/PickupRules.h"

namespace qmgame {

// The records are cloned because the bag takes a record over as it is, and two pick-ups must not
// hand in the same one. taken_ is not copied, so a copy starts untaken.
QmItemWuping::QmItemWuping(const QmItemWuping& other)
    : engine::Behaviour(other),
      HerbPickup(other),
      qmZbInfo(QmDeepCopyTool::DeepClone(std::shared_ptr<const QmZbInfo>(other.qmZbInfo))),
      qmSkillInfo(QmDeepCopyTool::DeepClone(std::shared_ptr<const QmSkillInfo>(other.qmSkillInfo))),
      qmYpInfo(QmDeepCopyTool::DeepClone(std::shared_ptr<const QmYpInfo>(other.qmYpInfo))),
      qmwpInfo(QmDeepCopyTool::DeepClone(std::shared_ptr<const QmWpInfo>(other.qmwpInfo))),
      type(other.type),
      playerControl(other.playerControl) {}

void QmItemWuping::SetItemObject(QmDiaoType typePar, const std::string& itemName, int32_t count) {
  type = typePar;
  switch (type) {
    case QmDiaoType::zb: SetZbItemObject(itemName); break;
    case QmDiaoType::skill: SetJnItemObject(itemName); break;
    case QmDiaoType::yp: SetYpItemObject(itemName, count); break;
    case QmDiaoType::wp: SetWpItemObject(itemName, count); break;
    default: break;
  }
}

void QmItemWuping::SetZbItemObject(const std::string& itemName) {
  // Set here as well, since a filler can be called directly, without SetItemObject.
  type = QmDiaoType::zb;
  rules::BagGrant g = rules::grantOfRow(type, itemName, 1, engine::Random::Global());
  // A name without a row leaves this null, which also drops an earlier record; the model step is
  // then skipped.
  qmZbInfo = g.zb;
  if (qmZbInfo) ShowModel(qmZbInfo->prefabPath);
}

void QmItemWuping::SetJnItemObject(const std::string& itemName) {
  type = QmDiaoType::skill;
  rules::BagGrant g = rules::grantOfRow(type, itemName, 1, engine::Random::Global());
  qmSkillInfo = g.skill;
  if (qmSkillInfo) ShowModel(qmSkillInfo->prefabPath);
}

void QmItemWuping::SetYpItemObject(const std::string& itemName, int32_t count) {
  type = QmDiaoType::yp;
  rules::BagGrant g = rules::grantOfRow(type, itemName, count, engine::Random::Global());
  qmYpInfo = g.yp;
  if (qmYpInfo) ShowModel(qmYpInfo->prefabPath);
}

void QmItemWuping::SetWpItemObject(const std::string& itemName, int32_t count) {
  type = QmDiaoType::wp;
  rules::BagGrant g = rules::grantOfRow(type, itemName, count, engine::Random::Global());
  qmwpInfo = g.wp;
  if (qmwpInfo) ShowModel(qmwpInfo->prefabPath);
}

void QmItemWuping::ShowModel(const std::string& prefabPath) {
  auto tpl = ResourceMgr::GetInstance().LoadRes(prefabPath);
  // Without a template the pick-up has no model but can still be taken.
  if (!tpl) return;
  engine::Instantiate(*tpl, transform()->position(), engine::math::Identity(), transform());
}

void QmItemWuping::DestoryTimeout() { engine::DestroyImmediate(gameObject()); }

// The records are shared, not cloned, so what Take applies is the pick-up's own record, with the
// values rolled when it was filled.
rules::BagGrant QmItemWuping::grant() const {
  rules::BagGrant g;
  g.kind = type;
  g.zb = qmZbInfo;
  g.skill = qmSkillInfo;
  g.yp = qmYpInfo;
  g.wp = qmwpInfo;
  return g;
}

void QmItemWuping::Start() { playerControl = engine::FindObjectOfType<PlayerControl>(); }

void QmItemWuping::OnCollisionEnter(const engine::Collision& collision) { Take(collision.gameObject); }

void QmItemWuping::Take(engine::GameObject* other) {
  if (!other || !other->CompareTag("Player")) return;
  if (taken_ || gameObject()->IsDestroyRequested()) return;
  QmLog::Info("item pick up " + other->name());
  auto pd = GlobalData::GetInstance().playerData;
  // Leaves before taken_ is set, so a touch without character data doesn't use the pick-up up.
  if (!pd) return;
  const rules::BagGrant g = grant();
  const rules::BagCaps caps = rules::gameCaps();
  const rules::PickupOutcome out = rules::resolvePickup(g, *pd, caps);
  auto toast = [](const std::string& text) {
    if (!text.empty()) MessageOutlet::Get().showMessageTip(text);
  };
  // A refusal leaves taken_ false and the object in place, so a later touch asks the rules again.
  if (!out.taken) {
    toast(out.toast);
    return;
  }
  // Set before the grant, the toast and the save, so a touch that arrives during those calls
  // already finds it taken.
  taken_ = true;
  rules::applyGrant(g, *pd, caps);
  toast(out.toast);
  // Comes after applyGrant so that the save includes the new item.
  SaveCurrentCharacter("pick-up");
  if (PlayerControl* player = playerControl.get()) player->GetWp();
  engine::Destroy(gameObject());
}

}  // namespace qmgame
