#pragma once
// One map of the world: its scene, its names and what travelling there costs.
#include <cstdint>
#include <string>

#include "foundation/records/Fields.h"
#include "gamedata/ItemEnums.h"

namespace qmgame {

struct MapData {
  int32_t id = 0;
  MapType mapType = MapType::no;
  std::string mapName;      // display name
  std::string gameMapName;  // scene name; the table key
  std::string mapDetail;    // shown by the guide dialog
  std::string cswpName;     // item the traveller must hold; none when shorter than 2 characters
  int32_t csLingshi = 0;    // travel price in spirit stones
  int32_t csBLevel = 0;     // smallest big rank that may travel there
  int32_t csGongji = 0;     // travel price in immortal gold

  template <class V>
  void fields(V& v) {
    QM_FIELD(id);
    QM_FIELD(mapType);
    QM_FIELD(mapName);
    QM_FIELD(gameMapName);
    QM_FIELD(mapDetail);
    QM_FIELD(cswpName);
    QM_FIELD(csLingshi);
    QM_FIELD(csBLevel);
    QM_FIELD(csGongji);
  }
};

}  // namespace qmgame
