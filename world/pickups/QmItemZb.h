#pragma once
// Pick-ups placed in a scene that hold one thing and spin (speed degrees a
// second about their own up axis), taken when an object tagged "Player"
// enters their trigger volume, once:
// - QmItemZb, a piece of equipment: into the equipment bag with the toast
//   "获得" + name and the player's pick-up motion, not saved (the next save
//   takes it along); a full bag ("装备背包已满") leaves it lying.
// - QmItemJn, a skill: learnt without a toast, motion or save; a skill the
//   character knows is not learnt twice. Used up either way.
// - QmItemWp: holds nothing and does nothing.
//
//   { "type": "QmItemZb", "itemName": "新手甲" }     // rolled when it starts
//
// Scene fields: "speed", "itemName" (filled when it starts, unless code
// filled it before); QmItemZb also "zbObject" (object path, not used).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class PlayerControl;

class QmItemZb : public engine::Behaviour {
 public:
  float speed = 100;
  engine::Ref<engine::GameObject> zbObject;
  std::shared_ptr<QmZbInfo> qmZbInfo;
  engine::Ref<PlayerControl> playerControl;

  void SetZbItemObject(const std::string& itemName);
  void DestoryTimeout();
  bool taken() const { return taken_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  std::string sceneName_;
  bool taken_ = false;
};

class QmItemJn : public engine::Behaviour {
 public:
  float speed = 100;
  std::shared_ptr<QmSkillInfo> qmSkillInfo;

  void SetJnItemObject(const std::string& itemName);
  bool taken() const { return taken_; }

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  std::string sceneName_;
  bool taken_ = false;
};

class QmItemWp : public engine::Behaviour {};

}  // namespace qmgame
