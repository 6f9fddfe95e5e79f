/*
 * Reads and changes the engine's one clock, reached through EngineAccess; no time is stored here.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineAccess.h"

namespace engine {
namespace {
Engine::Clock& c() { return detail::EngineAccess::Clock(); }
}

// In a fixed step the scale only switches time on or off: at scale 0.5 a step of 0.02 still reads
// 0.02, at scale 0 it reads 0.
float Time::deltaTime() { return c().inFixedStep ? c().fixedDeltaTime * (c().timeScale > 0 ? 1.0f : 0.0f) : c().deltaTime; }
float Time::unscaledDeltaTime() { return c().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return c().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float s) {
  // A zero, negative or NaN step is ignored and the old one stays.
  if (s > 0) c().fixedDeltaTime = s;
}
float Time::timeScale() { return c().timeScale; }
void Time::SetTimeScale(float s) { c().timeScale = s < 0 ? 0 : s; }
float Time::time() { return static_cast<float>(c().time); }
double Time::timeAsDouble() { return c().time; }
float Time::unscaledTime() { return static_cast<float>(c().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(c().unscaledTime); }
long long Time::frameCount() { return c().frameCount; }
int Time::targetFrameRate() { return c().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { c().targetFrameRate = fps; }

}  // namespace engine
