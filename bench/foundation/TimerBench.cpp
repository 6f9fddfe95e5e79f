// One frame of 10,000 objects that each carry a TimerManager with 4 timers
// (the player, creatures, panels and spawners all advance theirs every frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/TimerManager.h"

namespace {

using qmgame::Timer;
using qmgame::TimerManager;

constexpr int kObjects = 10000;
long long g_ticks = 0;

std::vector<TimerManager*> MakeObjects() {
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
  std::vector<TimerManager*> managers;
  for (int i = 0; i < kObjects; ++i) {
    auto* tm = engine::GameObject::Create("Gw")->AddComponent<TimerManager>();
    // A one-second status tick, a skill cooldown, a periodic spawn check and
    // a long one-shot, with the text payload most users take.
    auto onTick = [](const std::string&) { ++g_ticks; };
    tm->AddTimer(std::make_shared<Timer>("SecondTickPro", 1.0f, 0, onTick, "SecondTickPro"));
    tm->AddTimer(std::make_shared<Timer>("skillone" + std::to_string(i % 7), 2.5f, 0, onTick, "skillone"));
    tm->AddTimer(std::make_shared<Timer>("spawn", 20.0f, 100, onTick, "spawn"));
    tm->AddTimer(std::make_shared<Timer>("end", 3600.0f, 1, onTick, "end"));
    // Spread the phases so that ticks fall on different frames.
    for (auto& t : tm->timers()) t->Update(0.001f * static_cast<float>(i % 997));
    managers.push_back(tm);
  }
  engine::Engine::Get().Tick(0.02f);  // everything started
  return managers;
}

// The whole engine frame (fixed step, Start pass, Update of every manager).
void BM_FrameOf10000TimerManagers(benchmark::State& state) {
  MakeObjects();
  for (auto _ : state) engine::Engine::Get().Tick(0.02f);
  engine::Engine::Reset();
}
BENCHMARK(BM_FrameOf10000TimerManagers)->Unit(benchmark::kMicrosecond);

// The same frame with an empty component in place of each manager: the
// engine's own share of the frame above.
void BM_FrameOf10000EmptyObjects(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
  struct Empty : engine::Behaviour {
    void Update() override {}
  };
  for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("Gw")->AddComponent<Empty>();
  engine::Engine::Get().Tick(0.02f);
  for (auto _ : state) engine::Engine::Get().Tick(0.02f);
  engine::Engine::Reset();
}
BENCHMARK(BM_FrameOf10000EmptyObjects)->Unit(benchmark::kMicrosecond);

// The timer walks alone.
void BM_AdvanceOf10000TimerManagers(benchmark::State& state) {
  auto managers = MakeObjects();
  for (auto _ : state)
    for (TimerManager* tm : managers) tm->Advance(0.02f);
  engine::Engine::Reset();
}
BENCHMARK(BM_AdvanceOf10000TimerManagers)->Unit(benchmark::kMicrosecond);

}  // namespace
