#pragma once
// A fresh persistent-data folder and game state per test, so that saves made
// by the rules under test land in a folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "gamedata/GlobalData.h"

namespace qmgame::playertest {

class FreshGameState : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-player-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_);
    GlobalData::ResetForTests();
  }
  void TearDown() override {
    GlobalData::ResetForTests();
    engine::DateTime::SetFixedNow(std::nullopt);
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  GlobalData& game() { return GlobalData::GetInstance(); }
  std::filesystem::path saveFile(const std::string& root) const { return dir_ / "Strongbox" / (root + ".json"); }

  static void setDay(int year, int month, int day) {
    engine::DateTime::SetFixedNow(engine::DateTime::Make(year, month, day, 12));
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace qmgame::playertest
