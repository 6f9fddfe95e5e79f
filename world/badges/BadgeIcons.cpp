/*
 * Shows and hides the icons over a fighter's head and lets one-shot timers take them down again.
 * An element goes through showElement, which turns the icon on, replaces its named timer and
 * reports to onElement; the timer's tick ends in closeElement, which undoes both. The icons share
 * one TimerManager, and the timer names keep their countdowns apart.
 */
#include "world/badges/BadgeIcons.h"

#include <memory>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/TimerManager.h"

namespace qmgame {

void BadgeIcons::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("bing", bing);
  f.ReadRef("fire", fire);
  f.ReadRef("du", du);
  f.ReadRef("lei", lei);
  f.ReadRef("levelUp", levelUp);
}

void BadgeIcons::Awake() {
  timers();
  hideIcons();
}

// Looked up again whenever the cached reference reads as none, so a manager added after Awake is
// still found.
TimerManager* BadgeIcons::timers() {
  if (!timerManager && gameObject()) timerManager = gameObject()->GetComponent<TimerManager>();
  return timerManager.get();
}

const char* BadgeIcons::timerName(Kind kind) {
  switch (kind) {
    case Kind::bing: return "bing";
    case Kind::fire: return "fire";
    case Kind::du: return "du";
    case Kind::lei: return "lei";
  }
  return "";
}

const engine::LazyRef<engine::GameObject>& BadgeIcons::icon(Kind kind) const {
  switch (kind) {
    case Kind::bing: return bing;
    case Kind::fire: return fire;
    case Kind::du: return du;
    case Kind::lei: break;
  }
  return lei;
}

void BadgeIcons::SetShown(const engine::LazyRef<engine::GameObject>& icon, bool on) {
  if (engine::GameObject* go = on ? icon.get() : icon.peek()) go->SetActive(on);
}

// Bypasses closeElement, so onElement is not told and pending timers stay.
void BadgeIcons::hideIcons() {
  SetShown(bing, false);
  SetShown(fire, false);
  SetShown(du, false);
  SetShown(lei, false);
  SetShown(levelUp, false);
}

void BadgeIcons::showElement(Kind kind, float seconds) {
  SetShown(icon(kind), true);
  if (TimerManager* t = timers()) {
    // Without this the earlier countdown would cut the new one short: showFire(3) at 0 s and again
    // at 2 s hides the icon at 5 s, not 3 s.
    t->RemoveTimer(timerName(kind));
    // The tick may come after this component is gone, so it holds a Ref and then does nothing.
    engine::Ref<BadgeIcons> self = this;
    t->AddTimer(std::make_shared<Timer>(timerName(kind), seconds, 1, [self, kind] {
      if (self) self->closeElement(kind);
    }));
  }
  onElement(kind, true);
}

void BadgeIcons::closeElement(Kind kind) {
  SetShown(icon(kind), false);
  onElement(kind, false);
}

void BadgeIcons::showLevelUp() {
  SetShown(levelUp, true);
  if (TimerManager* t = timers()) {
    engine::Ref<BadgeIcons> self = this;
    t->AddTimer(std::make_shared<Timer>("levelUp", 1.0f, 1, [self] {
      if (self) self->closeLevelUp();
    }));
  }
}

void BadgeIcons::closeLevelUp() { SetShown(levelUp, false); }

bool BadgeIcons::isShown(Kind kind) const {
  engine::GameObject* go = icon(kind).peek();
  return go && go->activeSelf();
}

bool BadgeIcons::isLevelUpShown() const { return levelUp.peek() && levelUp.peek()->activeSelf(); }

}  // namespace qmgame
