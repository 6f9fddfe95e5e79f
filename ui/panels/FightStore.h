#pragma once
// Where the arena panel's ranking comes from and goes to: the cloud store's
// client, a component on the panel's own object implemented by the online
// layer (TaptapStorage). The panel finds it with GetComponent<FightStore>().
//
//   if (auto* store = gameObject()->GetComponent<FightStore>()) store->GetPlayerInfo();
//
// Rules: both calls return at once and finish later on the main thread.
// GetPlayerInfo shows the held ranking through the panel when one is held,
// else downloads it; UpdateFightList writes one entry's name, character id
// and the two snapshots to its cloud object, never its position.
#include "gamedata/QmFightAllInfo.h"

namespace qmgame {

class FightStore {
 public:
  virtual ~FightStore() = default;
  virtual void GetPlayerInfo() = 0;
  virtual void UpdateFightList(const QmFightAllInfo& entry) = 0;
};

}  // namespace qmgame
