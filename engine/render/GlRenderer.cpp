/*
 * Draws the scene's meshes into an offscreen colour and depth target, then copies that picture to
 * the window through a full-screen triangle. Init builds the two shader programs and has to
 * succeed before DrawWorld is called; these calls and the destructor need the GL context current.
 * DrawWorld sizes the target, picks the view, sorts meshes into opaque and see-through, and sets
 * the uniforms shared by the whole frame, after which DrawMesh adds those of one mesh. Geometry is
 * uploaded the first time a mesh is drawn and stays cached until the renderer is destroyed.
 */
#include "engine/render/GlRenderer.h"

// Has to come before the include, which declares the GL functions beyond the oldest ones only when
// this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

// GLSL kept to what OpenGL ES 3 also accepts (apart from the version line).
const char* kWorldVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = uNormal * aNormal;
  gl_Position = uViewProj * w;
}
)";

// uLightDir is the way the light travels, hence the minus sign in the diffuse term. Fog grows
// linearly with distance from the camera: with a range of 10 to 50, a point 30 away is half fog.
// Unlit colours skip the lighting but still get fog, and fog leaves alpha alone.
const char* kWorldFs = R"(#version 330 core
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uUnlit;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec3 c = uColor.rgb;
  if (uUnlit == 0) {
    // Faces are drawn from both sides; light the side that faces us.
    vec3 n = normalize(vNormal);
    if (dot(n, uCameraPos - vWorld) < 0.0) n = -n;
    float d = max(dot(n, -uLightDir), 0.0);
    c = uColor.rgb * (uAmbient + uLightColor * d);
  }
  if (uFog != 0) {
    float dist = length(vWorld - uCameraPos);
    float f = clamp((dist - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    c = mix(c, uFogColor, f);
  }
  fragColor = vec4(c, uColor.a);
}
)";

