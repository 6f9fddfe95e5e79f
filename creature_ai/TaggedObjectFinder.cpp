#include "creature_ai/TaggedObjectFinder.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace CreatureMind {

namespace {

struct CachedSearch {
  long long frame = -1;
  std::vector<engine::Ref<engine::Transform>> found;
};

std::map<std::string, CachedSearch>& searches() {
  static std::map<std::string, CachedSearch> s;
  return s;
}

bool stillValid(const CachedSearch& c, const std::string& tag) {
  if (c.frame != engine::Time::frameCount()) return false;
  for (const auto& t : c.found) {
    engine::Transform* tr = t.get();
    if (!tr || !tr->gameObject() || !tr->gameObject()->activeInHierarchy() || tr->gameObject()->tag() != tag)
      return false;
  }
  return true;
}

}  // namespace

const std::vector<engine::Ref<engine::Transform>>& TagSearch::Found(const std::string& tag) {
  CachedSearch& c = searches()[tag];
  if (!stillValid(c, tag)) {
    c.frame = engine::Time::frameCount();
    c.found.clear();
    engine::Engine::Get().ForEachObjectWithTag(tag, [&](engine::GameObject* go) {
      if (go->activeInHierarchy()) c.found.emplace_back(go->transform());
      return false;
    });
  }
  return c.found;
}

std::vector<engine::Transform*> TagSearch::Find(const std::string& tag) {
  const auto& found = Found(tag);
  std::vector<engine::Transform*> out;
  out.reserve(found.size());
  for (const auto& t : found) out.push_back(t.get());
  return out;
}

void TagSearch::Invalidate() { searches().clear(); }

std::vector<engine::Transform*> TaggedObjectFinder::GetTaggedObjects(const std::string& tag) {
  return TagSearch::Find(tag);
}

const std::vector<std::string>& TaggedObjectFinder::DefaultTags() {
  static const std::vector<std::string> player{"Player"};
  return player;
}

void TaggedObjectFinder::CacheTransforms() {
  // Refilled in place: a creature asks several times a frame, and the list
  // keeps its room.
  taggedTransforms.clear();
  for (const std::string& tag : tags()) {
    const auto& found = TagSearch::Found(tag);
    taggedTransforms.insert(taggedTransforms.end(), found.begin(), found.end());
  }
}

const std::vector<engine::Ref<engine::Transform>>& TaggedObjectFinder::GetTransforms() {
  auto& v = taggedTransforms;
  v.erase(std::remove_if(v.begin(), v.end(), [](const engine::Ref<engine::Transform>& t) { return !t; }), v.end());
  v.erase(std::remove_if(v.begin(), v.end(),
                         [&tags = tags()](const engine::Ref<engine::Transform>& t) {
                           return std::find(tags.begin(), tags.end(), t->tag()) == tags.end();
                         }),
          v.end());
  return v;
}

}  // namespace CreatureMind
