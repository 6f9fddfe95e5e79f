#pragma once
// The spirit-beast equipment bag: one beast's three own slots, the
// character's equipment grid (PlayerData.zhuangBeiArray, up to 60), the
// beast's name and its stat sheet with its own pieces applied. Pieces move
// between the grid and the beast through the equipment detail popups
// (QmZBInfoView's useLsZb and quxiaLsZb); any type fits any of the three
// slots, first empty slot first, and a full set is never swapped.
//
// Rules:
// - showLsZbBao(beast): the beast (the very entry of lingShouArray) is
//   remembered, its name shown, ShowUseZbArray, ShowZbArray, then Show.
//   "OnShow" only closes both popups (the contents come from showLsZbBao);
//   "OnClose" does nothing.
// - ShowUseZbArray logs "ShowUseZbArray" and the beast's three slots to the
//   engine's log, shows slots 0-2 in the three worn slots and sets the stat
//   text to getLsDetailStr of a copy of the beast with UseGwSlefZBeiData
//   applied. Nothing is saved and nothing rebuilt here.
// - ShowZbArray logs "ShowZbArray", empties every grid slot, shows piece i
//   in slot i ("zb item add" each) for as many pieces as there are slots,
//   and sets the count text to pieces + "/" + maxCount.
// - RebuildDeployedBeast: after a piece moved, the deployed beast (whichever
//   it is, GlobalData.curLingshouCreatureMinds) rebuilds its combat copy
//   from its record with full hit points; nothing without one.
// - Nothing in this panel saves: the next save of the character (opening
//   the beast bag or the equipment bag, a kill...) writes the change.
//
//   lsBag->showLsZbBao(beast);   // the beast popup's equipment button
//
// Scene fields: "slots" (path of the grid's container), "countText",
// "gwName", "gwInfoText" (paths of texts), "useOneItem", "useTwoItem",
// "useThreeItem" (paths of the worn slots), "qmZBInfoView", "useZbInfoView"
// (paths of the popups), "count", "maxCount", plus Widget's.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class PlayerControl;
class QmLsUseZbItemView;
class QmLsZbItemView;
class QmZBInfoView;

class QmLsZBBeiBaoView : public engine::Widget {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Text> gwName;
  engine::Ref<QmLsUseZbItemView> useOneItem, useTwoItem, useThreeItem;
  engine::Ref<QmZBInfoView> qmZBInfoView, useZbInfoView;
  std::shared_ptr<QmGwInfo> qmGwInfo;
  uint32_t count = 24;  // read by no one
  uint32_t maxCount = 60;
  std::vector<engine::Ref<QmLsZbItemView>> zbItemArray;
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<engine::Text> gwInfoText;

  void showLsZbBao(std::shared_ptr<QmGwInfo> beast);
  void ShowUseZbArray();
  void ShowZbArray();
  void AllNotSelect();
  static void RebuildDeployedBeast();

  // The three worn slots in index order.
  std::array<QmLsUseZbItemView*, 3> wornSlots() const;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
