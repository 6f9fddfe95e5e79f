#pragma once
// Scenes loaded by name from assets/scenes/<name>.json.
//
// LoadScene (single) takes effect at the start of the next frame: every
// object not kept with DontDestroyOnLoad is destroyed and the other scenes
// are unloaded. LoadSceneAsync reads the file in one frame and builds it in
// the next; its operation reports progress and completes when the scene is
// loaded (an additive load leaves the other scenes alone). Objects made at
// run time go into the active scene. The first scene loaded becomes active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;
class GameObject;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error line) when no such scene file exists.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Null when no loaded scene has that name.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  static bool SceneExists(const std::string& name);

  // Never null: a scene named "Untitled" is made when none is loaded.
  Scene* GetActiveScene();
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  int sceneCount() const;  // loaded scenes (not the kept-objects scene)
  Scene* GetSceneAt(int index) const;
  // An empty loaded scene made in code (tests).
  Scene* CreateScene(const std::string& name);

  using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
  using UnloadedListener = std::function<void(Scene&)>;
  int AddSceneLoaded(LoadedListener f);
  void RemoveSceneLoaded(int id);
  int AddSceneUnloaded(UnloadedListener f);
  void RemoveSceneUnloaded(int id);

  // Called by the engine at the start of each frame.
  void Advance();
  void MoveToDontDestroyOnLoad(GameObject* root);
  Scene* dontDestroyOnLoadScene() const { return keep_.get(); }

 private:
  struct Pending;
  void Unload(Scene* scene);
  void FinishLoad(Pending& p);

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> keep_;
  std::vector<std::unique_ptr<Scene>> retired_;  // unloaded; kept so old pointers stay valid
  Scene* active_ = nullptr;
  int nextHandle_ = 1;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::vector<std::pair<int, LoadedListener>> loaded_;
  std::vector<std::pair<int, UnloadedListener>> unloaded_;
  int nextListener_ = 1;
};

}  // namespace engine
