#pragma once
// The guide's text box, opened by the guide NPC: what the current map is
// and what the current quest asks.
//
// Rules: showXmvView writes "地图说明\n" + the map's mapName + "\n" + its
// mapDetail + "\n\n任务指引\n" + the quest's taskDetail + "\n" (the map by
// BigMapStreamerMgr.currentSceneName, the quest by the character's
// curTaskName; a row the tables lack gives empty parts) and shows the box.
// Show(title, text) shows the title element with the title (hidden when
// the title is empty), writes the text and shows the box.
//
//   guide->showXmvView();
//
// Scene fields: "title", "text" (Text paths), plus Widget's; the close
// button binds "Close".
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmXmvDialogView : public engine::Widget {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> text;

  using engine::Widget::Show;
  void Show(const std::string& titleText, const std::string& bodyText);
  void showXmvView();
  // The guide text for a map and a quest (rows may be missing).
  static std::string GuideText(const std::string& sceneName, const std::string& taskName);

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
