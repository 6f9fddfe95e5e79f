/*
 * Displays short messages and announcements, records each in HudHistory and closes itself by
 * timer. Both entry points show the widget first, then set a line's text, start its fade sequence
 * and add a close timer. The timers live in a TimerManager that Timers obtains through OwnTimers
 * and keeps in timerManager.
 */
#include "ui/hud/QmMessageTip.h"

#include <memory>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "ui/hud/HudHistory.h"
#include "ui/hud/HudTimers.h"

namespace qmgame {

void QmMessageTip::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("m_Text1", m_Text1);
  f.ReadRef("m_Text2", m_Text2);
  f.ReadRef("m_Text3", m_Text3);
  f.ReadRef("m_TextBig", m_TextBig);
}

void QmMessageTip::Start() {
  Timers();
  // The lines start out nearly transparent, so no placeholder text from the scene stays visible
  // before the first toast.
  for (auto* line : {m_Text1.get(), m_Text2.get(), m_Text3.get(), m_TextBig.get()})
    if (line) engine::tween::Fade(line, 0.01f, 0.01f);
}

TimerManager* QmMessageTip::Timers() { return OwnTimers(*this, timerManager); }

int32_t QmMessageTip::getPos() {
  // Wraps after 2: from 0 the calls return 1, 2, 0, and so on.
  lastPos = lastPos + 1 >= 3 ? 0 : lastPos + 1;
  QmLog::Info("pos is " + std::to_string(lastPos));
  return lastPos;
}

void QmMessageTip::AddCloseTimer() {
  TimerManager* timers = Timers();
  if (!timers) return;
  // The callback tests this reference before using it, so a tick that comes after the widget is
  // gone does nothing.
  engine::Ref<QmMessageTip> self = this;
  timers->AddTimer(std::make_shared<Timer>(
      "CloseView", 2.0f, 1,
      Timer::StringCallback([self](const std::string& name) {
        if (self) self->CloseView(name);
      }),
      std::string("CloseView")));
}

void QmMessageTip::Show(const std::string& text) {
  engine::Widget::Show();
  HudHistory::NoteToast(text);
  const int32_t pos = getPos();
  engine::Text* line = pos == 0 ? m_Text1.get() : pos == 1 ? m_Text2.get() : m_Text3.get();
  if (line) {
    line->SetText(text);
    auto s = engine::tween::Sequence();
    // Jumps to full alpha in 0.01 s and then fades for 2 s, so an undisturbed toast is almost gone
    // when its 2-s timer fires.
    s.Append(engine::tween::Fade(line, 1, 0.01f)).Append(engine::tween::Fade(line, 0.01f, 2));
  }
  AddCloseTimer();
}

void QmMessageTip::ShowBig(const std::string& text) {
  engine::Widget::Show();
  HudHistory::NoteToast(text, true);
  if (engine::Text* line = m_TextBig.get()) {
    line->SetText(text);
    auto s = engine::tween::Sequence();
    s.Append(engine::tween::Fade(line, 1, 0.01f))
        .Append(engine::tween::Fade(line, 1, 3))
        .Append(engine::tween::Fade(line, 0.01f, 0.01f));
  }
  AddCloseTimer();
}

void QmMessageTip::CloseView(const std::string& /*name*/) { Close(); }

}  // namespace qmgame
