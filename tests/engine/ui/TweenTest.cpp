// Tweens: timing on scaled time, several on one target, sequences, and
// targets that die.
#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Tween.h"

namespace uitest {
namespace {

namespace tween = engine::tween;

// Starts tweens on one image and its transform, runs a counted number of 0.02 s frames and
// compares alpha, position and callbacks with what the elapsed time should give. Most of the
// checked midpoints use a linear ease, so the value is simply the elapsed share of the duration.
// The handles and the global count of active tweens show whether a tween has ended, was killed or
// lost its target.
class TweenTest : public UiTest {
 protected:
  // Builds a new canvas on each call; the tests rely on the image starting with alpha 1.
  engine::Image* MakeIcon() {
    return MakeImage(MakeCanvas(), "Icon", {0, 0}, {10, 10})->GetComponent<engine::Image>();
  }
};

TEST_F(TweenTest, FadeReachesItsAlphaOnTheExpectedFrame) {
  auto* img = MakeIcon();
  bool done = false;
  // Each frame covers 0.02 / 0.1 = a fifth of the way, so alpha goes 0.8, 0.6, 0.4, 0.2 and then
  // 0.
  tween::Fade(img, 0, 0.1f).SetEase(engine::Ease::Linear).OnComplete([&] { done = true; });
  Frames(1);
  EXPECT_NEAR(img->color.a, 0.8f, 1e-5f) << "a tween started before the tween step moves in that frame";
  Frames(3);
  EXPECT_NEAR(img->color.a, 0.2f, 1e-5f);
  EXPECT_FALSE(done);
  Frames(1);
  // An exact comparison: the last step must land on the target value without a rounding rest.
  EXPECT_EQ(img->color.a, 0);
  EXPECT_TRUE(done);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, EasesStartAndEndExactly) {
  for (auto e : {engine::Ease::Linear, engine::Ease::InQuad, engine::Ease::OutQuad, engine::Ease::InOutQuad,
                 engine::Ease::InCubic, engine::Ease::OutCubic, engine::Ease::InOutCubic, engine::Ease::OutBack}) {
    EXPECT_NEAR(engine::Evaluate(e, 0), 0, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(e, 1), 1, 1e-6f);
  }
  EXPECT_GT(engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.5f);
}

TEST_F(TweenTest, SeveralTweensOnOneTargetRunTogether) {
  auto* img = MakeIcon();
  auto* t = img->transform();
  tween::MoveLocalY(t, 100, 0.2f).SetEase(engine::Ease::Linear);
  tween::MoveLocalX(t, 50, 0.1f).SetEase(engine::Ease::Linear);
  tween::Fade(img, 0, 0.2f);
  // After 0.1 s the y move is halfway to 100 and the x move has just reached its 50.
  Frames(5);
  EXPECT_NEAR(t->localPosition().y, 50, 1e-3f);
  EXPECT_NEAR(t->localPosition().x, 50, 1e-3f) << "the x move ended, the y move goes on";
  Frames(5);
  EXPECT_NEAR(t->localPosition().y, 100, 1e-3f);
  EXPECT_EQ(img->color.a, 0);
}

TEST_F(TweenTest, TweensRunOnScaledTime) {
  auto* img = MakeIcon();
  engine::Time::SetTimeScale(0);
  auto h = tween::Fade(img, 0, 0.1f);
  // At normal speed this would be 0.4 s, four times the fade.
  Frames(20);
  EXPECT_EQ(img->color.a, 1);
  EXPECT_TRUE(h.IsActive());
  engine::Time::SetTimeScale(2);
  Frames(3);  // 0.12 s of scaled time
  EXPECT_EQ(img->color.a, 0);
  // The time scale is global state, so it is put back.
  engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetDoesNothing) {
  auto* img = MakeIcon();
  auto* t = img->transform();
  int completions = 0;
  auto fade = tween::Fade(img, 0, 0.5f).OnComplete([&] { ++completions; });
  auto move = tween::MoveLocalY(t, 10, 0.5f).OnComplete([&] { ++completions; });
  auto seq = tween::Sequence();
  seq.Append(tween::MoveLocalX(t, 5, 0.1f)).AppendCallback([&] { ++completions; });
  seq.AppendInterval(0.1f).AppendCallback([&] { ++completions; });
  // Two frames and the one after Destroy make 0.06 s, less than the shortest step of 0.1 s, so
  // nothing can have completed by then.
  Frames(2);
  engine::Destroy(img->gameObject());
  Frames(1);  // destroyed at the end of this frame
  const int before = completions;
  // 0.8 s is longer than each of the tweens and the whole sequence, so a callback still pending
  // would have run.
  Frames(40);
  EXPECT_EQ(completions, before) << "no callback of a dead target's tween";
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_FALSE(fade.IsComplete());
  EXPECT_EQ(tween::ActiveCount(), 0);
  fade.Kill(true);  // harmless on a dead target
}

TEST_F(TweenTest, SequencesRunTheirStepsInOrder) {
  auto* img = MakeIcon();
  auto* t = img->transform();
  std::vector<std::string> log;
  auto seq = tween::Sequence();
  seq.Append(tween::MoveLocalY(t, 10, 0.1f).SetEase(engine::Ease::Linear))
      .Join(tween::Fade(img, 0.5f, 0.1f).SetEase(engine::Ease::Linear))
      .AppendCallback([&] { log.push_back("moved"); })
      .AppendInterval(0.1f)
      .Append(tween::Fade(img, 0, 0.1f).SetEase(engine::Ease::Linear))
      .OnComplete([&] { log.push_back("done"); });
  // Frames 1 to 5 hold the move and the joined fade, 6 to 10 the interval and 11 to 15 the last
  // fade. The callback "moved" runs in the same frame that ends the move.
  Frames(5);
  EXPECT_NEAR(t->localPosition().y, 10, 1e-4f);
  EXPECT_NEAR(img->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(log, std::vector<std::string>{"moved"});
  Frames(5);
  EXPECT_NEAR(img->color.a, 0.5f, 1e-4f) << "the interval";
  Frames(4);
  // Four fifths of the way from 0.5 to 0 leaves 0.1; a start value taken when the sequence was
  // built would have been 1 and given 0.2.
  EXPECT_NEAR(img->color.a, 0.1f, 1e-4f) << "the last fade starts from the alpha it finds";
  Frames(1);
  EXPECT_EQ(img->color.a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"moved", "done"}));
}

TEST_F(TweenTest, KillStopsOrCompletesAndDelaysWait) {
  auto* img = MakeIcon();
  auto a = tween::Fade(img, 0, 1);
  Frames(1);
  a.Kill();
  const float at = img->color.a;
  Frames(5);
  EXPECT_EQ(img->color.a, at);

  auto b = tween::Fade(img, 0.25f, 1);
  // Kill(true) jumps to the end value at once, with no frame in between.
  b.Kill(true);
  EXPECT_EQ(img->color.a, 0.25f);
  EXPECT_TRUE(b.IsComplete());

  img->color.a = 1;
  tween::Fade(img, 0, 0.1f).SetDelay(0.1f).SetEase(engine::Ease::Linear);
  // These five frames use up the delay of 0.1 s; the sixth is the first to move the alpha.
  Frames(5);
  EXPECT_EQ(img->color.a, 1);
  Frames(1);
  EXPECT_NEAR(img->color.a, 0.8f, 1e-4f);
  EXPECT_EQ(tween::KillAll(img), 1);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsContained) {
  auto* img = MakeIcon();
  engine::LogCapture log;
  bool second = false;
  // Both fades last a single frame, so both callbacks fall due in the same tween step and the
  // throw must not keep the second from running.
  tween::Fade(img, 0, 0.02f).OnComplete([] { throw std::runtime_error("tween callback failed"); });
  tween::Fade(img, 0, 0.02f).OnComplete([&] { second = true; });
  Frames(1);
  EXPECT_TRUE(log.Contains("tween callback failed"));
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace uitest
