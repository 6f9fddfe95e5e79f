#pragma once
// The dialog that puts the skill or potion chosen in a bag
// (GlobalData::currentActionName) onto one of the six bar positions.
//
// Rules: SetActionStr(p) clears every position already holding that name,
// puts it at p and refreshes the six texts and the bar; a position outside
// 1-6 changes nothing. Nothing is saved here: the next save of the character
// record takes the assignment along.
//
//   info->ShowInfo();          // the bag's slot was pressed
//   info->SetActionStr(5);     // the button of position 5
//
// Scene fields: "actionText1" ... "actionText6" (paths of texts),
// "qmActionBarView" (path of the bar, optional), plus Widget's. Buttons bind
// "SetActionStr" (with the position) and "closeInfoView".
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmActionBarView;
struct QmBaseItem;

class QmActionInfoView : public engine::Widget {
 public:
  engine::Ref<engine::Text> actionText1, actionText2, actionText3, actionText4, actionText5, actionText6;
  std::shared_ptr<QmBaseItem> qmBaseItem;  // not used
  engine::Ref<QmActionBarView> qmActionBarView;

  void ShowInfo();
  void SetActionStr(int position);
  void closeInfoView();

  void ReadFields(const engine::FieldReader& f) override;

 private:
  void ShowTexts();
};

}  // namespace qmgame
