#pragma once
// BadgeIcons: the timed icons over a fighter's head (ice, fire, poison,
// thunder, level-up), the common part of the creature and player badges.
// Showing an element icon restarts its time: the pending timer of that name
// ("bing", "fire", "du", "lei") is removed and a new one-shot timer hides the
// icon when it runs out. The level-up icon shows for 1 s and does not restart
// a pending one.
//
//   badges->showFire(3);   // up for 3 s
//
// Rules: the timers run on the TimerManager of the component's own object
// (taken at Awake, or at the first call before it); every icon is hidden at
// Awake, so a view made in the middle of a frame (a lazy template part)
// shows its first icon at once and keeps it. A missing icon or
// manager is skipped. Scene fields: "bing", "fire", "du", "lei", "levelUp"
// (object paths). An icon may be a lazy template part: it is made the first
// time it shows; hiding or asking about an icon never makes it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LazyRef.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace qmgame {

class TimerManager;

class BadgeIcons : public engine::Behaviour {
 public:
  enum class Kind { bing, fire, du, lei };

  engine::LazyRef<engine::GameObject> bing, fire, du, lei, levelUp;
  engine::Ref<TimerManager> timerManager;

  void showBing(float seconds) { showElement(Kind::bing, seconds); }
  void showFire(float seconds) { showElement(Kind::fire, seconds); }
  void showDu(float seconds) { showElement(Kind::du, seconds); }
  void showLei(float seconds) { showElement(Kind::lei, seconds); }
  void showLevelUp();
  void closeBing() { closeElement(Kind::bing); }
  void closeFire() { closeElement(Kind::fire); }
  void closeDu() { closeElement(Kind::du); }
  void closeLei() { closeElement(Kind::lei); }
  void closeLevelUp();

  // Whether an icon is up.
  bool isShown(Kind kind) const;
  bool isLevelUpShown() const;

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;

 protected:
  // The element flag hook of the creature badges (the player's badges set
  // no flags).
  virtual void onElement(Kind /*kind*/, bool /*on*/) {}
  TimerManager* timers();
  const engine::LazyRef<engine::GameObject>& icon(Kind kind) const;
  // Shows (making it when it waits as a lazy part) or hides an icon.
  static void SetShown(const engine::LazyRef<engine::GameObject>& icon, bool on);
  void hideIcons();
  static const char* timerName(Kind kind);

 private:
  void showElement(Kind kind, float seconds);
  void closeElement(Kind kind);
};

}  // namespace qmgame
