/*
 * Holds one bar slot's skill or potion, uses it by key, draws its cooldown and trades it with
 * another slot by drag and drop. Content changes through SetSkillInfo, SetYpInfo or setDefault,
 * which also pass the new name to WritePosition for the character's bar list. A key press runs
 * from Update to UseSkill and, for a potion, on to UseYaoping, and both hand over to the cooldown
 * member. In a drag the source slot puts itself in the static m_DragObject, where the slot
 * receiving the drop finds it.
 */
#include "ui/hud/QmSkillItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmYpInfo.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

// Shared by all slots, so one drag at a time: set by OnBeginDrag, read by OnDrop on the receiving
// slot, cleared by OnEndDrag.
engine::Ref<QmSkillItemView> QmSkillItemView::m_DragObject;

void QmSkillItemView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.Read("flag", flag);
  std::string key;
  if (f.Read("m_UseKey", key)) {
    // An unknown name gives KeyCode::None, which Update takes as a slot without a key.
    m_UseKey = engine::KeyFromName(key);
    if (m_UseKey == engine::KeyCode::None) QmLog::Warning("QmSkillItemView: no key named '" + key + "'");
  }
  f.ReadRef("m_Key", m_Key);
  f.ReadRef("m_CooldownOverlay", m_CooldownOverlay);
  f.ReadRef("m_Cooldown", m_Cooldown);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_countBg", m_countBg);
  f.ReadRef("m_count", m_count);
  f.ReadRef("goPrefab", goPrefab);
}

void QmSkillItemView::Start() {
  cooldown.cooldownInitTime = engine::Time::time();
  cooldown.m_IsCooldown = false;
  Player();
  if (flag < 1 || flag > static_cast<int32_t>(PlayerData::kActionSlots))
    QmLog::Warning("QmSkillItemView: flag " + std::to_string(flag) + " is not a bar position (1-6)");
}

PlayerControl* QmSkillItemView::Player() {
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  return playerControl.get();
}

// Null until the player is initialised and has its live record, so callers may read
// useZbplayerInfo without a further test.
PlayerControl* QmSkillItemView::ReadyPlayer() {
  PlayerControl* p = Player();
  return p && p->isInit && p->useZbplayerInfo ? p : nullptr;
}

std::string QmSkillItemView::contentName() const {
  if (isYaoPing && qmYpInfo) return qmYpInfo->name;
  if (skillInfo) return skillInfo->name;
  return {};
}

// Positions count from 1 and the list from 0: flag 3 writes list[2]. A short list is padded first,
// so the index exists; a flag outside the bar or a missing character writes nothing.
void QmSkillItemView::WritePosition(const std::string& name) {
  auto& player = GlobalData::GetInstance().playerData;
  if (!player || flag < 1 || flag > static_cast<int32_t>(PlayerData::kActionSlots)) return;
  auto& list = player->useActionArray;
  if (list.size() < PlayerData::kActionSlots) list.resize(PlayerData::kActionSlots);
  list[static_cast<size_t>(flag - 1)] = name;
}

void QmSkillItemView::SetIcon(const std::string& imagePath) {
  if (!m_Icon) return;
  m_Icon->SetSprite(imagePath);
  m_Icon->SetEnabled(true);
}

void QmSkillItemView::SetSkillInfo(int32_t id) {
  skillViewId = id;
  skillInfo = QmSkillInfoArray::GetInstance().getSkillInfoById(id);
  // An id without a table row empties the slot, and setDefault then puts skillViewId back to 0.
  if (!skillInfo) {
    setDefault();
    return;
  }
  qmYpInfo.reset();
  isYaoPing = false;
  if (m_countBg) m_countBg->gameObject()->SetActive(false);
  if (m_count) m_count->SetEnabled(false);
  QmLog::Info("skill path is " + skillInfo->imagePath);
  QmLog::Info("yp flag is " + std::to_string(flag));
  SetIcon(skillInfo->imagePath);
  isDefault = false;
  WritePosition(skillInfo->name);
}

