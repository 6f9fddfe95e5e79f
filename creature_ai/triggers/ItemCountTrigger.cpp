/*
 * Takes the size of the finder's list without looking at the references in it, and compares
 * strictly: 1 object against an itemCount of 1 meets only EqualTo.
 */
#include "creature_ai/triggers/ItemCountTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool ItemCountTrigger::Evaluate(CreatureMinds&) {
  const int n = static_cast<int>(finder().GetTransforms().size());
  switch (condition) {
    case Comparison::LessThan: return n < itemCount;
    case Comparison::GreaterThan: return n > itemCount;
    case Comparison::EqualTo: return n == itemCount;
  }
  return false;
}

}  // namespace CreatureMind
