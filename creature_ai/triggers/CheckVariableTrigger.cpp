/*
 * Compares one user variable, picked by index, with a configured value.
 */
#include "creature_ai/triggers/CheckVariableTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool CheckVariableTrigger::Evaluate(CreatureMinds& fsm) {
  const auto* extras = fsm.peekExtras();
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (!extras || varIndex < 0 || static_cast<size_t>(varIndex) >= extras->userVariables.size()) return false;
  const CreatureMindVariable& v = extras->userVariables[static_cast<size_t>(varIndex)];
  // Booleans ignore checkCondition; integers are compared as floats, so 3 is less than 3.5.
  if (v.IsBoolean()) return v.GetBoolValue() == boolValue;
  const float x = v.IsInteger() ? static_cast<float>(v.GetIntValue()) : v.GetFloatValue();
  switch (checkCondition) {
    case Comparison::LessThan: return x < numValue;
    case Comparison::GreaterThan: return x > numValue;
    case Comparison::EqualTo: return x == numValue;
  }
  return false;
}

}  // namespace CreatureMind
