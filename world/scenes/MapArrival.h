#pragma once
// What the map loader tells the rest of the host scene when a map has arrived.
// The player controller and the map-dependent button bar live in libraries of
// their own (the bar above this one), so the loader finds them through these
// two interfaces, each on a component of "mapUI":
//
//   class PlayerControl : public engine::Behaviour, public PlayerArrival { ... };
//   if (auto* p = engine::FindObjectOfType<PlayerArrival>()) p->SetPlayerStart();
//
// Rules: both are called once per completed map change, the player first,
// after GlobalData::mapLoadSuccess is set and BigMapStreamerMgr's
// currentSceneName names the new map. A map change can come while the
// player is swimming: SetPlayerStart ends the swim and clears the body's
// velocity as well as placing it.
namespace qmgame {

class PlayerArrival {
 public:
  virtual ~PlayerArrival() = default;
  // Finds the map's start marker, puts the player at (1, 1, 1) and looks the
  // map record up by the loader's currentSceneName.
  virtual void SetPlayerStart() = 0;
};

class MapToolBar {
 public:
  virtual ~MapToolBar() = default;
  // Shows the buttons (tribulation, meditation, leave instance) the map allows.
  virtual void SetShowTool() = 0;
};

}  // namespace qmgame
