#pragma once
// The potion bag's detail popup: a potion's icon, name and description, and
// two buttons: drink it now, or give it to the deployed spirit beast.
//
// Rules:
// - setQmItemView(potion) (and the bag's OpenPotion): remembers it,
//   ShowInfo, shows. ShowInfo (also on every "OnShow"): with no potion
//   nothing; else the icon and countText = name + "\n" + detail + "\n".
// - zjUse: the player drinks one at once (PlayerControl::DrinkPro: effect,
//   count, save, the potion bag's and the action bar's refresh); no
//   cooldown. lsUse: without a deployed beast (none, or one that died)
//   "没有参战灵兽" and nothing is used; else the beast drinks it
//   (CreatureMinds::DrinkPro).
// - Both leave the popup open, also once the stack is used up: it shows
//   the potion until it is closed or reopened, and a further press finds
//   none left and does nothing.
//
//   popup->setQmItemView(potion);
//
// Scene fields: "icon" (path of an image), "countText" (path of a text),
// plus Widget's. Buttons bind "zjUse", "lsUse" and "closeInfoView".
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmYpInfo.h"
#include "ui/bags/BagPopups.h"

namespace qmgame {

class PlayerControl;

class QmYaopInfoView : public engine::Widget, public PotionDetailPopup {
 public:
  inline static constexpr const char* kNoBeast = "没有参战灵兽";

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> countText;
  std::shared_ptr<QmYpInfo> qmBaseItem;
  engine::Ref<PlayerControl> playerControl;

  void setQmItemView(std::shared_ptr<QmYpInfo> potion);
  void OpenPotion(std::shared_ptr<QmYpInfo> potion) override { setQmItemView(std::move(potion)); }
  void ShowInfo();
  void zjUse();
  void lsUse();
  void closeInfoView();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
