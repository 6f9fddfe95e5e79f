#include "world/scenes/SelectPlayerView.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"

namespace qmgame {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (t) t->SetText(text);
}
}  // namespace

void SelectPlayerView::Start() {
  engine::Input::SetJoystickVisible(false);  // no walking on the front-end screens
  SetShown(genPlayerBtn, false);
  for (auto& v : playerDataView) SetShown(v, false);
  SetText(textMsg, "选择角色");
  LoadPlayerData();
}

void SelectPlayerView::LoadPlayerData() {
  GlobalData& g = GlobalData::GetInstance();
  try {
    g.GameDataInit();
  } catch (const std::exception& e) {
    // An unreadable save: say so and leave the file as it is.
    QmLog::Error(std::string("SelectPlayer: ") + e.what());
    SetText(textMsg, std::string("存档无法读取：") + e.what());
    return;
  }
  const std::shared_ptr<PlayerData> slots[3] = {g.playerData1, g.playerData2, g.playerData3};
  for (int i = 0; i < 3; ++i) {
    if (slots[i]) {
      SetText(playerName[i], slots[i]->name);
      SetText(playerXiuName[i], slots[i]->xiuName);
      SetShown(playerDataView[i], true);
    } else {
      SetShown(genPlayerBtn, true);
      SetShown(playerDataView[i], false);
    }
  }
  // A character file that cannot be read is named in the message line; the
  // file stays as it is and creation is refused until it reads again.
  SetText(textMsg, g.playerSaveError.empty() ? std::string("选择角色") : "存档无法读取：" + g.playerSaveError);
}

void SelectPlayerView::goStartMap(int playerPos) {
  SetText(textMsg, "数据加载中。。");
  GlobalData& g = GlobalData::GetInstance();
  if (!g.SelectPlayerData(playerPos)) return;
  g.nextMapName = "mapUI";
  engine::Engine::Get().scenes().LoadScene("mapUI");
}

void SelectPlayerView::goGenPlayerMap() { engine::Engine::Get().scenes().LoadScene("CreatorPlayer"); }

void SelectPlayerView::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("genPlayerBtn", genPlayerBtn);
  f.ReadRef("textMsg", textMsg);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    f.ReadRef(("playerDataView" + n).c_str(), playerDataView[i]);
    f.ReadRef(("playerName" + n).c_str(), playerName[i]);
    f.ReadRef(("playerXiuName" + n).c_str(), playerXiuName[i]);
  }
}

}  // namespace qmgame
