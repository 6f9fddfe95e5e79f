#pragma once
// TaggedObjectFinder: what a creature sees. It collects the transforms of the
// active scene objects carrying any of its tags (default the one tag
// "Player") and answers from that cache until it collects again.
//
//   finder.CacheTransforms();                      // one scene search
//   for (engine::Transform* t : finder.GetTransforms()) ...   // no search
//
// Rules: the cache holds engine::Ref handles; GetTransforms drops entries
// whose object has been destroyed and entries whose tag is no longer one of
// tags(), so a creature whose target was destroyed sees no target rather
// than a stale one. The scene search itself is shared by every finder within
// one frame (see TagSearch), so a controller with many triggers costs one
// search per tag and frame; a finder looks its tags up once, and collecting
// again when the frame's search has not changed leaves the cache untouched.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

// The frame's result of the search for active objects with one tag. An
// object tagged or made after the first search of a frame is seen from the
// next frame on; one destroyed or re-tagged in between is dropped by the
// finders that hold it.
//
//   TagSearch::Entry& players = TagSearch::For("Player");   // once
//   for (const auto& t : TagSearch::Found(players)) ...       // each frame
class TagSearch {
 public:
  // One tag's held result; made on the first ask and kept for the program's
  // life (Invalidate empties it), so a finder may hold on to it.
  struct Entry;
  static Entry& For(const std::string& tag);

  static std::vector<engine::Transform*> Find(const std::string& tag);
  // The same result as held for the frame (no copy); valid until the next
  // search for that tag.
  static const std::vector<engine::Ref<engine::Transform>>& Found(const std::string& tag);
  static const std::vector<engine::Ref<engine::Transform>>& Found(Entry& entry);
  // Forgets the cached results (tests that re-tag objects between calls
  // within one frame).
  static void Invalidate();
};

class TaggedObjectFinder {
 public:
  virtual ~TaggedObjectFinder() = default;

  bool useCustomTags = false;
  std::vector<engine::Ref<engine::Transform>> taggedTransforms;

  // The tags searched for, in order: the one tag "Player" (one list shared
  // by every finder: each creature has a finder) until SetTags.
  const std::vector<std::string>& tags() const { return tags_ ? tags_->names : DefaultTags(); }
  void SetTags(std::vector<std::string> tags);

  // For each tag in order, the transforms of all active objects carrying it
  // (the frame's TagSearch) replace the cache.
  virtual void CacheTransforms();
  virtual std::vector<engine::Transform*> GetTaggedObjects(const std::string& tag);
  // The cache, pruned of destroyed and re-tagged entries (no new search).
  const std::vector<engine::Ref<engine::Transform>>& GetTransforms();

 private:
  struct CustomTags {
    std::vector<std::string> names;
    std::vector<TagSearch::Entry*> searches;  // one per name, in order
  };
  static const std::vector<std::string>& DefaultTags();
  // The searches of tags(), in order.
  const std::vector<TagSearch::Entry*>& searches() const;
  // Whether the transform's object carries one of tags() (`mine`: searches()).
  bool CarriesOneOfTags(const engine::Transform& t, const std::vector<TagSearch::Entry*>& mine) const;
  std::unique_ptr<const CustomTags> tags_;  // none: the default
};

}  // namespace CreatureMind
