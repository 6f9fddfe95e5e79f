#include "world/scenes/BigMapStreamerMgr.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/combat/QmBulletComponent.h"
#include "world/player/PlayerControl.h"
#include "world/scenes/MapToolBar.h"
#include "world/scenes/QmLoadMapView.h"

namespace qmgame {

engine::Ref<BigMapStreamerMgr> BigMapStreamerMgr::_instance;
std::mutex BigMapStreamerMgr::locker;

namespace {

engine::SceneManager& Scenes() { return engine::Engine::Get().scenes(); }

// Handles of the loaded scenes of that name.
std::vector<int> LoadedCopies(const std::string& name) {
  std::vector<int> handles;
  for (int i = 0; i < Scenes().sceneCount(); ++i)
    if (engine::Scene* s = Scenes().GetSceneAt(i); s && s->name() == name) handles.push_back(s->handle());
  return handles;
}

void DestroyTagged(const std::string& tag) {
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Destroy(go);
}

// Projectiles go with the map they were cast on. Switched off now, they
// neither pulse nor touch anything before the end of the frame removes them.
void DestroyProjectiles() {
  for (QmBulletComponent* bullet : engine::FindObjectsOfType<QmBulletComponent>()) {
    engine::GameObject* go = bullet->gameObject();
    go->SetActive(false);
    engine::Destroy(go);
  }
}

}  // namespace

BigMapStreamerMgr* BigMapStreamerMgr::GetInstance() {
  if (BigMapStreamerMgr* live = _instance.get()) return live;
  std::lock_guard<std::mutex> lock(locker);
  if (!_instance) _instance = engine::FindObjectOfType<BigMapStreamerMgr>();
  return _instance.get();
}

void BigMapStreamerMgr::Awake() {
  BigMapStreamerMgr* registered = _instance.get();
  if (registered && registered != this) {
    engine::Destroy(this);
  } else {
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    engine::Input::SetJoystickVisible(true);  // the host scene is walked in
  }
  QmLog::Info("bigmap awake");
}

void BigMapStreamerMgr::OnEnable() { QmLog::Info("bigmap OnEnable"); }

void BigMapStreamerMgr::Start() {
  if (_instance.get() == this) InitMap();
}

void BigMapStreamerMgr::OnDestroy() {
  if (_instance.get() == this) _instance.reset();
}

void BigMapStreamerMgr::InitMap() {
  QmLog::Info("bigmap InitMap");
  qmLoadMapView = engine::FindObjectOfType<QmLoadMapView>();
  const auto& player = GlobalData::GetInstance().playerData;
  if (!player) {
    // The host scene needs a current character; without one the slot screen
    // is the way back in.
    // The loader goes with the host it came with, so that the next entry
    // into the host starts with a loader of its own.
    QmLog::Error("bigmap InitMap: no current character, back to SelectPlayer");
    Scenes().LoadScene("SelectPlayer");
    engine::Destroy(gameObject());
    return;
  }
  LoadSceneSingle(player->curPlayerMapName);
}

void BigMapStreamerMgr::LoadSceneSingle(const std::string& sceneName) {
  if (!engine::SceneManager::SceneExists(sceneName)) {
    QmLog::Error("bigmap no map scene named " + sceneName);
    return;
  }
  if (changing_) {
    waiting_ = sceneName;
    QmLog::Info("bigmap change waits: " + sceneName);
    return;
  }
  changing_ = true;
  GlobalData::GetInstance().mapLoadSuccess = false;
  if (qmLoadMapView) qmLoadMapView->Show();
  DestroyTagged("Gw");
  DestroyTagged("Zw");
  DestroyProjectiles();
  // The old map stops at once: its spawners make nothing more, its water and
  // walls take no part while the new map loads.
  SetOldMapsActive(false);
  previousScene_ = currentSceneName;
  currentSceneName = sceneName;
  StartCoroutine(LoadRoutine(sceneName));
}

void BigMapStreamerMgr::SetOldMapsActive(bool active) {
  if (!active) {
    switchedOff_.clear();
    for (const std::string& name : m_loaded) {
      engine::Scene* scene = Scenes().GetSceneByName(name);
      if (!scene) continue;
      for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (!root->activeSelf()) continue;
        root->SetActive(false);
        switchedOff_.emplace_back(root);
      }
    }
  } else {
    for (auto& root : switchedOff_)
      if (root) root->SetActive(true);
    switchedOff_.clear();
  }
}

