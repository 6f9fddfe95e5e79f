#pragma once
// The pick-up tip: a title and an instruction line shown over the playing
// screen.
//
//   tip->Show("拾取", "点击拾取物品");
//
// Scene fields: "qmTitle", "qmInstruction" (paths of Text elements), plus
// Widget's.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmShiquTipView : public engine::Widget {
 public:
  engine::Ref<engine::Text> qmTitle;
  engine::Ref<engine::Text> qmInstruction;

  // Sets both texts (or the title alone) and shows the tip.
  void Show(const std::string& title, const std::string& instruction);
  void Show(const std::string& title);

  void ReadFields(const engine::FieldReader& f) override;

 private:
  using engine::Widget::Show;
};

}  // namespace qmgame
