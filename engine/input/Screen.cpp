/*
 * Keeps the surface size and pixel density in file-level variables, replacing zero and negative
 * values on entry so that readers can divide by them.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int g_width = 1280;
int g_height = 720;
float g_dpi = 96;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}
float Screen::dpi() { return g_dpi; }
void Screen::SetDpi(float dpi) { g_dpi = dpi > 0 ? dpi : 96; }

}  // namespace engine
