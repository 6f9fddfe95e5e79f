/*
 * Runs an endless coroutine that logs through QmLog and suspends between lines instead of
 * blocking.
 */
#include "foundation/console/TestLog.h"

#include "engine/core/Time.h"
#include "foundation/QmLog.h"

namespace qmgame {

void TestLog::Start() { StartCoroutine(FunWaitForSeconds(1)); }

engine::Coroutine TestLog::FunWaitForSeconds(float waitTime) {
  co_await engine::WaitForSeconds{waitTime};
  QmLog::Info("FunWaitForSeconds start" + QmLog::ToText(engine::Time::time()));
  QmLog::Error("FunWaitForSeconds start" + QmLog::ToText(engine::Time::time()));
  for (;;) {
    // Waiting first puts the opening lines at about 1 s and the first loop line at about 2 s.
    co_await engine::WaitForSeconds{waitTime};
    QmLog::Info("FunWaitForSeconds loop" + QmLog::ToText(engine::Time::time()));
  }
}

}  // namespace qmgame
