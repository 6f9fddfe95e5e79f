#pragma once
// Draws the world with OpenGL 3.3 core: every active MeshRenderer in its
// colour, lit by the main light and fogged, seen by the main camera. The
// world is drawn into an off-screen target at GraphicsSettings::renderScale()
// of the window (float when HDR is on) and then copied to the window through
// a tone-mapping pass. Needs a current GL context for its whole life.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False with `error` set when the shaders do not build.
  bool Init(std::string* error);
  // Draws the world into the window's back buffer of `width` x `height`.
  void DrawWorld(int width, int height);

 private:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int count = 0;
  };
  const GpuMesh& MeshFor(const MeshRenderer& r);
  GpuMesh Upload(const MeshData& m);
  void EnsureTarget(int width, int height, bool hdr);
  void DrawMesh(const MeshRenderer& r);

  unsigned worldProgram_ = 0, blitProgram_ = 0, blitVao_ = 0;
  // Uniform locations, looked up once the programs are linked.
  struct WorldUniforms {
    int viewProj = -1, model = -1, normal = -1, color = -1, unlit = -1;
    int lightDir = -1, lightColor = -1, ambient = -1, cameraPos = -1;
    int fog = -1, fogColor = -1, fogRange = -1;
  } world_;
  int blitImage_ = -1, blitHdr_ = -1;
  unsigned fbo_ = 0, colorTex_ = 0, depthRb_ = 0;
  int targetW_ = 0, targetH_ = 0;
  bool targetHdr_ = false;
  std::map<int, GpuMesh> primitives_;
  std::map<std::string, GpuMesh> terrains_;
};

}  // namespace engine
