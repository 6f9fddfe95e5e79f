#pragma once
// The eight spirit roots of a sheet, their paid re-roll and a help box.
//
// Rules:
// - setGwInfo(sheet): remembers it, fills "金：N\n木：N\n水：N\n火：N\n土：N\n冰：N\n
//   雷：N\n毒：N" (no line feed at the end) and shows the view.
// - chongZhiLingGengBtn: 50 immortal gold ("需要50仙金" as a toast; equal is
//   enough), paid only when the sheet is there to re-roll; new roots, a save,
//   a refill and the character panel refreshed. The live combat record takes
//   the new roots at its next rebuild.
// - detailLingGengBtn: the information box "灵根说明".
//
//   roots->setGwInfo(pd->playerInfo);
//
// Scene fields: "linggengDetail" (path of a text), plus Widget's.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

struct QmGwInfo;
class PlayerControl;
class QmPlayerInfoView;

class QmLingGengInfoView : public engine::Widget {
 public:
  std::shared_ptr<QmGwInfo> qmGwInfo;
  engine::Ref<engine::Text> linggengDetail;
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<QmPlayerInfoView> qmPlayerInfoView;

  void setGwInfo(std::shared_ptr<QmGwInfo> sheet);
  void chongZhiLingGengBtn();
  void detailLingGengBtn();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  void Fill();
};

}  // namespace qmgame
