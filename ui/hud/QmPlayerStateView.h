#pragma once
// The player's status panel: name, hit-point, mana and cultivation bars and
// the eight timed status icons. It owns the player's eight status flags on
// the live combat record it was last shown: showState turns one on for some
// seconds, its timer turns it off.
//
// Rules:
// - Types 1-8: attack up, defence up, hit-point regeneration, mana
//   regeneration, poison, fire, ice, thunder (icon and flag each).
// - One timer per status kind ("stateType" + type): a status applied again
//   while it runs restarts it, so a buff cast twice lasts from the second cast
//   (its earlier timer is removed and no longer counted).
// - The background is 150 high while a status runs, 130 otherwise.
// - A status before any record was shown shows its icon and sets no flag.
// - A press on the panel opens the character panel (a widget of type
//   "QmPlayerInfoView", found when the panel starts or at the press).
//
//   view->showPlayerInfo(player.useZbplayerInfo);
//   view->showState(6, 3.0f);    // on fire for 3 s
//
// Scene fields: QmStateView's.
#include <cstdint>
#include <memory>

#include "engine/ui/PointerEvents.h"
#include "ui/hud/QmStateView.h"
#include "world/player/PlayerViews.h"

namespace qmgame {

struct QmGwInfo;

class QmPlayerStateView : public QmStateView, public PlayerStatusPanel, public engine::IPointerDownHandler {
 public:
  static constexpr float kHeightWithStates = 150;
  static constexpr float kHeightWithout = 130;

  std::shared_ptr<QmGwInfo> qmGwInfo;
  engine::Ref<engine::Widget> qmPlayerInfoView;

  void showPlayerInfo(const std::shared_ptr<QmGwInfo>& record) override;
  void setCurXw(int64_t current, int64_t threshold) override;
  void showState(int type, float seconds) override;
  void hideState(int type);
  void hideAllState() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void Start() override;

 private:
  engine::GameObject* Icon(int type) const;
  int32_t* Flag(int type) const;
  void SetHeight(float height);
};

}  // namespace qmgame
