#pragma once
// A fresh persistent-data folder per test, and small file helpers.
//
//   class MyTest : public testing::TempDataFolder {};
//   EXPECT_EQ(testing::MessageOf([&] { w.Commit(); }), "Failed to write to file");
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "gamedata/strongbox/StrongboxException.h"

namespace qmgame::testing {

// The store's message of what `f` throws, "(no error)" when it throws nothing.
template <class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const StrongboxException& e) {
    return e.what();
  }
  return "(no error)";
}

class TempDataFolder : public ::testing::Test {
 public:
  static std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void WriteFile(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
  }

 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-save-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_);
  }
  void TearDown() override {
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dataDir() const { return dir_; }
  std::filesystem::path saveFile(const std::string& root) const { return dir_ / "Strongbox" / (root + ".json"); }

 private:
  std::filesystem::path dir_;
};

}  // namespace qmgame::testing
