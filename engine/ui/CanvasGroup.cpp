/*
 * Loads the group's alpha and input switches from a scene's fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldReader.h"

namespace engine {

void CanvasGroup::ReadFields(const FieldReader& f) {
  f.Read("alpha", alpha);
  f.Read("interactable", interactable);
  f.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
