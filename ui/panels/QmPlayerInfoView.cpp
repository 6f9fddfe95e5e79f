#include "ui/panels/QmPlayerInfoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmEngineTools.h"
#include "gamedata/GlobalData.h"
#include "gamedata/GlobalGameFun.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/panels/QmLingGengInfoView.h"
#include "ui/panels/QmPlayerDetailView.h"
#include "ui/panels/QmZhuanZhiView.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/CharacterRules.h"

namespace qmgame {

namespace {
void SetNumber(engine::Text* t, int64_t v) {
  if (t) t->SetText(std::to_string(v));
}
}  // namespace

std::function<void()>& QmPlayerInfoView::QuitHook() {
  static std::function<void()> hook = [] { QmEngineTools::QuitApplication(); };
  return hook;
}

void QmPlayerInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("editView", editView);
  f.ReadRef("infoView", infoView);
  f.ReadRef("zhuanzhiBtnObj", zhuanzhiBtnObj);
  f.ReadRef("qmPlayerDetailView", qmPlayerDetailView);
  f.ReadRef("qmLingGengInfoView", qmLingGengInfoView);
  f.ReadRef("qmZhuanZhiView", qmZhuanZhiView);
  f.ReadRef("playerName", playerName);
  f.ReadRef("playerLevel", playerLevel);
  f.ReadRef("hp", hp);
  f.ReadRef("mp", mp);
  f.ReadRef("attack", attack);
  f.ReadRef("defend", defend);
  f.ReadRef("edithp", edithp);
  f.ReadRef("editmp", editmp);
  f.ReadRef("editattack", editattack);
  f.ReadRef("editdefend", editdefend);
  f.ReadRef("edithpAdd", edithpAdd);
  f.ReadRef("editmpAdd", editmpAdd);
  f.ReadRef("editattackAdd", editattackAdd);
  f.ReadRef("editdefendAdd", editdefendAdd);
  f.ReadRef("jiadian", jiadian);
}

void QmPlayerInfoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  // The sub-views are panels of their own templates: found by type unless the scene names them.
  if (!qmPlayerDetailView) qmPlayerDetailView = engine::FindObjectOfType<QmPlayerDetailView>(true);
  if (!qmLingGengInfoView) qmLingGengInfoView = engine::FindObjectOfType<QmLingGengInfoView>(true);
  if (!qmZhuanZhiView) qmZhuanZhiView = engine::FindObjectOfType<QmZhuanZhiView>(true);
  RegisterMethod("quitApp", [this] { quitApp(); });
  engine::Ref<QmPlayerInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    self->CloseSubViews();
    self->Refill();
  });
  RegisterListener("OnClose", [self] {
    if (self) self->CloseSubViews();
  });
  if (isVisible()) Refill();
}

void QmPlayerInfoView::CloseSubViews() {
  if (qmPlayerDetailView) qmPlayerDetailView->Close();
  if (qmLingGengInfoView) qmLingGengInfoView->Close();
  if (qmZhuanZhiView) qmZhuanZhiView->Close();
}

void QmPlayerInfoView::Refill() {
  auto pd = GlobalData::GetInstance().playerData;
  qmGwInfo = pd ? pd->playerInfo : nullptr;
  hpAdd = mpAdd = attackAdd = defendAdd = 0;
  allShuxing = qmGwInfo ? qmGwInfo->allShuxing : 0;
  updateView();
}

int32_t* QmPlayerInfoView::Pending(int kind) {
  switch (kind) {
    case 1: return &hpAdd;
    case 2: return &mpAdd;
    case 3: return &attackAdd;
    case 4: return &defendAdd;
    default: return nullptr;
  }
}

engine::Text* QmPlayerInfoView::PreviewText(int kind) {
  switch (kind) {
    case 1: return edithp.get();
    case 2: return editmp.get();
    case 3: return editattack.get();
    case 4: return editdefend.get();
    default: return nullptr;
  }
}

engine::Text* QmPlayerInfoView::PendingText(int kind) {
  switch (kind) {
    case 1: return edithpAdd.get();
    case 2: return editmpAdd.get();
    case 3: return editattackAdd.get();
    case 4: return editdefendAdd.get();
    default: return nullptr;
  }
}

