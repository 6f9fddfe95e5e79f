#pragma once
// Herb synthesis: a whole stack of herbs turned at once into as many potions
// as whole batches allow, worked out first (resolveSynthesis: nothing
// changes) and then applied (applySynthesis). The item popup shows the
// toast, refills the item bag and closes when the outcome says so, and
// saves once.
//
//   const auto out = rules::resolveSynthesis(*herb, *pd);
//   if (out.result == rules::SynthesisResult::made) { rules::applySynthesis(out, herb, *pd); save(); }
//
// Rules, in this order:
// - the herb must still be in the item bag (a popup left open on a stack
//   used up acts on nothing): the bag refills, the popup closes;
// - heChengCount 0 or less is not synthesisable: "无法合成", nothing changes;
// - fewer herbs than heChengCount: "合成数量不够" (as many is enough), the
//   popup stays open;
// - heChengType other than yaoping makes nothing, but the bag refills and
//   the popup closes;
// - the potion row named heChengName is looked up before any herb is taken:
//   without it "合成失败" and nothing changes;
// - else n = count / heChengCount potions (a copy of the row, count n) go
//   into the potion bag (merged into a stack of the same id), the herb keeps
//   the remainder and leaves the bag at 0; "获得" + potion + "X" + n; saved;
//   the bag refills and the popup closes.
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/QmWpInfo.h"
#include "gamedata/QmYpInfo.h"

namespace qmgame {
class PlayerData;
}

namespace qmgame::rules {

inline constexpr const char* kTooFewHerbs = "合成数量不够";
inline constexpr const char* kNotSynthesisable = "无法合成";
inline constexpr const char* kSynthesisFailed = "合成失败";

enum class SynthesisResult { made, notInBag, notSynthesisable, tooFew, nothingMade, noPotionRow };

struct SynthesisOutcome {
  SynthesisResult result = SynthesisResult::notInBag;
  int32_t potions = 0;                 // made
  int32_t herbsLeft = 0;               // the stack's count afterwards
  std::shared_ptr<QmYpInfo> potion;    // the potions made, a copy of the row
  std::string toast;                   // "" shows nothing
  bool refillAndClose = false;         // the item bag refills, the popup closes
  bool save = false;
};

// The popup's synthesis line: heChengCount + name + "合成" + heChengName.
std::string synthesisLine(const QmWpInfo& herb);

SynthesisOutcome resolveSynthesis(const QmWpInfo& herb, const PlayerData& pd);
// Takes the herbs and adds the potions; nothing unless the outcome is made.
void applySynthesis(const SynthesisOutcome& out, const std::shared_ptr<QmWpInfo>& herb, PlayerData& pd);

}  // namespace qmgame::rules
