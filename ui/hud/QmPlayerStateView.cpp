/*
 * Draws the player's record and tracks timed statuses in three places that must agree: the icon,
 * the flag on the record and showCount, which decides the background height. showState raises all
 * three and adds a timer whose tick calls hideState to lower them. hideAllState resets everything
 * at once, timers included.
 */
#include "ui/hud/QmPlayerStateView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {
namespace {

std::string TimerName(int type) { return "stateType" + std::to_string(type); }

}  // namespace

void QmPlayerStateView::Start() {
  QmStateView::Start();
  qmPlayerInfoView = FindWidget("QmPlayerInfoView");
}

// A null record is ignored, so the earlier one stays in qmGwInfo and goes on receiving the flags.
void QmPlayerStateView::showPlayerInfo(const std::shared_ptr<QmGwInfo>& record) {
  if (!record) return;
  ShowNameAndHp(*record, record->name);
  qmGwInfo = record;
  SetBar(mpImage.get(), mpText.get(), record->curMp, record->mp);
}

void QmPlayerStateView::setCurXw(int64_t current, int64_t threshold) {
  // A negative amount is drawn as zero progress.
  if (xiuweiImage)
    xiuweiImage->SetFillAmount(Fraction(static_cast<double>(current < 0 ? 0 : current), static_cast<double>(threshold)));
}

engine::GameObject* QmPlayerStateView::Icon(int type) const {
  // The order here must match the array in Flag, since both are indexed by type - 1: type 5 is
  // duItem here and isPoison there.
  const engine::Ref<engine::GameObject>* icons[] = {&gongItem, &fangItem, &hpItem,   &mpItem,
                                                    &duItem,   &fireItem, &bingItem, &leiItem};
  return type >= 1 && type <= 8 ? icons[type - 1]->get() : nullptr;
}

int32_t* QmPlayerStateView::Flag(int type) const {
  if (!qmGwInfo || type < 1 || type > 8) return nullptr;
  QmGwInfo& r = *qmGwInfo;
  int32_t* flags[] = {&r.isAddAttack, &r.isAddDefend, &r.isAddGenHp, &r.isAddGenMp,
                      &r.isPoison,    &r.isFire,      &r.isBing,     &r.isLei};
  return flags[type - 1];
}

void QmPlayerStateView::SetHeight(float height) {
  if (!bgImage) return;
  if (auto* rt = bgImage->gameObject()->GetComponent<engine::RectTransform>()) rt->sizeDelta.y = height;
}

void QmPlayerStateView::showState(int type, float seconds) {
  TimerManager* timers = Timers();
  const std::string name = TimerName(type);
  // The same status again: its running timer would end the new one early.
  if (timers && timers->HasTimer(name)) {
    timers->RemoveTimer(name);
    // Takes back the count of the removed timer, whose tick will not come: reapplying a lone
    // status goes from 1 to 0 and back to 1.
    --showCount;
  }
  ++showCount;
  SetHeight(kHeightWithStates);
  if (auto* icon = Icon(type)) icon->SetActive(true);
  if (int32_t* flag = Flag(type)) *flag = 1;
  // Without a timer manager the status stays on until hideState or hideAllState is called.
  if (!timers) return;
  engine::Ref<QmPlayerStateView> self = this;
  timers->AddTimer(std::make_shared<Timer>(
      name, seconds, 1,
      Timer::IntCallback([self](int32_t t) {
        if (self) self->hideState(t);
      }),
      type));
}

void QmPlayerStateView::hideState(int type) {
  --showCount;
  if (auto* icon = Icon(type)) icon->SetActive(false);
  if (int32_t* flag = Flag(type)) *flag = 0;
  // With two statuses running, the first to end leaves showCount at 1 and the panel tall; the
  // second brings it to 0 and shrinks it.
  if (showCount <= 0) SetHeight(kHeightWithout);
}

void QmPlayerStateView::hideAllState() {
  for (int type = 1; type <= 8; ++type) {
    if (auto* icon = Icon(type)) icon->SetActive(false);
    if (int32_t* flag = Flag(type)) *flag = 0;
  }
  showCount = 0;
  SetHeight(kHeightWithout);
  // A timer left running would later call hideState and push showCount below 0.
  if (TimerManager* timers = Timers()) timers->CleanTimer();
}

void QmPlayerStateView::OnPointerDown(engine::PointerEventData& /*e*/) {
  OpenPanel(qmPlayerInfoView, "QmPlayerInfoView");
}

}  // namespace qmgame
