#pragma once
// The panel of the deployed spirit beast: "灵兽-" and its name, and its hit
// points. A press on it opens the spirit-beast bag (a widget of type
// "QmLingshouBaoView", found when the panel starts or at the press).
//
//   view->showGwInfo(*beastRecord);
//
// Scene fields: QmStateView's.
#include "creature_ai/CreaturePanels.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "ui/hud/QmStateView.h"

namespace qmgame {

struct QmGwInfo;

class QmLingshouStateView : public QmStateView, public BeastPanel, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Widget> qmLingshouBaoView;

  void showGwInfo(const QmGwInfo& record) override;
  void hideGwInfo() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void Start() override;
};

}  // namespace qmgame