void QmPlayerInfoView::updateView() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!qmGwInfo || !pd) return;
  if (playerName) playerName->SetText(qmGwInfo->name);
  if (playerLevel) playerLevel->SetText(GlobalGameFun::convertLevel(qmGwInfo->bLevel, qmGwInfo->sLevel));
  useZbGwInfo = QmDeepCopyTool::DeepClone(qmGwInfo);
  pd->UseZhuangBeiData(*useZbGwInfo);
  const bool editing = qmGwInfo->allShuxing > 0;
  if (editView) editView->SetActive(editing);
  if (infoView) infoView->SetActive(!editing);
  SetNumber(hp.get(), useZbGwInfo->hp);
  SetNumber(mp.get(), useZbGwInfo->mp);
  SetNumber(attack.get(), useZbGwInfo->attack);
  SetNumber(defend.get(), useZbGwInfo->defend);
  for (int kind = 1; kind <= 4; ++kind) {
    SetNumber(PreviewText(kind), *rules::statOf(*useZbGwInfo, kind));
    SetNumber(PendingText(kind), *Pending(kind));
  }
  SetNumber(jiadian.get(), allShuxing);
}

void QmPlayerInfoView::ShowKind(int kind) {
  if (!useZbGwInfo || !qmGwInfo) return;
  const int64_t preview = *rules::statOf(*useZbGwInfo, kind) + static_cast<int64_t>(*Pending(kind)) * *rules::gainOf(*qmGwInfo, kind);
  SetNumber(PreviewText(kind), static_cast<int32_t>(static_cast<uint32_t>(preview)));
  SetNumber(PendingText(kind), *Pending(kind));
  SetNumber(jiadian.get(), allShuxing);
}

void QmPlayerInfoView::editAdd(int kind) {
  int32_t* pending = Pending(kind);
  if (!pending || allShuxing <= 0) return;
  --allShuxing;
  ++*pending;
  ShowKind(kind);
}

void QmPlayerInfoView::editSub(int kind) {
  int32_t* pending = Pending(kind);
  if (!pending || *pending <= 0) return;
  --*pending;
  ++allShuxing;
  ShowKind(kind);
}

void QmPlayerInfoView::RebuildLive() {
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  if (playerControl) playerControl->SetPlayerInfo();
}

void QmPlayerInfoView::editOk() {
  if (!qmGwInfo) return;
  rules::PointPlan plan;
  plan.add = {hpAdd, mpAdd, attackAdd, defendAdd};
  if (!rules::checkPoints(*qmGwInfo, plan)) return;
  rules::applyPoints(*qmGwInfo, plan);
  SaveCurrentCharacter("points");
  RebuildLive();
  hpAdd = mpAdd = attackAdd = defendAdd = 0;
  allShuxing = qmGwInfo->allShuxing;
  updateView();
}

void QmPlayerInfoView::chongzhiDlg() {
  engine::Ref<QmPlayerInfoView> self = this;
  MessageOutlet::Get().showInfoBox("重置加点", "确认重置\n\n需要100仙金", [self](int result) {
    if (self) self->chongzhiBtn(result);
  });
}

void QmPlayerInfoView::chongzhiBtn(int result) {
  if (result != 0) return;
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmGwInfo) return;
  const auto out = rules::checkPointReset(*pd);
  if (!out.ok) {
    MessageOutlet::Get().showMessageTip(out.msg);
    return;
  }
  pd->subGongji(rules::kPointResetPrice);
  rules::applyPointReset(*qmGwInfo);
  SaveCurrentCharacter("point reset");
  RebuildLive();
  hpAdd = mpAdd = attackAdd = defendAdd = 0;
  allShuxing = qmGwInfo->allShuxing;
  updateView();
}

void QmPlayerInfoView::zhuanZhiBtn(int race) {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  auto raceTemplate = QmGwInfoArray::GetInstance().getGwInfoById(race);
  const auto out = rules::checkRaceChange(*pd, race, raceTemplate.get());
  if (!out.ok) {
    if (qmZhuanZhiView && !out.msg.empty()) qmZhuanZhiView->showText(out.msg);
    return;
  }
  rules::applyRaceChange(*pd, race, *raceTemplate);
  SaveCurrentCharacter("race change");
  if (qmZhuanZhiView) qmZhuanZhiView->showText(out.msg);
  Invoke("quitApp", 1.0f);
}

void QmPlayerInfoView::quitApp() {
  if (auto& hook = QuitHook()) hook();
}

void QmPlayerInfoView::showDetailBtn() {
  if (qmPlayerDetailView) qmPlayerDetailView->Show();
}

void QmPlayerInfoView::showLingGengBtn() {
  if (qmLingGengInfoView) qmLingGengInfoView->setGwInfo(qmGwInfo);
}

void QmPlayerInfoView::showZhuanZhiView() {
  if (qmZhuanZhiView) qmZhuanZhiView->Show();
}

}  // namespace qmgame
