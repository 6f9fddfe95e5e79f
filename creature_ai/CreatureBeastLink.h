#pragma once
// CreatureBeastLink: the deployed spirit beast's share of the player's
// cultivation (installed as the world's DeployedBeastLink). It raises the
// beast's stored record (GlobalData.curLingshouCreatureMinds->ownRecord(), the
// save's list entry; a beast bound read-only gains nothing) by at most one
// level per grant, never past the player's level, and rebuilds the
// beast's combat copy after the raise.
//
//   DeployedBeastLink::Install(std::make_shared<CreatureBeastLink>());
#include "world/player/DeployedBeastLink.h"

namespace qmgame {

class CreatureBeastLink : public DeployedBeastLink {
 public:
  void addXiuWei(int64_t amount, int32_t playerLevel) override;
};

}  // namespace qmgame