engine::Coroutine BigMapStreamerMgr::LoadRoutine(std::string sceneName) {
  const std::vector<int> copiesBefore = LoadedCopies(sceneName);
  auto op = Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  while (op && !op->isDone()) {
    if (qmLoadMapView) qmLoadMapView->loadCount = op->progress();
    co_await engine::NextFrame{};
  }
  if (op && qmLoadMapView) qmLoadMapView->loadCount = op->progress();  // the full bar at the end
  co_await engine::NextFrame{};
  bool arrived = false;
  for (int handle : LoadedCopies(sceneName))
    arrived |= std::find(copiesBefore.begin(), copiesBefore.end(), handle) == copiesBefore.end();
  if (!op || !arrived) {
    // The file could not be read or built: the old map comes back.
    QmLog::Error("bigmap map scene failed to load: " + sceneName);
    SetOldMapsActive(true);
    currentSceneName = previousScene_;
    GlobalData::GetInstance().mapLoadSuccess = !previousScene_.empty();
    if (qmLoadMapView) qmLoadMapView->Close();
    FinishChange();
    co_return;
  }
  const bool reload = std::find(m_loaded.begin(), m_loaded.end(), sceneName) != m_loaded.end();
  m_loaded.push_back(sceneName);
  for (const std::string& name : m_loaded)
    if (name != sceneName) Scenes().UnloadSceneAsync(name);
  // Reloading the map on show: the older copy (the first of that name) goes.
  if (reload) Scenes().UnloadSceneAsync(sceneName);
  m_loaded.assign(1, sceneName);
  switchedOff_.clear();
  currentSceneName = sceneName;
  GlobalData::GetInstance().mapLoadSuccess = true;
  if (qmLoadMapView) qmLoadMapView->Close();
  if (auto* player = engine::FindObjectOfType<PlayerControl>()) {
    engine::Engine::Guard(this, "SetPlayerStart", [&] { player->SetPlayerStart(sceneName); });
  }
  if (auto* tools = engine::FindObjectOfType<MapToolBar>()) {
    engine::Engine::Guard(this, "SetShowTool", [tools] { tools->SetShowTool(); });
  }
  FinishChange();
}

void BigMapStreamerMgr::FinishChange() {
  changing_ = false;
  if (waiting_.empty()) return;
  std::string next;
  next.swap(waiting_);
  LoadSceneSingle(next);
}

// ---- streaming operations ----

void BigMapStreamerMgr::SetCurrentScene(const std::string& sceneName) {
  if (sceneName.empty() || sceneName == currentSceneName) return;
  QmLog::Info(" add map name is " + sceneName);
  currentSceneName = sceneName;
  Load(sceneName);
  // Nothing fills the keep list, so every map loaded before goes; the new one
  // is not in m_loaded until its load completes.
  m_loadneed.clear();
  for (const std::string& name : std::vector<std::string>(m_loaded)) Unload(name);
}

void BigMapStreamerMgr::Load(const std::string& sceneName) {
  if (IsLoaded(sceneName)) return;
  m_loading.push_back(sceneName);
  StartCoroutine(LoadOneRoutine(sceneName));
}

engine::Coroutine BigMapStreamerMgr::LoadOneRoutine(std::string sceneName) {
  auto op = Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  if (op) co_await op;
  if (engine::Scene* scene = Scenes().GetSceneByName(sceneName)) Scenes().SetActiveScene(scene);
  m_loading.erase(std::remove(m_loading.begin(), m_loading.end(), sceneName), m_loading.end());
  m_loaded.push_back(sceneName);
}

bool BigMapStreamerMgr::IsLoaded(const std::string& sceneName) const {
  return std::find(m_loaded.begin(), m_loaded.end(), sceneName) != m_loaded.end();
}

void BigMapStreamerMgr::Unload(const std::string& sceneName) {
  m_loaded.erase(std::remove(m_loaded.begin(), m_loaded.end(), sceneName), m_loaded.end());
  Scenes().UnloadSceneAsync(sceneName);
}

void BigMapStreamerMgr::UnloadAll() {
  for (const std::string& name : std::vector<std::string>(m_loaded)) Unload(name);
  currentSceneName.clear();
  m_loading.clear();
  m_loaded.clear();
  m_loadneed.clear();
}

}  // namespace qmgame
