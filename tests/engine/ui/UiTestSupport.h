#pragma once
// Shared fixture of the UI tests: a fresh engine with the UI installed, a
// 1280 x 720 screen, frames of a fixed length, and builders for elements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::Log::SetEcho(false);
    engine::Screen::SetSize(1280, 720);
    engine::InstallUi();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Input::Reset();
  }

  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }

  // An overlay canvas covering the screen.
  static engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::Canvas>();
    return go;
  }
  // An element with its lower-left corner at `pos` (canvas units from the
  // parent's lower-left corner) and the given size.
  static engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                      engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return go;
  }
  static engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                       engine::Vector2 size) {
    auto* go = MakeRect(parent, name, pos, size);
    go->AddComponent<engine::Image>();
    return go;
  }

  // A tap of one finger: down in one frame, up in the next.
  static void Tap(engine::Vector2 at, int id = 0) {
    engine::Input::InjectPointerDown(id, at);
    engine::Input::InjectPointerUp(id, at);
    Frames(2);
  }
};

// Writes "<label>:<event>" for every pointer event it receives.
class EventLog : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler {
 public:
  EventLog(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(engine::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("end-drag"); }
  void OnDrop(engine::PointerEventData&) override { Note("drop"); }

 private:
  void Note(const char* what) {
    if (log_) log_->push_back(label_ + ":" + what);
  }
  std::vector<std::string>* log_;
  std::string label_;
};

}  // namespace uitest
