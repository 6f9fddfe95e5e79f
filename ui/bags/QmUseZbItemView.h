#pragma once
// One worn slot of the equipment bag: the piece worn there, or the slot's
// empty-slot picture.
//
// Rules:
// - SetZbInfo(piece): remembers it and its uid, shows its icon;
//   SetZbInfo(null) forgets it and hides the icon. The empty-slot picture
//   (m_BackÍcon) shows exactly while the slot is empty.
// - Pointer down logs a warning; with a piece the popup opens for this slot
//   (no selection marks).
// - quxiaZb takes the piece off this slot's own index (the panel's
//   WornIndexOf, never the piece's zbType), only while that worn entry is
//   still the piece the slot shows; a bag of 60 refuses silently
//   (rules::checkTakeOff). Then the slot empties and the panel runs
//   ShowUseZbArray (which saves) and ShowZbArray.
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_BackÍcon" (or "m_BackIcon")
// (paths of images), "qmZBInfoView", "qmZBBeiBaoView" (paths).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmZBBeiBaoView;
class QmZBInfoView;

class QmUseZbItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string zbUid;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_BackIcon;
  std::shared_ptr<QmZbInfo> qmZbInfo;
  engine::Ref<QmZBInfoView> qmZBInfoView;
  engine::Ref<QmZBBeiBaoView> qmZBBeiBaoView;

  void SetZbInfo(std::shared_ptr<QmZbInfo> piece);
  void OnPointerDown(engine::PointerEventData& e) override;
  void quxiaZb();

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
