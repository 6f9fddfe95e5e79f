/*
 * Holds an uncommitted allocation of stat points beside the stored sheet. The buttons only move
 * numbers between allShuxing and four pending counters; the sheet itself changes when the plan is
 * confirmed or the points are reset. Displayed stats come from useZbGwInfo, a clone with equipment
 * applied, so worn bonuses stay out of the stored sheet. ShowSheet has to build that clone before
 * a button can draw its preview. Both commit paths run AfterPlace, ResetPending and updateView in
 * that order.
 */
#include "ui/panels/PointEditorView.h"

#include <string>

#include "engine/core/FieldReader.h"
#include "foundation/QmDeepCopyTool.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "world/player/MessageOutlet.h"
#include "world/rules/CharacterRules.h"

namespace qmgame {

namespace {
void SetNumber(engine::Text* t, int64_t v) {
  if (t) t->SetText(std::to_string(v));
}
}  // namespace

void PointEditorView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("editView", editView);
  f.ReadRef("infoView", infoView);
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

// Null for an unknown kind lets editAdd and editSub ignore a bad button argument. ShowSheet and
// ShowKind dereference the result unchecked, so they must stay within 1 to 4.
int32_t* PointEditorView::Pending(int kind) {
  switch (kind) {
    case 1: return &hpAdd;
    case 2: return &mpAdd;
    case 3: return &attackAdd;
    case 4: return &defendAdd;
    default: return nullptr;
  }
}

engine::Text* PointEditorView::PreviewText(int kind) {
  switch (kind) {
    case 1: return edithp.get();
    case 2: return editmp.get();
    case 3: return editattack.get();
    case 4: return editdefend.get();
    default: return nullptr;
  }
}

engine::Text* PointEditorView::PendingText(int kind) {
  switch (kind) {
    case 1: return edithpAdd.get();
    case 2: return editmpAdd.get();
    case 3: return editattackAdd.get();
    case 4: return editdefendAdd.get();
    default: return nullptr;
  }
}

// Without a sheet the count becomes 0, which makes editAdd refuse every kind.
void PointEditorView::ResetPending() {
  hpAdd = mpAdd = attackAdd = defendAdd = 0;
  allShuxing = qmGwInfo ? qmGwInfo->allShuxing : 0;
}

void PointEditorView::ShowSheet() {
  if (!qmGwInfo) return;
  // Cloned anew each time, so the worn pieces are applied to bare stats and not on top of an
  // earlier result.
  useZbGwInfo = QmDeepCopyTool::DeepClone(qmGwInfo);
  if (auto pd = GlobalData::GetInstance().playerData) ApplyWorn(*pd, *useZbGwInfo);
  // Tests the stored count, not allShuxing: a player who has moved the last point to pending still
  // needs the edit view to confirm it.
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

void PointEditorView::ShowKind(int kind) {
  if (!useZbGwInfo || !qmGwInfo) return;
  // The gain comes from the bare sheet: an equipped 250 with 3 pending points at a gain of 10
  // previews 280. The product is taken in 64 bits so it cannot overflow before the addition.
  const int64_t preview =
      *rules::statOf(*useZbGwInfo, kind) + static_cast<int64_t>(*Pending(kind)) * *rules::gainOf(*qmGwInfo, kind);
  // Keeps the low 32 bits, so a preview of 2147483648 wraps to -2147483648.
  SetNumber(PreviewText(kind), static_cast<int32_t>(static_cast<uint32_t>(preview)));
  SetNumber(PendingText(kind), *Pending(kind));
  SetNumber(jiadian.get(), allShuxing);
}

void PointEditorView::editAdd(int kind) {
  int32_t* pending = Pending(kind);
  if (!pending || allShuxing <= 0) return;
  --allShuxing;
  ++*pending;
  ShowKind(kind);
}

void PointEditorView::editSub(int kind) {
  int32_t* pending = Pending(kind);
  if (!pending || *pending <= 0) return;
  --*pending;
  ++allShuxing;
  ShowKind(kind);
}

void PointEditorView::editOk() {
  if (!qmGwInfo) return;
  rules::PointPlan plan;
  plan.add = {hpAdd, mpAdd, attackAdd, defendAdd};
  // A refused plan returns with the pending counts untouched, so the player's choices stay on
  // screen.
  if (!rules::checkPoints(*qmGwInfo, plan)) return;
  rules::applyPoints(*qmGwInfo, plan);
  AfterPlace(false);
  // Must follow applyPoints, because the remaining count is read back from the sheet.
  ResetPending();
  updateView();
}

void PointEditorView::chongzhiDlg() {
  // The dialogue can outlive the panel, so its callback holds a reference it can test instead of a
  // bare this.
  engine::Ref<PointEditorView> self = this;
  MessageOutlet::Get().showInfoBox("重置加点", "确认重置\n\n需要100仙金", [self](int result) {
    if (self) self->chongzhiBtn(result);
  });
}

void PointEditorView::chongzhiBtn(int result) {
  if (result != 0) return;
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmGwInfo) return;
  // Checked when the answer arrives, not when the dialogue opens, so the character's state at that
  // moment decides.
  const auto out = rules::checkPointReset(*pd);
  if (!out.ok) {
    MessageOutlet::Get().showMessageTip(out.msg);
    return;
  }
  pd->subGongji(rules::kPointResetPrice);
  rules::applyPointReset(*qmGwInfo);
  AfterPlace(true);
  ResetPending();
  updateView();
}

}  // namespace qmgame
