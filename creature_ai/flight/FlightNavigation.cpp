/*
 * Answers each path request before GetPath returns, so the caller's callback runs inside its own
 * call.
 */
#include "creature_ai/flight/FlightNavigation.h"

namespace CreatureMind {

void FlightNavigation::GetPath(const engine::Vector3& start, const engine::Vector3& end, const OnPath& onPath,
                               const OnFailure&) {
  if (onPath) onPath({start, end});
}

}  // namespace CreatureMind
