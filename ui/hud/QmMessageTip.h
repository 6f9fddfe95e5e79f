#pragma once
// The toast widget of the playing screen: three small lines used in turn for
// short messages and one big line for announcements. Reached through the
// player controller's message outlet, never directly by game logic.
//
// Rules:
// - The small lines rotate: the first toast after the widget is made goes to
//   m_Text2, then m_Text3, m_Text1, m_Text2 ...
// - Every Show and ShowBig adds its own 2-s "CloseView" timer; the first one to
//   end closes the whole widget (a toast shown 1.5 s after another is cut short
//   at 0.5 s), the later ones close it again. The big line holds for 3 s but
//   the widget still closes at 2 s.
// - A missing line is skipped; the TimerManager is taken from the own object
//   (added when the scene forgot it).
//
//   tip->Show("技能在CD中!!");
//   tip->ShowBig("挑战失败！即将退出");
//
// Scene fields: "m_Text1", "m_Text2", "m_Text3", "m_TextBig" (paths of Text
// elements), plus Widget's.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class TimerManager;

class QmMessageTip : public engine::Widget {
 public:
  engine::Ref<engine::Text> m_Text1;
  engine::Ref<engine::Text> m_Text2;
  engine::Ref<engine::Text> m_Text3;
  engine::Ref<engine::Text> m_TextBig;
  int32_t lastPos = 0;
  engine::Ref<TimerManager> timerManager;

  void Show(const std::string& text);
  void ShowBig(const std::string& text);
  // The tick of a "CloseView" timer: closes the widget.
  void CloseView(const std::string& name);
  // The next small line's index (0, 1 or 2).
  int32_t getPos();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  using engine::Widget::Show;
  TimerManager* Timers();
  void AddCloseTimer();
};

}  // namespace qmgame
