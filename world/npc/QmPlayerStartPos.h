#pragma once
// A map's start marker. The player controller finds and keeps it when it
// places the player; nothing reads the position.
//
//   engine::Vector3 p = marker->getStartPosition();
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace qmgame {

class QmPlayerStartPos : public engine::Behaviour {
 public:
  engine::Vector3 getStartPosition() const { return transform()->position(); }
};

}  // namespace qmgame
