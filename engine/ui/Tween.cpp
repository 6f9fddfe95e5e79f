/*
 * Animates values over time, alone or arranged in sequences. Make registers each new Core with
 * UiSystem, AdvanceAll moves the top-level ones on, and a sequence advances its own steps.
 * TweenHandle shares the Core and configures it, so settings made right after creation apply
 * before the first advance. Each Core passes through its delay, takes its start value, then
 * applies progress until it is finished or killed.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // Starts at 0 and ends at 1 but overshoots on the way: at t = 0.5 it is about 1.088.
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
  }
  return t;
}

namespace tween {

// The state of one tween or sequence, shared by the UI system's list, the handles and any parent
// step. `finished` means it ran to its end, `killed` that it was stopped; either one bars further
// advances.
struct Core {
  bool isSequence = false;
  std::vector<Ref<Object>> links;  // all must live
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::function<void()> capture;     // takes the start value
  std::function<void(float)> apply;  // eased progress
  std::function<void()> onComplete;
  double delayLeft = 0;
  double elapsed = 0;
  bool delayStarted = false, started = false, finished = false, killed = false, nested = false;

  struct Step {
    double at = 0;
    std::shared_ptr<Core> tween;   // or
    std::function<void()> callback;
    // Local time already handed to this step's tween, so that the next advance passes on only the
    // difference.
    double consumed = 0;
    bool done = false;
  };
  std::vector<Step> steps;
  double length = 0;     // of a sequence
  double lastStart = 0;  // start of the last appended step

  bool Over() const { return finished || killed; }
  bool Alive() const {
    for (auto& l : links)
      if (!l) return false;
    // Steps that are already done count as well, so losing any step's target ends the whole
    // sequence.
    for (auto& s : steps)
      if (s.tween && !s.tween->Alive()) return false;
    return true;
  }
  double Length() const { return delay + (isSequence ? length : duration); }

  // Moves on by dt; true when over.
  bool Advance(double dt) {
    if (Over()) return true;
    if (!Alive()) {
      killed = true;
      return true;
    }
    if (delay > 0 && !delayStarted) {
      delayStarted = true;
      delayLeft = delay;
    }
    if (delayLeft > 0) {
      // Time beyond the delay is not lost: with 0.1 left and dt 0.25, the tween itself moves on by
      // 0.15.
      delayLeft -= dt;
      if (delayLeft > 1e-6) return false;
      dt = std::max(0.0, -delayLeft);
      delayLeft = 0;
    }
    if (!started) {
      started = true;
      // The start value is taken after the delay, not at creation, so a step in a sequence begins
      // from wherever earlier steps left its target.
      if (capture) capture();
    }
    return isSequence ? AdvanceSequence(dt) : AdvanceTween(dt);
  }

  bool AdvanceTween(double dt) {
    elapsed += dt;
    const bool end = duration <= 0 || elapsed >= duration - 1e-6;
    const float t = end ? 1.0f : static_cast<float>(elapsed / duration);
    // The last call passes exactly 1 whatever the ease, so the value lands on its target; a
    // duration of zero gets there at once.
    if (apply) Engine::Guard("tween", [&] { apply(end ? 1.0f : Evaluate(ease, t)); });
    if (!end) return false;
    Finish();
    return true;
  }

  bool AdvanceSequence(double dt) {
    const double now = elapsed + dt;
    for (auto& s : steps) {
      if (s.done || s.at > now + 1e-6) continue;
      if (s.callback) {
        // Marked before the call, so an advance of this sequence from inside the callback skips
        // it.
        s.done = true;
        Engine::Guard("tween callback", s.callback);
      } else if (s.tween) {
        // For a step at 1.0, now = 1.25 hands over 0.25, and now = 1.5 makes local 0.5 less the
        // 0.25 consumed, again 0.25. Time past the step's start is thus kept even when a frame
        // jumps over it.
        const double local = now - s.at;
        s.done = s.tween->Advance(local - s.consumed);
        s.consumed = local;
        // A killed step takes the sequence with it, and onComplete does not run.
        if (s.tween->killed) {
          killed = true;
          return true;
        }
      }
      // A callback may have killed this sequence through its handle; the steps after it must not
      // run then.
      if (killed) return true;
    }
    elapsed = now;
    for (auto& s : steps)
      if (!s.done) return false;
    // An interval adds length but no step, so a trailing one is waited out only through this test.
    if (elapsed < length - 1e-6) return false;
    Finish();
    return true;
  }

  void Finish() {
    finished = true;
    if (onComplete) Engine::Guard("tween completion", onComplete);
  }
};

namespace {

std::shared_ptr<Core> Make(Object* target, float duration) {
  auto c = std::make_shared<Core>();
  if (target) c->links.push_back(Ref<Object>(target));
  c->duration = duration;
  // Registration happens at creation, so a tween runs without a separate start call.
  UiSystem::Get().AddTween(c);
  return c;
}

TweenHandle MakeFloat(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                      float duration) {
  auto c = Make(target, duration);
  // Capture and apply are separate closures, so the start value sits on the heap where both reach
  // the same one. From 2 to 10, progress 0.25 sets 4.
  auto from = std::make_shared<float>(0);
  c->capture = [from, get] { *from = get(); };
  c->apply = [from, set, to](float t) { set(*from + (to - *from) * t); };
  return TweenHandle(c);
}

TweenHandle MakeVec(Transform* t, const Vector3& to, float duration, bool scale) {
  auto c = Make(t, duration);
  Ref<Transform> ref(t);
  auto from = std::make_shared<Vector3>(0);
  c->capture = [from, ref, scale] {
    if (ref) *from = scale ? ref->localScale() : ref->localPosition();
  };
  c->apply = [from, ref, to, scale](float k) {
    if (!ref) return;
    const Vector3 v = *from + (to - *from) * k;
    scale ? ref->SetLocalScale(v) : ref->SetLocalPosition(v);
  };
  return TweenHandle(c);
}

// One axis of the local position, leaving the others to whoever moves them.
TweenHandle MoveLocalAxis(Transform* t, int axis, float to, float duration) {
  Ref<Transform> ref(t);
  return MakeFloat(
      t, [ref, axis] { return ref ? ref->localPosition()[axis] : 0.0f; },
      [ref, axis](float v) {
        if (!ref) return;
        Vector3 p = ref->localPosition();
        p[axis] = v;
        ref->SetLocalPosition(p);
      },
      to, duration);
}

}  // namespace

TweenHandle Fade(Graphic* g, float alpha, float duration) {
  Ref<Graphic> ref(g);
  return MakeFloat(
      g, [ref] { return ref ? ref->color.a : 0.0f; }, [ref](float a) { if (ref) ref->color.a = a; }, alpha, duration);
}

TweenHandle Fade(CanvasGroup* g, float alpha, float duration) {
  Ref<CanvasGroup> ref(g);
  return MakeFloat(
      g, [ref] { return ref ? ref->alpha : 0.0f; }, [ref](float a) { if (ref) ref->alpha = a; }, alpha, duration);
}

TweenHandle MoveLocal(Transform* t, const Vector3& to, float duration) { return MakeVec(t, to, duration, false); }
TweenHandle MoveLocalX(Transform* t, float x, float duration) { return MoveLocalAxis(t, 0, x, duration); }
TweenHandle MoveLocalY(Transform* t, float y, float duration) { return MoveLocalAxis(t, 1, y, duration); }
TweenHandle Scale(Transform* t, const Vector3& to, float duration) { return MakeVec(t, to, duration, true); }

TweenHandle Value(Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration) {
  return MakeFloat(target, std::move(get), std::move(set), to, duration);
}

TweenHandle Sequence() {
  // With no target there is no link of its own, so the sequence's life depends on its steps'
  // targets unless SetLink adds one.
  auto c = Make(nullptr, 0);
  c->isSequence = true;
  c->ease = Ease::Linear;
  return TweenHandle(c);
}

int KillAll(Object* target, bool complete) {
  UiSystem* s = UiSystem::Find();
  if (!s || !target) return 0;
  int n = 0;
  for (auto& c : s->tweens()) {
    // Nested tweens are passed over because their sequence is matched through its steps below; one
    // matching step ends the whole sequence.
    if (c->Over() || c->nested) continue;
    bool match = false;
    for (auto& l : c->links) match = match || l.get() == target;
    for (auto& st : c->steps)
      if (st.tween)
        for (auto& l : st.tween->links) match = match || l.get() == target;
    if (!match) continue;
    TweenHandle(c).Kill(complete);
    ++n;
  }
  return n;
}

int ActiveCount() {
  UiSystem* s = UiSystem::Find();
  if (!s) return 0;
  int n = 0;
  for (auto& c : s->tweens())
    if (!c->Over() && !c->nested) ++n;
  return n;
}

// Advances every top-level tween by dt (the UI system, once a frame). Tweens
// started by callbacks during this run start next frame.
void AdvanceAll(std::vector<std::shared_ptr<Core>>& list, float dt) {
  const size_t n = list.size();
  // The count is fixed beforehand, so tweens added meanwhile wait. Indexing and a copied pointer
  // stay valid if a callback makes the list grow.
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    auto c = list[i];
    if (!c->nested) c->Advance(dt);
  }
  // Nested tweens leave the list here; the parent's step keeps them alive.
  std::erase_if(list, [](const std::shared_ptr<Core>& c) { return c->nested || c->Over(); });
}

}  // namespace tween

// ---------------------------------------------------------------- handle

bool TweenHandle::IsActive() const { return core_ && !core_->Over() && core_->Alive(); }
bool TweenHandle::IsComplete() const { return core_ && core_->finished; }

void TweenHandle::Kill(bool complete) {
  if (!core_ || core_->Over()) return;
  // A jump beyond delay and length reaches the end in a single advance, which applies the final
  // value and runs onComplete.
  if (complete && core_->Alive()) core_->Advance(core_->Length() + 1e6);
  if (!core_->finished) core_->killed = true;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Advance copies the delay when it begins counting, so a change after that would have no effect.
  if (core_ && !core_->started && !core_->delayStarted) core_->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  if (core_) core_->onComplete = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::SetLink(Object* o) {
  if (core_ && o) core_->links.push_back(Ref<Object>(o));
  return *this;
}

TweenHandle& TweenHandle::Append(TweenHandle t) {
  // A sequence that held itself as a step would recurse without end in Alive and Advance.
  if (!core_ || !core_->isSequence || !t.core_ || t.core_ == core_) return *this;
  // Without this mark AdvanceAll would move the tween as well as its sequence.
  t.core_->nested = true;
  tween::Core::Step s;
  s.at = core_->length;
  s.tween = t.core_;
  core_->lastStart = s.at;
  // The length is read now, so a delay must be set on the added tween before this call.
  core_->length += t.core_->Length();
  core_->steps.push_back(std::move(s));
  return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle t) {
  if (!core_ || !core_->isSequence || !t.core_ || t.core_ == core_) return *this;
  t.core_->nested = true;
  tween::Core::Step s;
  // Joined tweens share the last start: after a 1 s Append, joining 2 s starts both at 0, makes
  // the length 2, and the next Append begins at 2.
  s.at = core_->lastStart;
  s.tween = t.core_;
  core_->length = std::max(core_->length, s.at + t.core_->Length());
  core_->steps.push_back(std::move(s));
  return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
  if (core_ && core_->isSequence) {
    // The interval counts as the last step, so a Join after it starts together with the interval,
    // not at its end.
    core_->lastStart = core_->length;
    core_->length += std::max(0.0f, seconds);
  }
  return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> f) {
  if (!core_ || !core_->isSequence) return *this;
  tween::Core::Step s;
  // Fires at the current end and leaves lastStart alone, so a later Join still lines up with the
  // tween or interval before it.
  s.at = core_->length;
  s.callback = std::move(f);
  core_->steps.push_back(std::move(s));
  return *this;
}

}  // namespace engine
