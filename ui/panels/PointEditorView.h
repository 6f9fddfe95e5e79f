#pragma once
// PointEditorView: the attribute-point editor a sheet's panel is built on,
// shared by the character panel (QmPlayerInfoView) and a spirit beast's
// point view (QmGwJdInfoView). It shows the four main stats of a copy of the
// sheet with its worn pieces applied, lets the player place the unspent
// points on them, and resets them for immortal gold.
//
//   class MyPanel : public PointEditorView { ... ApplyWorn, AfterPlace ... };
//   panel->editAdd(3); panel->editOk();   // one point on attack, placed
//
// Rules:
// - Kinds 1 hit points, 2 mana, 3 attack, 4 defence; another kind does
//   nothing. editAdd moves a point from the view's count (allShuxing) to
//   the kind's pending count, editSub back; each previews the equipped
//   value + pending x the sheet's gain.
// - ShowSheet fills useZbGwInfo afresh (ApplyWorn), shows editView while
//   the sheet itself holds unspent points and infoView otherwise, and every
//   number text.
// - editOk places the pending points (rules::checkPoints / applyPoints: the
//   stored count loses what was placed, so points granted while the view
//   was open stay); then AfterPlace(false), pending dropped, updateView.
// - chongzhiDlg asks ("重置加点", "确认重置\n\n需要100仙金"); its OK
//   (chongzhiBtn) pays 100 immortal gold ("仙金不足" as a toast), places the
//   points anew from the level, AfterPlace(true), pending dropped,
//   updateView.
// - A derived panel saves (and rebuilds what it must) in AfterPlace.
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

namespace qmgame {

class PlayerControl;
class PlayerData;
struct QmGwInfo;

class PointEditorView : public engine::Widget {
 public:
  std::shared_ptr<QmGwInfo> qmGwInfo;
  std::shared_ptr<QmGwInfo> useZbGwInfo;
  engine::Ref<engine::GameObject> editView, infoView;
  engine::Ref<engine::Text> hp, mp, attack, defend;
  engine::Ref<engine::Text> edithp, editmp, editattack, editdefend;
  engine::Ref<engine::Text> edithpAdd, editmpAdd, editattackAdd, editdefendAdd, jiadian;
  int32_t hpAdd = 0, mpAdd = 0, defendAdd = 0, attackAdd = 0;  // pending points
  int32_t allShuxing = 0;                                      // points left while editing
  engine::Ref<PlayerControl> playerControl;

  virtual void updateView() = 0;
  void editAdd(int kind);
  void editSub(int kind);
  void editOk();
  void chongzhiDlg();
  void chongzhiBtn(int result);

  void ReadFields(const engine::FieldReader& f) override;

 protected:
  // Applies the sheet's worn pieces to `copy` (a deep copy of qmGwInfo).
  virtual void ApplyWorn(PlayerData& pd, QmGwInfo& copy) const = 0;
  // After points were placed (`reset` false) or reset: save, rebuild.
  virtual void AfterPlace(bool reset) = 0;

  void ResetPending();  // pending 0, the count from the sheet
  void ShowSheet();

 private:
  int32_t* Pending(int kind);
  engine::Text* PreviewText(int kind);
  engine::Text* PendingText(int kind);
  void ShowKind(int kind);
};

}  // namespace qmgame
