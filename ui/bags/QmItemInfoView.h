#pragma once
// The skill bag's detail popup: the skill's icon and its name and detail.
//
// Rules:
// - setQmItemView(record): remembers it, fills the popup and shows it.
// - ShowInfo (also on every "OnShow"): nothing without a record; else logs
//   "path is " + imagePath, shows that icon and sets the text to
//   name + "\n" + detail + "\n".
// - closeInfoView closes it (its close button).
//
//   info->setQmItemView(skill);
//
// Scene fields: "icon" (path of an image), "countText" (path of a text),
// plus Widget's. Its close button binds "closeInfoView".
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmBaseItem.h"

namespace qmgame {

class QmItemInfoView : public engine::Widget {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> countText;
  std::shared_ptr<QmBaseItem> qmBaseItem;

  void setQmItemView(std::shared_ptr<QmBaseItem> record);
  void ShowInfo();
  void closeInfoView();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
