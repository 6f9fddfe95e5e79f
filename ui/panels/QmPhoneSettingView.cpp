/*
 * Draws a value as a bar by setting the width of a child rectangle, which is looked up by name on
 * each call.
 */
#include "ui/panels/QmPhoneSettingView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/ui/RectTransform.h"
#include "foundation/QmEngineTools.h"

namespace qmgame {

void QmPhoneSettingView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("videoLevel", videoLevel);
  f.ReadRef("bgmLevel", bgmLevel);
  f.ReadRef("sfxLevel", sfxLevel);
  f.ReadRef("prefab", prefab);
  f.Read("uiLength", uiLength);
}

void QmPhoneSettingView::SetBar(const std::string& child, uint32_t current, uint32_t maximum) {
  auto* rect = QmEngineTools::findChildComponent<engine::RectTransform>(transform(), child);
  if (!rect) return;
  // A maximum of 0 gives an empty bar instead of a division by zero. With uiLength 200, 166 of 500
  // is 0.332 and gives 66.4; 600 of 500 would give 240 and is cut to 200.
  const float share = maximum == 0 ? 0 : static_cast<float>(current) / static_cast<float>(maximum);
  rect->sizeDelta.x = std::min(uiLength, share * uiLength);
}

void QmPhoneSettingView::SetQualityLevel(float value) { (void)std::nearbyint(value); }

}  // namespace qmgame
