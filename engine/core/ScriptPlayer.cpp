/*
 * Loads a text script of one action a line and plays it over the frames of a run. Actions live in
 * one table shared by all players, filled by RegisterBuiltins and RegisterAction. LoadText splits
 * and checks the whole script up front, so actions must be registered before it is called. Step,
 * called once a frame, then runs lines until an action returns a wait above zero. Actions report
 * failure by throwing, which Step logs and counts before it goes on with the next line.
 */
#include "engine/core/ScriptPlayer.h"

#include <cfloat>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/DumpSections.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace engine {
namespace {
struct Registered {
  std::string syntax;
  ScriptPlayer::Action action;
};
// Sorted by name, which is also the order Actions() lists them in.
std::map<std::string, Registered>& actions() {
  static std::map<std::string, Registered> a;
  return a;
}

// Each public entry that uses the table calls this first. Since the built-ins go in once and
// before a caller's own action, registering "wait" again replaces the built-in for good.
void RegisterBuiltins() {
  static std::once_flag once;
  std::call_once(once, [] {
    actions()["wait"] = {"wait SECONDS", [](const std::vector<std::string>& a) -> float {
                           if (a.size() != 1) throw std::runtime_error("usage: wait SECONDS");
                           return ScriptPlayer::Seconds(a[0]);
                         }};
    actions()["quit"] = {"quit", [](const std::vector<std::string>&) -> float {
                           Application::Quit();
                           return 0;
                         }};
    actions()["dump"] = {"dump FILE", [](const std::vector<std::string>& a) -> float {
                           if (a.size() != 1) throw std::runtime_error("usage: dump FILE");
                           std::string err;
                           if (!WriteFileAtomically(a[0], DumpSections::Build().dump(2), &err))
                             throw std::runtime_error(err);
                           return 0;
                         }};
  });
}

// The words of a line, a double-quoted run being one word; '#' outside
// quotes starts a comment. False on an unclosed quote.
bool SplitWords(const std::string& raw, std::vector<std::string>* words) {
  std::string word;
  bool inWord = false, quoted = false;
  for (const char c : raw) {
    if (quoted) {
      if (c == '"') quoted = false;
      else word += c;
      continue;
    }
    if (c == '#') break;
    if (c == '"') {
      // Setting inWord here makes "" an empty argument instead of nothing. Quotes may also join
      // text: a"b c"d is the single word ab cd.
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // Carriage returns count as blanks, so files with CRLF line ends give the same words.
      if (inWord) words->push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words->push_back(std::move(word));
  return !quoted;
}
}  // namespace

void ScriptPlayer::RegisterAction(const std::string& name, std::string syntax, Action action) {
  RegisterBuiltins();
  actions()[name] = {std::move(syntax), std::move(action)};
}

bool ScriptPlayer::HasAction(const std::string& name) {
  RegisterBuiltins();
  return actions().count(name) > 0;
}

std::vector<ScriptPlayer::ActionInfo> ScriptPlayer::Actions() {
  RegisterBuiltins();
  std::vector<ActionInfo> out;
  for (const auto& [name, r] : actions()) out.push_back({name, r.syntax});
  return out;
}

float ScriptPlayer::Number(const std::string& text, const char* what) {
  const auto v = ParseFinite(text);
  // A double such as 1e39 is finite but beyond float, so it is refused before the cast.
  if (!v || std::fabs(*v) > FLT_MAX) throw std::runtime_error(std::string("bad ") + what + " '" + text + "'");
  return static_cast<float>(*v);
}

float ScriptPlayer::Seconds(const std::string& text) {
  const float s = Number(text, "seconds");
  if (s < 0 || s > kMaxSeconds)
    throw std::runtime_error("seconds must be from 0 to " + std::to_string(static_cast<int>(kMaxSeconds)) + ", not '" +
                             text + "'");
  return s;
}

int ScriptPlayer::Integer(const std::string& text, const char* what, int lo, int hi) {
  // The range is checked on the parsed value before narrowing, so a large number can't wrap into
  // the allowed range.
  const auto v = ParseInteger(text);
  if (!v || *v < lo || *v > hi)
    throw std::runtime_error(std::string("bad ") + what + " '" + text + "' (a whole number from " +
                             std::to_string(lo) + " to " + std::to_string(hi) + ")");
  return static_cast<int>(*v);
}

bool ScriptPlayer::Load(const std::filesystem::path& file, std::string* error) {
  auto text = ReadWholeFile(file);
  if (!text) {
    if (error) *error = "cannot read script " + file.string();
    return false;
  }
  return LoadText(*text, error);
}

bool ScriptPlayer::LoadText(const std::string& text, std::string* error) {
  RegisterBuiltins();
  lines_.clear();
  next_ = 0;
  waitLeft_ = 0;
  // A byte-order mark some editors put at the start is not part of line 1.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  std::istringstream in(text.rfind(kBom, 0) == 0 ? text.substr(kBom.size()) : text);
  std::string raw;
  int number = 0;
  // Drops the lines read so far: a script with one bad line plays nothing.
  auto fail = [&](const std::string& why) {
    if (error) *error = "script line " + std::to_string(number) + ": " + why;
    lines_.clear();
    return false;
  };
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so messages give the line number an editor shows.
    ++number;
    std::vector<std::string> words;
    if (!SplitWords(raw, &words)) return fail("unclosed quote");
    if (words.empty()) continue;
    Line line{number, words[0], {words.begin() + 1, words.end()}};
    if (!HasAction(line.action)) return fail("unknown action '" + line.action + "'");
    lines_.push_back(std::move(line));
  }
  return true;
}

void ScriptPlayer::Step(float frameSeconds) {
  if (waitLeft_ > 0) {
    waitLeft_ -= frameSeconds;
    // The tolerance absorbs rounding when many frame times are subtracted; without it a wait could
    // last one frame too long. Time overrun is dropped: "wait 0.1" at 0.04 s a frame goes 0.06,
    // 0.02, -0.02 and resumes on the third Step, with the extra 0.02 not taken off the next wait.
    if (waitLeft_ > 1e-6f) return;
    waitLeft_ = 0;
  }
  while (next_ < lines_.size() && waitLeft_ <= 0) {
    // Moves on before the action runs, so one that throws is not tried again.
    const Line& l = lines_[next_++];
    auto fail = [&](const std::string& why) {
      ++errors_;
      Log::Error("script line " + std::to_string(l.number) + " (" + l.action + "): " + why);
    };
    try {
      // LoadText checked the name, so the lookup finds an entry. A NaN stored in waitLeft_ would
      // fail both the > 0 and the <= 0 test and no later line would run, hence the check on the
      // result.
      const float wait = actions()[l.action].action(l.args);
      // An action's own fault must not stall the script.
      if (std::isfinite(wait) && wait >= 0) waitLeft_ = wait;
      else fail("the action asked to wait " + std::to_string(wait) + " s");
    } catch (const std::exception& e) {
      fail(e.what());
    }
  }
}

}  // namespace engine
