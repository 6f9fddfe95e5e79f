#pragma once
// The equipment bag: a grid of the character's unworn pieces
// (PlayerData.zhuangBeiArray, up to 60), the eight worn slots
// (PlayerData.useZBeiArray, index zbType - 1), the stat summary with the worn
// set applied, and two detail popups (grid and worn) through which pieces are
// worn, taken off, sold and forged. Found by the player controller as its
// EquipmentBagPanel.
//
// Rules:
// - "OnShow": both popups close, ShowUseZbArray, ShowZbArray (so every
//   opening saves). "OnClose": nothing.
// - ShowUseZbArray logs "ShowUseZbArray"; worn slots 0-7 show entries 0-7;
//   a worn weapon (slot 4) or mask (slot 5) switches the player's model
//   holder (PlayerControl.wuqiObject / mianjuObject): every child off, the
//   direct child named after the last "/" segment of the piece's prefabPath
//   on. An empty slot, a missing holder or a holder without that child
//   leaves the models as they are (the last shown stays; the last is logged).
//   Then the stat text (getPlayerZbDetailStr), the live record rebuilt with
//   hit points and mana kept (PlayerControl.SetPlayerInfoZb), and a save.
// - ShowZbArray logs "ShowZbArray", empties every grid slot, shows piece i in
//   slot i ("zb item add" each) for as many pieces as there are slots, and
//   sets the count text to pieces + "/" + maxCount.
// - WornIndexOf(slot): the index 0-7 of one of the eight worn slots, -1 for
//   another component: take-off empties the slot's own index.
//
//   bag->Show();              // the right-hand menu's 背包
//   bag->ShowUseZbArray();    // after any change of the worn set
//
// Scene fields: "slots" (path of the grid's container), "countText",
// "playerInfo" (paths of texts), "useTouItem", "useJiaItem", "useShouItem",
// "useXieItem", "useWqItem", "useMjItem", "useXianglItem", "useJiezhiItem"
// (paths of the worn slots), "qmZBInfoView", "useZbInfoView" (paths of the
// popups), "count", "maxCount", plus Widget's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "world/player/PlayerViews.h"

namespace qmgame {

class PlayerControl;
class QmUseZbItemView;
class QmZBInfoView;
class QmZbItemView;

class QmZBBeiBaoView : public engine::Widget, public EquipmentBagPanel {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<engine::Text> countText;
  engine::Ref<QmUseZbItemView> useTouItem, useJiaItem, useShouItem, useXieItem, useWqItem, useMjItem,
      useXianglItem, useJiezhiItem;
  engine::Ref<QmZBInfoView> qmZBInfoView, useZbInfoView;
  uint32_t count = 24;  // read by no one
  uint32_t maxCount = 60;
  std::vector<engine::Ref<QmZbItemView>> zbItemArray;
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<engine::Text> playerInfo;

  void ShowUseZbArray() override;
  void ShowZbArray();
  void AllNotSelect();
  static void HideAllChildren(engine::GameObject* holder);
  static void ShowChildByName(engine::GameObject* holder, const std::string& name);

  // The eight worn slots in index order.
  std::array<QmUseZbItemView*, 8> wornSlots() const;
  int WornIndexOf(const QmUseZbItemView* slot) const;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  void ShowModel(engine::GameObject* holder, const char* what, std::size_t wornIndex);
};

}  // namespace qmgame
