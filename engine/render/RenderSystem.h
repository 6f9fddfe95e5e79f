#pragma once
// The renderer's part in the frame. Headless it only applies each loaded
// scene's "render" member (see RenderSettings.h), whose "meshes" list may
// also give objects of the scene their looks:
//   "meshes": [ { "object": "Ground/Floor", "mesh": "box", "size": [40, 1, 40],
//                 "color": [0.36, 0.55, 0.3] } ]      (MeshRenderer fields)
// with a window (GameWindow) it draws the world in
// OnRender, opens the GUI frame for the OnGUI pass and presents in OnPresent
// (last in SystemOrder.h: after every other system's hooks).
#include "engine/core/EngineSystem.h"

namespace engine {

class RenderSystem : public EngineSystem {
 public:
  void OnRender() override;
  void OnPresent() override;
  void OnSceneLoaded(Scene& scene) override;
  int order() const override { return Order(SystemOrder::Render); }
};

}  // namespace engine
