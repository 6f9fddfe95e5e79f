#pragma once
// The store's reply to the ranking query, read without trusting any of it:
// what each object of "results" gives, or why it was left out. Pure: it
// changes nothing of the game (TaptapStorage applies the result).
//
//   FightListReply r = FightListReply::Parse(reply.body, 10);
//   for (const auto& e : r.entries) *list[e.index] = e.entry;
//
// Rules:
// - A text over StoreHttp::kMaxReplyBytes, nesting deeper than the record
//   reader's bound, anything but an object with a "results" list: error set,
//   no entries.
// - Object i of "results" fills entry i; objects at i >= maxEntries are
//   ignored (one problem line says how many). A null or non-object element
//   is skipped.
// - "pos" must be an integer 1 to 10 not seen before in this reply, else the
//   object is skipped (a problem line).
// - "name", "phoneId", the object id: text of at most 256 bytes, else "".
// - A snapshot ("playerJsonData", "lsJsonData") counts only when it is text
//   longer than 10 characters that reads as a QmFightGwInfo whose numbers
//   are in range (snapshotInRange); otherwise the entry has none for it (a
//   problem line when the text was long enough but bad) and the rest goes on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/QmFightAllInfo.h"

namespace qmgame {

struct FightListReply {
  struct Entry {
    size_t index = 0;
    QmFightAllInfo entry;
  };
  std::string error;                  // the whole reply refused
  std::vector<Entry> entries;         // in reply order
  std::vector<std::string> problems;  // objects or fields left out

  static FightListReply Parse(std::string_view text, size_t maxEntries);
  // Hit points, mana, attack and the other stats 0 to 100000000; ranks 0 to
  // 100; names at most 256 bytes; at most 64 skills of at most 256 bytes.
  static bool snapshotInRange(const QmFightGwInfo& s);
};

}  // namespace qmgame
