#pragma once
// Small pieces every bag slot and popup shares: showing a record's icon,
// hiding a slot's parts, and the panels a slot reaches across the HUD.
//
// Rules:
// - ShowIcon logs "path is " + the path, sets the image's sprite from the
//   resources directly (no cache) and enables it; a missing image does
//   nothing.
// - SetShown switches an image or text on or off (enabled); a missing one
//   is skipped.
// - FitCount: the number of entries a panel can show, the smaller of the
//   list's length and the slot count (entries beyond the last slot are not
//   shown; the first entries always take the first slots).
// - ReadCount reads a panel's count setting; a missing or negative value
//   keeps the fallback.
// - ShowGridPiece (an equipment grid slot, the player's or a beast's
//   bag's): remembers the piece and its uid (zbUid keeps the last uid when
//   none is given), shows its icon exactly when there is one, hides the
//   selection mark.
// - ShowPieceGrid (an equipment grid, the player's or a beast's bag's):
//   logs "ShowZbArray", empties every slot, shows piece i of the bag in slot
//   i ("zb item add" each) and sets the count text to pieces + "/" + max.
//
//   ShowIcon(m_Icon, skill->imagePath);
//   for (size_t i = 0; i < FitCount(list.size(), slots.size()); ++i) ...
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace qmgame::bags {

void ShowIcon(const engine::Ref<engine::Image>& image, const std::string& imagePath);

template <class G>
void SetShown(const engine::Ref<G>& graphic, bool on) {
  if (graphic) graphic->SetEnabled(on);
}

inline std::size_t FitCount(std::size_t entries, std::size_t slots) { return std::min(entries, slots); }

}  // namespace qmgame::bags

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/QmLog.h"
#include "gamedata/QmZbInfo.h"

namespace engine {
class FieldReader;
}

namespace qmgame::bags {

// The T on each child of `container`, in child order (null for a child
// without one); empty without a container.
template <class T>
std::vector<T*> SlotsOf(const engine::Ref<engine::GameObject>& container) {
  std::vector<T*> out;
  if (!container) return out;
  engine::Transform* t = container->transform();
  for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject()->GetComponent<T>());
  return out;
}

// Hides the selection mark of every slot in `slots`.
template <class T>
void HideMarks(const std::vector<T*>& slots) {
  for (T* s : slots)
    if (s) SetShown(s->m_selectImg, false);
}

uint32_t ReadCount(const engine::FieldReader& f, const char* key, uint32_t fallback);

template <class Slot>
void ShowGridPiece(Slot& slot, std::shared_ptr<QmZbInfo> piece) {
  slot.qmZbInfo = std::move(piece);
  if (slot.qmZbInfo) {
    slot.zbUid = slot.qmZbInfo->uid;
    ShowIcon(slot.m_Icon, slot.qmZbInfo->imagePath);
  } else {
    SetShown(slot.m_Icon, false);
  }
  SetShown(slot.selectImg, false);
}

template <class Slot>
void ShowPieceGrid(const std::vector<engine::Ref<Slot>>& grid, const std::vector<std::shared_ptr<QmZbInfo>>* bag,
                   const engine::Ref<engine::Text>& countText, uint32_t maxCount) {
  QmLog::Info("ShowZbArray");
  for (auto& s : grid)
    if (s) s->SetZbInfo(nullptr);
  if (!bag) return;
  for (std::size_t i = 0; i < FitCount(bag->size(), grid.size()); ++i) {
    if (grid[i]) grid[i]->SetZbInfo((*bag)[i]);
    QmLog::Info("zb item add");
  }
  if (countText) countText->SetText(std::to_string(bag->size()) + "/" + std::to_string(maxCount));
}

}  // namespace qmgame::bags
