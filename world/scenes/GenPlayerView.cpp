/*
 * Turns a proposed name and a race button into a new character, then hands over to "mapUI". The
 * name field links the steps: genPlayerName fills it, at Start and on request, and genPlayer
 * passes it to GlobalData with the race. Both ways into "mapUI" set nextMapName before the scene
 * load.
 */
#include "world/scenes/GenPlayerView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/GlobalGameFun.h"

namespace qmgame {

std::string GenPlayerView::RaceName(int xiuType) {
  switch (xiuType) {
    case 1: return "人族";
    case 2: return "灵族";
    case 3: return "魔族";
    default: return "未知";
  }
}

void GenPlayerView::Start() {
  engine::Input::SetJoystickVisible(false);  // no walking on the front-end screens
  genPlayerName();
}

void GenPlayerView::genPlayerName() {
  name = GlobalGameFun::GenPlayerName();
  if (nameText) nameText->SetText(name);
}

void GenPlayerView::genPlayer(int xiuType) {
  // An empty name is answered in the name label itself, and no character is created.
  if (name.empty()) {
    if (nameText) nameText->SetText("没有设置主角名称");
    return;
  }
  GlobalData& g = GlobalData::GetInstance();
  // A refused creation returns before nextMapName is touched, so the screen stays usable.
  if (!g.CreaterPlayer(xiuType, RaceName(xiuType), name)) return;
  if (titleText) titleText->SetText("数据加载中。。");
  g.nextMapName = "mapUI";
  engine::Engine::Get().scenes().LoadScene("mapUI");
}

void GenPlayerView::goFirstMap() {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) {
    QmLog::Error("CreatorPlayer: no current character to enter mapUI with");
    return;
  }
  g.nextMapName = "mapUI";
  engine::Engine::Get().scenes().LoadScene("mapUI");
}

void GenPlayerView::goSelectPlayerMap() { engine::Engine::Get().scenes().LoadScene("SelectPlayer"); }

void GenPlayerView::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("nameText", nameText);
  f.ReadRef("titleText", titleText);
}

}  // namespace qmgame
