#pragma once
// What an NPC zone opens, by the zone's type: the interface layer registers
// one opener per type at start-up (the guide text, the two shops, the
// teleport and the arena panels); the world's NPC zones only ask for it.
//
//   NpcPanels::Set(3, [] { if (auto* v = engine::FindObjectOfType<QmChuansView>(true)) v->Show(); });
//   NpcPanels::Open(3);   // false when nothing is registered for 3
//
// Rules: 0 guide ("小魔女"), 1 shop ("商店"), 2 secret market ("秘市"),
// 3 teleport ("传送"), 4 arena ("kunlun"); an opener finds its panel itself
// and does nothing (with a warning) when the host scene lacks it.
#include <functional>
#include <string>

namespace qmgame {

class NpcPanels {
 public:
  static void Set(int type, std::function<void()> open);
  static bool Open(int type);
  // The word the log line uses for a type ("" for none).
  static std::string Word(int type);
};

}  // namespace qmgame
