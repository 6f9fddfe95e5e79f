#pragma once
// The generic bag: a panel that makes one item view (QmItemBaseView) per
// entry of the character's equipment list from a template object, instead of
// filling fixed slots. Kept as the pattern for bags whose slots are made at
// run time.
//
// Rules of a fill (AddAllItem, also on every "OnShow"):
// - logs "AddAllItem", destroys every child of `slots` at once ("RemoveAllChildren");
// - for each entry of PlayerData.zhuangBeiArray in order: an instance of the
//   template prefabItem under `slots`, its QmItemBaseView given the entry
//   (setQmBaseItemInfo) and its index (m_Index), and "item add" logged;
// - the texts named "xjStack", "lsStack" and "Count" below the panel show
//   xianjingCount, lingshiCount and entries + "/" + maxCount. These two
//   counts are the panel's own numbers, not the character's balances. A
//   text that is missing is skipped.
// - `slots` lays its children out (give it a layout group); without a
//   current character, prefab or container the fill only empties.
// - SwapItems answers false and changes nothing; a drop on the panel is not
//   handled.
//
//   bag->Show();   // "OnShow" fills it
//
// Scene fields: "count", "maxCount", "xianjingCount", "lingshiCount",
// "prefabItem" (resource path of the item view's template, whose references
// stay inside it), "slots" (path of the container), plus Widget's.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmBaseItem.h"

namespace qmgame {

class QmBeiBaoView : public engine::Widget {
 public:
  uint32_t count = 24;  // read by no one
  uint32_t maxCount = 54;
  uint32_t xianjingCount = 222;
  uint32_t lingshiCount = 333;
  std::string prefabItem;
  engine::Ref<engine::GameObject> slots;

  void AddAllItem(int32_t kind = 0);  // `kind` is not used
  bool SwapItems(const std::shared_ptr<QmBaseItem>& a, const std::shared_ptr<QmBaseItem>& b);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
