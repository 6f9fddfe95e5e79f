#pragma once
// A spirit beast's attribute points, beside its detail popup: the four main
// stats with its own equipment applied, and the point editor, the beast's
// twin of the character panel's.
//
// Rules:
// - setGwInfo(beast): remembers it, drops pending points, takes the beast's
//   unspent points, fills and shows. "OnShow" drops pending points again
//   (the beast stays); "OnClose" does nothing.
// - editAdd / editSub (kind 1-4: hit points, mana, attack, defence) move
//   points between the view's count and the pending counts and preview the
//   equipped value + pending x the beast's gain; another kind does nothing.
// - editOk places the pending points on the beast (rules::checkPoints /
//   applyPoints: its stored count loses what was placed, so points it gained
//   while the view was open stay), saves, and rebuilds the deployed beast's
//   combat copy at full hit points (whichever beast is deployed).
// - chongzhiDlg asks ("重置加点", "确认重置\n\n需要100仙金"); its OK
//   (chongzhiBtn) pays 100 immortal gold ("仙金不足" as a toast), places the
//   beast's points anew from its level and saves; the deployed beast keeps
//   its combat copy until its next rebuild.
// - A beast that left the list closes the view.
//
//   view->setGwInfo(pd->lingShouArray[0]);
//   view->editAdd(3); view->editOk();
//
// Scene fields: "editView", "infoView" (objects), the texts "hp", "mp",
// "attack", "defend", "edithp", "editmp", "editattack", "editdefend",
// "edithpAdd", "editmpAdd", "editattackAdd", "editdefendAdd", "jiadian",
// plus Widget's.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class PlayerControl;

class QmGwJdInfoView : public engine::Widget {
 public:
  std::shared_ptr<QmGwInfo> qmGwInfo;
  std::shared_ptr<QmGwInfo> useZbGwInfo;
  engine::Ref<engine::GameObject> editView, infoView;
  engine::Ref<engine::Text> hp, mp, attack, defend;
  engine::Ref<engine::Text> edithp, editmp, editattack, editdefend;
  engine::Ref<engine::Text> edithpAdd, editmpAdd, editattackAdd, editdefendAdd, jiadian;
  int32_t hpAdd = 0, mpAdd = 0, defendAdd = 0, attackAdd = 0;
  int32_t allShuxing = 0;
  engine::Ref<PlayerControl> playerControl;

  void setGwInfo(std::shared_ptr<QmGwInfo> beast);
  void updateView();
  void editAdd(int kind);
  void editSub(int kind);
  void editOk();
  void chongzhiDlg();
  void chongzhiBtn(int result);

  void Start() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  int32_t* Pending(int kind);
  engine::Text* PreviewText(int kind);
  engine::Text* PendingText(int kind);
  void ShowKind(int kind);
  void ResetPending();
};

}  // namespace qmgame
