#pragma once
// One item view of the generic bag (QmBeiBaoView): made from the bag's
// template object for every entry, it shows the entry's icon and stack count
// and turns its selection frame red while pressed.
//
// Rules:
// - setQmBaseItemInfo(record): remembers the record; an imagePath longer
//   than 1 character (UTF-16 units) becomes the icon's sprite, a shorter one
//   keeps the sprite shown before; the stack text is the count in decimal
//   above 1, else "". A null record changes nothing.
// - At start m_oldColor takes the selection frame's colour and the stack
//   text stops catching the pointer.
// - Pointer down: the frame turns red (1, 0, 0, 1); pointer exit: it takes
//   m_oldColor back.
// - Callbacks(): "OnAddItem", "OnRemoveItem", "OnUseItem" (raised by no one).
// - m_Item is never set by the game, so IsEmpty() is true and CanUse()
//   false; Use() logs "item is use" or "item not use"; MoveItem() is false;
//   Repaint() does nothing. A later bag may set m_Item and override these.
//
//   auto* view = engine::Instantiate(prefab, slots)->GetComponent<QmItemBaseView>();
//   view->setQmBaseItemInfo(entry);
//
// Scene fields: "m_ItemName", "m_Stack" (paths of texts), "m_Ícon" (or
// "m_Icon"), "m_qmSelect" (paths of images), "m_UseRarityColor",
// "m_Container" (path of the bag), plus Widget's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamedata/QmBaseItem.h"

namespace qmgame {

class QmBeiBaoView;

class QmItemBaseView : public engine::Widget, public engine::IPointerDownHandler, public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Text> m_ItemName;
  bool m_UseRarityColor = false;
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Text> m_Stack;
  engine::Ref<engine::Image> m_qmSelect;
  engine::Color m_oldColor{1, 1, 1, 1};
  std::shared_ptr<QmBaseItem> m_Item;
  engine::Ref<QmBeiBaoView> m_Container;
  std::shared_ptr<QmBaseItem> qmBaseItem;
  int32_t m_Index = -1;

  bool IsEmpty() const { return m_Item == nullptr; }

  virtual std::vector<std::string> Callbacks() const;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void Start() override;
  virtual void Repaint() {}
  virtual void Use();
  virtual bool CanUse() const;
  virtual bool MoveItem() { return false; }

  void setQmBaseItemInfo(std::shared_ptr<QmBaseItem> record);

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
