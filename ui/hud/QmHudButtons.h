#pragma once
// The HUD's small buttons, each a component reacting to the pointer going
// down on its element, each finding what it drives when it starts:
//   QmPhoneAttack   melee: PlayerControl::SkillAttackTime("近战"); also the
//                   desktop button "Attack" (J), with the same checks;
//   QmPhoneJump     holds the jump while pressed (MoveBehaviour::PhoneJump,
//                   PhoneJumpEnd on release, wherever the finger is then);
//   QmYuanShiBtn    sprinting on and off (BasicBehaviour::setSprint);
//   QmGuajiBtn      meditation on and off (PlayerControl::daZuoFun);
//   QmDujieBtn      the tribulation: 10000 spirit stones are taken, the
//                   character saved and "mapDujie" loaded; fewer stones show
//                   "需要1W灵石" and change nothing;
//   QmExitFubenBtn  leaves an instance for the last world map
//                   (PlayerData::curPlayerMapName).
// (Space and Shift reach the same movement behaviours through the named
// buttons "Jump" and "Sprint".) Nothing happens without a player controller, and a key does nothing while
// a map is loading or before the player has initialised.
//
// Scene fields: QmPhoneAttack "button" (a named input button, default
// "Attack"); the others none.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace qmgame {

class BasicBehaviour;
class MoveBehaviour;
class PlayerControl;

// The player controller as found when a button starts (or at first use).
class QmHudButton : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<PlayerControl> playerControl;
  void Start() override;

 protected:
  PlayerControl* Player();
};

class QmPhoneAttack : public QmHudButton,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  std::string button = "Attack";

  void Attack();
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;
};

class QmPhoneJump : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<MoveBehaviour> moveBehaviour;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void Start() override;

 private:
  MoveBehaviour* Move();
};

class QmYuanShiBtn : public QmHudButton {
 public:
  engine::Ref<BasicBehaviour> basicBehaviour;
  void OnPointerDown(engine::PointerEventData& e) override;
  void Start() override;
};

class QmGuajiBtn : public QmHudButton {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
};

class QmDujieBtn : public QmHudButton {
 public:
  static constexpr int32_t kPrice = 10000;
  void OnPointerDown(engine::PointerEventData& e) override;
};

class QmExitFubenBtn : public QmHudButton {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
};

// A desktop key may act: the map is in place and the player initialised.
bool HudKeysLive(const PlayerControl* player);

}  // namespace qmgame
