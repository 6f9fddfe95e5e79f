/*
 * Loads PNG sprites into OpenGL textures and keeps each result, with its pixel size, in a map
 * keyed by resource path that lives for the run. Later requests for a path are answered from the
 * map without touching the disk.
 */
#include "engine/ui/UiTextures.h"

#include <GL/gl.h>
#include <stb_image.h>

#include <cstdint>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::uidraw {
namespace {

struct Loaded {
  GLuint id = 0;
  Vector2 size{0, 0};
};
std::map<std::string, Loaded>& Cache() {
  static std::map<std::string, Loaded> c;
  return c;
}

}  // namespace

void* LoadSpriteTexture(const std::string& resourcePath, Vector2* size) {
  // The entry is made before the load is tried, so a path that fails keeps id 0 and size 0 and is
  // not read or logged again.
  auto [it, fresh] = Cache().try_emplace(resourcePath);
  Loaded& t = it->second;
  if (fresh && Resources::IsSafePath(resourcePath)) {
    const std::string file = Resources::PathOf(resourcePath, ".png").string();
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
      Log::Warning("UI: cannot read sprite '" + file + "'");
    } else {
      glGenTextures(1, &t.id);
      glBindTexture(GL_TEXTURE_2D, t.id);
      // Only level 0 is uploaded; OpenGL's default minifying filter expects mipmaps and would
      // leave the texture incomplete.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
      stbi_image_free(pixels);
      t.size = {static_cast<float>(w), static_cast<float>(h)};
    }
  }
  if (size) *size = t.size;
  return t.id ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(t.id)) : nullptr;
}

}  // namespace engine::uidraw
