/*
 * Works in two passes: tagged objects are gathered as Refs in taggedTransforms, then only those
 * still present and still tagged come out as plain pointers.
 */
#include "world/spawn/QmFindGwObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace qmgame {

std::vector<engine::GameObject*> QmFindGwObject::GetTaggedObjects(const std::string& tag) {
  return engine::GameObject::FindGameObjectsWithTag(tag);
}

std::vector<engine::Transform*> QmFindGwObject::GetTransforms() {
  // The list outlives the call, so without this clear the transforms of earlier calls would be
  // returned again.
  taggedTransforms.clear();
  for (const std::string& tag : tags)
    for (engine::GameObject* go : GetTaggedObjects(tag)) taggedTransforms.emplace_back(go->transform());
  std::vector<engine::Transform*> out;
  for (const auto& t : taggedTransforms) {
    engine::Transform* tf = t.get();
    if (!tf || !tf->gameObject()) continue;
    const std::string& tag = tf->gameObject()->tag();
    if (std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
    out.push_back(tf);
  }
  return out;
}

}  // namespace qmgame
