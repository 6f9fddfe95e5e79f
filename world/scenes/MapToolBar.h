#pragma once
// The map-dependent button bar of the HUD, as the map loader sees it. The bar
// lives in the interface library above this one, so the loader finds it
// through this interface on a component of "mapUI":
//
//   class QmToolView : public engine::Widget, public MapToolBar { ... };
//   if (auto* bar = engine::FindObjectOfType<MapToolBar>()) bar->SetShowTool();
//
// Rules: called once per completed map change, after the player has been
// placed, with GlobalData::mapLoadSuccess set and BigMapStreamerMgr's
// currentSceneName naming the new map.
namespace qmgame {

class MapToolBar {
 public:
  virtual ~MapToolBar() = default;
  // Shows the buttons (tribulation, meditation, leave instance) the map allows.
  virtual void SetShowTool() = 0;
};

}  // namespace qmgame
