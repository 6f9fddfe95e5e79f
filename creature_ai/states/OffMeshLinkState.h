#pragma once
// OffMeshLinkState ("Off Mesh Link"): crosses a gap from where the creature
// stands to linkEnd with a jump arc under gravity: it moves across at
// movementSpeed while its height rises and falls on the arc that lands on
// linkEnd, the navigation agent switched off meanwhile and put back on the
// mesh at the landing. Then it changes to transitionState, or back to the
// state before it.
#include "creature_ai/BaseState.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class OffMeshLinkState : public BaseState {
 public:
  engine::Vector3 linkEnd{0, 0, 0};
  BaseState* transitionState = nullptr;
  float jumpProgress = 0;  // 0 to 1 along the arc

  std::string DefaultDisplayName() const override { return "Off Mesh Link"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  // The arc's point at `progress` (0 to 1) from `start` to `end` whose flight
  // takes `seconds` under `gravity` (downwards, positive).
  static engine::Vector3 ArcPoint(const engine::Vector3& start, const engine::Vector3& end, float progress,
  float seconds, float gravity);
  private:
  engine::Vector3 start_{0, 0, 0};
  float startTime_ = 0, flight_ = 0;
  BaseState* before_ = nullptr;
};

}  // namespace CreatureMind
