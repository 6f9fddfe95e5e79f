/*
 * Draws the stored progress anew in every Update, and offers the percentage formatting that
 * LoadMap shares.
 */
#include "world/scenes/QmLoadMapView.h"

#include <charconv>

#include "engine/core/FieldReader.h"

namespace qmgame {

std::string QmLoadMapView::PercentText(float progress) {
  const float percent = progress * 100.0f;
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, percent);
  // The number falls back to "0" if the conversion fails, so the text is always a number and a
  // percent sign.
  std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
  return text + "%";
}

void QmLoadMapView::setVarToRectTransform(float value) {
  if (barImage) barImage->SetFillAmount(value);
}

void QmLoadMapView::Update() {
  // This overwrites whatever setVarToRectTransform set, so a lasting value must go into loadCount.
  if (barImage) barImage->SetFillAmount(loadCount);
  if (bfbText) bfbText->SetText(PercentText(loadCount));
}

void QmLoadMapView::ReadFields(const engine::FieldReader& f) {
  Widget::ReadFields(f);
  f.ReadRef("bfbText", bfbText);
  f.ReadRef("barImage", barImage);
}

}  // namespace qmgame
