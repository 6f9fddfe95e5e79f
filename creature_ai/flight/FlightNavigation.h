#pragma once
// FlightNavigation: the scene's flight planner, found by type by every
// FlightNavigator. A path request is answered at once with the straight
// two-point path [start, end]; the navigator tests it for obstacles itself.
//
//   nav->GetPath(from, to, [](std::vector<Vector3> path) { fly(path); }, [] { /* none */ });
#include <functional>
#include <vector>

#include "creature_ai/flight/FlightArea.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace CreatureMind {

class FlightNavigation : public engine::Behaviour {
 public:
  std::vector<engine::Ref<FlightArea>> flightAreas;
  int lookAheadPoints = 2;

  using OnPath = std::function<void(std::vector<engine::Vector3>)>;
  using OnFailure = std::function<void()>;
  void GetPath(const engine::Vector3& start, const engine::Vector3& end, const OnPath& onPath,
               const OnFailure& onFailure);
};

}  // namespace CreatureMind
