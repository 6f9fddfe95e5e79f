/*
 * Fills the six slots from the names in the character's bar list and carries running cooldowns
 * over to wherever their content went. A refresh has three passes that must stay in this order:
 * note what each slot holds and which are cooling, assign the new contents, then hand the noted
 * cooldowns to slots whose content changed. Slots missing from the scene are skipped in each pass.
 */
#include "ui/hud/QmActionBarView.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "foundation/Utf16.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmYpInfo.h"
#include "ui/hud/QmSkillItemView.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

void QmActionBarView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("useSkillItem1", useSkillItem1);
  f.ReadRef("useSkillItem2", useSkillItem2);
  f.ReadRef("useSkillItem3", useSkillItem3);
  f.ReadRef("useSkillItem4", useSkillItem4);
  f.ReadRef("useSkillItem5", useSkillItem5);
  f.ReadRef("useSkillItem6", useSkillItem6);
}

void QmActionBarView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  ShowActionArray();
  // The listener may be called after this view is gone, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<QmActionBarView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowActionArray();
  });
}

QmSkillItemView* QmActionBarView::slot(int position) const {
  const engine::Ref<QmSkillItemView>* slots[] = {&useSkillItem1, &useSkillItem2, &useSkillItem3,
                                                 &useSkillItem4, &useSkillItem5, &useSkillItem6};
  // Positions count from 1, the array from 0: position 6 reads index 5, while 0 and 7 give null.
  return position >= 1 && position <= 6 ? slots[position - 1]->get() : nullptr;
}

void QmActionBarView::ShowActionArray() {
  QmLog::Info("ShowActionArray");
  auto player = GlobalData::GetInstance().playerData;
  if (!player) return;
  auto& names = player->useActionArray;
  // The list is grown in the character's own record, so the indexing below stays in range.
  if (names.size() < PlayerData::kActionSlots) names.resize(PlayerData::kActionSlots);

  // The running cooldowns by what they belong to, to follow content that moves.
  std::map<std::string, ActionSlotUse> cooling;
  std::map<QmSkillItemView*, std::string> before;
  for (int i = 1; i <= 6; ++i)
    if (QmSkillItemView* s = slot(i)) {
      before[s] = s->contentName();
      // If two cooling slots hold the same name, emplace keeps the cooldown of the lower position.
      if (s->isCooling() && !before[s].empty()) cooling.emplace(before[s], s->cooldown);
    }

  for (int i = 1; i <= 6; ++i) {
    QmSkillItemView* s = slot(i);
    if (!s) continue;
    const std::string name = names[static_cast<size_t>(i - 1)];
    bool placed = false;
    // The length is counted in UTF-16 units, not bytes: "火球术" counts as 3 although it takes 9
    // bytes in UTF-8.
    if (utf16Length(name) >= 2) {
      for (const auto& skill : player->skillArray)
        if (skill && skill->name == name) {
          s->SetSkillInfo(skill->id);
          placed = true;
          break;
        }
      if (!placed)
        for (const auto& potion : player->yaopingArray)
          if (potion && potion->name == name) {
            s->SetYpInfo(potion);
            placed = true;
            break;
          }
    }
    if (!placed) s->setDefault();
  }

  for (int i = 1; i <= 6; ++i) {
    QmSkillItemView* s = slot(i);
    if (!s) continue;
    const std::string now = s->contentName();
    // A slot that kept its content is left alone. If a skill cooling in slot 1 now sits in slot 3,
    // slot 3 differs from its noted name and receives slot 1's cooldown.
    if (now.empty() || now == before[s]) continue;
    auto it = cooling.find(now);
    if (it != cooling.end()) s->cooldown = it->second;
  }
}

}  // namespace qmgame
