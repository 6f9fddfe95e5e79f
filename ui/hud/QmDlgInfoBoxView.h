#pragma once
// The confirm dialog: a title, a text, OK and cancel, and the caller's result
// callback. Reached through the player controller's message outlet.
//
// Rules:
// - Show fills the title and text elements that exist, replaces the pending
//   callback (which may be empty: an information box) and opens the dialog.
// - OK calls the callback with 0, then closes; the callback stays set.
//   Cancel only closes.
// - A closing or closed dialog takes no input: a second tap on OK during the
//   close fade does nothing, so the callback runs once per Show.
//
//   box->Show("出售", "确定出售吗？", [](int32_t) { Sell(); });
//
// Scene fields: "title", "text" (paths of Text elements, optional), plus
// Widget's. Buttons bind "okBtn" and "cancelBtn".
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmDlgInfoBoxView : public engine::Widget {
 public:
  using Result = std::function<void(int32_t)>;

  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> text;
  Result resultFun;

  virtual void Show(const std::string& titleText, const std::string& bodyText, Result result);
  void okBtn();
  void cancelBtn();

  void ReadFields(const engine::FieldReader& f) override;

 private:
  using engine::Widget::Show;
};

}  // namespace qmgame
