#pragma once
// One slot of the spirit-beast bag: a beast's icon, or nothing.
//
// Rules:
// - SetGwInfo(beast): remembers it (the entry of the character's list
//   itself), logs "path is " + imagePath and shows that icon; SetGwInfo(null)
//   forgets it and hides the icon and the selection mark.
// - SetSelect (and a pointer down, after its warning line): only with a beast
//   and both views at hand: the detail popup shows the beast, the point view
//   takes it (setGwInfo), the bag's marks are hidden and this slot's shown.
//
//   slot->SetGwInfo(pd->lingShouArray[0]);
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_selectImg" (paths of images),
// "qmLingshouBaoView", "qmLinshouInfoView", "qmGwJdInfoView" (paths; the two
// views default to the bag's).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class QmGwJdInfoView;
class QmLingshouBaoView;
class QmLinshouInfoView;

class QmLsItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_selectImg;
  std::shared_ptr<QmGwInfo> qmGwInfo;
  engine::Ref<QmLinshouInfoView> qmLinshouInfoView;
  engine::Ref<QmLingshouBaoView> qmLingshouBaoView;
  engine::Ref<QmGwJdInfoView> qmGwJdInfoView;

  void SetGwInfo(std::shared_ptr<QmGwInfo> beast);
  void SetSelect();
  void OnPointerDown(engine::PointerEventData& e) override;

  void ReadFields(const engine::FieldReader& f) override;

 private:
  QmLinshouInfoView* infoView() const;
  QmGwJdInfoView* pointView() const;
};

}  // namespace qmgame
