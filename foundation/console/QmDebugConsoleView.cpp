/*
 * Collects log lines from a listener registered between OnEnable and OnDisable, and draws them
 * from OnGUI while the console is visible. HandleLog appends under lock_ on the logging thread;
 * drawing and the state dump work on copies, so they don't hold the lock for long. Update handles
 * opening and closing, then moves the scroll position for new lines, which needs the font size
 * that the first drawn label style stores.
 */
#include "foundation/console/QmDebugConsoleView.h"

#include <algorithm>

#include "engine/core/DumpSections.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "foundation/QmEngineTools.h"
#include "foundation/console/GUIHelper.h"

namespace qmgame {
namespace {

using engine::Input;
using engine::LogType;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kWhite{1, 1, 1, 1};

const char* KindName(LogType t) {
  switch (t) {
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Warning: return "warning";
    case LogType::Log: return "log";
    case LogType::Exception: return "exception";
  }
  return "log";
}

}  // namespace

// Lines that arrive during a pause are dropped, not queued. lock_ is not recursive and this runs
// on the logging thread, so code that holds lock_ must not log.
void QmDebugConsoleView::HandleLog(const std::string& message, const std::string& stackTrace, LogType type) {
  std::lock_guard lock(lock_);
  if (pause) return;
  logs_.push_back({type == LogType::Error ? message + stackTrace : message, type});
  newLogAdded_ = true;
}

std::vector<QmDebugConsoleView::Log> QmDebugConsoleView::logs() const {
  std::lock_guard lock(lock_);
  return logs_;
}

size_t QmDebugConsoleView::logCount() const {
  std::lock_guard lock(lock_);
  return logs_.size();
}

bool QmDebugConsoleView::newLogAdded() const {
  std::lock_guard lock(lock_);
  return newLogAdded_;
}

void QmDebugConsoleView::ClearLogs() {
  std::lock_guard lock(lock_);
  logs_.clear();
}

void QmDebugConsoleView::ReadFields(const engine::FieldReader& f) {
  std::string key;
  if (f.Read("toggleKey", key)) {
    const engine::KeyCode k = engine::KeyFromName(key);
    // An unknown key name leaves toggleKey as it was.
    if (k != engine::KeyCode::None) toggleKey = k;
  }
}

void QmDebugConsoleView::Awake() {
  // The weak reference lets the section report null once the console is gone.
  engine::DumpSections::Add("console", [self = engine::Ref<QmDebugConsoleView>(this)]() -> nlohmann::json {
    if (!self) return nullptr;
    nlohmann::json lines = nlohmann::json::array();
    const auto all = self->logs();
    // Takes the last eight lines: with 20 it starts at index 12. The size test keeps the unsigned
    // subtraction from wrapping when there are fewer.
    for (size_t i = all.size() > 8 ? all.size() - 8 : 0; i < all.size(); ++i)
      lines.push_back({{"text", all[i].log}, {"type", KindName(all[i].logType)}});
    bool paused;
    {
      std::lock_guard lock(self->lock_);
      paused = self->pause;
    }
    return {{"open", self->isVisible}, {"paused", paused}, {"count", all.size()}, {"last", lines},
            {"scrollY", self->scrollViewVector.y}};
  });
}

void QmDebugConsoleView::OnEnable() {
  // 0 means not registered, so enabling twice adds no second listener. The listener captures this
  // and must be removed before the object goes, which is why OnDestroy also calls OnDisable.
  if (listener_ == 0)
    listener_ = engine::Log::AddMessageListener(
        [this](const std::string& m, const std::string& s, LogType t) { HandleLog(m, s, t); });
}

void QmDebugConsoleView::OnDisable() {
  if (listener_ != 0) engine::Log::RemoveMessageListener(listener_);
  listener_ = 0;
}

void QmDebugConsoleView::OnDestroy() {
  OnDisable();
  engine::DumpSections::Remove("console");
}

void QmDebugConsoleView::Update() {
  ToggleByGestureOrKey();
  AutoScroll();
}

// The game runs on desktops with touch screens too: the three-finger
// gesture and the key both work everywhere.
void QmDebugConsoleView::ToggleByGestureOrKey() {
  if (blockToggleConsoleTime > 0) blockToggleConsoleTime -= engine::Time::deltaTime();
  if (blockToggleConsoleTime <= 0 && Input::touchCount() == 3) {
    bool allMoved = true;
    // All three touches must be in the Moved phase in the same frame; one resting finger is enough
    // to ignore the gesture.
    for (int i = 0; i < 3; ++i) allMoved = allMoved && Input::GetTouch(i).phase == engine::TouchPhase::Moved;
    if (allMoved) {
      isVisible = true;
      blockToggleConsoleTime = 0.5f;
    }
  }
  if (Input::GetKeyDown(toggleKey)) {
    const bool wasOpen = isVisible;
    isVisible = !isVisible;
    // The state before the flip is the lock wanted: a console that was open is now closed, so the
    // cursor locks.
    QmEngineTools::LockCursor(wasOpen);
  }
}

void QmDebugConsoleView::AutoScroll() {
  std::lock_guard lock(lock_);
  // Until a label style exists the flag stays set, so the scroll for early lines waits for the
  // first drawing.
  if (!newLogAdded_ || GUIHelper::logFontSize == 0) return;
  const int count = static_cast<int>(logs_.size());
  const float size = static_cast<float>(GUIHelper::logFontSize);
  startIndex = std::clamp(static_cast<int>(scrollViewVector.y / size), 0, count);
  const int fit = static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.8f / size);
  // Follows new lines only when the view is near the end. With size 18, height 1080 and 60 lines,
  // fit is 48, so a startIndex of 12 or more scrolls by 36; further up, the view stays put. One
  // step is made per frame, however many lines came.
  if (startIndex >= count - fit) scrollViewVector.y += 2 * size;
  newLogAdded_ = false;
}

