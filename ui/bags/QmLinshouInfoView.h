#pragma once
// The spirit beast's detail popup: its detail text (stats with its own
// equipment applied) and the buttons deploy, rest, equipment, release and
// close.
//
// Rules:
// - setQmGwInfoView(beast): remembers it, fills, shows. ShowInfo (also on
//   every "OnShow"): nothing without a beast, else the text of
//   rules::beastDetailText over a copy with UseGwSlefZBeiData applied.
// - chanZhanBtn (deploy): refused with "没有御灵丸" without a pill, and
//   refused (an error line, nothing spent) when the beast's template does not
//   load or has no creature controller, or there is no player. Then: one
//   pill spent, the beast marked deployed (rules::applyDeploy), the text
//   refilled, the old beast object destroyed, the template placed at the
//   player's position + (1, 1, 1) unrotated, tagged "Player", given the beast
//   (AiType lingshou) and made GlobalData.curLingshouCreatureMinds; the
//   beast's status panel shows it at full hit points; the bag closes.
// - xiuxiBtn (rest): nothing deployed, the text refilled, the beast object
//   destroyed, curLingshouCreatureMinds none, the status panel and the bag
//   close.
// - fangshengBtn asks ("确认放生灵兽", "确认放生灵兽" + name +
//   "\n放生后不能找回！"); its OK (fangshengBtnOk) logs "fangshengBtnOk",
//   rests first when the beast is the deployed one (with or without its
//   object), removes the beast from the list, refills the bag and hides its
//   marks.
// - goZhuangBeiBtn: both views close, the bag closes, and the beast's
//   equipment bag (QmLsZBBeiBaoView, found by type unless the scene names
//   it) opens for it.
// - While shown: a beast that left the list closes the popup; when the
//   deployed beast's object goes (it died) the text is refilled.
// - Nothing here saves: deploy, rest and release reach the file with the
//   next save (the next opening of the bag, for one).
//
//   info->setQmGwInfoView(pd->lingShouArray[0]);
//   info->chanZhanBtn();
//
// Scene fields: "infoText" (path of a text), "qmLingshouBaoView",
// "qmLsZBBeiBaoView" (paths), plus Widget's. The beast's status panel is
// found by type when it starts.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class CreatureMinds;
class PlayerControl;
class QmLingshouBaoView;
class QmLingshouStateView;
class QmLsZBBeiBaoView;

class QmLinshouInfoView : public engine::Widget {
 public:
  engine::Ref<engine::Text> infoText;
  std::shared_ptr<QmGwInfo> qmGwInfo;
  engine::Ref<PlayerControl> playerControl;
  engine::Ref<QmLingshouStateView> qmLingshouStateView;
  engine::Ref<QmLingshouBaoView> qmLingshouBaoView;
  engine::Ref<QmLsZBBeiBaoView> qmLsZBBeiBaoView;

  void setQmGwInfoView(std::shared_ptr<QmGwInfo> beast);
  void ShowInfo();
  void chanZhanBtn();
  void xiuxiBtn();
  void goZhuangBeiBtn();
  void fangshengBtn();
  void fangshengBtnOk(int result);
  void closeInfoView();

  void Start() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  void CloseBag();
  engine::Ref<CreatureMinds> shownObject_;  // the deployed object at the last fill
  bool hadObject_ = false;                  // whether there was one then
};

}  // namespace qmgame
