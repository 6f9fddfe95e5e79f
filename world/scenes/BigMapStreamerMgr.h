#pragma once
// The map loader: the one component of the host scene "mapUI" that survives
// scene loads. It loads one map scene at a time additively over "mapUI",
// behind the loading overlay, unloads the map it replaces and tells the rest
// of the game when the new map is ready. `currentSceneName` is the key under
// which everyone looks the current map up in the map table.
//
//   BigMapStreamerMgr::GetInstance()->LoadSceneSingle("mapDujie");
//   // ... frames later: GlobalData::mapLoadSuccess, player at (1, 1, 1)
//
// A map change, in order: mapLoadSuccess false; the overlay shown; every
// object tagged "Gw" (monsters) and "Zw" (herb pick-ups) destroyed, and every
// projectile in flight (switched off at once, so an area skill pulses no more
// and a bolt touches nothing in the rest of the frame); the old map's objects switched off (its spawners, water and walls stop at once);
// currentSceneName = the new name; the additive load, its progress on the
// overlay each frame, one frame more; the old maps unloaded; mapLoadSuccess
// true; the overlay closed; PlayerControl::SetPlayerStart (the player at
// (1, 1, 1), still and out of the water), then MapToolBar::SetShowTool.
//
// Rules:
// - One change at a time: a request made while a change runs waits and
//   starts when it completes (a later request replaces a waiting one); each
//   such request logs "bigmap change waits: NAME".
// - A name with no scene file is refused with an error line; nothing changes.
// - A load that fails on the way brings the old map back and ends the change.
// - Objects made during play belong to "mapUI" (the map is never the active
//   scene), which is why the loader sweeps the two tags and the projectiles
//   itself. The deployed spirit beast carries neither tag and stays.
// - A second loader that wakes while one is registered destroys its own
//   component, not its object.
// - The streaming operations (SetCurrentScene, Load, Unload, UnloadAll) keep
//   scenes by name and make the new one active; no flow of the game uses them.
//
// Scene fields: none (the overlay, the player and the button bar are found by
// type when the first map loads).
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace qmgame {

class QmLoadMapView;

class BigMapStreamerMgr : public engine::Behaviour {
 public:
  // The registered loader; found by type (and registered) when none is.
  // Null when the loaded scenes hold none.
  static BigMapStreamerMgr* GetInstance();

  std::string currentSceneName;
  engine::Ref<QmLoadMapView> qmLoadMapView;
  std::vector<std::string> m_loadneed;
  std::vector<std::string> m_loading;
  std::vector<std::string> m_loaded;

  // The first load: the current character's map.
  void InitMap();
  // The one map change of the game; returns at once.
  void LoadSceneSingle(const std::string& sceneName);
  // A change is under way (from its start to its completion).
  bool changing() const { return changing_; }
  // The request that waits for the running change, "" when none.
  const std::string& waitingScene() const { return waiting_; }

  // ---- streaming operations (unused by the game's flows) ----
  void SetCurrentScene(const std::string& sceneName);
  void Load(const std::string& sceneName);
  bool IsLoaded(const std::string& sceneName) const;
  void Unload(const std::string& sceneName);
  void UnloadAll();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Coroutine LoadRoutine(std::string sceneName);
  engine::Coroutine LoadOneRoutine(std::string sceneName);
  // Switches the objects of every loaded map scene off (or back on).
  void SetOldMapsActive(bool active);
  void FinishChange();

  static engine::Ref<BigMapStreamerMgr> _instance;
  static std::mutex locker;
  bool changing_ = false;
  std::string waiting_;
  std::string previousScene_;
  std::vector<engine::Ref<engine::GameObject>> switchedOff_;
};

}  // namespace qmgame
