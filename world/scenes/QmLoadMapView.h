#pragma once
// The loading overlay: covers the screen while a map loads, with a fill bar
// and the percentage. The map loader writes loadCount each frame of a load;
// the overlay draws it in its own frame (bar = loadCount, text = loadCount x
// 100 as the shortest float text, then "%": 0.9 shows "90%", 0.125 "12.5%").
// It is not reset between loads.
//
//   view->Show();  view->setCount(op->progress());  ...  view->Close();
//
// Scene fields: "bfbText" (path of the percentage Text), "barImage" (path of
// the bar Image, a Filled image), plus Widget's.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmLoadMapView : public engine::Widget {
 public:
  engine::Ref<engine::Text> bfbText;
  engine::Ref<engine::Image> barImage;
  float loadCount = 0;

  void setCount(float count) { loadCount = count; }
  // Sets the bar's fill directly.
  void setVarToRectTransform(float value);

  // The percentage text of a progress value (0.9 -> "90%").
  static std::string PercentText(float progress);

  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
