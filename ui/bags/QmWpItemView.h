#pragma once
// One slot of the item bag: an item's icon and count, or nothing.
//
// Rules:
// - SetItemInfo(item): remembers it (the record in the character's list
//   itself), shows its icon, the count background and the count in
//   decimal; the selection mark stays as it is. SetItemInfo(null) forgets it
//   and hides icon, count, count background and mark.
// - Pointer down logs a warning; with a popup and an item: the panel's
//   AllNotSelect, the popup opens for the item (ItemDetailPopup), the mark
//   shows. Items never go on the action bar: no assign dialog.
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_countBg", "m_selectImg" (paths of
// images), "m_count" (path of a text), "qmWpBaoView", "qmItemInfoView"
// (paths; the popup defaults to the panel's).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmWpInfo.h"

namespace qmgame {

class QmWpBaoView;

class QmWpItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Text> m_count;
  engine::Ref<engine::Image> m_countBg;
  engine::Ref<engine::Image> m_selectImg;
  std::shared_ptr<QmWpInfo> qmWpInfo;
  engine::Ref<QmWpBaoView> qmWpBaoView;
  engine::Ref<engine::Widget> qmItemInfoView;

  void SetItemInfo(std::shared_ptr<QmWpInfo> item);
  void OnPointerDown(engine::PointerEventData& e) override;

  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Widget* popup() const;
};

}  // namespace qmgame
