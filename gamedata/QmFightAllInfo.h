#pragma once
// One arena position: its holder and the holder's two fighter snapshots.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/records/Fields.h"
#include "gamedata/QmFightGwInfo.h"

namespace qmgame {

struct QmFightAllInfo {
  std::string objId;       // the cloud object's id of this position
  std::string phoneId;     // "0" for a computer-held position
  std::string playerName;  // "电脑" for a computer-held position
  int32_t playerPos = 0;   // 1 (top) to 10
  std::shared_ptr<QmFightGwInfo> playerGwInfo;  // none for a computer-held position
  std::shared_ptr<QmFightGwInfo> lsGwInfo;      // none when the holder had no beast out

  template <class V>
  void fields(V& v) {
    QM_FIELD(objId);
    QM_FIELD(phoneId);
    QM_FIELD(playerName);
    QM_FIELD(playerPos);
    QM_FIELD(playerGwInfo);
    QM_FIELD(lsGwInfo);
  }
};

}  // namespace qmgame
