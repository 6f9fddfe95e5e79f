/*
 * Works out the opacity a graphic is drawn with and loads the fields common to visible elements.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {

float Graphic::EffectiveAlpha() const {
  if (!isActiveAndEnabled() || !Canvas::RootOf(gameObject())) return 0;
  return color.a * uitree::GroupsOf(gameObject()).alpha;
}

void Graphic::ReadFields(const FieldReader& f) {
  f.Read("color", color);
  // Read after "color", so a separate "alpha" replaces the one the colour brought.
  f.Read("alpha", color.a);
  f.Read("raycastTarget", raycastTarget);
}

}  // namespace engine
