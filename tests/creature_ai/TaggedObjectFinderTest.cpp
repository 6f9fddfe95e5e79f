// The finder's answers through a scene that changes within frames and
// between them: what a collection sees (the frame's search, redone when one
// of its objects went), what the cache keeps until the next collection, and
// the order (tag by tag, each in creation order).
#include <functional>
#include <map>

#include "CreatureTestSupport.h"

namespace creaturetest {
namespace {

using CreatureMind::TaggedObjectFinder;

class TaggedObjectFinderTest : public CreatureTest {
 protected:
  engine::GameObject* Tagged(const std::string& name, const std::string& tag) {
    auto* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    return go;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<engine::Transform>>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t ? t->gameObject()->name() : "<gone>");
    return out;
  }
};

TEST_F(TaggedObjectFinderTest, CollectionsFollowTheFramesSearchAndTheCacheDropsWhatLeftItsTags) {
  // "Later" is a tag no object has when the finder is made.
  TaggedObjectFinder finder;
  finder.SetTags({"Gw", "Player", "Later"});
  std::map<std::string, engine::GameObject*> go;
  go["P1"] = Tagged("P1", "Player");
  go["G1"] = Tagged("G1", "Gw");
  go["G2"] = Tagged("G2", "Gw");
  Frames(1);

  enum Ask { kCollect, kCacheOnly };
  struct Step {
    const char* what;
    std::function<void()> change;
    Ask ask;
    std::vector<std::string> seen;
  };
  const Step steps[] = {
      {"first collection", [] {}, kCollect, {"G1", "G2", "P1"}},
      {"a new object waits for the next frame", [&] { go["G3"] = Tagged("G3", "Gw"); }, kCollect, {"G1", "G2", "P1"}},
      {"the same collection again", [] {}, kCollect, {"G1", "G2", "P1"}},
      {"a deactivated one redoes its tag's search", [&] { go["G1"]->SetActive(false); }, kCollect, {"G2", "G3", "P1"}},
      {"next frame, back active", [&] { Frames(1), go["G1"]->SetActive(true); }, kCollect, {"G1", "G2", "G3", "P1"}},
      {"re-tagged to another of its tags: the cache keeps it", [&] { go["G2"]->SetTag("Later"); }, kCacheOnly,
       {"G1", "G2", "G3", "P1"}},
      {"the frame's search for that tag had none", [] {}, kCollect, {"G1", "G3", "P1"}},
      {"next frame, found under its new tag", [] { Frames(1); }, kCollect, {"G1", "G3", "P1", "G2"}},
      {"re-tagged to a tag it does not search", [&] { go["G3"]->SetTag("Untagged"); }, kCacheOnly,
       {"G1", "P1", "G2"}},
      {"a Destroy waits for the frame's end", [&] { engine::Destroy(go["P1"]); }, kCollect, {"G1", "P1", "G2"}},
      {"destroyed at once: the cache drops it", [&] { engine::DestroyImmediate(go["G1"]); }, kCacheOnly,
       {"P1", "G2"}},
      {"and the collection has none of it", [] {}, kCollect, {"P1", "G2"}},
      {"next frame, the destroyed one is gone", [] { Frames(1); }, kCollect, {"G2"}},
      {"a list emptied by hand is filled again", [&] { finder.taggedTransforms.clear(); }, kCollect, {"G2"}},
      {"a list changed by hand is put right", [&] {
         finder.taggedTransforms.assign(2, engine::Ref<engine::Transform>(go["G2"]->transform()));
       }, kCollect, {"G2"}},
      {"forgotten searches see new objects at once", [&] {
         go["G4"] = Tagged("G4", "Gw");
         CreatureMind::TagSearch::Invalidate();
       }, kCollect, {"G4", "G2"}},
  };
  for (const Step& step : steps) {
    step.change();
    if (step.ask == kCollect) finder.CacheTransforms();
    EXPECT_EQ(Names(finder.GetTransforms()), step.seen) << step.what;
  }
}

TEST_F(TaggedObjectFinderTest, FindersOfTheSameTagShareOneSearchAndEachKeepsItsOwnCache) {
  TaggedObjectFinder a, b;
  auto* p = Tagged("P", "Player");
  Frames(1);
  a.CacheTransforms();
  b.CacheTransforms();
  EXPECT_EQ(Names(a.GetTransforms()), (std::vector<std::string>{"P"}));
  // Another player this frame: the frame's search, asked by name or through
  // its entry, is the list the finders collected.
  Tagged("Q", "Player");
  a.CacheTransforms();
  EXPECT_EQ(&CreatureMind::TagSearch::Found("Player"),
            &CreatureMind::TagSearch::Found(CreatureMind::TagSearch::For("Player")));
  EXPECT_EQ(CreatureMind::TagSearch::Find("Player"), (std::vector<engine::Transform*>{p->transform()}));
  Frames(1);
  a.CacheTransforms();
  EXPECT_EQ(Names(a.GetTransforms()), (std::vector<std::string>{"P", "Q"}));
  EXPECT_EQ(Names(b.GetTransforms()), (std::vector<std::string>{"P"}));  // not collected since
  b.SetTags({"Gw"});
  EXPECT_EQ(Names(b.GetTransforms()), (std::vector<std::string>{}));
  b.CacheTransforms();
  EXPECT_TRUE(b.GetTransforms().empty());
}

}  // namespace
}  // namespace creaturetest
