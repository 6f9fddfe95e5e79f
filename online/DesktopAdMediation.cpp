/*
 * Counts the start, keeps the listener and calls its initSuccess before Init returns; a null
 * listener is skipped.
 */
#include "online/DesktopAdMediation.h"

#include "foundation/QmLog.h"

namespace qmgame {

void DesktopAdMediation::Init(const std::string&, const std::string&, std::shared_ptr<InitListener> listener) {
  ++starts_;
  init_ = std::move(listener);
  QmLog::Info("desktop ad service started: no ads are shown on a desktop");
  if (init_) init_->initSuccess();
}

}  // namespace qmgame
