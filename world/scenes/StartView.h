#pragma once
// The start screen (the build's first scene): the user-agreement popup shown
// at every launch, the start button (to "SelectPlayer") and the quit button.
// Accepting the agreement closes the popup and runs GlobalData::Init.
//
//   "onClick": { "target": "StartView", "method": "goSelectPlayerMap" }
//
// Scene fields: "qmUserXieyiInfoView" (path of the popup).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace qmgame {

class QmUserXieyiInfoView;

class StartView : public engine::Behaviour {
 public:
  engine::Ref<QmUserXieyiInfoView> qmUserXieyiInfoView;

  void CloseXieyiInfoView();
  void goSelectPlayerMap();
  void CloseApp();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
