#include "world/combat/QmFinderRange.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace qmgame {

namespace {

float Distance3(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

std::vector<engine::GameObject*> QmFinderRange::GetTaggedObjects(const std::string& tag) {
  return engine::GameObject::FindGameObjectsWithTag(tag);
}

void QmFinderRange::CacheTransforms() {
  std::vector<engine::Ref<engine::Transform>> found;
  for (const auto& tag : tags)
    for (engine::GameObject* go : GetTaggedObjects(tag))
      if (go) found.emplace_back(go->transform());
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
    const bool tagged = std::find(tags.begin(), tags.end(), t->gameObject()->tag()) != tags.end();
    if (tagged && Distance3(t->position(), from) < reach) result.push_back(t);
  }
  taggedTransforms.assign(result.begin(), result.end());
  return result;
}

}  // namespace qmgame
