/*
 * Keeps one process-wide handler behind a mutex; Write calls a copy after the lock is released, so
 * a handler may log or install another without deadlock.
 */
#include "online/StorageClientLog.h"

#include <mutex>

namespace qmgame {
namespace {
std::mutex g_lock;
StorageLogHandler g_handler;
}  // namespace

void StorageClientLog::SetHandler(StorageLogHandler handler) {
  std::lock_guard lock(g_lock);
  g_handler = std::move(handler);
}

StorageLogHandler StorageClientLog::handler() {
  std::lock_guard lock(g_lock);
  return g_handler;
}

void StorageClientLog::Write(int level, const std::string& message) {
  const StorageLogHandler h = handler();
  if (h) h(level, message);
}

}  // namespace qmgame
