/*
 * Walks the CreatureMinds components the engine finds and turns each into a JSON object, taking
 * scene facts from the component and fighting values from its combat copy. The current enemy, the
 * current beast and the player's data come from the GlobalData singleton. The registered callback
 * builds the whole tree afresh at each call.
 */
#include "creature_ai/CreatureDump.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/DumpSections.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"

namespace qmgame {

namespace {
// Gives JSON null both for no creature and for one without a bound record, so the two cases look
// alike in the dump.
nlohmann::json NameOf(const engine::Ref<CreatureMinds>& m) {
  if (!m || !m->qmGwInfo) return nullptr;
  return m->qmGwInfo->name;
}
}  // namespace

nlohmann::json CreatureDump() {
  nlohmann::json list = nlohmann::json::array();
  for (CreatureMinds* m : engine::FindObjectsOfType<CreatureMinds>()) {
    nlohmann::json c;
    const engine::Vector3 p = m->transform()->position();
    c["object"] = m->gameObject()->name();
    c["tag"] = m->gameObject()->tag();
    c["aiType"] = static_cast<int>(m->aiType);
    c["position"] = {p.x, p.y, p.z};
    c["active"] = m->isActive;
    c["state"] = m->currentState ? m->currentState->GetDisplayName() : std::string();
    c["dead"] = m->deathHandled();
    // The combat copy exists only once setGwInfo has run; until then the keys below are absent.
    if (const auto& r = m->qmUseZbGwInfo) {
      c["name"] = r->name;
      c["level"] = r->level;
      c["hp"] = r->hp;
      c["curHp"] = r->curHp;
      c["mp"] = r->mp;
      c["curMp"] = r->curMp;
      c["attack"] = r->attack;
      c["isFire"] = r->isFire;
      c["isBing"] = r->isBing;
      c["isPoison"] = r->isPoison;
    }
    list.push_back(std::move(c));
  }
  const GlobalData& g = GlobalData::GetInstance();
  nlohmann::json out = {{"creatures", std::move(list)},
                        {"curAttack", NameOf(g.curAttackCreatureMinds)},
                        {"curLingshou", NameOf(g.curLingshouCreatureMinds)}};
  // What the kills paid into the current character.
  if (const auto& pd = g.playerData) {
    nlohmann::json c;
    // If getLinShi throws, its message takes the number's place and the rest of the dump survives.
    try {
      c["lingshi"] = pd->getLinShi();
    } catch (const std::exception& e) {
      c["lingshi"] = e.what();
    }
    if (pd->playerInfo) {
      c["level"] = pd->playerInfo->level;
      c["curXiuwei"] = pd->playerInfo->curXiuwei;
      c["jinjieXiuwei"] = pd->playerInfo->jinjieXiuwei;
    }
    c["equipment"] = pd->zhuangBeiArray.size();
    c["skills"] = pd->skillArray.size();
    out["character"] = std::move(c);
  }
  return out;
}

void RegisterCreatureDump() { engine::DumpSections::Add("creatures", [] { return CreatureDump(); }); }

}  // namespace qmgame
