#pragma once
// FlightArea: a box of free air centred on its object, `size` across (the
// class-wide defaultSize, (10, 10, 10), for a new area).
//
// Scene fields: "size": [x, y, z].
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class FlightArea : public engine::Behaviour {
 public:
  static inline engine::Vector3 defaultSize{10, 10, 10};
  engine::Vector3 size = defaultSize;

  // Whether a world point lies inside the box.
  bool Contains(const engine::Vector3& point) const;
  void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace CreatureMind
