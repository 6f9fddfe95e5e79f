/*
 * Makes the rendering components creatable by name and puts the render system into the engine, all
 * from one call.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GuiLabel.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void InstallRender() {
  // Each name is tested first, so a repeated call leaves an existing registration as it is.
  if (!ComponentRegistry::Has("MeshRenderer")) ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  if (!ComponentRegistry::Has("Camera")) ComponentRegistry::Register<Camera>("Camera");
  if (!ComponentRegistry::Has("Light")) ComponentRegistry::Register<Light>("Light");
  if (!ComponentRegistry::Has("GuiLabel")) ComponentRegistry::Register<GuiLabel>("GuiLabel");
  Engine::Get().GetOrAddSystem<RenderSystem>();
}

}  // namespace engine
