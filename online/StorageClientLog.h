#pragma once
// The cloud store client's log handler: one function of a level (0 debug,
// 1 warning, 2 error) and a message, the last one installed wins. The global
// start-up (TapInit) puts its own back at every start-up; the arena storage
// installs its own when it starts. The store's client writes through Write.
//
//   StorageClientLog::SetHandler(TapInit::storageLogHandler());
//   StorageClientLog::Write(2, "request failed");
#include <functional>
#include <string>

namespace qmgame {

using StorageLogHandler = std::function<void(int level, const std::string& message)>;

class StorageClientLog {
 public:
  static void SetHandler(StorageLogHandler handler);
  // The handler installed now (empty when none).
  static StorageLogHandler handler();
  // Passes a line to the handler; nothing without one. Any thread.
  static void Write(int level, const std::string& message);
};

}  // namespace qmgame
