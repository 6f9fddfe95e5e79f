#pragma once
// The menu along the right edge of the playing screen: buttons that open the
// bags and the settings, bound in the scene to those panels' Show. It has no
// behaviour of its own.
//
// Scene fields: "beibaoView" (path of the bag widget; not used by code), plus
// Widget's.
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmRightMenuView : public engine::Widget {
 public:
  engine::Ref<engine::Widget> beibaoView;

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
