/*
 * Holds two process-wide groups of drawing values behind static accessors: the scene's look and
 * the player's switches. Apply lays scene data over whatever look is current, so values from an
 * earlier scene carry over unless Reset runs in between. The player's switches have their own
 * Reset and are not touched by scene data.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/FieldReader.h"

namespace engine {
namespace {
struct Look {
  bool fog = false;
  Color fogColor{0.72f, 0.78f, 0.85f, 1};
  float fogStart = 30, fogEnd = 160;
  Color ambient{0.38f, 0.4f, 0.46f, 1};
};
struct Switches {
  bool dynamicResolution = false;
  bool hdr = true;
  bool fog = true;
};
// Built on first use, so it is ready even for code that runs during static initialisation. The
// setters write through the returned reference.
Look& L() {
  static Look l;
  return l;
}
Switches& W() {
  static Switches w;
  return w;
}
}  // namespace

bool RenderSettings::fog() { return L().fog; }
void RenderSettings::SetFog(bool on) { L().fog = on; }
const Color& RenderSettings::fogColor() { return L().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { L().fogColor = c; }
float RenderSettings::fogStartDistance() { return L().fogStart; }
float RenderSettings::fogEndDistance() { return L().fogEnd; }
// Start is settled first because end is measured against it: (50, 20) becomes 50 and 50.01, and
// (-5, 10) becomes 0 and 10.
void RenderSettings::SetFogDistances(float start, float end) {
  L().fogStart = std::max(0.0f, start);
  L().fogEnd = std::max(L().fogStart + 0.01f, end);
}
const Color& RenderSettings::ambientLight() { return L().ambient; }
void RenderSettings::SetAmbientLight(const Color& c) { L().ambient = c; }

void RenderSettings::Apply(const nlohmann::json& render) {
  if (!render.is_object()) return;
  const FieldReader f(render);
  f.Read("fog", L().fog);
  f.Read("fogColor", L().fogColor);
  f.Read("ambient", L().ambient);
  // Both distances pass through locals holding the current values, so a scene that gives just one
  // is still checked against the other: fogStart 200 with end at 160 yields 200.01.
  float start = L().fogStart, end = L().fogEnd;
  f.Read("fogStart", start);
  f.Read("fogEnd", end);
  SetFogDistances(start, end);
}

void RenderSettings::Reset() { L() = Look{}; }

bool GraphicsSettings::dynamicResolution() { return W().dynamicResolution; }
void GraphicsSettings::SetDynamicResolution(bool on) { W().dynamicResolution = on; }
bool GraphicsSettings::hdr() { return W().hdr; }
void GraphicsSettings::SetHdr(bool on) { W().hdr = on; }
bool GraphicsSettings::fogEnabled() { return W().fog; }
void GraphicsSettings::SetFogEnabled(bool on) { W().fog = on; }

// The two reductions multiply: with the switch on at quality level 0 the result is 0.75 * 0.75 =
// 0.5625.
float GraphicsSettings::renderScale() {
  float s = W().dynamicResolution ? 0.75f : 1.0f;
  if (QualitySettings::GetQualityLevel() == 0) s *= 0.75f;
  return s;
}

void GraphicsSettings::Reset() { W() = Switches{}; }

}  // namespace engine
