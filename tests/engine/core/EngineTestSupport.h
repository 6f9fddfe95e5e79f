#pragma once
// Shared fixture of the engine core tests: a fresh engine per case, frames of
// a fixed length, and a component that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(true);
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::SetEnabled(true);
  }
  // The callback journal of the case's Recorders. A member, so that it
  // outlives the OnDisable/OnDestroy calls of the engine reset in TearDown.
  std::vector<std::string> j;

  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
};

// Appends "<name>.<callback>" to a shared journal.
class Recorder : public engine::Behaviour {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal_) journal_->push_back(label_ + "." + what);
  }
  std::vector<std::string>* journal_ = nullptr;
  std::string label_;
};

}  // namespace enginetest
