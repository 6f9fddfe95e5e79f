#pragma once
// The equipment detail popup: the piece's icon and text and the buttons that
// wear, take off, sell or forge it. Shared with the spirit beasts' equipment
// bag (its grid and worn slots, QmLsZbItemView and QmLsUseZbItemView).
//
// Rules:
// - Opened by a slot holding a piece (setQmZbItemView for a grid or worn
//   slot, setLsQmZbItemView for a beast's): that slot becomes the opening
//   slot and its piece the one shown; a grid slot's piece is also qmZbInfo,
//   the one forging works on. Then ShowZbInfo and Show.
// - ShowZbInfo (also on every "OnShow"): for the opening slot's piece, logs
//   "path is " + imagePath, shows the icon and the text
//   getZbDataString(true).
// - Each button acts only when the popup was opened by a slot of its kind,
//   and only while that slot still shows the piece the popup was opened for
//   (a slot refilled since acts on nothing); then the popup closes:
//   useZb (grid: wear), saleZb (grid: ask to sell), quxiaZb (worn: take
//   off), openDuanzaoView (grid: forging for qmZbInfo), useLsZb and
//   quxiaLsZb (a beast's grid and worn slots).
// - The forging panel lives in its own template: when the scene does not
//   set qmZBDuanZaoView, the popup finds it by type as it starts.
//
// Scene fields: "icon" (path of an image), "countText" (path of a text),
// "qmZBDuanZaoView" (path, optional), plus Widget's. Buttons bind "useZb",
// "saleZb", "quxiaZb", "openDuanzaoView", "useLsZb", "quxiaLsZb" and "Close".
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmLsUseZbItemView;
class QmLsZbItemView;
class QmUseZbItemView;
class QmZBDuanZaoView;
class QmZbItemView;

class QmZBInfoView : public engine::Widget {
 public:
  enum class Opener { none, grid, worn, beastGrid, beastWorn };

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> countText;
  engine::Ref<QmZbItemView> zbItemView;
  engine::Ref<QmUseZbItemView> useZbItemView;
  engine::Ref<QmLsZbItemView> zbLsItemView;
  engine::Ref<QmLsUseZbItemView> useLsZbItemView;
  engine::Ref<QmZBDuanZaoView> qmZBDuanZaoView;
  std::shared_ptr<QmZbInfo> qmZbInfo;

  void setQmZbItemView(QmZbItemView* slot);
  void setQmZbItemView(QmUseZbItemView* slot);
  void setLsQmZbItemView(QmLsZbItemView* slot);
  void setLsQmZbItemView(QmLsUseZbItemView* slot);
  void ShowZbInfo();

  void useZb();
  void saleZb();
  void quxiaZb();
  void openDuanzaoView();
  void useLsZb();
  void quxiaLsZb();

  Opener opener() const { return opener_; }
  // The piece the opening slot shows now (null when it shows none).
  std::shared_ptr<QmZbInfo> openerPiece() const;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  // The opening slot is of `kind` and still shows the piece it opened with.
  bool StillOpenedBy(Opener kind) const;
  Opener opener_ = Opener::none;
  std::string openedUid_;
};

}  // namespace qmgame
