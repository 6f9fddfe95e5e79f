#pragma once
// The character panel: name, rank and the four main stats (worn equipment
// and spirit roots applied), the attribute-point editor, the paid reset and
// the three sub-views (detail sheet, spirit roots, race change). The point
// editor is PointEditorView's, shared with the spirit beasts.
//
// Rules:
// - It works on the character's base sheet (PlayerData.playerInfo) itself;
//   "OnShow" takes it afresh, drops pending points, closes the sub-views and
//   fills; "OnClose" closes the sub-views.
// - editAdd / editSub (kind 1-4: hit points, mana, attack, defence) move
//   points between the panel's count and the pending counts and preview the
//   equipped value + pending x gain; another kind does nothing.
// - editOk places the pending points (rules::checkPoints / applyPoints: the
//   stored count loses what was placed, so points granted while the panel
//   was open stay), saves and rebuilds the live combat record.
// - chongzhiDlg asks ("重置加点", "确认重置\n\n需要100仙金"); its OK (chongzhiBtn)
//   pays 100 immortal gold ("仙金不足" as a toast) and places the points anew.
// - zhuanZhiBtn(race) changes the race (messages into the race view's text);
//   after "转职成功" the game quits 1 s later (quitApp, or the quit hook).
//
//   panel->Show();           // from a tap on the player's status panel
//   panel->editAdd(1); panel->editOk();
//
// Scene fields: "zhuanzhiBtnObj" (object), "qmPlayerDetailView",
// "qmLingGengInfoView", "qmZhuanZhiView", the texts "playerName",
// "playerLevel", plus the point editor's (PointEditorView).
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/panels/PointEditorView.h"

namespace qmgame {

class QmPlayerDetailView;
class QmLingGengInfoView;
class QmZhuanZhiView;

class QmPlayerInfoView : public PointEditorView {
 public:
  engine::Ref<engine::GameObject> zhuanzhiBtnObj;
  engine::Ref<QmPlayerDetailView> qmPlayerDetailView;
  engine::Ref<QmLingGengInfoView> qmLingGengInfoView;
  engine::Ref<QmZhuanZhiView> qmZhuanZhiView;
  engine::Ref<engine::Text> playerName, playerLevel;

  // What quitApp does (tests put a recorder here); the default ends the game.
  static std::function<void()>& QuitHook();

  void updateView() override;
  void zhuanZhiBtn(int race);
  void showDetailBtn();
  void showLingGengBtn();
  void showZhuanZhiView();
  void quitApp();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 protected:
  void ApplyWorn(PlayerData& pd, QmGwInfo& copy) const override;
  void AfterPlace(bool reset) override;

 private:
  void Refill();
  void RebuildLive();
  void CloseSubViews();
};

}  // namespace qmgame
