#pragma once
// PathReachableTrigger ("Path Status"): holds when the last corner of the
// navigation path to the closest tagged object lies within ureachableThreshold
// of it (horizontally with ignoreYPosition). The path is planned again only
// when the target moved; without an agent or a target the result is the
// opposite of invertResult.
#include "creature_ai/BaseTrigger.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMesh.h"

namespace CreatureMind {

class PathReachableTrigger : public BaseTrigger {
 public:
  float ureachableThreshold = 0.1f;
  bool ignoreYPosition = true;

  std::string DefaultDisplayName() const override { return "Path Status"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  private:
  engine::NavMeshPath path_;
  engine::Vector3 plannedFor_{0, 0, 0};
  bool planned_ = false;
};

}  // namespace CreatureMind
