#pragma once
// Range target finders: list the active objects carrying a tag that are
// strictly closer than a distance to a point, in scene search order. Each
// call searches the scene afresh; nothing is kept between calls but the last
// list.
//
//   QmFinderRangeGw monsters;
//   for (engine::Transform* t : monsters.GetTransforms(player->transform(), 20)) ...
//
// Rules: the transforms returned are valid for the current callback only.
// The distance is unsigned; callers with a signed value (a skill's `range`)
// treat a value below 1 as "finds nothing" before calling.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace qmgame {

class QmFinderRange {
 public:
  explicit QmFinderRange(std::string tag) : tags{std::move(tag)} {}
  virtual ~QmFinderRange() = default;

  std::vector<std::string> tags;
  std::vector<engine::Ref<engine::Transform>> taggedTransforms;

  // The tagged objects strictly closer than `distance` to `centre`; empty
  // without a centre.
  std::vector<engine::Transform*> GetTransforms(const engine::Transform* centre, uint32_t distance);

  virtual void CacheTransforms();
  virtual std::vector<engine::GameObject*> GetTaggedObjects(const std::string& tag);
};

// Monsters ("Gw").
class QmFinderRangeGw : public QmFinderRange {
 public:
  QmFinderRangeGw() : QmFinderRange("Gw") {}
};

// The player and the deployed spirit beast ("Player").
class QmFinderRangePlayer : public QmFinderRange {
 public:
  QmFinderRangePlayer() : QmFinderRange("Player") {}
};

// Spirit beasts ("Lingshou").
class QmFinderRangeLingshou : public QmFinderRange {
 public:
  QmFinderRangeLingshou() : QmFinderRange("Lingshou") {}
};

}  // namespace qmgame
