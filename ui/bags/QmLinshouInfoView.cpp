/*
 * Shows one beast's details and carries out deploy, rest and release on it. The record is shared
 * with the character's list, so stat previews are made on clones. The world object lives in
 * GlobalData.curLingshouCreatureMinds; ShowInfo notes which object it saw, and Update compares
 * against that note to spot its loss. Methods that replace or destroy the object must therefore
 * renew the note themselves.
 */
#include "ui/bags/QmLinshouInfoView.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/QmLingshouBaoView.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/hud/QmLingshouStateView.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/rules/BeastRules.h"

namespace qmgame {

namespace {
// The beast object's controller of `b`'s template, placed at `point`; null
// (and nothing left behind) when the template does not load or carries no
// creature controller.
CreatureMinds* PlaceBeast(const QmGwInfo& b, const engine::Vector3& point) {
  auto tmpl = ResourceMgr::GetInstance().LoadRes(b.prefabPath);
  if (!tmpl) {
    QmLog::Error("lingshou prefab not found: " + b.prefabPath);
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*tmpl, point, engine::math::Identity());
  CreatureMinds* minds = go ? go->GetComponent<CreatureMinds>() : nullptr;
  if (!minds) {
    QmLog::Error("lingshou prefab has no CreatureMinds: " + b.prefabPath);
    if (go) engine::DestroyImmediate(go);
    return nullptr;
  }
  go->SetTag("Player");
  return minds;
}
}  // namespace

void QmLinshouInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("infoText", infoText);
  f.ReadRef("qmLingshouBaoView", qmLingshouBaoView);
  f.ReadRef("qmLsZBBeiBaoView", qmLsZBBeiBaoView);
}

void QmLinshouInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  qmLingshouStateView = engine::FindObjectOfType<QmLingshouStateView>();
  engine::Ref<QmLinshouInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowInfo();
  });
}

void QmLinshouInfoView::Update() {
  if (!isVisible() || !qmGwInfo) return;
  auto pd = GlobalData::GetInstance().playerData;
  // The beast can leave the list while the popup is open. The record is dropped before closing, so
  // the buttons that need a beast do nothing afterwards.
  if (!pd || !rules::holdsBeast(*pd, qmGwInfo.get())) {
    qmGwInfo = nullptr;
    Close();
    return;
  }
  // shownObject_ tests false both for a destroyed object and for none at all; hadObject_ tells the
  // two apart. ShowInfo sets both anew, so one loss causes one refill, not one per frame.
  if (hadObject_ && !shownObject_) ShowInfo();  // the deployed beast's object is gone
}

void QmLinshouInfoView::setQmGwInfoView(std::shared_ptr<QmGwInfo> beast) {
  qmGwInfo = std::move(beast);
  ShowInfo();
  Show();
}

void QmLinshouInfoView::ShowInfo() {
  // Noted before the early return, so the pair is current even when no beast is remembered.
  shownObject_ = GlobalData::GetInstance().curLingshouCreatureMinds;
  hadObject_ = static_cast<bool>(shownObject_);
  if (!qmGwInfo) return;
  // The equipment is applied to a clone, so the list's record keeps its bare stats and bonuses
  // cannot pile up over repeated fills. The text gets both versions.
  auto equipped = QmDeepCopyTool::DeepClone(qmGwInfo);
  if (auto pd = GlobalData::GetInstance().playerData) pd->UseGwSlefZBeiData(*equipped);
  if (infoText) infoText->SetText(rules::beastDetailText(*qmGwInfo, *equipped));
}

void QmLinshouInfoView::CloseBag() {
  if (!qmLingshouBaoView) qmLingshouBaoView = engine::FindObjectOfType<QmLingshouBaoView>();
  if (qmLingshouBaoView) qmLingshouBaoView->Close();
}

