#pragma once
// Finds the monsters of the loaded scenes: the transforms of every active
// object tagged "Gw" (more tags can be listed), leaving out objects that are
// gone or no longer carry one of the tags.
//
//   QmFindGwObject finder;
//   for (engine::Transform* t : finder.GetTransforms()) ...
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace qmgame {

class QmFindGwObject {
 public:
  virtual ~QmFindGwObject() = default;
  std::vector<std::string> tags{"Gw"};
  std::vector<engine::Ref<engine::Transform>> taggedTransforms;

  // The transforms, valid for the current callback.
  std::vector<engine::Transform*> GetTransforms();

 protected:
  virtual std::vector<engine::GameObject*> GetTaggedObjects(const std::string& tag);
};

}  // namespace qmgame
