/*
 * Creates a component from the registry under the first usable name and hands its ownership to the
 * object.
 */
#include "creature_ai/ComponentHelper.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace CreatureMind {

engine::Component* ComponentHelper::AddComponentByName(engine::GameObject* object, const std::string& typeName,
                                                       const std::string& nameSpace) {
  if (!object) return nullptr;
  for (const std::string& name : {nameSpace + "." + typeName, typeName}) {
    if (!engine::ComponentRegistry::Has(name)) continue;
    // When creation yields nothing, the loop goes on to the bare name instead of giving up.
    if (auto c = engine::ComponentRegistry::Create(name)) return object->AddComponent(std::move(c));
  }
  return nullptr;
}

}  // namespace CreatureMind
