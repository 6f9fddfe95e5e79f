/*
 * Tests points against a box aligned with the world axes: the object's rotation plays no part, and
 * points on a face count as inside.
 */
#include "creature_ai/flight/FlightArea.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

bool FlightArea::Contains(const engine::Vector3& p) const {
  const engine::Vector3 d = p - transform()->position();
  return std::abs(d.x) <= size.x / 2 && std::abs(d.y) <= size.y / 2 && std::abs(d.z) <= size.z / 2;
}

void FlightArea::ReadFields(const engine::FieldReader& f) { f.Read("size", size); }

}  // namespace CreatureMind
