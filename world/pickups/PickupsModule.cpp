/*
 * Makes the pick-up components creatable by name and adds a dump section for the QmItemWuping
 * objects still to be had. Installing only registers: PickupsSection is handed over as a function
 * and searches the scene each time it is called, so it reports the state of that moment.
 */
#include "world/pickups/PickupsModule.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/pickups/QmItemDiaoLuo.h"
#include "world/pickups/QmItemWuping.h"
#include "world/pickups/QmItemZb.h"
#include "world/pickups/PickupScript.h"

namespace qmgame {

namespace {

nlohmann::json PickupsSection() {
  nlohmann::json out = nlohmann::json::array();
  for (QmItemWuping* p : engine::FindObjectsOfType<QmItemWuping>()) {
    // A used-up pick-up stays in the scene until its destruction is carried out, so the search can
    // still find it and it has to be left out here.
    if (p->taken() || p->gameObject()->IsDestroyRequested()) continue;
    const rules::BagGrant g = p->grant();
    const engine::Vector3 at = p->transform()->position();
    // A pick-up without a record is still listed, with count 0, because count() is read only when
    // hasRecord() is true.
    out.push_back({{"object", p->gameObject()->name()},
                   {"tag", p->gameObject()->tag()},
                   {"kind", static_cast<int>(g.kind)},
                   {"name", g.name()},
                   {"count", g.hasRecord() ? g.count() : 0},
                   {"position", {at.x, at.y, at.z}}});
  }
  return out;
}

}  // namespace

void InstallPickups() {
  engine::ComponentRegistry::Register<QmItemWuping>("QmItemWuping");
  engine::ComponentRegistry::Register<QmItemDiaoLuo>("QmItemDiaoLuo");
  engine::ComponentRegistry::Register<QmItemZb>("QmItemZb");
  engine::ComponentRegistry::Register<QmItemJn>("QmItemJn");
  engine::ComponentRegistry::Register<QmItemWp>("QmItemWp");
  engine::DumpSections::Add("pickups", PickupsSection);
  InstallPickupScript();
}

}  // namespace qmgame
