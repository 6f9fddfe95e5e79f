/*
 * Picks the scene's main light and supplies its direction, straight down when the light has no
 * transform.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"

namespace engine {

void Light::ReadFields(const FieldReader& f) {
  f.Read("color", color_);
  float i = intensity_;
  // Goes through the setter so that a negative scene value becomes 0; a missing field keeps the
  // current intensity.
  if (f.Read("intensity", i)) SetIntensity(i);
}

Light* Light::main() {
  for (Light* l : FindObjectsOfType<Light>())
    if (l->enabled()) return l;
  return nullptr;
}

Vector3 Light::direction() const { return transform() ? transform()->forward() : Vector3(0, -1, 0); }

}  // namespace engine
