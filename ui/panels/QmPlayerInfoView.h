#pragma once
// The character panel: name, rank and the four main stats (worn equipment
// and spirit roots applied), the attribute-point editor, the paid reset and
// the three sub-views (detail sheet, spirit roots, race change).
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
// Scene fields: "editView", "infoView", "zhuanzhiBtnObj" (objects),
// "qmPlayerDetailView", "qmLingGengInfoView", "qmZhuanZhiView", and the texts
// "playerName", "playerLevel", "hp", "mp", "attack", "defend", "edithp",
// "editmp", "editattack", "editdefend", "edithpAdd", "editmpAdd",
// "editattackAdd", "editdefendAdd", "jiadian", plus Widget's.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

struct QmGwInfo;
class PlayerControl;
class QmPlayerDetailView;
class QmLingGengInfoView;
class QmZhuanZhiView;

class QmPlayerInfoView : public engine::Widget {
 public:
  std::shared_ptr<QmGwInfo> qmGwInfo;
  std::shared_ptr<QmGwInfo> useZbGwInfo;
  engine::Ref<engine::GameObject> editView, infoView, zhuanzhiBtnObj;
  engine::Ref<QmPlayerDetailView> qmPlayerDetailView;
  engine::Ref<QmLingGengInfoView> qmLingGengInfoView;
  engine::Ref<QmZhuanZhiView> qmZhuanZhiView;
  engine::Ref<engine::Text> playerName, playerLevel, hp, mp, attack, defend;
  engine::Ref<engine::Text> edithp, editmp, editattack, editdefend;
  engine::Ref<engine::Text> edithpAdd, editmpAdd, editattackAdd, editdefendAdd, jiadian;
  int32_t hpAdd = 0, mpAdd = 0, defendAdd = 0, attackAdd = 0;
  int32_t allShuxing = 0;
  engine::Ref<PlayerControl> playerControl;

  // What quitApp does (tests put a recorder here); the default ends the game.
  static std::function<void()>& QuitHook();

  void updateView();
  void editAdd(int kind);
  void editSub(int kind);
  void editOk();
  void chongzhiDlg();
  void chongzhiBtn(int result);
  void zhuanZhiBtn(int race);
  void showDetailBtn();
  void showLingGengBtn();
  void showZhuanZhiView();
  void quitApp();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  int32_t* Pending(int kind);
  engine::Text* PreviewText(int kind);
  engine::Text* PendingText(int kind);
  void ShowKind(int kind);
  void Refill();
  void RebuildLive();
  void CloseSubViews();
};

}  // namespace qmgame
