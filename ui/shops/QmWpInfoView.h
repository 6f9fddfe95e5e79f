#pragma once
// The item bag's detail popup: an item's icon, name and description and, for
// a herb, the synthesis line and button that turn the whole stack into
// potions.
//
// Rules:
// - setQmItemView(item) (and the bag's OpenItem): remembers it, ShowInfo,
//   shows. ShowInfo (also on every "OnShow"): with no item nothing; else
//   the icon, conText = name + "\n" + detail + "\n", and hechengView shown
//   exactly for a herb (wpType hecheng) with hechengText = heChengCount +
//   name + "合成" + heChengName.
// - HechengBtn: the synthesis rule (world/rules/SynthesisRules.h) on the
//   shown item: its toast; a synthesis saves once; when the outcome says so
//   the item bag refills and the popup closes (too few herbs keep it open).
//   The action bar refreshes after a synthesis, so a potion on it shows its
//   new count.
//
//   popup->setQmItemView(item);
//
// Scene fields: "icon" (path of an image), "conText", "hechengText" (paths
// of texts), "hechengView" (path of the synthesis part's object),
// "qmWpBaoView" (path of the item bag; the scene's when left out), plus
// Widget's. Buttons bind "HechengBtn" and "closeInfoView".
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmWpInfo.h"
#include "ui/bags/BagPopups.h"

namespace qmgame {

class PlayerControl;
class QmWpBaoView;

class QmWpInfoView : public engine::Widget, public ItemDetailPopup {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> conText;
  engine::Ref<engine::Text> hechengText;
  std::shared_ptr<QmWpInfo> qmWpInfo;
  engine::Ref<engine::GameObject> hechengView;
  engine::Ref<QmWpBaoView> qmWpBaoView;
  engine::Ref<PlayerControl> playerControl;

  void setQmItemView(std::shared_ptr<QmWpInfo> item);
  void OpenItem(std::shared_ptr<QmWpInfo> item) override { setQmItemView(std::move(item)); }
  void ShowInfo();
  void HechengBtn();
  void closeInfoView();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
