/*
 * Puts a record's picture on a slot's image and reads a panel's count settings.
 */
#include "ui/bags/BagSlotParts.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"

namespace qmgame::bags {

void ShowIcon(const engine::Ref<engine::Image>& image, const std::string& imagePath) {
  QmLog::Info("path is " + imagePath);
  if (!image) return;
  image->SetSprite(imagePath);
  image->SetEnabled(true);
}

uint32_t ReadCount(const engine::FieldReader& f, const char* key, uint32_t fallback) {
  int v = static_cast<int>(fallback);
  // A negative number would wrap to a huge uint32_t, so -1 yields the fallback.
  if (f.Read(key, v) && v >= 0) return static_cast<uint32_t>(v);
  return fallback;
}

}  // namespace qmgame::bags
