/*
 * Builds a JSON snapshot of the shops, the popups and the character's belongings. Panels and
 * popups are found by type in the scene, and their texts are read from the widgets, while stock
 * and belongings come from the player data. Putting both side by side lets a reader see where the
 * display lags behind the data.
 */
#include "ui/shops/ShopsDump.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/shops/QmMishiShopBaoView.h"
#include "ui/shops/QmMishiShopItemView.h"
#include "ui/shops/QmShopBaoView.h"
#include "ui/shops/QmShopInfoView.h"
#include "ui/shops/QmShopItemView.h"
#include "ui/shops/QmWpInfoView.h"
#include "ui/shops/QmYaopInfoView.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

namespace {

using nlohmann::json;

// A missing text widget and an empty one both give an empty string.
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

json Stock(const std::vector<std::shared_ptr<QmZbInfo>>& stock) {
  json out = json::array();
  // Empty entries are skipped, so positions can shift: a stock of A, null, B gives two entries,
  // with B at index 1, while the slot list keeps B at its own slot.
  for (const auto& o : stock)
    if (o) out.push_back({{"name", o->name}, {"uid", o->uid}, {"buyPrice", o->buyPrice}, {"isBuy", o->isBuy}});
  return out;
}

// One template serves both slot types, which share no base holding the offer and the caption; Slot
// needs qmShopInfo and buyText.
template <class Slot>
json Slots(const engine::Ref<engine::GameObject>& container) {
  json out = json::array();
  for (Slot* s : bags::SlotsOf<Slot>(container)) {
    if (!s) continue;
    // activeSelf is the slot's own switch, so a filled slot reports shown even while its panel is
    // hidden.
    json one = {{"shown", s->gameObject()->activeSelf()},
                {"offer", s->qmShopInfo ? s->qmShopInfo->name : std::string()},
                {"buyText", TextOf(s->buyText)}};
    // Checked at compile time per slot type: the immortal-gold slot has no priceText, so its
    // entries lack the key instead of carrying an empty price.
    if constexpr (requires { s->priceText; }) one["priceText"] = TextOf(s->priceText);
    out.push_back(one);
  }
  return out;
}

}  // namespace

json DescribeShops() {
  json out = json::object();
  auto pd = GlobalData::GetInstance().playerData;
  // A view that is not in the scene leaves its key out, which differs from a present view with
  // visible false. Without a character the stock is an empty array, but the slots are still
  // described.
  if (auto* shop = engine::FindObjectOfType<QmShopBaoView>())
    out["shop"] = {{"visible", shop->isVisible()},
                   {"balance", TextOf(shop->linshiText)},
                   {"stock", pd ? Stock(pd->shopWupingData) : json::array()},
                   {"slots", Slots<QmShopItemView>(shop->slots)}};
  if (auto* mishi = engine::FindObjectOfType<QmMishiShopBaoView>())
    out["mishi"] = {{"visible", mishi->isVisible()},
                    {"balance", TextOf(mishi->gongjiText)},
                    {"stock", pd ? Stock(pd->mishiWupingData) : json::array()},
                    {"slots", Slots<QmMishiShopItemView>(mishi->slots)}};
  if (auto* info = engine::FindObjectOfType<QmShopInfoView>())
    out["info"] = {{"visible", info->isVisible()},
                   {"offer", info->qmShopInfo ? info->qmShopInfo->name : std::string()},
                   {"text", TextOf(info->infoText)}};
  // The synthesis text is reported just while its part is switched on, because ShowInfo leaves the
  // last herb's line in the hidden text when another item follows.
  if (auto* wp = engine::FindObjectOfType<QmWpInfoView>())
    out["itemPopup"] = {{"visible", wp->isVisible()},
                        {"item", wp->qmWpInfo ? wp->qmWpInfo->name : std::string()},
                        {"text", TextOf(wp->conText)},
                        {"synthesis", wp->hechengView && wp->hechengView->activeSelf() ? TextOf(wp->hechengText)
                                                                                       : std::string()}};
  if (auto* yp = engine::FindObjectOfType<QmYaopInfoView>())
    out["potionPopup"] = {{"visible", yp->isVisible()},
                          {"potion", yp->qmBaseItem ? yp->qmBaseItem->name : std::string()},
                          {"text", TextOf(yp->countText)}};
  if (pd) {
    json items = json::array(), potions = json::array(), pieces = json::array(), worn = json::array();
    // Name and count are joined into one string, so a stack of 3 ends in " x3"; empty places are
    // dropped.
    for (const auto& w : pd->wupingArray)
      if (w) items.push_back(w->name + " x" + std::to_string(w->count));
    for (const auto& y : pd->yaopingArray)
      if (y) potions.push_back(y->name + " x" + std::to_string(y->count));
    // An empty place becomes a JSON null here instead of being dropped, so the index in the
    // equipment and worn lists matches the index in the player data.
    auto piece = [](const std::shared_ptr<QmZbInfo>& z) {
      return z ? json{{"name", z->name}, {"level", z->level}, {"uid", z->uid}} : json();
    };
    for (const auto& z : pd->zhuangBeiArray) pieces.push_back(piece(z));
    for (const auto& z : pd->useZBeiArray) worn.push_back(piece(z));
    // The balances use the same label function as the spirit-stone panel, so the two can be
    // compared as text.
    out["belongings"] = {{"lingshi", rules::balanceLabel(rules::Shop::lingshi, *pd)},
                         {"xianjin", rules::balanceLabel(rules::Shop::mishi, *pd)},
                         {"items", items},
                         {"potions", potions},
                         {"equipment", pieces},
                         {"worn", worn}};
  }
  return out;
}

}  // namespace qmgame
