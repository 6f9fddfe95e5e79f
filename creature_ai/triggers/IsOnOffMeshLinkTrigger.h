#pragma once
// IsOnOffMeshLinkTrigger ("Is On Off Mesh Link"): holds while the navigation
// agent stands on a link between two parts of the mesh. The baked meshes have
// no such links (a gap is crossed with an OffMeshLinkState entered by other
// triggers), so it never holds.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class IsOnOffMeshLinkTrigger : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "Is On Off Mesh Link"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
