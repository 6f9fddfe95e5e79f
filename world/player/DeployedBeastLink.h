#pragma once
// DeployedBeastLink: how the player's cultivation reaches the deployed
// spirit beast, whose controller lives in the creature AI above the world.
// The creature AI installs its link once at start-up; without one (or with
// no beast deployed) the beast's share is skipped.
//
//   DeployedBeastLink::Install(std::make_shared<CreatureBeastLink>());   // start-up
//   if (auto* link = DeployedBeastLink::Get()) link->addXiuWei(5000, playerLevel);
#include <cstdint>
#include <memory>

namespace qmgame {

class DeployedBeastLink {
 public:
  virtual ~DeployedBeastLink() = default;
  // The beast's share of a cultivation grant: at most one level, never to a
  // level above the player's `playerLevel`.
  virtual void addXiuWei(int64_t amount, int32_t playerLevel) = 0;

  static DeployedBeastLink* Get();
  static void Install(std::shared_ptr<DeployedBeastLink> link);
};

}  // namespace qmgame
