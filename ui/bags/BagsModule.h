#pragma once
// The bags of the playing screen: skills, items, potions, equipment (with
// equipping, selling and forging) and the generic bag, each a panel of its
// own template under "Prefabs/UI/" placed in the HUD.
//
// InstallBags() (idempotent) registers the bag views' component types for
// scene and template files and the methods their buttons bind
// ("setSkillToActive", "closeInfoView", "useZb", ...), and adds the "bags"
// section of the state dump (BagsDump.h).
namespace qmgame {

void InstallBags();

}  // namespace qmgame
