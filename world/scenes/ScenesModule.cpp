/*
 * Ties the names written in scene files to C++ types and methods. Component names let a scene
 * create the behaviours, and method names let a button's onClick reach a member function on its
 * target. The strings are therefore part of the scene data format: renaming one here means
 * changing the scenes that use it.
 */
#include "world/scenes/ScenesModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/ui/UiEvent.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/scenes/GenPlayerView.h"
#include "world/scenes/LoadMap.h"
#include "world/scenes/MapDump.h"
#include "world/scenes/QmLoadMapView.h"
#include "world/scenes/QmUserXieyiInfoView.h"
#include "world/scenes/SelectPlayerView.h"
#include "world/scenes/StartView.h"

namespace qmgame {

void InstallScenes() {
  using engine::ComponentRegistry;
  using engine::UiMethods;
  ComponentRegistry::Register<BigMapStreamerMgr>("BigMapStreamerMgr");
  ComponentRegistry::Register<QmLoadMapView>("QmLoadMapView");
  ComponentRegistry::Register<QmUserXieyiInfoView>("QmUserXieyiInfoView");
  ComponentRegistry::Register<StartView>("StartView");
  ComponentRegistry::Register<SelectPlayerView>("SelectPlayerView");
  ComponentRegistry::Register<GenPlayerView>("GenPlayerView");
  ComponentRegistry::Register<LoadMap>("LoadMap");

  UiMethods::Register("closeInfoView", &QmUserXieyiInfoView::closeInfoView);
  UiMethods::Register("CloseXieyiInfoView", &StartView::CloseXieyiInfoView);
  // The same method name is registered again below for GenPlayerView; the two belong to different
  // classes, and a button names its target as well as its method.
  UiMethods::Register("goSelectPlayerMap", &StartView::goSelectPlayerMap);
  UiMethods::Register("CloseApp", &StartView::CloseApp);
  UiMethods::Register("goStartMap", &SelectPlayerView::goStartMap);
  UiMethods::Register("goGenPlayerMap", &SelectPlayerView::goGenPlayerMap);
  UiMethods::Register("genPlayerName", &GenPlayerView::genPlayerName);
  // The int parameter is the race number, which the button supplies as "arg".
  UiMethods::Register("genPlayer", &GenPlayerView::genPlayer);
  UiMethods::Register("goSelectPlayerMap", &GenPlayerView::goSelectPlayerMap);
  // The function itself is handed over, not a result, so the section is built when a dump asks for
  // it.
  engine::DumpSections::Add("map", MapDump);
}

}  // namespace qmgame
