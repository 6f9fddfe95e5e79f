/*
 * Passes the start and end of each frame to the current game window and, when a scene loads, turns
 * its "render" data into settings and mesh components. The frame hooks do nothing without a
 * window; the scene step runs either way.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/render/GameWindow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void RenderSystem::OnRender() {
  if (GameWindow* w = GameWindow::Current()) w->BeginFrame();
}

void RenderSystem::OnPresent() {
  if (GameWindow* w = GameWindow::Current()) w->EndFrame();
}

void RenderSystem::OnSceneLoaded(Scene& scene) {
  if (!scene.data().is_object() || !scene.data().contains("render")) return;
  const nlohmann::json& render = scene.data()["render"];
  RenderSettings::Apply(render);
  if (!render.is_object() || !render.contains("meshes")) return;
  // Renderers given apart from the objects: each entry names an object of
  // the scene by path and carries MeshRenderer fields.
  for (const nlohmann::json& entry : render["meshes"]) {
    // An entry that is not an object gets an empty path, because value() throws on other JSON
    // types.
    const std::string path = entry.is_object() ? entry.value("object", std::string()) : std::string();
    GameObject* target = scene.FindByPath(path);
    if (!target) {
      Log::Warning("Scene " + scene.name() + ": no object '" + path + "' for a mesh");
      continue;
    }
    // Attached before its fields are read, so a read that fails does not take the renderer off the
    // object.
    auto* r = target->AddComponent<MeshRenderer>();
    Engine::Guard("MeshRenderer fields", [&] { r->ReadFields(FieldReader(entry)); });
  }
}

}  // namespace engine
