#pragma once
// Base of the visible elements (images and texts): a colour with alpha and
// whether the element catches the pointer (`raycastTarget`). A disabled
// graphic is neither drawn nor hit.
//
// Scene fields: "color" ([r, g, b, a] or "#rrggbbaa"), "alpha",
// "raycastTarget".
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The alpha it is drawn with: its own times its canvas groups' and widgets'
  // (0 when not under a canvas or not active).
  float EffectiveAlpha() const;

  void ReadFields(const FieldReader& f) override;
};

}  // namespace engine
