#pragma once
// One slot of the action bar: empty, a skill or a potion, used by a tap or
// by its key, with its own cooldown and drag-and-drop between slots.
//
// Rules (in the order UseSkill checks them):
// - nothing before the player has initialised, nor while the player's hit
//   points are 0 or less (by tap and by key alike, potions included);
// - a potion slot drinks: "丹药在CD中!!" while cooling, else DrinkTime and a
//   cooldown of the potion's cdTime when that is not 0;
// - "技能在CD中!!" while cooling; an empty slot then does nothing;
// - "灵力不足!!" when mana is below skillMp x level (worked out without
//   overflow; exactly enough casts); else Shoot and the cast by skill type,
//   and a cooldown of skillCd when that is 1 or more.
//   (These checks and the cooldown are the player's ActionSlotUse, one a slot.)
// - Every slot starts with a 1 s cooldown. A cooldown belongs to the content:
//   a swap by dragging moves it along, and so does a refresh of the bar.
// - Keys do nothing while a map is loading (the loading overlay covers the
//   screen); an empty slot's key does nothing.
// - Drag: a cooling or empty slot cannot be dragged; it can take a drop. The
//   drag image is a copy of goPrefab three levels up (the HUD's canvas).
// - A slot writes its position (flag - 1) of the character's bar list;
//   a flag outside 1-6 writes nothing.
//
//   slot->SetSkillInfo(3);   // the skill with table id 3
//   slot->UseSkill();        // what a tap does
//
// Scene fields: "flag" (1-6), "m_UseKey" (key name, "1"), "m_Key",
// "m_Cooldown", "m_count" (paths of texts), "m_CooldownOverlay", "m_Icon",
// "m_countBg" (paths of images), "goPrefab" (path of the drag image's
// template object), plus Widget's. The slot's Button binds "UseSkill".
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "world/player/ActionSlotUse.h"

namespace qmgame {

class PlayerControl;
struct QmSkillInfo;
struct QmYpInfo;

class QmSkillItemView : public engine::Widget,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IDropHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
 public:
  int32_t skillViewId = 0;
  engine::KeyCode m_UseKey = engine::KeyCode::None;
  engine::Ref<engine::Text> m_Key;
  engine::Ref<engine::Image> m_CooldownOverlay;
  engine::Ref<engine::Text> m_Cooldown;
  // The checks of a use and the cooldown (cooldownDuration, cooldownInitTime,
  // m_IsCooldown), which travels with the content.
  ActionSlotUse cooldown;
  engine::Ref<engine::Image> m_Icon;
  int32_t flag = 0;
  engine::Ref<engine::Image> m_countBg;
  engine::Ref<engine::Text> m_count;
  std::shared_ptr<const QmSkillInfo> skillInfo;
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<engine::GameObject> goPrefab;
  engine::Ref<engine::GameObject> go;
  bool isDefault = true;
  bool isYaoPing = false;
  std::shared_ptr<QmYpInfo> qmYpInfo;
  bool isDrop = false;

  // The drag under way (class-wide): the slot being dragged, or none.
  static engine::Ref<QmSkillItemView> m_DragObject;

  void SetSkillInfo(int32_t id);
  void SetYpInfo(std::shared_ptr<QmYpInfo> record);
  void setDefault();
  void UseSkill();
  void UseYaoping();
  // Starts a cooldown of `seconds` when above 0 and none runs.
  void Cooldown(float seconds);
  // Exchanges content (and cooldowns) with the slot being dragged.
  void SwapSkillItem(QmSkillItemView& source);

  bool isCooling() const { return cooldown.m_IsCooldown; }
  // The name of what the slot holds ("" when empty).
  std::string contentName() const;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void Start() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  // A skill, or a potion record: something a key or a drag can take.
  bool holdsContent() const { return skillInfo || (isYaoPing && qmYpInfo); }
  PlayerControl* Player();
  // The player when it may act: initialised, with a live record.
  PlayerControl* ReadyPlayer();
  void UpdateCooldown();
  void SetIcon(const std::string& imagePath);
  void WritePosition(const std::string& name);
};

}  // namespace qmgame
