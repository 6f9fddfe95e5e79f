#pragma once
// WanderState ("WanderState"): walks to random points within wanderRadius that
// a downward ray finds on floorLayers, kept within maxDistanceFromAnchor of
// anchorPoint when that is above 0; it picks a new point when it reached the
// last one (within 1) or has not moved for 1 s.
#include "creature_ai/BaseState.h"

namespace CreatureMind {

class WanderState : public BaseState {
 public:
  int floorLayers = ~0;
  float wanderRadius = 10;
  float maxDistanceFromAnchor = 0;
  engine::Vector3 anchorPoint{0, 0, 0};
  engine::Vector3 wanderPoint{0, 0, 0};
  bool hasPoint = false;

  std::string DefaultDisplayName() const override { return "WanderState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  // A random point on the floor around `around` (a downward ray that leaves
  // `ignore` out); false when 10 tries found none.
  bool PickPoint(const engine::Vector3& around, engine::Vector3* point, const engine::GameObject* ignore = nullptr) const;
  private:
  engine::Vector3 lastCheckPosition_{0, 0, 0};
  float nextCheck_ = 0;
};

}  // namespace CreatureMind
