/*
 * Fills the available text elements before showing the widget; a missing element is skipped.
 */
#include "ui/hud/QmShiquTipView.h"

#include "engine/core/FieldReader.h"

namespace qmgame {

void QmShiquTipView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("qmTitle", qmTitle);
  f.ReadRef("qmInstruction", qmInstruction);
}

void QmShiquTipView::Show(const std::string& title, const std::string& instruction) {
  if (qmTitle) qmTitle->SetText(title);
  if (qmInstruction) qmInstruction->SetText(instruction);
  engine::Widget::Show();
}

// Leaves the instruction element untouched, so it keeps whatever text it had.
void QmShiquTipView::Show(const std::string& title) {
  if (qmTitle) qmTitle->SetText(title);
  engine::Widget::Show();
}

}  // namespace qmgame
