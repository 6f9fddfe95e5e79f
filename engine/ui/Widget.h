#pragma once
// The widget layer: a panel that shows and closes with a fade and raises the
// named events "OnShow" and "OnClose".
//
// Rules:
// - Show() on a closed or closing widget opens it (the fade runs up from the
//   alpha it has) and raises "OnShow"; on a showing or shown widget it does
//   nothing (no restart, no second "OnShow").
// - Close() on a showing or shown widget starts the fade out and raises
//   "OnClose"; on a closing or closed widget it does nothing.
// - From the Close() on, the widget and everything under it take no pointer
//   input; they take it again from the Show() on.
// - Closing never deactivates the object: a closed widget keeps running its
//   components, coroutines and timers and is found by type and by tag.
// - The scene's "visible": false starts it closed without any event.
// - Close then Show in one frame ends shown (and raised both events).
// The fade is linear over fadeDuration seconds of scaled time, advanced once
// a frame after Update (a fade of 0 completes at once); the widget's alpha
// multiplies everything under it, like a canvas group's.
//
// Listeners run inside the engine's catch, in the order they were
// registered; they may show or close this or any other widget.
//
// Scene fields: "visible", "fadeDuration".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Widget : public Behaviour {
 public:
  enum class State { Closed, Showing, Shown, Closing };

  float fadeDuration = 0.2f;

  void Show();
  void Close();

  State state() const { return state_; }
  // Showing or shown.
  bool isVisible() const { return state_ == State::Showing || state_ == State::Shown; }
  bool acceptsInput() const { return isVisible(); }
  // The fade's alpha, 0 (closed) to 1 (shown).
  float alpha() const { return alpha_; }

  // Named events ("OnShow", "OnClose", or any other raised with RaiseEvent).
  int RegisterListener(const std::string& eventName, std::function<void()> listener);
  void RemoveListener(int id);
  void RaiseEvent(const std::string& eventName);

  // Moves the fade on by `dt` seconds (the UI system does it each frame).
  void AdvanceFade(float dt);

  void Awake() override;
  void ReadFields(const FieldReader& f) override;

  Widget() = default;
  // A copy keeps the state and the fade, not the listeners.
  Widget(const Widget& other);

 private:
  void StartFade();
  State state_ = State::Shown;
  float alpha_ = 1;
  struct Listener {
    int id;
    std::string name;
    std::function<void()> fn;
  };
  std::vector<Listener> listeners_;
  int nextListener_ = 1;
};

}  // namespace engine
