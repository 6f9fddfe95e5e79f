#pragma once
// An earlier settings widget kept for its bar helper: three sliders, a
// template object and sample values. No scene uses it yet.
//
// Rules: SetBar(child, current, maximum) sets the width of the child
// rectangle named `child` (found below this object) to the smaller of
// uiLength and current / maximum x uiLength (0 for a maximum of 0); a missing
// child changes nothing. SetQualityLevel does nothing beyond taking its value
// to the nearest whole number.
//
//   view->SetBar("HpBar", view->curHp, view->hp);   // 166 / 500 of 200 wide
//
// Scene fields: sliders "videoLevel", "bgmLevel", "sfxLevel", "prefab" (path
// of an object), "uiLength", plus Widget's.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmPhoneSettingView : public engine::Widget {
 public:
  engine::Ref<engine::Slider> videoLevel, bgmLevel, sfxLevel;
  engine::Ref<engine::GameObject> prefab;
  uint32_t hp = 500, curHp = 166, mp = 500, curMp = 300, xiuwei = 500, curXiuwei = 400;
  float uiLength = 200;

  void SetBar(const std::string& child, uint32_t current, uint32_t maximum);
  void SetQualityLevel(float value);

  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
