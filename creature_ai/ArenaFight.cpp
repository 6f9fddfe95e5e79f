/*
 * Keeps one fight record for the whole process, built on the first call.
 */
#include "creature_ai/ArenaFight.h"

namespace qmgame {

ArenaFight& ArenaFight::Current() {
  static ArenaFight fight;
  return fight;
}

}  // namespace qmgame
