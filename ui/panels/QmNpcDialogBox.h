#pragma once
// A general dialog box: a title, a text, an optional icon and one button per
// caption, made from a template button and kept for the next showing. No
// game code opens it yet.
//
// Rules of Show(title, text, iconPath, onResult, captions):
// - every button made before loses its click listeners and is hidden;
// - the title element shows the title (hidden when empty), the text element
//   the text; the icon shows the sprite at iconPath, and its holder is hidden
//   when the path is empty;
// - the box is shown and the template button hidden;
// - per caption, in order: the first cached button that is not active (or a
//   new copy of the template beside it) is shown with the caption in its
//   first text; a click closes the box (when autoClose) and then calls
//   onResult with the caption's index (0 for the first).
// Show(title, text) only sets the two texts and shows the box;
// Show(title, text, onResult, captions) passes no icon; ShowDefault uses
// the box's own captions ("确认", "取消").
//
//   box->Show("提示", "确定离开?", [](int i) { if (i == 0) leave(); }, {"确认", "取消"});
//
// Scene fields: "autoClose", "title", "text" (Texts), "icon" (Image),
// "button" (Button), "m_IconParent" (object), plus Widget's.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmNpcDialogBox : public engine::Widget {
 public:
  using Result = std::function<void(int)>;

  bool autoClose = true;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Button> button;
  std::vector<engine::Ref<engine::Button>> buttonCache;
  engine::Ref<engine::GameObject> m_IconParent;
  std::vector<std::string> buttons{"确认", "取消"};

  using engine::Widget::Show;
  void Show(const std::string& titleText, const std::string& bodyText);
  void Show(const std::string& titleText, const std::string& bodyText, Result onResult,
            const std::vector<std::string>& captions);
  void Show(const std::string& titleText, const std::string& bodyText, const std::string& iconPath, Result onResult,
            const std::vector<std::string>& captions);
  void ShowDefault(const std::string& titleText, const std::string& bodyText, Result onResult);

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
