/*
 * Builds a guide text from the map and quest tables and shows it in a simple box. showXmvView
 * collects the current scene and quest names, GuideText turns them into text without touching the
 * view, and the result goes into the text element.
 */
#include "ui/panels/QmXmvDialogView.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "gamedata/tables/QmTaskDataArray.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {

void QmXmvDialogView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("title", title);
  f.ReadRef("text", text);
}

void QmXmvDialogView::Show(const std::string& titleText, const std::string& bodyText) {
  if (title) {
    title->gameObject()->SetActive(!titleText.empty());
    title->SetText(titleText);
  }
  if (text) text->SetText(bodyText);
  // Calls the base widget's Show without arguments, which the using declaration in the class keeps
  // visible beside this overload.
  Show();
}

std::string QmXmvDialogView::GuideText(const std::string& sceneName, const std::string& taskName) {
  const auto map = QmMapDataArray::GetInstance().getMapInfo(sceneName);
  const auto task = QmTaskDataArray::GetInstance().getTaskInfo(taskName);
  // Both headings are written even when a row is missing, so the layout stays the same.
  std::string out = "地图说明\n";
  out += (map ? map->mapName : std::string()) + "\n";
  out += (map ? map->mapDetail : std::string()) + "\n\n";
  out += "任务指引\n";
  out += (task ? task->taskDetail : std::string()) + "\n";
  return out;
}

void QmXmvDialogView::showXmvView() {
  BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
  const auto pd = GlobalData::GetInstance().playerData;
  // Without a loader or a player the name is empty and is looked up like any other.
  const std::string body = GuideText(loader ? loader->currentSceneName : std::string(),
                                     pd ? pd->curTaskName : std::string());
  if (text) text->SetText(body);
  Show();
}

}  // namespace qmgame
