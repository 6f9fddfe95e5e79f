/*
 * Rebuilds the generic bag from the current character's equipment list. Start hooks the fill to
 * "OnShow"; AddAllItem then removes the old item views, instantiates the template for each entry,
 * hands the new view its container, index and record, and rewrites the count texts. The panel does
 * not watch the list, so an entry added while it is open shows only at the next fill.
 */
#include "ui/bags/QmBeiBaoView.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmItemBaseView.h"

namespace qmgame {

void QmBeiBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  // The members' current values serve as fallbacks, so a scene that leaves out "maxCount" keeps
  // 54.
  count = bags::ReadCount(f, "count", count);
  maxCount = bags::ReadCount(f, "maxCount", maxCount);
  xianjingCount = bags::ReadCount(f, "xianjingCount", xianjingCount);
  lingshiCount = bags::ReadCount(f, "lingshiCount", lingshiCount);
  f.Read("prefabItem", prefabItem);
  f.ReadRef("slots", slots);
}

void QmBeiBaoView::Start() {
  engine::Ref<QmBeiBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->AddAllItem(0);
  });
}

bool QmBeiBaoView::SwapItems(const std::shared_ptr<QmBaseItem>&, const std::shared_ptr<QmBaseItem>&) {
  return false;
}

void QmBeiBaoView::AddAllItem(int32_t) {
  QmLog::Info("AddAllItem");
  if (slots) {
    // Destroying changes the child list: take the list first.
    std::vector<engine::GameObject*> children;
    engine::Transform* parent = slots->transform();
    for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    for (auto* child : children) engine::DestroyImmediate(child);
    QmLog::Info("RemoveAllChildren");
  }
  auto player = GlobalData::GetInstance().playerData;
  size_t entries = 0;
  // An empty path skips the load. Without a prefab the old views are already gone by now, yet the
  // count text below still reports the size of the list.
  auto prefab = prefabItem.empty() ? nullptr : engine::Resources::LoadTemplate(prefabItem);
  if (player && slots && prefab) {
    int32_t index = 0;
    for (const auto& entry : player->zhuangBeiArray) {
      if (!entry) continue;
      engine::GameObject* made = engine::Instantiate(*prefab, slots->transform());
      if (!made) continue;
      if (auto* view = made->GetComponent<QmItemBaseView>()) {
        view->m_Container = this;
        view->m_Index = index;
        view->setQmBaseItemInfo(entry);
      }
      // index counts the instances made, while entries counts the whole list: for [A, null, B], B
      // gets index 1 and the text reads "3/54" with maxCount at 54.
      ++index;
      QmLog::Info("item add");
    }
    entries = player->zhuangBeiArray.size();
  } else if (player) {
    entries = player->zhuangBeiArray.size();
  }
  engine::Transform* self = transform();
  if (auto* t = QmEngineTools::findChildComponent<engine::Text>(self, "xjStack")) t->SetText(std::to_string(xianjingCount));
  if (auto* t = QmEngineTools::findChildComponent<engine::Text>(self, "lsStack")) t->SetText(std::to_string(lingshiCount));
  if (auto* t = QmEngineTools::findChildComponent<engine::Text>(self, "Count"))
    t->SetText(std::to_string(entries) + "/" + std::to_string(maxCount));
}

}  // namespace qmgame
