/*
 * Keeps a mutex-guarded table from NPC type to opener, which Set fills and Open runs.
 */
#include "world/npc/NpcPanels.h"

#include <map>
#include <mutex>

namespace qmgame {
namespace {

std::mutex g_lock;
std::map<int, std::function<void()>>& Openers() {
  static std::map<int, std::function<void()>> openers;
  return openers;
}

}  // namespace

void NpcPanels::Set(int type, std::function<void()> open) {
  std::lock_guard guard(g_lock);
  Openers()[type] = std::move(open);
}

bool NpcPanels::Open(int type) {
  std::function<void()> open;
  {
    std::lock_guard guard(g_lock);
    const auto it = Openers().find(type);
    if (it == Openers().end() || !it->second) return false;
    open = it->second;
  }
  // Runs a copy after the lock is released, since the mutex is not recursive and an opener that
  // called Set or Open would otherwise deadlock.
  open();
  return true;
}

std::string NpcPanels::Word(int type) {
  switch (type) {
    case 0: return "小魔女";
    case 1: return "商店";
    case 2: return "秘市";
    case 3: return "传送";
    case 4: return "kunlun";
    default: return {};
  }
}

}  // namespace qmgame
