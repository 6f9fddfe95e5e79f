#pragma once
// The user-agreement popup of the start screen: a widget whose text is scene
// data. The start screen closes it when the player accepts; nothing records
// the acceptance, so it shows again at every launch.
//
//   popup->closeInfoView();
//
// Scene fields: Widget's.
#include "engine/ui/Widget.h"

namespace qmgame {

class QmUserXieyiInfoView : public engine::Widget {
 public:
  void closeInfoView() { Close(); }
  void Start() override;
};

}  // namespace qmgame