// The slot shares the record it is given. The count is turned into text here, so a later change of
// the record's count does not alter the label by itself.
void QmSkillItemView::SetYpInfo(std::shared_ptr<QmYpInfo> record) {
  qmYpInfo = std::move(record);
  if (!qmYpInfo) {
    setDefault();
    return;
  }
  skillInfo.reset();
  skillViewId = 0;
  isYaoPing = true;
  QmLog::Info("yp path is " + qmYpInfo->imagePath);
  QmLog::Info("yp flag is " + std::to_string(flag));
  SetIcon(qmYpInfo->imagePath);
  if (m_countBg) m_countBg->gameObject()->SetActive(true);
  if (m_count) {
    m_count->SetEnabled(true);
    m_count->SetText(std::to_string(qmYpInfo->count));
  }
  isDefault = false;
  WritePosition(qmYpInfo->name);
}

// Clears the name in the bar list too, not just the picture. The cooldown is left alone, as it is
// moved or ended elsewhere.
void QmSkillItemView::setDefault() {
  skillInfo.reset();
  qmYpInfo.reset();
  skillViewId = 0;
  isYaoPing = false;
  if (m_Icon) m_Icon->SetEnabled(false);
  if (m_countBg) m_countBg->gameObject()->SetActive(false);
  if (m_count) m_count->SetEnabled(false);
  isDefault = true;
  QmLog::Info("setDefault flag is " + std::to_string(flag));
  WritePosition("");
}

void QmSkillItemView::Cooldown(float seconds) {
  const float now = engine::Time::time();
  // Brings the cooldown up to date first, so that one whose time is over does not block the new
  // one. One still running is kept as it is, neither restarted nor lengthened.
  cooldown.UpdateCooldown(now);
  if (seconds > 0 && !cooldown.m_IsCooldown) {
    cooldown.cooldownDuration = seconds;
    cooldown.cooldownInitTime = now;
    cooldown.m_IsCooldown = true;
  }
}

void QmSkillItemView::UseSkill() {
  PlayerControl* player = ReadyPlayer();
  if (!player || player->useZbplayerInfo->curHp <= 0) return;
  if (isYaoPing) {
    UseYaoping();
    return;
  }
  // The cast may rebuild the bar (a refresh replaces skillInfo): keep the row.
  const std::shared_ptr<const QmSkillInfo> skill = skillInfo;
  cooldown.UseSkill(*player, skill.get(), skillViewId, engine::Time::time());
}

void QmSkillItemView::UseYaoping() {
  // A dead player drinks nothing, by key or by tap.
  PlayerControl* player = ReadyPlayer();
  if (!player) return;
  // Holds the record for the length of the call, for the same reason as the skill row in UseSkill.
  const std::shared_ptr<QmYpInfo> potion = qmYpInfo;
  cooldown.UseYaoping(*player, potion.get(), engine::Time::time());
}

void QmSkillItemView::Update() {
  if (m_UseKey != engine::KeyCode::None && engine::Input::GetKeyDown(m_UseKey) &&
      GlobalData::GetInstance().mapLoadSuccess && holdsContent())
    UseSkill();  // a potion goes on to UseYaoping after the same life test
  UpdateCooldown();
}

// Drawing comes before the cooldown's own update: if the running flag fell first, the frame that
// ends the cooldown would skip the branch that blanks the text and overlay. With a duration of 5 s
// and 2 s elapsed, 3 s are shown and the overlay is filled to 0.6.
void QmSkillItemView::UpdateCooldown() {
  const float now = engine::Time::time();
  const float elapsed = now - cooldown.cooldownInitTime;
  if (cooldown.m_IsCooldown && m_CooldownOverlay) {
    if (elapsed < cooldown.cooldownDuration) {
      if (m_Cooldown) m_Cooldown->SetText(engine::OneDecimal(cooldown.cooldownDuration - elapsed));
      m_CooldownOverlay->SetFillAmount(1 - elapsed / cooldown.cooldownDuration);
    } else {
      if (m_Cooldown) m_Cooldown->SetText("");
      m_CooldownOverlay->SetFillAmount(0);
    }
  }
  cooldown.UpdateCooldown(now);
}

