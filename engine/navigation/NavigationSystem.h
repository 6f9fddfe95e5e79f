#pragma once
// The navigation area: one mesh per loaded scene that has walkable geometry,
// baked when the scene loads; the most recently loaded one is current and
// carries the crowd every agent walks in. Steps after Update and the
// coroutines (OnAfterUpdate).
//
// A scene's walkable geometry: the colliders marked "walkable" (or
// "navObstacle") in the file, and the objects its "navigation" member names:
//   "navigation": { "walkable": ["Ground"], "obstacles": ["Obstacles"],
//                   "agentRadius": 0.5, "agentHeight": 2, "agentMaxClimb": 0.4,
//                   "agentMaxSlope": 45, "cellSize": 0.3, "cellHeight": 0.2 }
// Each name is a path of object names from the scene's roots; every
// non-trigger collider in that object and its children counts.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/navigation/NavMeshData.h"

class dtCrowd;

namespace engine {

class NavMeshAgent;

class NavigationSystem : public EngineSystem {
 public:
  static constexpr int kMaxAgents = 256;

  NavigationSystem();
  ~NavigationSystem() override;
  static NavigationSystem& Get();

  void OnAfterUpdate(float dt) override;
  int order() const override { return Order(SystemOrder::Navigation); }
  void OnSceneLoaded(Scene& scene) override;
  void OnSceneUnloaded(Scene& scene) override;

  // Bakes `scene`'s walkable geometry and makes it current; false (and the
  // current mesh kept) when it has none.
  bool BakeScene(Scene& scene);
  // Adds a mesh for a scene handle and makes it current (tests, tools).
  void AddMesh(int sceneHandle, std::unique_ptr<NavMeshData> mesh);
  const NavMeshData* current() const;
  int meshCount() const { return static_cast<int>(meshes_.size()); }

  // Steps every agent by dt (the frame step does it).
  void Step(float dt);

  // ---- used by the agents ----
  void Register(NavMeshAgent* a);
  void Unregister(NavMeshAgent* a);
  bool Place(NavMeshAgent* a, const Vector3& position);
  void Release(NavMeshAgent* a);

  static Vector3 PlacementExtents() { return {3, 5, 3}; }
  static Vector3 DestinationExtents() { return {5, 10, 5}; }

 private:
  void MakeCurrent();
  void RemoveMesh(int sceneHandle);  // the crowd too, when it walks on it
  void PushParams(NavMeshAgent* a);
  void Arrive(NavMeshAgent* a);

  struct Mesh {
    int scene;
    std::unique_ptr<NavMeshData> data;
  };
  std::vector<Mesh> meshes_;
  const NavMeshData* crowdMesh_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine
