#pragma once
// Finding UI elements by name and by path of names ("Canvas/Bag/Close").
// Inactive objects are found too: closed panels stay findable.
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;
class Transform;

namespace uipath {

// The first descendant of `t` (not `t` itself), depth-first in child order,
// named `name`.
Transform* FindDescendant(const Transform* t, std::string_view name);

// A path from a root object: its first name is a root's name (active roots
// first), the rest a path below it. When no root matches, the path is looked
// for below every root, so "Bag/Close" finds "Canvas/Bag/Close".
GameObject* Find(const std::string& path);

// A path as written in a scene or template file, seen from `from`: a path
// from its own root (whose name may be left out; a clone's root answers to its
// template name too), else from any root (Find).
GameObject* FindFrom(const Component* from, const std::string& path);

// "Root/Child/Element".
std::string PathOf(const GameObject* go);

}  // namespace uipath
}  // namespace engine
