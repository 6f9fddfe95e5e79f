#pragma once
// QmItemWuping: a thing lying in the world (the herb spawner's herbs on
// every map) that the player, or the deployed spirit beast, picks up by
// touching it. It shows the model of what it holds as a child, and on the
// first touch by an object tagged "Player" puts it into the character's
// bags, says so in a toast, saves, plays the player's pick-up motion and is
// destroyed.
//
//   auto* p = go->GetComponent<QmItemWuping>();
//   p->SetItemObject(QmDiaoType::wp, "千金藤", 7);   // "获得千金藤 x7" when taken
//
// Rules:
// - What a take grants and says is the pick-up rule (world/rules/PickupRules.h).
// - It pays once: a second touch in the same frame (two colliders of the
//   player, the player and the beast) finds it taken and does nothing.
// - A full equipment bag refuses with "装备背包已满": nothing is granted or
//   saved and the pick-up stays, to be taken when there is room.
// - A filler whose name has no table row leaves the pick-up empty: taking it
//   grants nothing.
// - Each record is a private deep copy of its table row; equipment is rolled
//   when filled. The bag takes the record itself over.
//
// Scene fields: none (filled by code).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gamedata/ItemEnums.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmWpInfo.h"
#include "gamedata/QmYpInfo.h"
#include "gamedata/QmZbInfo.h"
#include "world/rules/BagGrants.h"
#include "world/spawn/HerbPickup.h"

namespace qmgame {

class PlayerControl;

class QmItemWuping : public engine::Behaviour, public HerbPickup {
 public:
  std::shared_ptr<QmZbInfo> qmZbInfo;
  std::shared_ptr<QmSkillInfo> qmSkillInfo;
  std::shared_ptr<QmYpInfo> qmYpInfo;
  std::shared_ptr<QmWpInfo> qmwpInfo;
  QmDiaoType type = QmDiaoType::none;
  engine::Ref<PlayerControl> playerControl;

  QmItemWuping() = default;
  // A copy holds copies of the records, never the original's.
  QmItemWuping(const QmItemWuping& other);

  void SetItemObject(QmDiaoType typePar, const std::string& itemName, int32_t count) override;
  void SetZbItemObject(const std::string& itemName);
  void SetJnItemObject(const std::string& itemName);
  void SetYpItemObject(const std::string& itemName, int32_t count);
  void SetWpItemObject(const std::string& itemName, int32_t count);
  // Destroys the pick-up at once (nothing in the game calls it).
  void DestoryTimeout();

  // What taking it would grant now.
  rules::BagGrant grant() const;
  // Used up (the object goes at the end of the frame).
  bool taken() const { return taken_; }
  // A touch by `other`: the take, when it is tagged "Player".
  void Take(engine::GameObject* other);

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  // Loads the record's display template and puts it under the pick-up.
  void ShowModel(const std::string& prefabPath);

 private:
  bool taken_ = false;
};

}  // namespace qmgame
