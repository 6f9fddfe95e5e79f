#include "engine/core/Runner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Runner::WindowFactory& windowFactory() {
  static Runner::WindowFactory f;
  return f;
}
std::string& defaultScene() {
  static std::string s = "Start";
  return s;
}
}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, std::string* error) {
  RunOptions o;
  auto need = [&](int& i, const char* flag) -> const char* {
    if (i + 1 >= argc) {
      if (error) *error = std::string(flag) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* v = nullptr;
    try {
      if (a == "--headless") {
        o.headless = true;
      } else if (a == "--data-dir") {
        if (!(v = need(i, "--data-dir"))) return std::nullopt;
        o.dataDir = v;
      } else if (a == "--frames") {
        if (!(v = need(i, "--frames"))) return std::nullopt;
        o.frames = std::stoll(v);
      } else if (a == "--script") {
        if (!(v = need(i, "--script"))) return std::nullopt;
        o.script = v;
      } else if (a == "--scene") {
        if (!(v = need(i, "--scene"))) return std::nullopt;
        o.scene = v;
      } else if (a == "--assets") {
        if (!(v = need(i, "--assets"))) return std::nullopt;
        o.assets = v;
      } else if (a == "--frame-time") {
        if (!(v = need(i, "--frame-time"))) return std::nullopt;
        o.frameTime = std::stof(v);
      } else if (a == "--screenshot") {
        if (!(v = need(i, "--screenshot"))) return std::nullopt;
        o.screenshot = v;
      } else {
        if (error) *error = "unknown option " + a;
        return std::nullopt;
      }
    } catch (const std::exception&) {
      if (error) *error = "bad value for " + a;
      return std::nullopt;
    }
  }
  if (o.frameTime <= 0) {
    if (error) *error = "--frame-time must be above 0";
    return std::nullopt;
  }
  return o;
}

void Runner::SetWindowFactory(WindowFactory f) { windowFactory() = std::move(f); }
void Runner::SetDefaultScene(std::string name) { defaultScene() = std::move(name); }

int Runner::Run(const RunOptions& o) {
  if (!o.assets.empty()) Resources::SetAssetRoot(o.assets);
  if (!o.dataDir.empty()) Application::SetPersistentDataPath(o.dataDir);
  Application::SetHeadless(o.headless);

  std::unique_ptr<Window> window;
  if (!o.headless) {
    if (!windowFactory()) {
      std::fprintf(stderr, "qmgame: this build has no renderer; run with --headless\n");
      return 2;
    }
    std::string err;
    window = windowFactory()(o, &err);
    if (!window) {
      std::fprintf(stderr, "qmgame: cannot open the window: %s\n", err.c_str());
      return 2;
    }
  } else if (!o.screenshot.empty()) {
    std::fprintf(stderr, "qmgame: --screenshot needs a window (drop --headless)\n");
    return 2;
  }

  ScriptPlayer script;
  const bool hasScript = !o.script.empty();
  if (hasScript) {
    std::string err;
    if (!script.Load(o.script, &err)) {
      std::fprintf(stderr, "qmgame: %s\n", err.c_str());
      return 2;
    }
  }

  const std::string first = o.scene.empty() ? defaultScene() : o.scene;
  Engine& engine = Engine::Get();
  if (!SceneManager::SceneExists(first)) {
    std::fprintf(stderr, "qmgame: no scene '%s' in %s\n", first.c_str(), (Resources::AssetRoot() / "scenes").c_str());
    return 2;
  }
  engine.scenes().LoadScene(first);

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  long long frames = 0;
  bool closed = false;
  while (!Application::quitRequested()) {
    if (o.frames >= 0 && frames >= o.frames) break;
    if (hasScript && o.frames < 0 && script.finished()) break;
    float dt = o.frameTime;
    if (window) {
      if (!window->PumpEvents()) {
        closed = true;
        break;
      }
      const int fps = Time::targetFrameRate();
      if (fps > 0) {
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        const auto spent = clock::now() - last;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
      const auto now = clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      if (frames == 0) dt = o.frameTime;
    }
    if (hasScript) script.Step(dt);
    engine.Tick(dt);
    ++frames;
  }

  int code = 0;
  if (window && !o.screenshot.empty() && !closed) {
    std::string err;
    if (!window->SaveScreenshot(o.screenshot, &err)) {
      std::fprintf(stderr, "qmgame: screenshot failed: %s\n", err.c_str());
      code = 3;
    }
  }
  if (script.errors() > 0) code = 3;
  std::printf("qmgame: %lld frames, %.3f s game time, scene '%s', %zu objects%s\n", frames, Time::timeAsDouble(),
              engine.scenes().GetActiveScene()->name().c_str(), engine.objectCount(),
              script.errors() ? ", script errors" : "");
  std::fflush(stdout);
  window.reset();
  Engine::Reset();
  return code;
}

}  // namespace engine
