/*
 * Splits herb synthesis into a decision that only reads the player data and a step that writes the
 * decided result into it. Each refusal returns early with a null potion. The applying step uses
 * the outcome's numbers without recomputing them, so the stack must not change between the two
 * calls.
 */
#include "world/rules/SynthesisRules.h"

#include <algorithm>

#include "foundation/QmDeepCopyTool.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmYpInfoArray.h"

namespace qmgame::rules {

std::string synthesisLine(const QmWpInfo& herb) {
  return std::to_string(herb.heChengCount) + herb.name + "合成" + herb.heChengName;
}

SynthesisOutcome resolveSynthesis(const QmWpInfo& herb, const PlayerData& pd) {
  SynthesisOutcome out;
  // Compares addresses, not names or ids: a copy of a stack in the bag counts as absent.
  const bool inBag = std::any_of(pd.wupingArray.begin(), pd.wupingArray.end(),
                                 [&](const auto& w) { return w.get() == &herb; });
  if (!inBag) {
    out.result = SynthesisResult::notInBag;
    out.refillAndClose = true;
    return out;
  }
  out.herbsLeft = herb.count;
  if (herb.heChengCount <= 0) {
    out.result = SynthesisResult::notSynthesisable;
    out.toast = kNotSynthesisable;
    return out;
  }
  if (herb.count < herb.heChengCount) {
    out.result = SynthesisResult::tooFew;
    out.toast = kTooFewHerbs;
    return out;
  }
  if (herb.heChengType != QmHengCType::yaoping) {
    out.result = SynthesisResult::nothingMade;
    out.refillAndClose = true;
    return out;
  }
  // Cloned because the count is set on it below, which would otherwise alter the table's own row.
  out.potion = QmDeepCopyTool::DeepClone(QmYpInfoArray::GetInstance().getYpInfo(herb.heChengName));
  if (!out.potion) {
    out.result = SynthesisResult::noPotionRow;
    out.toast = kSynthesisFailed;
    return out;
  }
  out.result = SynthesisResult::made;
  // The checks above ensure a positive divisor and at least one batch: 17 herbs at 5 each give 3
  // potions and leave 2.
  out.potions = herb.count / herb.heChengCount;
  out.herbsLeft = herb.count % herb.heChengCount;
  out.potion->count = out.potions;
  out.toast = "获得" + herb.heChengName + "X" + std::to_string(out.potions);
  out.refillAndClose = true;
  out.save = true;
  return out;
}

void applySynthesis(const SynthesisOutcome& out, const std::shared_ptr<QmWpInfo>& herb, PlayerData& pd) {
  if (out.result != SynthesisResult::made || !herb) return;
  herb->count = out.herbsLeft;
  if (herb->count == 0) std::erase(pd.wupingArray, herb);
  pd.AddYpToArray(out.potion);
}

}  // namespace qmgame::rules
