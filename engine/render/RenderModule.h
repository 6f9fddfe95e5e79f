#pragma once
// Registers "MeshRenderer", "Camera", "Light" and "GuiLabel" for scene files
// and makes the render system part of the engine (see RenderSystem.h). Safe
// to call again, also after Engine::Reset().
namespace engine {

void InstallRender();

}  // namespace engine
