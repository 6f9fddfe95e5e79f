#pragma once
// Frame time. Inside FixedUpdate and physics callbacks deltaTime() is the
// fixed step (0.02 s).
namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled; 0 while the time scale is 0
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values read as 0
  static float time();                // scaled seconds since start
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static long long frameCount();
  // -1: as fast as the platform allows (headless) or the display rate.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
