#pragma once
// Tweens: values moved over time on scaled frame time (advanced once a frame
// after Update; a tween started before that point of a frame moves in that
// frame already).
//
//   engine::tween::Fade(text, 0, 1.5f);                     // a graphic's alpha
//   engine::tween::MoveLocalY(rect->transform(), 80, 1.5f);  // local position
//   auto s = engine::tween::Sequence();
//   s.Append(tween::MoveLocalY(t, 10, 0.2f)).AppendInterval(1).Append(tween::Fade(img, 0, 0.3f));
//
// Several tweens may run on one target at once; none kills another. A tween
// whose target is destroyed stops without doing anything more (its
// completion callback does not run); a sequence stops when any of its
// tweens' targets is gone. The start value is taken when the tween starts
// to run (for a tween in a sequence, when the sequence reaches it). The
// default ease is OutQuad; the final value is reached exactly on the frame
// where the elapsed time reaches the duration. Callbacks run inside the
// engine's catch.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class Transform;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
float Evaluate(Ease ease, float t);

namespace tween {
struct Core;
}

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<tween::Core> core) : core_(std::move(core)) {}

  // Running or waiting to run (not finished, killed, or dead with its target).
  bool IsActive() const;
  bool IsComplete() const;
  // Stops it; with complete it first jumps to its end (and runs OnComplete).
  void Kill(bool complete = false);

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Runs when it completes (never when killed or when its target dies).
  TweenHandle& OnComplete(std::function<void()> f);
  // Ties its life to another object as well: it stops when `o` is destroyed.
  TweenHandle& SetLink(Object* o);

  // ---- sequences (see tween::Sequence) ----
  // Appends `t` to run after everything already in the sequence.
  TweenHandle& Append(TweenHandle t);
  // Runs `t` together with the last appended step.
  TweenHandle& Join(TweenHandle t);
  TweenHandle& AppendInterval(float seconds);
  TweenHandle& AppendCallback(std::function<void()> f);

  const std::shared_ptr<tween::Core>& core() const { return core_; }

 private:
  std::shared_ptr<tween::Core> core_;
};

namespace tween {

TweenHandle Fade(Graphic* g, float alpha, float duration);
TweenHandle Fade(CanvasGroup* g, float alpha, float duration);
TweenHandle MoveLocal(Transform* t, const Vector3& to, float duration);
TweenHandle MoveLocalX(Transform* t, float x, float duration);
TweenHandle MoveLocalY(Transform* t, float y, float duration);
TweenHandle Scale(Transform* t, const Vector3& to, float duration);
// Any float: `get` gives the start value, `set` receives each new value;
// `target` ties its life (may be null: lives until done).
TweenHandle Value(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
// An empty sequence; add steps with Append, Join, AppendInterval,
// AppendCallback.
TweenHandle Sequence();

// Stops every tween on `target` (optionally completing them).
int KillAll(Object* target, bool complete = false);
// Number of tweens running (tests, benchmarks).
int ActiveCount();
// Moves every running tween on by dt (the UI system does it once a frame).
void AdvanceAll(std::vector<std::shared_ptr<Core>>& tweens, float dt);

}  // namespace tween
}  // namespace engine
