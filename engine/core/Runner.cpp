/*
 * Turns the command line into RunOptions and plays the frame loop, from start-up checks to exit
 * code. Main parses, then prints the usage or calls Run. Run applies the folders, locks the data
 * folder, seeds, opens a window if one is wanted and loads the script; a busy data folder or a
 * missing scene, window or script returns 2 before any frame is run. Each later pass of the loop
 * settles a frame time, steps the script and ticks the engine. The window factory, default scene
 * and controls help live in function statics, to be filled before Main is called.
 */
#include "engine/core/Runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A function static is made on first use, so registration works even from another file's static
// initializer. It stays empty until SetWindowFactory, and Run tests for that.
Runner::WindowFactory& windowFactory() {
  static Runner::WindowFactory f;
  return f;
}
std::vector<std::string>& controlsHelp() {
  static std::vector<std::string> lines;
  return lines;
}

std::string& defaultScene() {
  static std::string s;
  return s;
}

struct OptionInfo {
  const char* flag;
  const char* value;  // null for a flag without a value
  const char* help;
};
// Decides which flags exist, whether each takes a value, and the order in Usage. A new row also
// needs a branch in Apply, which accepts a flag it has no branch for without doing anything.
constexpr OptionInfo kOptions[] = {
    {"--headless", nullptr, "no window; every frame is --frame-time seconds"},
    {"--data-dir", "DIR", "persistent-data folder"},
    {"--frames", "N", "stop after N frames (1 or more); without it a script run stops when the script ends"},
    {"--script", "FILE", "replay an input script, one action a line (below)"},
    {"--scene", "NAME", "first scene (default: the game's first scene)"},
    {"--assets", "DIR", "asset folder"},
    {"--frame-time", "S", "fixed frame time in seconds, above 0 (default 1/60); a window then steps it too"},
    {"--screenshot", "FILE", "with --frames N: write a PNG of frame N (window only)"},
    {"--seed", "N", "seed every random stream (names, rolls, ids, fights), 0 to 4294967295: one script, seed and frame time replay the same run"},
    {"--size", "WxH", "window size in pixels, e.g. 2400x1080 (default 1280x720)"},
    {"--help", nullptr, "print this and exit"},
};

const OptionInfo* FindOption(const std::string& flag) {
  for (const OptionInfo& o : kOptions)
    if (flag == o.flag) return &o;
  return nullptr;
}

// Applies one option; false with `error` set on a bad value.
bool Apply(RunOptions& o, const std::string& flag, const char* v, std::string* error) {
  auto bad = [&](const std::string& why) {
    if (error) *error = flag + " '" + v + "': " + why;
    return false;
  };
  if (flag == "--help") o.help = true;
  else if (flag == "--headless") o.headless = true;
  else if (flag == "--data-dir") o.dataDir = v;
  else if (flag == "--script") o.script = v;
  else if (flag == "--scene") o.scene = v;
  else if (flag == "--assets") o.assets = v;
  else if (flag == "--screenshot") o.screenshot = v;
  else if (flag == "--frames") {
    const auto n = ParseInteger(v);
    if (!n || *n < 1) return bad("not a whole number of 1 or more");
    o.frames = *n;
  } else if (flag == "--frame-time") {
    const auto s = ParseFinite(v);
    if (!s || *s <= 0 || *s > 3600) return bad("not a number of seconds above 0 (at most 3600)");
    o.frameTime = static_cast<float>(*s);
    o.fixedFrameTime = true;
  } else if (flag == "--seed") {
    const auto n = ParseInteger(v);
    // The upper bound is the largest uint32_t, so the cast below loses nothing.
    if (!n || *n < 0 || *n > 4294967295LL) return bad("not a whole number from 0 to 4294967295");
    o.seed = static_cast<uint32_t>(*n);
  } else if (flag == "--size") {
    const std::string text = v;
    // Splits at the first 'x': "2400x1080" gives x = 4, then "2400" and "1080". Without an 'x'
    // both halves are empty optionals and the check below refuses the text.
    const size_t x = text.find('x');
    const auto w = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(0, x));
    const auto h = x == std::string::npos ? std::nullopt : ParseInteger(std::string_view(text).substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
      return bad("not a size WxH of whole pixels, 1 to 16384 each");
    o.width = static_cast<int>(*w);
    o.height = static_cast<int>(*h);
  }
  return true;
}

