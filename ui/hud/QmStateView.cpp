/*
 * Fills the shared elements of a status panel and opens other panels by type name. ShowNameAndHp
 * shows the widget, then writes the name and passes the hit points through SetBar, which takes the
 * bar's fill from Fraction. Mana, cultivation and the icons are only bound here, in ReadFields.
 */
#include "ui/hud/QmStateView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/TimerManager.h"
#include "foundation/QmLog.h"
#include "gamedata/QmGwInfo.h"
#include "ui/hud/HudTimers.h"

namespace qmgame {

void QmStateView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("bgImage", bgImage);
  f.ReadRef("hpImage", hpImage);
  f.ReadRef("mpImage", mpImage);
  f.ReadRef("xiuweiImage", xiuweiImage);
  f.ReadRef("hpText", hpText);
  f.ReadRef("mpText", mpText);
  f.ReadRef("nameText", nameText);
  f.ReadRef("gongItem", gongItem);
  f.ReadRef("fangItem", fangItem);
  f.ReadRef("hpItem", hpItem);
  f.ReadRef("mpItem", mpItem);
  f.ReadRef("duItem", duItem);
  f.ReadRef("fireItem", fireItem);
  f.ReadRef("bingItem", bingItem);
  f.ReadRef("leiItem", leiItem);
}

void QmStateView::Start() { Timers(); }

TimerManager* QmStateView::Timers() { return OwnTimers(*this, timerManager); }

float QmStateView::Fraction(double current, double maximum) {
  // The negated test also catches a NaN maximum, which maximum <= 0 would let through.
  if (!(maximum > 0)) return 0;
  const double f = current / maximum;
  // A NaN current, or infinity over infinity, gets past the first check, and clamp would not turn
  // it into a number.
  if (std::isnan(f)) return 0;
  // 30 of 120 gives 0.25; 150 of 100 gives 1.5 and is cut to 1.
  return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

void QmStateView::SetBar(engine::Image* bar, engine::Text* text, int64_t current, int64_t maximum) {
  if (bar) bar->SetFillAmount(Fraction(static_cast<double>(current), static_cast<double>(maximum)));
  // A blow past death leaves the record below 0; the panel shows 0.
  if (text) text->SetText(std::to_string(std::max<int64_t>(current, 0)) + "/" + std::to_string(maximum));
}

void QmStateView::ShowNameAndHp(const QmGwInfo& record, const std::string& name) {
  engine::Widget::Show();
  if (nameText) nameText->SetText(name);
  SetBar(hpImage.get(), hpText.get(), record.curHp, record.hp);
}

void QmStateView::OpenPanel(engine::Ref<engine::Widget>& panel, const std::string& typeName) {
  // The result goes into the caller's own reference, so later presses skip the search while that
  // reference holds.
  if (!panel) panel = FindWidget(typeName);
  if (panel)
    panel->Show();
  else
    QmLog::Warning(TypeName() + ": no " + typeName + " to open");
}

engine::Widget* QmStateView::FindWidget(const std::string& typeName) {
  for (engine::Widget* w : engine::FindObjectsOfType<engine::Widget>())
    if (w->TypeName() == typeName) return w;
  return nullptr;
}

}  // namespace qmgame