void QmLinshouInfoView::chanZhanBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmGwInfo) return;
  // Only a check: the cost is taken in applyDeploy, once the new object exists, so each return
  // before that leaves the player data as it was.
  const auto out = rules::checkDeploy(*pd, qmGwInfo.get());
  if (!out.ok) {
    if (!out.msg.empty()) MessageOutlet::Get().showMessageTip(out.msg);
    return;
  }
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  if (!playerControl) {
    QmLog::Error("no player to deploy the beast beside");
    return;
  }
  // A player at (10, 0, 5) gets the beast at (11, 1, 6).
  const engine::Vector3 point = playerControl->transform()->position() + engine::Vector3(1, 1, 1);
  CreatureMinds* minds = PlaceBeast(*qmGwInfo, point);
  if (!minds) return;  // nothing spent

  rules::applyDeploy(*pd, qmGwInfo);
  // Runs while the global still names the old object, so the note it takes is out of date a few
  // lines later.
  ShowInfo();
  GlobalData& g = GlobalData::GetInstance();
  // Has to happen before the global is overwritten, since the old object is reached only through
  // it here.
  if (CreatureMinds* old = g.curLingshouCreatureMinds.get()) engine::Destroy(old->gameObject());
  // The controller gets the list's own record, not a clone, so its uid can be matched against the
  // bag's slots.
  minds->setGwInfo(qmGwInfo, AiType::lingshou);
  g.curLingshouCreatureMinds = minds;
  // Renews the note with the new object. Left on the old one, Update would take its destruction
  // for the beast's death and refill the text.
  shownObject_ = g.curLingshouCreatureMinds;
  hadObject_ = true;

  if (!qmLingshouStateView) qmLingshouStateView = engine::FindObjectOfType<QmLingshouStateView>();
  if (qmLingshouStateView) {
    auto shown = QmDeepCopyTool::DeepClone(qmGwInfo);
    pd->UseGwSlefZBeiData(*shown);
    // Set after the equipment is applied, so the bonus counts: if the pieces raise hp from 100 to
    // 120, the panel starts at 120 of 120. The record's own curHp is untouched.
    shown->curHp = shown->hp;
    qmLingshouStateView->showGwInfo(*shown);
  }
  CloseBag();
}

// Rests whichever beast is deployed; the one shown in the popup plays no part, and none need be
// remembered.
void QmLinshouInfoView::xiuxiBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  rules::applyRest(*pd);
  ShowInfo();
  GlobalData& g = GlobalData::GetInstance();
  if (CreatureMinds* old = g.curLingshouCreatureMinds.get()) engine::Destroy(old->gameObject());
  g.curLingshouCreatureMinds = nullptr;
  // ShowInfo noted the object before it was destroyed, so the note is cleared by hand to keep
  // Update from reporting a loss.
  shownObject_ = nullptr;
  hadObject_ = false;
  if (!qmLingshouStateView) qmLingshouStateView = engine::FindObjectOfType<QmLingshouStateView>();
  if (qmLingshouStateView) qmLingshouStateView->Close();
  CloseBag();
}

void QmLinshouInfoView::goZhuangBeiBtn() {
  if (!qmLingshouBaoView) qmLingshouBaoView = engine::FindObjectOfType<QmLingshouBaoView>();
  // Closing the views leaves qmGwInfo set, which is why it can still be handed to the equipment
  // bag below.
  if (qmLingshouBaoView) qmLingshouBaoView->hideInfoView();
  CloseBag();
  if (!qmLsZBBeiBaoView) qmLsZBBeiBaoView = engine::FindObjectOfType<QmLsZBBeiBaoView>();
  if (qmLsZBBeiBaoView && qmGwInfo) qmLsZBBeiBaoView->showLsZbBao(qmGwInfo);
}

void QmLinshouInfoView::fangshengBtn() {
  if (!qmGwInfo) return;
  engine::Ref<QmLinshouInfoView> self = this;
  MessageOutlet::Get().showInfoBox("确认放生灵兽", "确认放生灵兽" + qmGwInfo->name + "\n放生后不能找回！",
                                   [self](int result) {
                                     if (self) self->fangshengBtnOk(result);
                                   });
}

void QmLinshouInfoView::fangshengBtnOk(int result) {
  // 0 is the only answer that releases; any other result leaves everything as it is.
  if (result != 0) return;
  QmLog::Info("fangshengBtnOk");
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmGwInfo) return;
  // This extra owner keeps the record and its uid alive while applyRelease takes the beast out of
  // the list.
  const std::shared_ptr<QmGwInfo> beast = qmGwInfo;
  CreatureMinds* object = GlobalData::GetInstance().curLingshouCreatureMinds.get();
  // Resting comes first so that the world object and status panel go before the record does.
  // xiuxiBtn also closes the bag; the refill below still runs.
  if (rules::releaseRestsFirst(*pd, object ? object->qmGwInfo.get() : nullptr, beast->uid)) xiuxiBtn();
  rules::applyRelease(*pd, beast->uid);
  if (!qmLingshouBaoView) qmLingshouBaoView = engine::FindObjectOfType<QmLingshouBaoView>();
  if (qmLingshouBaoView) {
    qmLingshouBaoView->AddAllItem();
    // AddAllItem may reselect another beast that is still deployed, so the marks are cleared after
    // it.
    qmLingshouBaoView->AllNotSelect();
  }
}

void QmLinshouInfoView::closeInfoView() { Close(); }

}  // namespace qmgame
