/*
 * Describes the beast bag for the dump from two sources. The first half reads the widgets: slots,
 * selection, popup and point texts. The second reads GlobalData: the deployed beast, the marks in
 * the character's list and the beast object. The halves are read independently, so a dump can show
 * a screen that lags behind the data. Without a bag panel the answer is null before GlobalData is
 * touched.
 */
#include "ui/bags/BeastBagDump.h"

#include <string>

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDump.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmGwJdInfoView.h"
#include "ui/bags/QmLingshouBaoView.h"
#include "ui/bags/QmLinshouInfoView.h"
#include "ui/bags/QmLsItemView.h"

namespace qmgame {

namespace {

const char* StateName(const engine::Widget& w) { return engine::uidump::StateName(w.state()); }

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

}  // namespace

nlohmann::json DescribeBeastBag() {
  auto* bag = engine::FindObjectOfType<QmLingshouBaoView>();
  if (!bag) return nullptr;
  nlohmann::json slots = nlohmann::json::array();
  nlohmann::json selected = nullptr;
  const auto list = bags::SlotsOf<QmLsItemView>(bag->slots);
  for (size_t i = 0; i < list.size(); ++i) {
    QmLsItemView* s = list[i];
    slots.push_back(s && s->qmGwInfo ? s->qmGwInfo->name : "");
    // The selection is derived from the marks, and the first enabled one wins: with marks on slots
    // 1 and 3 it is 1, with none it stays null.
    if (s && s->m_selectImg && s->m_selectImg->enabled() && selected.is_null()) selected = i;
  }
  nlohmann::json out = {{"state", StateName(*bag)}, {"slots", slots}, {"selected", selected}};
  if (auto* info = bag->qmItemInfoView.get())
    out["info"] = {{"state", StateName(*info)}, {"text", TextOf(info->infoText)}};
  if (auto* p = bag->qmGwJdInfoView.get()) {
    nlohmann::json points = {{"state", StateName(*p)}, {"editing", p->editView && p->editView->activeSelf()}};
    // The table holds pointers to the Refs and so copies none of them; TextOf gives "" for a text
    // that is not set.
    const std::pair<const char*, const engine::Ref<engine::Text>*> texts[] = {
        {"hp", &p->hp},           {"mp", &p->mp},                 {"attack", &p->attack},
        {"defend", &p->defend},   {"edithp", &p->edithp},         {"editmp", &p->editmp},
        {"editattack", &p->editattack}, {"editdefend", &p->editdefend}, {"edithpAdd", &p->edithpAdd},
        {"editmpAdd", &p->editmpAdd},   {"editattackAdd", &p->editattackAdd},
        {"editdefendAdd", &p->editdefendAdd}, {"jiadian", &p->jiadian}};
    for (const auto& [key, text] : texts) points[key] = TextOf(*text);
    out["points"] = points;
  }
  const GlobalData& g = GlobalData::GetInstance();
  if (const auto& pd = g.playerData) {
    out["deployed"] = pd->useLinshouInfo ? nlohmann::json(pd->useLinshouInfo->name) : nlohmann::json(nullptr);
    nlohmann::json marked = nlohmann::json::array();
    // A null entry is written as 0 so that positions match lingShouArray.
    for (const auto& b : pd->lingShouArray) marked.push_back(b ? b->shangzheng : 0);
    out["marked"] = marked;
  }
  // Taken from the creature object and not from useLinshouInfo, so "object" can be null while
  // "deployed" names a beast.
  CreatureMinds* object = g.curLingshouCreatureMinds.get();
  out["object"] = object && object->qmGwInfo ? nlohmann::json(object->qmGwInfo->name) : nlohmann::json(nullptr);
  return out;
}

}  // namespace qmgame
