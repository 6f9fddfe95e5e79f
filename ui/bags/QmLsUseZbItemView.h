#pragma once
// One of a spirit beast's three own equipment slots in the beast equipment
// bag: the piece worn there, or the slot's background alone.
//
// Rules:
// - SetZbInfo(piece): a piece with an affix list is remembered with its
//   uid and its icon shows; no piece, or a placeholder without affix list,
//   is forgotten and the icon hides (the slot counts as empty). The
//   background picture (m_BackÍcon) always shows.
// - Pointer down logs a warning; with a piece the popup opens for this slot
//   (setLsQmZbItemView).
// - quxiaZb (the popup's quxiaLsZb) takes the piece off slot `pos` (0-2, a
//   scene setting) of the panel's beast, only while that slot still holds
//   the piece shown; a bag of 60 refuses silently (rules::checkBeastTakeOff).
//   The piece goes to the end of the bag, the slot empties, the panel
//   refreshes both sides and the deployed beast is rebuilt. Not saved.
//
//   worn->SetZbInfo(beast->useZhuangbeiArray[worn->pos]);
//   worn->quxiaZb();     // back to the end of the equipment bag
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_BackÍcon" (or "m_BackIcon")
// (paths of images), "pos" (0, 1 or 2), "qmZBInfoView", "qmLsZBBeiBaoView"
// (paths).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmLsZBBeiBaoView;
class QmZBInfoView;

class QmLsUseZbItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string zbUid;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_BackIcon;
  std::shared_ptr<QmZbInfo> qmZbInfo;
  int32_t pos = -1;
  engine::Ref<QmZBInfoView> qmZBInfoView;
  engine::Ref<QmLsZBBeiBaoView> qmLsZBBeiBaoView;

  void SetZbInfo(std::shared_ptr<QmZbInfo> piece);
  void OnPointerDown(engine::PointerEventData& e) override;
  void quxiaZb();

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
