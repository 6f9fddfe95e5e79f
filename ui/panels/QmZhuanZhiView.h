#pragma once
// The race-change view: its message line shows the changes left on every
// "OnShow" ("N次转职机会") and the race change's answers; its three buttons
// call the character panel's zhuanZhiBtn(1 / 2 / 3).
//
//   view->showText("相同种族");
//
// Scene fields: "zhuanzhiText" (path of a text), plus Widget's.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class PlayerControl;
class QmPlayerInfoView;

class QmZhuanZhiView : public engine::Widget {
 public:
  engine::Ref<engine::Text> zhuanzhiText;
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<QmPlayerInfoView> qmPlayerInfoView;

  void showText(const std::string& text);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
