#pragma once
// ComponentHelper: adds a component to an object by its registered type name,
// trying "namespace.name" first and then the bare name.
//
//   ComponentHelper::AddComponentByName(go, "FlightNavigator", "CreatureMind");
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace CreatureMind {

struct ComponentHelper {
  // The new component; nullptr when neither name is registered (or no object).
  static engine::Component* AddComponentByName(engine::GameObject* object, const std::string& typeName,
                                               const std::string& nameSpace);
};

}  // namespace CreatureMind
