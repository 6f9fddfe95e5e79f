/*
 * Gathers what the HUD shows at the moment into one JSON object. DescribeHud starts from the
 * object HudHistory returns and adds a key for each view it finds in the scene; a view that is
 * absent leaves its key out instead of writing null. The helpers turn unset references into an
 * empty string or false, so a partly wired view can still be described. Nothing here changes the
 * views.
 */
#include "ui/hud/HudDump.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ui/hud/HudHistory.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "ui/hud/QmGwStateView.h"
#include "ui/hud/QmLingshouStateView.h"
#include "ui/hud/QmMapInfoView.h"
#include "ui/hud/QmPlayerStateView.h"
#include "ui/hud/QmSkillItemView.h"
#include "ui/hud/QmToolView.h"

namespace qmgame {
namespace {

const char* StateName(engine::Widget::State s) {
  switch (s) {
    case engine::Widget::State::Closed: return "Closed";
    case engine::Widget::State::Showing: return "Showing";
    case engine::Widget::State::Shown: return "Shown";
    case engine::Widget::State::Closing: return "Closing";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

nlohmann::json Panel(const QmStateView& v) {
  return {{"state", StateName(v.state())}, {"name", TextOf(v.nameText)}, {"hp", TextOf(v.hpText)}};
}

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

nlohmann::json DescribeHud() {
  nlohmann::json j = HudHistory::Describe();
  if (auto* box = engine::FindObjectOfType<QmDlgInfoBoxView>())
    j["dialog"] = {{"state", StateName(box->state())}, {"title", TextOf(box->title)}, {"text", TextOf(box->text)}};
  if (auto* p = engine::FindObjectOfType<QmPlayerStateView>()) {
    // Replaces the whole "player" value, so the mp and states keys have to be added after it.
    j["player"] = Panel(*p);
    j["player"]["mp"] = TextOf(p->mpText);
    j["player"]["states"] = p->showCount;
  }
  if (auto* g = engine::FindObjectOfType<QmGwStateView>()) j["target"] = Panel(*g);
  if (auto* b = engine::FindObjectOfType<QmLingshouStateView>()) j["beast"] = Panel(*b);
  if (auto* bar = engine::FindObjectOfType<QmActionBarView>()) {
    // Created before the loop, so a bar without items gives an empty array. Empty slots are
    // skipped, so an array index need not match its slot number, which starts at 1.
    j["actionBar"] = nlohmann::json::array();
    for (int i = 1; i <= 6; ++i)
      if (QmSkillItemView* s = bar->slot(i))
        j["actionBar"].push_back(
            {{"flag", s->flag}, {"name", s->contentName()}, {"cooling", s->isCooling()}, {"cooldown", TextOf(s->m_Cooldown)}});
  }
  if (auto* t = engine::FindObjectOfType<QmToolView>())
    j["tools"] = {{"daZuo", Active(t->daZuoObj)}, {"dujie", Active(t->dujieObj)}, {"tuichufuben", Active(t->tuichufubenObj)}};
  if (auto* m = engine::FindObjectOfType<QmMapInfoView>()) j["mapLabel"] = TextOf(m->textInfo);
  return j;
}

}  // namespace qmgame
