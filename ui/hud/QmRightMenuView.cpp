/*
 * Reads the bag widget's scene reference after the base class has read its own fields.
 */
#include "ui/hud/QmRightMenuView.h"

#include "engine/core/FieldReader.h"

namespace qmgame {

void QmRightMenuView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("beibaoView", beibaoView);
}

}  // namespace qmgame
