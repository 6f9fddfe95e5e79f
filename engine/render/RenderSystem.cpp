#include "engine/render/RenderSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/GuiLabel.h"
#include "engine/render/Light.h"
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
  if (scene.data().is_object() && scene.data().contains("render")) RenderSettings::Apply(scene.data()["render"]);
}

void InstallRender() {
  if (!ComponentRegistry::Has("MeshRenderer")) ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  if (!ComponentRegistry::Has("Camera")) ComponentRegistry::Register<Camera>("Camera");
  if (!ComponentRegistry::Has("Light")) ComponentRegistry::Register<Light>("Light");
  if (!ComponentRegistry::Has("GuiLabel")) ComponentRegistry::Register<GuiLabel>("GuiLabel");
  Engine::Get().GetOrAddSystem<RenderSystem>();
}

}  // namespace engine
