#pragma once
// The scene's directional light: it shines along its object's forward.
//
// Scene fields: "color": [r, g, b], "intensity": 1.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
 public:
  Light() = default;
  Light(const Light&) = default;

  void ReadFields(const FieldReader& fields) override;

  // The first active, enabled light; null when there is none.
  static Light* main();

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float v) { intensity_ = v < 0 ? 0 : v; }
  // The direction the light travels, in world space.
  Vector3 direction() const;

 private:
  Color color_{1, 0.96f, 0.9f, 1};
  float intensity_ = 1;
};

}  // namespace engine