void QmDebugConsoleView::OnGUI() {
  if (isVisible) Draw();
}

void QmDebugConsoleView::Draw() {
  if (Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began)
    downPos = Input::GetTouch(0).position;
  else if (Input::GetMouseButtonDown(0))
    downPos = Input::mousePosition();

  const int sw = engine::Screen::width(), sh = engine::Screen::height();
  logsRect = {static_cast<float>(sw / 2 - 400), static_cast<float>(sh / 2 - 300), 800, 600};

  engine::Vector2 drag{0, 0};
  if (Input::touchCount() == 1) {
    drag = Input::GetTouch(0).position - downPos;
  } else if (Input::GetMouseButton(0)) {
    mousePosition = Input::mousePosition();
    drag = mousePosition - downPos;
  }
  // Pointer y is flipped to match the box's y: on a 1080 high screen a press at 700 becomes 380,
  // inside the box's 240 to 840.
  const float pressY = static_cast<float>(sh) - downPos.y;
  const bool pressInBox = downPos.x >= logsRect.x && downPos.x < logsRect.x + 800 && pressY >= logsRect.y &&
                          pressY < logsRect.y + 600;
  // drag is the whole distance since the press, so only its growth is added: 30 and then 45
  // scrolls by 15. On release drag is 0, which also clears oldDrag for the next press.
  if (drag.y != 0 && pressInBox) scrollViewVector.y += drag.y - oldDrag;

  GUIHelper::DrawArea(logsRect, [&] {
    // Leaves a strip of 50 * factorY, the height of the button row, below the list.
    scrollViewVector = engine::ImmediateGui::BeginScrollView(scrollViewVector, 600 - 50 * GUIHelper::factorY);
    oldDrag = drag.y;
    for (const Log& line : logs()) {
      switch (line.logType) {
        case LogType::Error:
        case LogType::Exception:
          if (displayError) GUIHelper::DrawLabel(line.log, kRed);
          break;
        case LogType::Warning:
          if (displayWarning) GUIHelper::DrawLabel(line.log, kYellow);
          break;
        // Assert lines land here too and follow displayNormal.
        default:
          if (displayNormal) GUIHelper::DrawLabel(line.log, kWhite);
          break;
      }
    }
    engine::ImmediateGui::EndScrollView();
    engine::ImmediateGui::BeginHorizontal();
    // "开启日志" takes lines again: it clears the pause.
    if (GUIHelper::DrawButton("开启日志", 120, 50)) {
      std::lock_guard lock(lock_);
      pause = false;
    }
    if (GUIHelper::DrawButton("关闭日志", 120, 50)) {
      std::lock_guard lock(lock_);
      pause = true;
    }
    if (GUIHelper::DrawButton("暂停", 120, 50)) {
      std::lock_guard lock(lock_);
      pause = true;
    }
    if (GUIHelper::DrawButton("继续", 120, 50)) {
      std::lock_guard lock(lock_);
      pause = false;
    }
    // ClearLogs takes lock_ itself; locking here as well would deadlock.
    if (GUIHelper::DrawButton("清空", 120, 50)) ClearLogs();
    if (GUIHelper::DrawButton("关闭", 120, 50)) isVisible = false;
    engine::ImmediateGui::EndHorizontal();
  });
}

}  // namespace qmgame
