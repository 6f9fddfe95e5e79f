// Cost of the UI's per-frame work on a large HUD: walking the canvases with
// their layouts, routing a pointer, and running many tweens.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// A canvas with `bags` grid panels of 60 slots, each slot an image, a count
// text and a button.
void BuildHud(int bags) {
  // The reset comes first: it clears what an earlier benchmark left behind, and the UI is then
  // installed into the fresh engine.
  Engine::Reset();
  Log::SetEcho(false);
  InstallUi();
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->referenceResolution = {1280, 720};
  for (int b = 0; b < bags; ++b) {
    auto* bag = GameObject::Create("Bag");
    bag->transform()->SetParent(canvas->transform(), false);
    bag->AddComponent<RectTransform>()->sizeDelta = {900, 600};
    bag->AddComponent<GridLayoutGroup>()->cellSize = {80, 80};
    for (int i = 0; i < 60; ++i) {
      auto* slot = GameObject::Create("Slot");
      slot->transform()->SetParent(bag->transform(), false);
      slot->AddComponent<Image>()->SetSprite("Icons/Item/灵草");
      slot->AddComponent<Button>();
      auto* count = GameObject::Create("Count");
      count->transform()->SetParent(slot->transform(), false);
      // The colour tag makes each count a rich text rather than a plain one.
      count->AddComponent<Text>()->SetText("x<color=#ffcc00>99</color>");
    }
  }
  // One frame outside the timing, so the first frame of the new HUD is not measured.
  Engine::Get().Tick(1.0f / 60);
}

void BM_CollectNodes(benchmark::State& state) {
  BuildHud(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(uitree::Collect(true));
  // 121 objects a bag: the bag itself, 60 slots and 60 counts. Five bags make 605; the one canvas
  // is left out of the figure. A change to BuildHud's slots must be carried over here.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 121);
}
// The argument is the number of bags.
BENCHMARK(BM_CollectNodes)->Arg(1)->Arg(5);

void BM_FrameWithPointer(benchmark::State& state) {
  BuildHud(static_cast<int>(state.range(0)));
  float x = 0;
  for (auto _ : state) {
    // The pointer moves 7 units a frame along y = 300, so it keeps meeting different slots. It
    // goes 0, 7, ... 1197, 1204 and then back to 0, a round of 173 frames.
    Input::InjectPointerMove(-1, {x, 300});
    x = x > 1200 ? 0 : x + 7;
    Engine::Get().Tick(1.0f / 60);
  }
}
BENCHMARK(BM_FrameWithPointer)->Arg(1)->Arg(5);

void BM_Tweens(benchmark::State& state) {
  BuildHud(1);
  // One bag holds 60 texts, and each gets two tweens, so 120 run at once.
  auto texts = FindObjectsOfType<Text>();
  std::vector<TweenHandle> handles;
  for (auto _ : state) {
    state.PauseTiming();
    handles.clear();
    for (Text* t : texts) {
      // Earlier rounds have started fading this text, so alpha is put back to 1 for every fade to
      // begin from the same value.
      t->color.a = 1;
      handles.push_back(tween::Fade(t, 0, 10));
      handles.push_back(tween::MoveLocalY(t->transform(), 10, 10));
    }
    // Only the single update between these two calls is timed; making and killing the tweens is
    // not.
    state.ResumeTiming();
    UiSystem::Get().OnAfterUpdate(1.0f / 60);
    state.PauseTiming();
    // Without the kill and the empty update after it, each round would add 120 more tweens to
    // those still running and the measured step would keep growing.
    for (auto& h : handles) h.Kill();
    UiSystem::Get().OnAfterUpdate(0);  // drops the killed ones
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()) * 2);
}
BENCHMARK(BM_Tweens);

}  // namespace
