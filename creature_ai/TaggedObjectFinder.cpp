#include "creature_ai/TaggedObjectFinder.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace CreatureMind {

struct TagSearch::Entry {
  std::string tag;
  // The shared copy of the text that every object carrying the tag points at
  // (GameObject::tag), learnt from the first object found with it; none
  // while no search has found one.
  const std::string* key = nullptr;
  long long frame = -1;
  std::vector<engine::Ref<engine::Transform>> found;
};

namespace {

// Entries are never erased: finders hold on to them.
std::map<std::string, TagSearch::Entry>& entries() {
  static std::map<std::string, TagSearch::Entry> s;
  return s;
}

// The frame's result still holds while each object in it is alive, active
// and carries the tag.
bool stillValid(const TagSearch::Entry& c) {
  if (c.frame != engine::Time::frameCount()) return false;
  for (const auto& t : c.found) {
    engine::Transform* tr = t.get();
    if (!tr) return false;
    const engine::GameObject* go = tr->gameObject();
    if (!go || !go->activeInHierarchy() || &go->tag() != c.key) return false;
  }
  return true;
}

}  // namespace

TagSearch::Entry& TagSearch::For(const std::string& tag) {
  auto [it, added] = entries().try_emplace(tag);
  if (added) it->second.tag = tag;
  return it->second;
}

const std::vector<engine::Ref<engine::Transform>>& TagSearch::Found(Entry& c) {
  if (!stillValid(c)) {
    c.frame = engine::Time::frameCount();
    c.found.clear();
    engine::Engine::Get().ForEachObjectWithTag(c.tag, [&](engine::GameObject* go) {
      c.key = &go->tag();
      if (go->activeInHierarchy()) c.found.emplace_back(go->transform());
      return false;
    });
  }
  return c.found;
}

const std::vector<engine::Ref<engine::Transform>>& TagSearch::Found(const std::string& tag) { return Found(For(tag)); }

std::vector<engine::Transform*> TagSearch::Find(const std::string& tag) {
  const auto& found = Found(tag);
  std::vector<engine::Transform*> out;
  out.reserve(found.size());
  for (const auto& t : found) out.push_back(t.get());
  return out;
}

void TagSearch::Invalidate() {
  for (auto& [tag, entry] : entries()) {
    entry.frame = -1;
    entry.found.clear();
  }
}

std::vector<engine::Transform*> TaggedObjectFinder::GetTaggedObjects(const std::string& tag) {
  return TagSearch::Find(tag);
}

const std::vector<std::string>& TaggedObjectFinder::DefaultTags() {
  static const std::vector<std::string> player{"Player"};
  return player;
}

void TaggedObjectFinder::SetTags(std::vector<std::string> tags) {
  auto custom = std::make_unique<CustomTags>();
  custom->searches.reserve(tags.size());
  for (const std::string& tag : tags) custom->searches.push_back(&TagSearch::For(tag));
  custom->names = std::move(tags);
  tags_ = std::move(custom);
}

const std::vector<TagSearch::Entry*>& TaggedObjectFinder::searches() const {
  if (tags_) return tags_->searches;
  static const std::vector<TagSearch::Entry*> player{&TagSearch::For(DefaultTags().front())};
  return player;
}

bool TaggedObjectFinder::CarriesOneOfTags(const engine::Transform& t,
                                          const std::vector<TagSearch::Entry*>& mine) const {
  const engine::GameObject* go = t.gameObject();
  const std::string& tag = go ? go->tag() : t.tag();
  for (const TagSearch::Entry* e : mine)
    if (&tag == e->key) return true;
  // Not the shared copy any search has seen (or no object at all): the text
  // decides.
  const auto& names = tags();
  return std::find(names.begin(), names.end(), tag) != names.end();
}

void TaggedObjectFinder::CacheTransforms() {
  // A creature collects several times a frame and mostly finds what it found
  // before: compare first, and copy (taking and letting go of every handle)
  // only when something differs. Refilled in place: the list keeps its room.
  auto& v = taggedTransforms;
  const auto& mine = searches();
  if (mine.size() == 1) {  // the usual finder: one tag
    const auto& found = TagSearch::Found(*mine.front());
    if (found.size() != v.size() || !std::equal(found.begin(), found.end(), v.begin()))
      v.assign(found.begin(), found.end());
    return;
  }
  bool same = true;
  size_t at = 0;
  for (TagSearch::Entry* e : mine) {
    const auto& found = TagSearch::Found(*e);
    if (same) same = found.size() <= v.size() - at && std::equal(found.begin(), found.end(), v.begin() + at);
    at += found.size();
  }
  if (same && at == v.size()) return;
  v.clear();
  for (TagSearch::Entry* e : mine) {
    const auto& found = TagSearch::Found(*e);
    v.insert(v.end(), found.begin(), found.end());
  }
}

const std::vector<engine::Ref<engine::Transform>>& TaggedObjectFinder::GetTransforms() {
  auto& v = taggedTransforms;
  v.erase(std::remove_if(v.begin(), v.end(),
                         [this, &mine = searches()](const engine::Ref<engine::Transform>& t) {
                           const engine::Transform* tr = t.get();
                           return !tr || !CarriesOneOfTags(*tr, mine);
                         }),
          v.end());
  return v;
}

}  // namespace CreatureMind
