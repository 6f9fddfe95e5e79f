#pragma once
// The map label: the current map's name and the player's position,
// "<map> X：<x> Y：<z>" (nearest integers, a half to the even neighbour; the
// label calls the Z axis Y). It also notices the arrival on a new map, once
// per arrival:
// - GlobalData::curMapName becomes the map's name;
// - a world map becomes the character's place to return to
//   (curPlayerMapName) and the character is saved; instances never are;
// - arriving in "灵兽森林" with vipXianjingAllCount above 0 takes one from
//   the count, gives 1 to 3 immortal gold and saves, without a message.
// A scene outside the map table (or no map yet) changes nothing; without a
// character the bookkeeping is skipped. When the label wakes without a
// character (the host scene opened directly) it runs GlobalData::Init and
// GameDataInit.
//
// Scene fields: "textInfo" (path of the label's Text).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace qmgame {

class PlayerControl;
struct MapData;

class QmMapInfoView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textInfo;
  engine::Ref<PlayerControl> playerControl;
  std::shared_ptr<const MapData> curMapData;

  // "<map> X：<x> Y：<z>" for a position.
  static std::string Label(const std::string& mapName, float x, float z);

  void Awake() override;
  void Start() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  void Arrive(const MapData& map, const std::string& sceneName);
  std::string lookedUp_;
};

}  // namespace qmgame
