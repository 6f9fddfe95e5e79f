#pragma once
// A loading screen: loads the scene GlobalData::nextMapName names, singly,
// showing the progress on a bar and as a percentage ("90%"). The game's own
// flows load "mapUI" directly; a scene that wants a loading screen holds one.
//
//   { "type": "LoadMap", "bfbText": "Canvas/Percent", "barImage": "Canvas/Bar" }
//
// Rules: an empty or unknown nextMapName loads nothing (an error line), and
// the screen stays.
//
// Scene fields: "bfbText" (a Text path), "barImage" (an Image path).
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qmgame {

class LoadMap : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> bfbText;
  engine::Ref<engine::Image> barImage;

  void setVarToRectTransform(float value);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Coroutine LoadRoutine();
};

}  // namespace qmgame
