/*
 * Works out how a canvas maps onto the screen and which canvas roots an element. For an overlay
 * canvas rect() divides the screen size by scaleFactor(), so its layout is measured in canvas
 * units; a world canvas takes its size from the RectTransform.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
  if (isWorldSpace() || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float lw = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
  const float lh = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending the logarithms averages ratios evenly: a 3840 x 1080 window with a 1920 x 1080
  // reference and match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(lw + (lh - lw) * m);
}

UiRect Canvas::rect() const {
  if (isWorldSpace()) {
    if (auto* rt = gameObject()->GetComponent<RectTransform>()) {
      const Vector2 s = rt->sizeDelta;
      // The pivot sits at the plane's origin: size 200 x 100 with pivot (0.5, 0.5) starts at
      // (-100, -50).
      return {-rt->pivot.x * s.x, -rt->pivot.y * s.y, s.x, s.y};
    }
    return {0, 0, 0, 0};
  }
  const float sf = scaleFactor();
  return {0, 0, static_cast<float>(Screen::width()) / sf, static_cast<float>(Screen::height()) / sf};
}

Canvas* Canvas::RootOf(const GameObject* go) {
  Canvas* root = nullptr;
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (t->gameObject())
      if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

void Canvas::Awake() { UiSystem::Get().AddCanvas(this); }

void Canvas::ReadFields(const FieldReader& f) {
  uifields::ReadEnum(f, "renderMode", renderMode, {"ScreenSpaceOverlay", "WorldSpace"});
  f.Read("referenceResolution", referenceResolution);
  f.Read("match", matchWidthOrHeight);
  f.Read("sortingOrder", sortingOrder);
  f.Read("minTextSize", minTextSize);
}

}  // namespace engine
