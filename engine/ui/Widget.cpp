/*
 * Runs a panel's open and close as a four-state machine whose alpha moves a little each frame.
 * Show and Close set the state first, then start the fade, then tell the listeners. AdvanceFade
 * relies on that state to know which way to move and settles it on Shown or Closed at the end.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The listener list and the id counter start afresh, so ids handed out by the original mean
// nothing on the copy.
Widget::Widget(const Widget& other)
    : Behaviour(other), fadeDuration(other.fadeDuration), state_(other.state_), alpha_(other.alpha_) {}

void Widget::Show() {
  if (isVisible()) return;
  state_ = State::Showing;
  StartFade();
  RaiseEvent("OnShow");
}

void Widget::Close() {
  if (!isVisible()) return;
  state_ = State::Closing;
  StartFade();
  RaiseEvent("OnClose");
}

void Widget::StartFade() {
  // With no duration the fade ends inside this call, so "OnShow" listeners already see Shown and
  // alpha 1.
  if (fadeDuration <= 0) {
    AdvanceFade(0);
    return;
  }
  UiSystem::Get().AddFading(this);
}

void Widget::AdvanceFade(float dt) {
  // The share of a full fade that `dt` covers: 0.05 s of a 0.2 s fade is 0.25.
  const float step = fadeDuration > 0 ? dt / fadeDuration : 1.0f;
  if (state_ == State::Showing) {
    alpha_ = std::min(1.0f, alpha_ + step);
    // The small tolerance absorbs rounding in the summed steps, which could otherwise stop just
    // short of 1 and cost another frame.
    if (alpha_ >= 1 - 1e-5f) {
      alpha_ = 1;
      state_ = State::Shown;
    }
  } else if (state_ == State::Closing) {
    alpha_ = std::max(0.0f, alpha_ - step);
    if (alpha_ <= 1e-5f) {
      alpha_ = 0;
      state_ = State::Closed;
    }
  }
}

int Widget::RegisterListener(const std::string& eventName, std::function<void()> listener) {
  listeners_.push_back({nextListener_, eventName, std::move(listener)});
  return nextListener_++;
}

void Widget::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Widget::RaiseEvent(const std::string& eventName) {
  // Listeners may register, remove, show, close or destroy: work on a copy
  // and stop once this widget is gone.
  const Ref<Widget> self(this);
  std::vector<Listener> copy;
  // Since the copy is what runs, a listener removed during the event is still called this time,
  // and one added waits for the next.
  for (const Listener& l : listeners_)
    if (l.name == eventName) copy.push_back(l);
  for (const Listener& l : copy) {
    if (!self) return;
    Engine::Guard(this, eventName.c_str(), [&] { l.fn(); });
  }
}

void Widget::Awake() { UiSystem::Get(); }

void Widget::ReadFields(const FieldReader& f) {
  f.Read("fadeDuration", fadeDuration);
  bool visible = true;
  if (f.Read("visible", visible)) {
    state_ = visible ? State::Shown : State::Closed;
    alpha_ = visible ? 1.0f : 0.0f;
  }
}

}  // namespace engine
