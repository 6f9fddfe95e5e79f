/*
 * Builds a JSON snapshot of the running map by asking GlobalData, the map loader and the tagged
 * objects in the scene. Each part is filled on its own, so a missing character, loader or player
 * leaves out its keys and the rest is still reported. It can be called while a map change runs;
 * "changing" and "mapLoadSuccess" tell such a snapshot apart.
 */
#include "world/scenes/MapDump.h"

#include "engine/core/GameObject.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/player/BasicBehaviour.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/spawn/SpawnedCreature.h"

namespace qmgame {

namespace {
nlohmann::json Position(const engine::GameObject* go) {
  const engine::Vector3 p = go->transform()->position();
  return nlohmann::json::array({p.x, p.y, p.z});
}
}  // namespace

nlohmann::json MapDump() {
  nlohmann::json out = nlohmann::json::object();
  const GlobalData& g = GlobalData::GetInstance();
  out["mapLoadSuccess"] = g.mapLoadSuccess;
  if (g.playerData)
    out["character"] = {{"name", g.playerData->name}, {"xiuName", g.playerData->xiuName}, {"slot", g.currentPlayerData}};
  if (BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance()) {
    out["scene"] = loader->currentSceneName;
    auto row = QmMapDataArray::GetInstance().getMapInfo(loader->currentSceneName);
    // A scene name without a row in the map table gives an empty display name.
    out["mapName"] = row ? row->mapName : "";
    out["loaded"] = loader->m_loaded;
    out["changing"] = loader->changing();
  } else {
    // Null means that no loader exists, unlike an empty string, which is a loader with no scene
    // name yet.
    out["scene"] = nullptr;
  }
  if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) {
    nlohmann::json p{{"position", Position(player)}};
    if (auto* m = player->GetComponent<BasicBehaviour>()) {
      p["grounded"] = m->IsGrounded();
      p["swimming"] = m->IsSwimming();
    }
    out["player"] = p;
  }
  nlohmann::json monsters = nlohmann::json::array();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gw")) {
    nlohmann::json m{{"object", go->name()}, {"position", Position(go)}};
    // A monster without a creature component or record is still listed, with object name and
    // position only.
    if (auto* c = go->GetComponent<SpawnedCreature>(); c && c->SpawnRecord()) {
      m["name"] = c->SpawnRecord()->name;
      m["level"] = c->SpawnRecord()->level;
    }
    monsters.push_back(m);
  }
  out["monsters"] = monsters;
  out["herbs"] = engine::GameObject::FindGameObjectsWithTag("Zw").size();
  return out;
}

}  // namespace qmgame
