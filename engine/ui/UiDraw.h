#pragma once
// Drawing of the canvases through Dear ImGui draw lists (the background
// list: over the 3D world, under ImGui windows). Used by the UI system in the
// GUI pass when a GUI frame is open; headless nothing is drawn.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Dropdown;

namespace uidraw {

// A GUI frame is open now.
bool CanDraw();
void Draw(const std::vector<UiNode>& nodes, const Dropdown* openDropdown);

// Whether text of `fontSize` canvas units on node `n` is drawn: not when
// the node is off the screen, nor on a world canvas when it would be smaller
// there than the canvas's minTextSize pixels.
bool TextShown(const UiNode& n, float fontSize);

// The texture of a sprite file (an ImGui texture id, null when it cannot be
// made) and its size in pixels; replaces the built-in loader (UiTextures.h).
// A sprite without a texture draws as a placeholder tile.
using TextureLoader = std::function<void*(const std::string& resourcePath, Vector2* size)>;
void SetTextureLoader(TextureLoader loader);

}  // namespace uidraw
}  // namespace engine