// The text of the loader's error about `scene`, logged while `f` ran.
std::string LoaderMessage(const std::string& scene, const std::function<void()>& f) {
  std::string found;
  // Matches on the quoted scene name to pass over unrelated errors; if several match, the last one
  // wins. The listener writes to a local by reference, so it has to be removed before this
  // returns.
  const int id = Log::AddListener([&](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error && text.find("'" + scene + "'") != std::string::npos) found = text;
  });
  f();
  Log::RemoveListener(id);
  return found;
}
}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, std::string* error) {
  RunOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const OptionInfo* info = FindOption(a);
    if (!info) {
      if (error) *error = "unknown option " + a;
      return std::nullopt;
    }
    // Flags without a value reach Apply with an empty string, never null, since Apply puts it into
    // strings.
    const char* v = "";
    if (info->value) {
      if (i + 1 >= argc) {
        if (error) *error = a + " needs a value (" + info->value + ")";
        return std::nullopt;
      }
      // Takes the next argument whatever it looks like and moves past it, so it is not read as an
      // option. A repeated option overwrites the earlier value.
      v = argv[++i];
    }
    if (!Apply(o, a, v, error)) return std::nullopt;
  }
  return o;
}

void Runner::SetWindowFactory(WindowFactory f) { windowFactory() = std::move(f); }
void Runner::SetDefaultScene(std::string name) { defaultScene() = std::move(name); }

void Runner::AddControlsHelp(std::string line) {
  for (const std::string& l : controlsHelp())
    if (l == line) return;
  controlsHelp().push_back(std::move(line));
}

std::string Runner::Usage() {
  std::string u = "usage: " + Application::productName() + " [OPTION]...\n\noptions:\n";
  for (const OptionInfo& o : kOptions) {
    std::string left = std::string("  ") + o.flag + (o.value ? std::string(" ") + o.value : "");
    // Pads to column 22 but leaves at least two spaces. The longest entry, "  --screenshot FILE",
    // has 19 characters; 19 + 2 is 21, so 22 wins and the help texts line up.
    left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
    u += left + o.help + "\n";
  }
  u += "\nscript actions (one a line; '#' starts a comment; \"double quotes\" keep spaces in an argument):\n";
  for (const auto& a : ScriptPlayer::Actions()) u += "  " + a.syntax + "\n";
  if (!controlsHelp().empty()) {
    u += "\ncontrols (in a window):\n";
    for (const std::string& l : controlsHelp()) u += "  " + l + "\n";
  }
  return u;
}

int Runner::Main(int argc, char** argv) {
  std::string error;
  const auto options = ParseRunOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s", Application::productName().c_str(), error.c_str(), Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(Usage().c_str(), stdout);
    std::fflush(stdout);
    return 0;
  }
  return Run(*options);
}

