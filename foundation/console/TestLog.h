#pragma once
// TestLog: writes test lines for the debug console. One second after it
// starts it logs "FunWaitForSeconds start" as information and as an error,
// then "FunWaitForSeconds loop" every second while it lives, each followed by
// the seconds since the start of the run.
//
//   scene file: {"name": "LogProbe", "components": [{"type": "TestLog"}]}
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace qmgame {

class TestLog : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Coroutine FunWaitForSeconds(float waitTime);
};

}  // namespace qmgame
