#pragma once
// Sprite textures for drawing: PNG files of assets/Resources loaded into
// OpenGL textures on first use and kept for the run. Only called while a GL
// context is current (the GUI pass of a windowed run).
#include <string>

#include "engine/core/Math.h"

namespace engine::uidraw {

// The texture (an ImGui texture id) of the sprite at `resourcePath` and its
// size in pixels; null when the file is missing or cannot be read (logged
// once).
void* LoadSpriteTexture(const std::string& resourcePath, Vector2* size);

}  // namespace engine::uidraw
