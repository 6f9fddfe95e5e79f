#pragma once
// Shared fixture of the foundation tests: a fresh engine per case with the
// log on and quiet.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/FoundationModule.h"
#include "foundation/QmLog.h"

namespace foundationtest {

class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(true);
    qmgame::QmLog::openLog = true;
    qmgame::InstallFoundation();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::SetEnabled(true);
    qmgame::QmLog::openLog = true;
  }
  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
};

}  // namespace foundationtest
