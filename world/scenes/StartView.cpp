/*
 * Drives the first screen: Start raises the agreement popup, and the button methods accept it,
 * move on to "SelectPlayer" or quit. The popup is optional, and each use of it checks the
 * reference first.
 */
#include "world/scenes/StartView.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "gamedata/GlobalData.h"
#include "world/scenes/QmUserXieyiInfoView.h"

namespace qmgame {

void StartView::Start() {
  engine::Input::SetJoystickVisible(false);  // no walking on the front-end screens
  if (qmUserXieyiInfoView) qmUserXieyiInfoView->Show();
}

void StartView::CloseXieyiInfoView() {
  if (qmUserXieyiInfoView) qmUserXieyiInfoView->closeInfoView();
  // Init runs even when the scene has no popup to close.
  GlobalData::GetInstance().Init();
}

void StartView::goSelectPlayerMap() { engine::Engine::Get().scenes().LoadScene("SelectPlayer"); }

void StartView::CloseApp() { engine::Application::Quit(); }

void StartView::ReadFields(const engine::FieldReader& f) { f.ReadRef("qmUserXieyiInfoView", qmUserXieyiInfoView); }

}  // namespace qmgame
