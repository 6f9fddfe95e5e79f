#include "ui/bags/BagSlotParts.h"

#include "foundation/QmLog.h"

namespace qmgame::bags {

void ShowIcon(const engine::Ref<engine::Image>& image, const std::string& imagePath) {
  QmLog::Info("path is " + imagePath);
  if (!image) return;
  image->SetSprite(imagePath);
  image->SetEnabled(true);
}

}  // namespace qmgame::bags
