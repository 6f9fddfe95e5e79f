#pragma once
// Worn equipment, affixes and spirit roots turned into a combat copy of a
// stat sheet, and the texts that show a fighter's stats.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmgame {

struct QmGwInfo;
struct QmZbInfo;

namespace zbapply {

enum class Unrolled {
  statsOnly,  // a piece without an affix list still adds its stats
  skip,       // a piece without an affix list counts for nothing
};

// Adds the pieces of the first `slotCount` slots (fewer when the array is
// shorter; empty slots skipped), then the percent raises of the affixes and
// the metal, wood, water and earth roots, then the additive affixes and the
// fire, thunder, ice and poison roots. Current hit points and mana stay.
void applyWorn(QmGwInfo& sheet, const std::vector<std::shared_ptr<QmZbInfo>>& slots, std::size_t slotCount,
               Unrolled unrolled);

// The beast strength of a race-2 character: hp, mp, attack and defend of a
// spirit beast times `percent` / 100. Anything else is left alone.
void scaleBeast(QmGwInfo& sheet, int32_t ownerRaceId, int32_t percent);

// The six lines both stat texts share: the poison, fire, thunder and ice
// chances, strengths and resistances, then hit and dodge, then critical
// chance and damage, each line ending in "\n".
std::string combatLines(const QmGwInfo& sheet);
// The nine-line stat text (character detail, beast equipment bag).
std::string detailText(const QmGwInfo& sheet);
// The fourteen-line stat text (equipment bag).
std::string equipmentBagText(const QmGwInfo& sheet);

}  // namespace zbapply
}  // namespace qmgame
