#pragma once
// The character's detailed stat sheet (PlayerData.getPlayerDetailStr), filled
// on every "OnShow".
//
//   detail->Show();   // the character panel's 详细 button
//
// Scene fields: "playerDetail" (path of a text), plus Widget's.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

struct QmGwInfo;

class QmPlayerDetailView : public engine::Widget {
 public:
  std::shared_ptr<QmGwInfo> qmGwInfo;
  engine::Ref<engine::Text> playerDetail;

  void updateView();
  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
