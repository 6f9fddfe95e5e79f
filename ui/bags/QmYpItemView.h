#pragma once
// One slot of the potion bag: a potion's icon and count, or nothing.
//
// Rules:
// - SetYpInfo(potion): remembers it (the record in the character's list
//   itself), shows its icon, the count background and the count; the mark
//   stays as it is. SetYpInfo(null) hides icon, count, background and mark.
// - Pointer down logs a warning; with a popup and a potion: the panel's
//   AllNotSelect, the popup opens for the potion (PotionDetailPopup), the
//   assign dialog opens, GlobalData.currentActionName = the potion's name,
//   and the mark shows.
// - setYpToActive(p), p 1 to 6: position p - 1 of the bar list takes the
//   potion's name, other positions keep theirs, the bar refreshes; nothing
//   is saved. An empty slot or a position outside 1-6 does nothing.
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_countBg", "m_selectImg" (paths of
// images), "m_count" (path of a text), "qmYaopBaoView", "qmActionBarView",
// "qmItemInfoView", "qmActionInfoView" (paths; all but the panel default to
// the panel's).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmYpInfo.h"

namespace qmgame {

class QmActionBarView;
class QmActionInfoView;
class QmYaopBaoView;

class QmYpItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Text> m_count;
  engine::Ref<engine::Image> m_countBg;
  engine::Ref<engine::Image> m_selectImg;
  std::shared_ptr<QmYpInfo> qmYpInfo;
  engine::Ref<QmYaopBaoView> qmYaopBaoView;
  engine::Ref<QmActionBarView> qmActionBarView;
  engine::Ref<engine::Widget> qmItemInfoView;
  engine::Ref<QmActionInfoView> qmActionInfoView;

  void SetYpInfo(std::shared_ptr<QmYpInfo> potion);
  void OnPointerDown(engine::PointerEventData& e) override;
  void setYpToActive(int position);

  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Widget* popup() const;
  QmActionBarView* bar() const;
  QmActionInfoView* assignDialog() const;
};

}  // namespace qmgame
