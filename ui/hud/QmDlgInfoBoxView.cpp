#include "ui/hud/QmDlgInfoBoxView.h"

#include "engine/core/FieldReader.h"

namespace qmgame {

void QmDlgInfoBoxView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("title", title);
  f.ReadRef("text", text);
}

void QmDlgInfoBoxView::Show(const std::string& titleText, const std::string& bodyText, Result result) {
  if (title) title->SetText(titleText);
  if (text) text->SetText(bodyText);
  resultFun = std::move(result);
  engine::Widget::Show();
}

void QmDlgInfoBoxView::okBtn() {
  // A press that reaches a closing dialog (a bound call, a second tap) would
  // sell twice.
  if (!acceptsInput()) return;
  if (resultFun) {
    Result f = resultFun;  // the callback may Show this dialog again
    f(0);
  }
  Close();
}

void QmDlgInfoBoxView::cancelBtn() {
  if (!acceptsInput()) return;
  Close();
}

}  // namespace qmgame