int Runner::Run(const RunOptions& o) {
  const std::string product = Application::productName();
  const char* name = product.c_str();
  // Both folders must be set before they are used: the lock below is taken on the persistent data
  // path, and the scene check looks under the asset root.
  if (!o.assets.empty()) Resources::SetAssetRoot(o.assets);
  if (!o.dataDir.empty()) Application::SetPersistentDataPath(o.dataDir);
  // One game at a time on a data folder: two would undo each other's saves.
  bool busy = false;
  std::string lockError;
  // Held in a local until Run returns, so it covers the whole run. Only a busy folder ends the
  // run; any other failure to lock is logged and the game goes on without the lock.
  const auto folderLock = FolderLock::Take(Application::persistentDataPath(), &busy, &lockError);
  if (!folderLock) {
    if (busy) {
      std::fprintf(stderr, "%s: the data folder %s; close the other %s or give another --data-dir\n", name,
                   lockError.c_str(), name);
      return 2;
    }
    Log::Warning("Runner: the data folder is not locked: " + lockError);
  }
  Application::SetHeadless(o.headless);
  // Seeded before the first scene loads, so that random draws made while it is built repeat as
  // well.
  if (o.seed) Random::SeedAll(*o.seed);

  const std::string first = o.scene.empty() ? defaultScene() : o.scene;
  if (first.empty()) {
    std::fprintf(stderr, "%s: no first scene; give --scene NAME\n", name);
    return 2;
  }
  if (!SceneManager::SceneExists(first)) {
    std::fprintf(stderr, "%s: no scene '%s' in %s\n", name, first.c_str(), (Resources::AssetRoot() / "scenes").c_str());
    return 2;
  }

  std::unique_ptr<Window> window;
  if (!o.headless) {
    if (!windowFactory()) {
      std::fprintf(stderr, "%s: this build has no renderer; run with --headless\n", name);
      return 2;
    }
    std::string err;
    window = windowFactory()(o, &err);
    if (!window) {
      std::fprintf(stderr, "%s: cannot open the window: %s\n", name, err.c_str());
      return 2;
    }
  } else if (!o.screenshot.empty()) {
    std::fprintf(stderr, "%s: --screenshot needs a window (drop --headless)\n", name);
    return 2;
  }

  ScriptPlayer script;
  const bool hasScript = !o.script.empty();
  if (hasScript) {
    std::string err;
    if (!script.Load(o.script, &err)) {
      std::fprintf(stderr, "%s: %s\n", name, err.c_str());
      return 2;
    }
  }

  Engine& engine = Engine::Get();
  // Only requests the scene; the first Tick below loads it.
  engine.scenes().LoadScene(first);

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  long long frames = 0;
  bool closed = false;
  int code = 0;
  while (!Application::quitRequested()) {
    if (o.frames >= 0 && frames >= o.frames) break;
    // Only without --frames does the end of the script stop the run. The frames > 0 test lets the
    // first scene load even if the script has nothing to play.
    if (hasScript && o.frames < 0 && frames > 0 && script.finished()) break;
    // Without a window this value stands: a headless run doesn't sleep or measure time, so 60
    // frames at 1/60 feed the engine one second however long they take.
    float dt = o.frameTime;
    if (window) {
      if (!window->PumpEvents()) {
        closed = true;
        break;
      }
      const int fps = Time::targetFrameRate();
      // At a target of 50 the budget is 20 ms; if 12 ms have passed since the last stamp, the loop
      // sleeps for the other 8. Zero or less means no cap here.
      if (fps > 0) {
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        const auto spent = clock::now() - last;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
      const auto now = clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
      // The first frame has no earlier one to measure against. A fixed frame time replaces the
      // measured one but leaves the sleep above in place.
      if (frames == 0 || o.fixedFrameTime) dt = o.frameTime;
    }
    if (frames == 0) {
      // The first frame builds the first scene; the script waits for it.
      const std::string why = LoaderMessage(first, [&] { engine.Tick(dt); });
      ++frames;
      // A failed load is only visible as a missing scene after the Tick, so the reason comes from
      // the log. The break still reaches the summary and the clean-up below.
      if (!engine.scenes().GetSceneByName(first)) {
        std::fprintf(stderr, "%s: the first scene '%s' did not load: %s\n", name, first.c_str(),
                     why.empty() ? "(no reason given)" : why.c_str());
        code = 2;
        break;
      }
      continue;
    }
    // Stepped before the Tick, so what an action changes is there for the same frame.
    if (hasScript) script.Step(dt);
    engine.Tick(dt);
    ++frames;
  }

  // Not attempted once the user has closed the window, which by itself leaves the exit code at 0.
  if (code == 0 && window && !o.screenshot.empty() && !closed) {
    std::string err;
    if (!window->SaveScreenshot(o.screenshot, &err)) {
      std::fprintf(stderr, "%s: screenshot failed: %s\n", name, err.c_str());
      code = 3;
    }
  }
  // Failed script actions don't stop the run; they turn an otherwise good exit code into 3.
  if (code == 0 && script.errors() > 0) code = 3;
  std::printf("%s: %lld frames, %.3f s game time, scene '%s', %zu objects%s\n", name, frames, Time::timeAsDouble(),
              engine.scenes().GetActiveScene()->name().c_str(), engine.objectCount(),
              script.errors() ? ", script errors" : "");
  std::fflush(stdout);
  // The summary above reads the engine's scene and object count, so it has to come before this
  // reset. The window is destroyed while the engine still exists.
  window.reset();
  Engine::Reset();
  return code;
}

}  // namespace engine
