#pragma once
// The detail popups of the item and potion bags, as the bags see them: a
// slot hands its record over and the popup fills itself and shows. The
// popups are widgets of the same scene (QmWpInfoView, QmYaopInfoView); a bag
// holds them as engine::Widget references and reaches these interfaces with
// dynamic_cast, so a scene without them still works (a press then only logs).
//
//   if (auto* popup = dynamic_cast<ItemDetailPopup*>(widget)) popup->OpenItem(item);
#include <memory>

namespace qmgame {

struct QmWpInfo;
struct QmYpInfo;

// The item popup: qmWpInfo = item, ShowInfo, Show.
class ItemDetailPopup {
 public:
  virtual ~ItemDetailPopup() = default;
  virtual void OpenItem(std::shared_ptr<QmWpInfo> item) = 0;
};

// The potion popup: qmBaseItem = potion, ShowInfo, Show.
class PotionDetailPopup {
 public:
  virtual ~PotionDetailPopup() = default;
  virtual void OpenPotion(std::shared_ptr<QmYpInfo> potion) = 0;
};

}  // namespace qmgame
