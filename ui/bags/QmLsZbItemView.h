#pragma once
// One grid slot of the spirit-beast equipment bag: a piece of the
// character's equipment bag, which the shown beast can put on.
//
// Rules:
// - SetZbInfo(piece): remembers it (the bag's record itself) and its uid,
//   shows its icon; SetZbInfo(null) forgets the piece (zbUid keeps the last
//   uid) and hides the icon. Either way the selection mark hides.
// - Pointer down logs a warning; with a piece: the panel's AllNotSelect, the
//   mark shows, and the popup opens for this slot (setLsQmZbItemView).
// - UseZbInfo (the popup's useLsZb) logs "ls use zb ---"; without a piece
//   "ls qmZbInfo - is null-". Then rules::checkBeastWear on the panel's
//   beast: the rank toast, "装备已满，可先取下", or the piece goes into the
//   beast's first empty slot and leaves the bag; the panel refreshes both
//   sides and the deployed beast (whichever it is) is rebuilt. Not saved.
//
//   slot->SetZbInfo(pd->zhuangBeiArray[0]);
//   slot->UseZbInfo();   // the shown beast wears it
//
// Scene fields: "m_Ícon" (or "m_Icon"), "selectImg" (paths of images),
// "defaultIcon" (sprite path, not used), "qmLsZBBeiBaoView",
// "qmZBInfoView" (paths).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class PlayerControl;
class QmLsZBBeiBaoView;
class QmZBInfoView;

class QmLsZbItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string zbUid;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> selectImg;
  std::shared_ptr<QmZbInfo> qmZbInfo;
  std::string defaultIcon;
  engine::Ref<QmLsZBBeiBaoView> qmLsZBBeiBaoView;
  engine::Ref<QmZBInfoView> qmZBInfoView;
  engine::Ref<PlayerControl> playerControl;

  void SetZbInfo(std::shared_ptr<QmZbInfo> piece);
  void OnPointerDown(engine::PointerEventData& e) override;
  void UseZbInfo();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
