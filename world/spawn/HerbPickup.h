#pragma once
// What the herb spawner asks of the pick-up it has just copied: to hold
// `count` of the item row named `name`. The world pick-up component
// implements it; a copy without one lies there holding nothing.
//
//   if (auto* p = copy->GetComponent<HerbPickup>()) p->SetItemObject(QmDiaoType::wp, "聚灵草", 3);
#include <cstdint>
#include <string>

#include "gamedata/ItemEnums.h"

namespace qmgame {

class HerbPickup {
 public:
  virtual ~HerbPickup() = default;
  virtual void SetItemObject(QmDiaoType type, const std::string& name, int32_t count) = 0;
};

}  // namespace qmgame
