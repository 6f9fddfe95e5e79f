#pragma once
// How the world is drawn: the scene's look (RenderSettings, read from the
// "render" member of a scene file when it loads) and the player's graphics
// switches (GraphicsSettings, flipped by the settings panel).
//
//   "render": { "ambient": [0.35, 0.38, 0.45], "fog": true,
//               "fogColor": [0.7, 0.78, 0.85], "fogStart": 30, "fogEnd": 160 }
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class RenderSettings {
 public:
  static bool fog();  // the scene wants fog
  static void SetFog(bool on);
  static const Color& fogColor();
  static void SetFogColor(const Color& c);
  static float fogStartDistance();
  static float fogEndDistance();
  static void SetFogDistances(float start, float end);  // end kept above start
  static const Color& ambientLight();
  static void SetAmbientLight(const Color& c);

  // Applies a scene's "render" member (members it lacks keep their values).
  static void Apply(const nlohmann::json& render);
  static void Reset();  // the defaults
};

class GraphicsSettings {
 public:
  // Rendering at a reduced resolution, scaled up (off by default).
  static bool dynamicResolution();
  static void SetDynamicResolution(bool on);
  // High dynamic range: lighting kept in float and tone-mapped (on by default).
  static bool hdr();
  static void SetHdr(bool on);
  // The player's fog switch (on by default); fog shows when the scene wants
  // it and this is on.
  static bool fogEnabled();
  static void SetFogEnabled(bool on);
  static bool fogVisible() { return fogEnabled() && RenderSettings::fog(); }

  // The fraction of the window's resolution the world is drawn at, from the
  // dynamic-resolution switch and the quality level.
  static float renderScale();
  static void Reset();
};

}  // namespace engine
