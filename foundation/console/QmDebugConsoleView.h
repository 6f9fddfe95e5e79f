#pragma once
// QmDebugConsoleView: an on-screen console of the engine's log for testing
// on a device. It collects every line logged while the engine's log is on
// and, while open, draws them in an 800 x 600 box in the middle of the
// screen with six buttons below: "开启日志" and "继续" take lines again,
// "关闭日志" and "暂停" drop new lines, "清空" empties the list, "关闭"
// closes the console.
//
// Opening: three fingers moving together open it (a second gesture within
// 0.5 s changes nothing; the gesture only opens), and the toggle key
// (Escape) opens and closes it; closing by key locks the cursor, opening
// frees it. Lines are coloured by kind: errors and exceptions red, warnings
// yellow, the rest white.
//
//   scene file: {"name": "DebugConsole", "components": [{"type": "QmDebugConsoleView"}]}
//
// Rules: the log handler runs on whichever thread logged; every access to
// the lines and to newLogAdded is under one lock. An error's line is its
// message directly followed by its stack trace. The state dump gets a
// "console" section while a console exists.
//
// Scene fields: "toggleKey" (a key name, "escape").
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/ui/ImmediateGui.h"

namespace qmgame {

class QmDebugConsoleView : public engine::Behaviour {
 public:
  struct Log {
    std::string log;
    engine::LogType logType = engine::LogType::Log;
  };

  engine::KeyCode toggleKey = engine::KeyCode::Escape;
  engine::Vector2 scrollViewVector{0, 0};
  float oldDrag = 0;
  engine::GuiRect logsRect;
  engine::Vector2 downPos{0, 0};
  engine::Vector2 mousePosition{0, 0};
  int startIndex = 0;
  bool displayError = true, displayWarning = true, displayNormal = true;
  bool isVisible = false;
  bool pause = false;
  float blockToggleConsoleTime = 0;

  // The engine's log handler (any thread).
  void HandleLog(const std::string& message, const std::string& stackTrace, engine::LogType type);

  // A copy of the lines, oldest first; the count; whether a line arrived
  // since the last frame.
  std::vector<Log> logs() const;
  size_t logCount() const;
  bool newLogAdded() const;
  void ClearLogs();

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnGUI() override;

 private:
  void ToggleByGestureOrKey();
  void AutoScroll();
  void Draw();
  mutable std::mutex lock_;
  std::vector<Log> logs_;
  bool newLogAdded_ = false;
  int listener_ = 0;
};

}  // namespace qmgame
