#pragma once
// One row of the arena panel: "position name" and a challenge button.
//
// Rules: SetFightInfo(entry) shows the row with its text, SetFightInfo(null)
// hides it and forgets the entry. fightBtn refuses with the toast
// "只能挑战前面" unless the row's position is above the character's own,
// else hands the entry to the panel (QmFightView::BeginChallenge). A row
// without an entry does nothing. Pointer down, up, enter and exit only log
// a warning naming the event.
//
//   row->SetFightInfo(list[0]);     // "1 电脑"
//
// Scene fields: "infoText" (Text), "qmFightView" (optional; else found by
// type).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "gamedata/QmFightAllInfo.h"

namespace qmgame {

class QmFightView;
class PlayerControl;

class QmFightItemView : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Text> infoText;
  std::shared_ptr<QmFightAllInfo> qmFightAllInfo;
  engine::Ref<QmFightView> qmFightView;
  engine::Ref<PlayerControl> playerControl;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

  void SetFightInfo(std::shared_ptr<QmFightAllInfo> entry);
  void fightBtn();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace qmgame