// Builds one triangle from gl_VertexID alone, without a vertex buffer. Vertices 0, 1 and 2 give p
// = (0,0), (2,0) and (0,2), so positions (-1,-1), (3,-1) and (-1,3): the window lies wholly
// inside, and vUv runs from 0 to 1 across it.
const char* kBlitVs = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With HDR on, an input of 1 comes out near 0.83 and 4 near 0.98, so bright areas keep some
// difference. Without it values are just clamped. Alpha is written as 1, whatever blending left in
// the target.
const char* kBlitFs = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uImage;
uniform int uHdr;
out vec4 fragColor;
void main() {
  vec3 c = texture(uImage, vUv).rgb;
  if (uHdr != 0) {
    // Filmic curve: keeps mid tones, rolls highlights off instead of clipping.
    c = c * 1.15;
    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  }
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Returns 0 on failure, which is never a valid shader name. `error` may be null; the log is cut to
// fit the buffer.
unsigned Compile(GLenum type, const char* src, std::string* error) {
  const GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader does not compile: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// The fragment shader is not tried when the vertex shader fails, so `error` keeps the first
// message. Returns 0 on failure.
unsigned Link(const char* vs, const char* fs, std::string* error) {
  const unsigned v = Compile(GL_VERTEX_SHADER, vs, error);
  const unsigned f = v ? Compile(GL_FRAGMENT_SHADER, fs, error) : 0;
  if (!v || !f) return 0;
  const GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    if (error) *error = std::string("shaders do not link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Gives -1 for a uniform the program does not use, and glUniform calls ignore that location.
GLint U(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// The key is the content of the terrain, so equal terrains share one upload and a changed one gets
// a new entry. std::to_string writes six decimals, so finer differences do not count.
std::string TerrainKey(const TerrainShape& t) {
  std::string k = std::to_string(t.size.x) + "," + std::to_string(t.size.y) + "," + std::to_string(t.size.z) + "," +
                  std::to_string(t.resolution) + ":";
  for (float h : t.heights) k += std::to_string(h) + ",";
  return k;
}

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  auto drop = [](GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  };
  for (auto& [k, m] : primitives_) drop(m);
  for (auto& [k, m] : terrains_) drop(m);
  // These names are still 0 when Init failed early or nothing was drawn yet.
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colorTex_) glDeleteTextures(1, &colorTex_);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
  if (blitVao_) glDeleteVertexArrays(1, &blitVao_);
  if (worldProgram_) glDeleteProgram(worldProgram_);
  if (blitProgram_) glDeleteProgram(blitProgram_);
}

bool GlRenderer::Init(std::string* error) {
  worldProgram_ = Link(kWorldVs, kWorldFs, error);
  // Linked only after the world program succeeded, so one check covers both and `error` is not
  // overwritten. After a failure the destructor releases whatever was made.
  blitProgram_ = worldProgram_ ? Link(kBlitVs, kBlitFs, error) : 0;
  if (!blitProgram_) return false;
  auto world = [this](const char* name) { return U(worldProgram_, name); };
  world_ = {.viewProj = world("uViewProj"),
            .model = world("uModel"),
            .normal = world("uNormal"),
            .color = world("uColor"),
            .unlit = world("uUnlit"),
            .lightDir = world("uLightDir"),
            .lightColor = world("uLightColor"),
            .ambient = world("uAmbient"),
            .cameraPos = world("uCameraPos"),
            .fog = world("uFog"),
            .fogColor = world("uFogColor"),
            .fogRange = world("uFogRange")};
  blitImage_ = U(blitProgram_, "uImage");
  blitHdr_ = U(blitProgram_, "uHdr");
  // Stays empty: the core profile refuses to draw without a bound vertex array, even when the
  // shader reads no attributes.
  glGenVertexArrays(1, &blitVao_);
  return true;
}

// Packs position and normal into six floats per vertex, a stride of 24 bytes with the normal at
// byte 12. The attribute slots 0 and 1 match the layout in kWorldVs. `normals` must have an entry
// for each position.
GlRenderer::GpuMesh GlRenderer::Upload(const MeshData& m) {
  GpuMesh g;
  std::vector<float> interleaved;
  interleaved.reserve(m.positions.size() * 6);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3& p = m.positions[i];
    const Vector3& n = m.normals[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &g.ibo);
  // The vertex array records this binding, so it has to be made while g.vao is bound; DrawMesh
  // then binds only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  g.count = static_cast<int>(m.indices.size());
  return g;
}

// Primitives are keyed by type alone, since size and place come from the model matrix. Terrain
// shapes differ from one another, so they are looked up by content, and that key is built anew on
// each call.
const GlRenderer::GpuMesh& GlRenderer::MeshFor(const MeshRenderer& r) {
  if (r.mesh() == PrimitiveType::Terrain) {
    const std::string key = TerrainKey(r.terrain());
    auto it = terrains_.find(key);
    if (it == terrains_.end()) it = terrains_.emplace(key, Upload(BuildPrimitive(r.mesh(), &r.terrain()))).first;
    return it->second;
  }
  const int key = static_cast<int>(r.mesh());
  auto it = primitives_.find(key);
  if (it == primitives_.end()) it = primitives_.emplace(key, Upload(BuildPrimitive(r.mesh()))).first;
  return it->second;
}

// Returns at once while size and format are unchanged. Otherwise the GL names are made once and
// only their storage is replaced, so a resize creates no new objects.
void GlRenderer::EnsureTarget(int w, int h, bool hdr) {
  if (fbo_ && w == targetW_ && h == targetH_ && hdr == targetHdr_) return;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &colorTex_);
    glGenRenderbuffers(1, &depthRb_);
  }
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  // Half floats let light values above 1 survive until the blit's tone curve; the 8-bit format
  // would clip them here.
  glTexImage2D(GL_TEXTURE_2D, 0, hdr ? GL_RGBA16F : GL_RGBA8, w, h, 0, GL_RGBA, hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE,
               nullptr);
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete. Linear filtering also smooths the picture when the render scale is not 1.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targetW_ = w;
  targetH_ = h;
  targetHdr_ = hdr;
}

// Expects worldProgram_ to be in use with the frame's uniforms already set.
void GlRenderer::DrawMesh(const MeshRenderer& r) {
  const GpuMesh& g = MeshFor(r);
  const Matrix4 model = r.modelMatrix();
  // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2 turns the
  // normal (1,1,0) into (0.5,1,0), still at right angles to the surface direction (1,-1,0), which
  // becomes (2,-1,0). The shader normalizes the length.
  const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(world_.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(world_.normal, 1, GL_FALSE, glm::value_ptr(normal));
  const Color& c = r.color();
  glUniform4f(world_.color, c.r, c.g, c.b, c.a);
  glUniform1i(world_.unlit, r.unlit() ? 1 : 0);
  glBindVertexArray(g.vao);
  glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
}

// Takes the window's size in pixels; a render scale of 0.5 turns 1280 x 720 into a 640 x 360
// target. Ends with the window's framebuffer bound and the depth test off.
void GlRenderer::DrawWorld(int width, int height) {
  const float scale = GraphicsSettings::renderScale();
  // At least one pixel each way, so a window of zero size still gives valid storage and no
  // division by zero in the aspect.
  const int w = std::max(1, static_cast<int>(width * scale));
  const int h = std::max(1, static_cast<int>(height * scale));
  const bool hdr = GraphicsSettings::hdr();
  EnsureTarget(w, h, hdr);

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w, h);
  Camera* cam = Camera::main();
  // With fog the background takes the fog's colour, so far meshes fade into it without an outline.
  const Color bg = (GraphicsSettings::fogVisible() && cam) ? RenderSettings::fogColor()
                   : cam                           ? cam->backgroundColor()
                                                   : Color{0.74f, 0.76f, 0.8f, 1};
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Alpha under 0.999 counts as see-through and is drawn in the later, blended pass.
  std::vector<MeshRenderer*> opaque, clear;
  std::vector<std::pair<MeshRenderer*, Bounds>> drawn;
  bool any = false;
  Bounds all;
  for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
    if (!r->enabled()) continue;
    (r->color().a < 0.999f ? clear : opaque).push_back(r);
    const Bounds b = r->GetBounds();
    drawn.emplace_back(r, b);
    // The first bounds replace `all` outright; merging with its initial value could stretch the
    // box to a place where nothing stands.
    all = any ? Bounds::FromMinMax(glm::min(all.min(), b.min()), glm::max(all.max(), b.max())) : b;
    any = true;
  }

  // Without a camera (a map scene opened on its own) the world is seen from
  // above its south side, far enough back to take it all in.
  Matrix4 viewProj(1);
  Vector3 camPos{0, 0, 0};
  if (cam) {
    viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    camPos = cam->transform()->position();
  } else if (any) {
    // For extents of length 10 the eye sits 16 from the centre, 9.6 up and 12.8 towards -Z, with
    // clip planes at 0.1 and 60. The minimum of 2 keeps a tiny or flat scene from collapsing the
    // distance and the planes.
    const float radius = std::max(glm::length(all.extents), 2.0f);
    camPos = all.center + math::Normalized(Vector3(0, 0.75f, -1)) * radius * 1.6f;
    viewProj = glm::perspective(60 * math::kDeg2Rad, static_cast<float>(w) / static_cast<float>(h), radius * 0.01f,
                                radius * 6) *
               glm::lookAt(camPos, all.center, Vector3(0, 1, 0));
  }

  // What this frame shows, for MeshRenderer::isVisible().
  MeshRenderer::BeginDrawnFrame();
  // The view test only feeds isVisible(); meshes outside the view are still submitted below.
  if (cam || any)
    for (const auto& [r, b] : drawn)
      if (BoxInView(viewProj, b)) r->Seen();

  // With neither a camera nor a mesh, the window just gets the cleared background.
  if (cam || any) {
    glUseProgram(worldProgram_);
    Light* light = Light::main();
    const Vector3 dir = light ? math::Normalized(light->direction()) : math::Normalized(Vector3(-0.3f, -1, 0.4f));
    // A scene without a light of its own (a map opened on its own) gets a
    // plain sun, so that shapes still read.
    const Color lc = light ? light->color() : Color{1, 0.97f, 0.92f, 1};
    const float li = light ? light->intensity() : 0.9f;
    const Color& amb = RenderSettings::ambientLight();
    glUniformMatrix4fv(world_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(world_.lightDir, dir.x, dir.y, dir.z);
    glUniform3f(world_.lightColor, lc.r * li, lc.g * li, lc.b * li);
    glUniform3f(world_.ambient, amb.r, amb.g, amb.b);
    glUniform3f(world_.cameraPos, camPos.x, camPos.y, camPos.z);
    const bool fog = GraphicsSettings::fogVisible() && cam;  // the overview sees too far for fog
    const Color& fc = RenderSettings::fogColor();
    glUniform1i(world_.fog, fog ? 1 : 0);
    glUniform3f(world_.fogColor, fc.r, fc.g, fc.b);
    glUniform2f(world_.fogRange, RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance());

    // See-through meshes far to near, each distance worked out once.
    std::vector<std::pair<float, MeshRenderer*>> farFirst;
    farFirst.reserve(clear.size());
    for (MeshRenderer* r : clear) farFirst.emplace_back(glm::length(r->GetBounds().center - camPos), r);
    // Blending mixes a mesh with what is already in the target, so the nearer one has to come
    // later. The order is by the centre of the bounds, for whole meshes and not for their
    // triangles.
    std::sort(farFirst.begin(), farFirst.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    glEnable(GL_DEPTH_TEST);
    // Both sides of a face are drawn, which is why kWorldFs turns the normal towards the camera.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (MeshRenderer* r : opaque) DrawMesh(*r);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through meshes still test against the opaque depth but do not write their own, so one
    // never hides another.
    glDepthMask(GL_FALSE);
    for (const auto& entry : farFirst) DrawMesh(*entry.second);
    // glClear obeys the depth mask too: left off, the next frame would start with this frame's
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }

  // To the window, tone-mapped.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The target may be smaller or larger than the window, so the viewport goes back to the window's
  // size for the copy.
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(blitProgram_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  // The sampler takes the texture unit's number, 0 for GL_TEXTURE0, not the texture's name.
  glUniform1i(blitImage_, 0);
  glUniform1i(blitHdr_, hdr ? 1 : 0);
  glBindVertexArray(blitVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine
