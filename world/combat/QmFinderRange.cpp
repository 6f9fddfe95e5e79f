/*
 * Searches the scene by tag and narrows the result by distance. GetTransforms refills the cache
 * through the virtual CacheTransforms and GetTaggedObjects, then filters it.
 */
#include "world/combat/QmFinderRange.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace qmgame {

std::vector<engine::GameObject*> QmFinderRange::GetTaggedObjects(const std::string& tag) {
  return engine::GameObject::FindGameObjectsWithTag(tag);
}

void QmFinderRange::CacheTransforms() {
  std::vector<engine::Ref<engine::Transform>> found;
  for (const auto& tag : tags)
    for (engine::GameObject* go : GetTaggedObjects(tag))
      if (go) found.emplace_back(go->transform());
  // Replaces the old list only after every tag has been searched.
  taggedTransforms = std::move(found);
}

std::vector<engine::Transform*> QmFinderRange::GetTransforms(const engine::Transform* centre, uint32_t distance) {
  std::vector<engine::Transform*> result;
  if (!centre) return result;
  CacheTransforms();
  const engine::Vector3 from = centre->position();
  const float reach = static_cast<float>(distance);
  for (const auto& ref : taggedTransforms) {
    engine::Transform* t = ref.get();
    if (!t || !t->gameObject()) continue;  // gone since the search
    // The tag is checked again because an override may fill the cache differently.
    const bool tagged = std::find(tags.begin(), tags.end(), t->gameObject()->tag()) != tags.end();
    // Strict comparison: at a distance of 20, an object exactly 20 away is left out.
    if (tagged && engine::math::Distance(t->position(), from) < reach) result.push_back(t);
  }
  taggedTransforms.assign(result.begin(), result.end());
  return result;
}

}  // namespace qmgame
