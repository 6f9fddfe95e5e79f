#pragma once
// One slot of the skill bag: a skill's icon, or nothing.
//
// Rules:
// - SetSkillInfo(skill): remembers it (the record in the character's list
//   itself), shows its icon; the selection mark stays as it is.
//   SetSkillInfo(null) forgets it and hides the icon and the mark.
// - Pointer down logs a warning; with a popup and a skill: the panel's
//   AllNotSelect, the popup opens for the skill, the assign dialog opens
//   beside it, GlobalData.currentActionName = the skill's name, and the
//   slot's mark shows. An empty slot does nothing more.
// - setSkillToActive(p), p 1 to 6: position p - 1 of the bar list takes the
//   skill's name (other positions with that name keep it) and the bar
//   refreshes; nothing is saved. An empty slot or a position outside 1-6
//   does nothing.
//
//   slot->SetSkillInfo(pd->skillArray[0]);
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_selectImg" (paths of images),
// "qmSkillBaoView", "qmItemInfoView", "qmActionBarView", "qmActionInfoView"
// (paths; the last two default to the panel's).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "gamedata/QmSkillInfo.h"

namespace qmgame {

class QmActionBarView;
class QmActionInfoView;
class QmItemInfoView;
class QmSkillBaoView;

class QmSkillBaoItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_selectImg;
  std::shared_ptr<QmSkillInfo> qmSkillInfo;
  engine::Ref<QmSkillBaoView> qmSkillBaoView;
  engine::Ref<QmActionBarView> qmActionBarView;
  engine::Ref<QmItemInfoView> qmItemInfoView;
  engine::Ref<QmActionInfoView> qmActionInfoView;

  void SetSkillInfo(std::shared_ptr<QmSkillInfo> skill);
  void OnPointerDown(engine::PointerEventData& e) override;
  void setSkillToActive(int position);

  void ReadFields(const engine::FieldReader& f) override;

 private:
  QmActionBarView* bar() const;
  QmActionInfoView* assignDialog() const;
};

}  // namespace qmgame
