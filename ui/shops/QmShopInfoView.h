#pragma once
// The shops' shared detail popup: the stats of one offer.
//
// Rules:
// - setQmShopInfoView(record): remembers it, ShowInfo, shows.
// - ShowInfo (also on every "OnShow"): for an equipment record, infoText =
//   its detail text (QmZbInfo::getZbDataString) with the affix names exactly
//   when its levelType is 4; any other record (or none) leaves the text as
//   it is.
//
//   info->setQmShopInfoView(offer);
//
// Scene fields: "infoText" (path of a text), plus Widget's. Its close button
// binds "closeInfoView".
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmShopInfoView : public engine::Widget {
 public:
  engine::Ref<engine::Text> infoText;
  std::shared_ptr<QmZbInfo> qmShopInfo;

  void setQmShopInfoView(std::shared_ptr<QmZbInfo> record);
  void ShowInfo();
  void closeInfoView();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