// Runs on the slot that receives the drop. The source's id, potion and kind are saved first
// because filling the source overwrites them. Example: a potion dropped on skill 7 makes
// source.SetSkillInfo(7) drop the source's potion, and the saved copy then fills this slot. The
// setters also write both names, so the bar list follows the swap.
void QmSkillItemView::SwapSkillItem(QmSkillItemView& source) {
  QmLog::Info(std::string("SwapSkillItem is ") + (source.isYaoPing ? "True" : "False"));
  const int32_t sourceId = source.skillViewId;
  const std::shared_ptr<QmYpInfo> sourcePotion = source.qmYpInfo ? QmDeepCopyTool::DeepClone(source.qmYpInfo) : nullptr;
  const bool sourceIsPotion = source.isYaoPing;
  source.isDrop = true;
  if (&source != this) std::swap(source.cooldown, cooldown);  // each cooldown goes with its content
  if (isYaoPing)
    source.SetYpInfo(qmYpInfo);
  else
    source.SetSkillInfo(skillViewId);
  if (sourceIsPotion)
    SetYpInfo(sourcePotion);
  else
    SetSkillInfo(sourceId);
}

void QmSkillItemView::OnBeginDrag(engine::PointerEventData& e) {
  QmLog::Warning("OnBeginDrag");
  isDrop = false;
  // A slot that is cooling down or empty cannot be dragged. m_DragObject is not set then, so a
  // drop finds no source.
  if (cooldown.m_IsCooldown || !holdsContent()) return;
  QmLog::Info("begin drag flag is " + std::to_string(flag));
  // Set before the icon is made: without a prefab or a third ancestor no icon follows the pointer,
  // but the drop still swaps.
  m_DragObject = this;
  engine::Transform* parent = transform();
  for (int i = 0; i < 3 && parent; ++i) parent = parent->parent();
  if (!goPrefab || !parent) return;
  engine::GameObject* icon = engine::Instantiate(goPrefab.get(), parent);
  if (!icon) return;
  go = icon;
  icon->SetActive(true);
  // The icon sits under the pointer, so it must let raycasts through or it would catch the drop
  // meant for the slot beneath.
  if (auto* group = icon->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
  if (auto* image = icon->GetComponent<engine::Image>(); image && m_Icon) image->SetSprite(m_Icon->sprite());
  if (auto* rt = icon->GetComponent<engine::RectTransform>()) rt->SetScreenPosition(e.position);
}

void QmSkillItemView::OnDrag(engine::PointerEventData& e) {
  QmLog::Warning("OnDrag");
  if (go)
    if (auto* rt = go->GetComponent<engine::RectTransform>()) rt->SetScreenPosition(e.position);
}

void QmSkillItemView::OnDrop(engine::PointerEventData& /*e*/) {
  QmLog::Warning("OnDrop");
  isDrop = true;
  if (QmSkillItemView* source = m_DragObject.get()) SwapSkillItem(*source);
}

// Has to come after OnDrop, which needs m_DragObject. It also cleans up when the drag ended over
// no slot, so no old source is left for a later drop.
void QmSkillItemView::OnEndDrag(engine::PointerEventData& /*e*/) {
  QmLog::Warning("OnEndDrag");
  if (go) engine::Destroy(go.get());
  go.reset();
  m_DragObject.reset();
}

// The four pointer handlers only log; they neither use the slot nor change its content.
void QmSkillItemView::OnPointerDown(engine::PointerEventData&) { QmLog::Warning("OnPointerDown"); }
void QmSkillItemView::OnPointerUp(engine::PointerEventData&) { QmLog::Warning("OnPointerUp"); }
void QmSkillItemView::OnPointerEnter(engine::PointerEventData&) { QmLog::Warning("OnPointerEnter"); }
void QmSkillItemView::OnPointerExit(engine::PointerEventData&) { QmLog::Warning("OnPointerExit"); }

}  // namespace qmgame
