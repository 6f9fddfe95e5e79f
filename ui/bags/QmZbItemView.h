#pragma once
// One grid slot of the equipment bag: a piece's icon, or nothing; the slot
// that wears or sells its piece.
//
// Rules:
// - SetZbInfo(piece): remembers it (the bag's record itself) and its uid
//   (zbUid), shows its icon; SetZbInfo(null) forgets the piece (zbUid keeps
//   the last uid) and hides the icon. Either way the mark hides.
// - Pointer down logs a warning; with a piece: the panel's AllNotSelect, the
//   mark shows, and the popup opens for this slot.
// - UseZbInfo wears the piece (rules::checkEquip: the rank toast, or the
//   swap or move), then the panel's ShowUseZbArray (which saves) and
//   ShowZbArray. Nothing without a piece or a current character.
// - SaleZbInfo asks through the confirm dialog ("出售装备",
//   "确认出售" + name + "\n\n获得1000灵石"); OK calls SaleZbOkBtn for the
//   piece asked about (its uid, taken when asking), cancel does nothing.
// - SaleZbOkBtn logs "SaleZbOkBtn" and sells that piece only while it is
//   still in the bag (rules::checkSale): removed, 1000 spirit stones added,
//   the grid refilled and the character saved once. A second OK, or a
//   dialog left from a piece sold or moved meanwhile, pays nothing; a
//   damaged balance shows "灵石数据损坏" and changes nothing.
//
// Scene fields: "m_Ícon" (or "m_Icon"), "selectImg" (paths of images),
// "defaultIcon" (sprite path, not used), "qmZBBeiBaoView", "qmZBInfoView"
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

class PlayerControl;
class QmZBBeiBaoView;
class QmZBInfoView;

class QmZbItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  std::string zbUid;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> selectImg;
  std::shared_ptr<QmZbInfo> qmZbInfo;
  std::string defaultIcon;
  engine::Ref<QmZBBeiBaoView> qmZBBeiBaoView;
  engine::Ref<QmZBInfoView> qmZBInfoView;
  engine::Ref<PlayerControl> playerControl;

  void SetZbInfo(std::shared_ptr<QmZbInfo> piece);
  void OnPointerDown(engine::PointerEventData& e) override;
  void UseZbInfo();
  void SaleZbInfo();
  void SaleZbOkBtn(int32_t result);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  std::string saleUid_;  // the piece the last confirm dialog asked about
};

}  // namespace qmgame
