#pragma once
// A spirit beast's attribute points, beside its detail popup: the four main
// stats with its own equipment applied, and the point editor, the beast's
// twin of the character panel's (both are a PointEditorView).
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
// The fields and the editor are PointEditorView's (its scene fields too).
#include <memory>

#include "gamedata/QmGwInfo.h"
#include "ui/panels/PointEditorView.h"

namespace qmgame {

class QmGwJdInfoView : public PointEditorView {
 public:
  void setGwInfo(std::shared_ptr<QmGwInfo> beast);
  void updateView() override;

  void Start() override;
  void Update() override;

 protected:
  void ApplyWorn(PlayerData& pd, QmGwInfo& copy) const override;
  void AfterPlace(bool reset) override;
};

}  // namespace qmgame
