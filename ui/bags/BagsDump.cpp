/*
 * Builds one JSON object that describes the bag panels for a state dump. DescribeBags looks up
 * each panel by type, walks its slots in order and stores the result under a fixed key; a panel
 * that is not found adds no key. Slots without a record become empty strings, so a position in an
 * array is the position of the slot. It reads what the views hold at that moment and does not
 * refill them. The beast bag's part comes from DescribeBeastBag.
 */
#include "ui/bags/BagsDump.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiDump.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmLsUseZbItemView.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/bags/QmLsZbItemView.h"
#include "ui/bags/BeastBagDump.h"
#include "ui/bags/QmSkillBaoItemView.h"
#include "ui/bags/QmSkillBaoView.h"
#include "ui/bags/QmWpBaoView.h"
#include "ui/bags/QmWpItemView.h"
#include "ui/bags/QmYaopBaoView.h"
#include "ui/bags/QmYpItemView.h"
#include "ui/bags/QmUseZbItemView.h"
#include "ui/bags/QmZBBeiBaoView.h"
#include "ui/bags/QmZBDuanZaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "ui/bags/QmZbItemView.h"

namespace qmgame {

namespace {

const char* StateName(const engine::Widget& w) { return engine::uidump::StateName(w.state()); }

// Both branches compile for each Record, so the type needs a count member even where counted is
// false. With counted set, three of 寒铁 read "寒铁 x3"; a null record gives the empty string.
template <class Record>
std::string Entry(const std::shared_ptr<Record>& r, bool counted) {
  if (!r) return "";
  return counted ? r->name + " x" + std::to_string(r->count) : r->name;
}

std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

}  // namespace

nlohmann::json DescribeBags() {
  nlohmann::json out = nlohmann::json::object();
  if (auto* bag = engine::FindObjectOfType<QmSkillBaoView>()) {
    nlohmann::json slots = nlohmann::json::array();
    // A child without the slot component comes back as null; writing "" for it keeps the later
    // slots at their own index.
    for (auto* s : bags::SlotsOf<QmSkillBaoItemView>(bag->slots)) slots.push_back(s ? Entry(s->qmSkillInfo, false) : "");
    out["skill"] = {{"state", StateName(*bag)}, {"slots", slots}};
  }
  if (auto* bag = engine::FindObjectOfType<QmWpBaoView>()) {
    nlohmann::json slots = nlohmann::json::array();
    for (auto* s : bags::SlotsOf<QmWpItemView>(bag->slots)) slots.push_back(s ? Entry(s->qmWpInfo, true) : "");
    out["item"] = {{"state", StateName(*bag)}, {"slots", slots}, {"lingshi", TextOf(bag->lingShiText)},
                   {"xianjin", TextOf(bag->xianjingText)}};
  }
  if (auto* bag = engine::FindObjectOfType<QmYaopBaoView>()) {
    nlohmann::json slots = nlohmann::json::array();
    for (auto* s : bags::SlotsOf<QmYpItemView>(bag->slots)) slots.push_back(s ? Entry(s->qmYpInfo, true) : "");
    out["potion"] = {{"state", StateName(*bag)}, {"slots", slots}};
  }
  if (auto* bag = engine::FindObjectOfType<QmZBBeiBaoView>()) {
    nlohmann::json grid = nlohmann::json::array();
    // The grid follows the view's own slot references, not the child order, and a null reference
    // still takes its place.
    for (auto& s : bag->zbItemArray) grid.push_back(s && s->qmZbInfo ? s->qmZbInfo->name : "");
    nlohmann::json worn = nlohmann::json::array();
    for (auto* s : bag->wornSlots()) worn.push_back(s && s->qmZbInfo ? s->qmZbInfo->name : "");
    nlohmann::json e = {{"state", StateName(*bag)}, {"grid", grid}, {"worn", worn}, {"count", TextOf(bag->countText)},
                        {"stats", TextOf(bag->playerInfo)}};
    // Both popups have the same pointer type and differ only by key. One that is not set leaves
    // its key out, and e must be complete before it is copied into out.
    for (auto [key, popup] : {std::pair{"popup", bag->qmZBInfoView.get()}, std::pair{"wornPopup", bag->useZbInfoView.get()}})
      if (popup) e[key] = {{"state", StateName(*popup)}, {"text", TextOf(popup->countText)}};
    out["equipment"] = e;
  }
  if (auto* bag = engine::FindObjectOfType<QmLsZBBeiBaoView>()) {
    nlohmann::json grid = nlohmann::json::array();
    for (auto& s : bag->zbItemArray) grid.push_back(s && s->qmZbInfo ? s->qmZbInfo->name : "");
    nlohmann::json worn = nlohmann::json::array();
    for (auto* s : bag->wornSlots()) worn.push_back(s && s->qmZbInfo ? s->qmZbInfo->name : "");
    nlohmann::json e = {{"state", StateName(*bag)},
                        {"beast", bag->qmGwInfo ? bag->qmGwInfo->name : ""},
                        {"beastUid", bag->qmGwInfo ? bag->qmGwInfo->uid : ""},
                        {"name", TextOf(bag->gwName)},
                        {"worn", worn},
                        {"grid", grid},
                        {"count", TextOf(bag->countText)},
                        {"stats", TextOf(bag->gwInfoText)}};
    for (auto [key, popup] : {std::pair{"popup", bag->qmZBInfoView.get()}, std::pair{"wornPopup", bag->useZbInfoView.get()}})
      if (popup) e[key] = {{"state", StateName(*popup)}, {"text", TextOf(popup->countText)}};
    out["beastEquipment"] = e;
  }
  if (auto* forge = engine::FindObjectOfType<QmZBDuanZaoView>()) {
    // Without a piece the level reads 0, so an empty "piece" is what tells this apart from a piece
    // whose level is 0.
    out["forge"] = {{"state", StateName(*forge)},
                    {"piece", forge->qmZbInfo ? forge->qmZbInfo->name : ""},
                    {"level", forge->qmZbInfo ? forge->qmZbInfo->level : 0},
                    {"cost", TextOf(forge->xiaohaoText)},
                    {"lingshi", TextOf(forge->lingshiText)},
                    {"hantie", TextOf(forge->hantieText)},
                    {"msg", TextOf(forge->msgText)}};
  }
  // Testing for null first keeps a null "beast" key out of the dump when the scene has no beast
  // bag.
  if (auto beast = DescribeBeastBag(); !beast.is_null()) out["beast"] = beast;
  return out;
}

}  // namespace qmgame
