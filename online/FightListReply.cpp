/*
 * Reads a ranking reply in stages: size, JSON syntax, the "results" list, then one object after
 * another. A failure in the early stages sets the error and returns at once, while a failure
 * inside an object costs only that object or field. Snapshots are JSON held as text inside a
 * field, so each is parsed as a document of its own and then range-checked through the record's
 * field visitor.
 */
#include "online/FightListReply.h"

#include <set>

#include "foundation/Utf16.h"
#include "foundation/records/RecordJsonRead.h"
#include "online/StoreHttp.h"

namespace qmgame {
namespace {

using records::JsonElement;
using Type = simdjson::dom::element_type;

constexpr size_t kMaxText = 256;

// A field that is missing, not text or too long gives "" without a problem line.
std::string TextField(const simdjson::dom::object& o, const char* key) {
  JsonElement e;
  if (o.at_key(key).get(e) != simdjson::SUCCESS || e.type() != Type::STRING) return {};
  const std::string_view s = e.get_string().value_unsafe();
  // Text over the limit is dropped whole, not cut, so no multi-byte character is split.
  return s.size() <= kMaxText ? std::string(s) : std::string();
}

// The snapshot of field `key`, or none; `problem` is set when there was text
// that should have been one.
std::shared_ptr<QmFightGwInfo> Snapshot(const simdjson::dom::object& o, const char* key, std::string& problem) {
  JsonElement e;
  if (o.at_key(key).get(e) != simdjson::SUCCESS || e.type() != Type::STRING) return nullptr;
  const std::string_view text = e.get_string().value_unsafe();
  // Short text counts as "no snapshot" and leaves the problem empty: "{}" has length 2 and gives
  // null silently.
  if (utf16Length(text) <= 10) return nullptr;
  try {
    const auto doc = records::JsonDocument::Parse(text);
    auto snap = std::make_shared<QmFightGwInfo>();
    records::fromElement(doc.root(), *snap);
    if (!FightListReply::snapshotInRange(*snap)) {
      problem = std::string(key) + " has numbers out of range";
      return nullptr;
    }
    return snap;
  } catch (const std::exception& ex) {
    problem = std::string(key) + " is not a fighter snapshot (" + ex.what() + ")";
    return nullptr;
  }
}

}  // namespace

bool FightListReply::snapshotInRange(const QmFightGwInfo& s) {
  constexpr int32_t kMaxStat = 100000000;
  bool ok = true;
  // The type of the field picks the overload. The flag is only ever set to false, so one bad field
  // decides the result whatever follows it.
  struct Check {
    bool& ok;
    void operator()(const char* name, const int32_t& v) {
      const std::string_view n(name);
      // Example: 101 fails for bLevel or sLevel but passes for another number.
      const int32_t hi = (n == "bLevel" || n == "sLevel") ? 100 : kMaxStat;
      if (v < 0 || v > hi) ok = false;
    }
    void operator()(const char*, const std::string& v) {
      if (v.size() > kMaxText) ok = false;
    }
    void operator()(const char*, const std::vector<std::string>& v) {
      if (v.size() > 64) ok = false;
      for (const auto& t : v)
        if (t.size() > kMaxText) ok = false;
    }
  } check{ok};
  // The visitor runs over a copy, so the caller's snapshot is left alone.
  QmFightGwInfo copy = s;
  copy.fields(check);
  return ok;
}

FightListReply FightListReply::Parse(std::string_view text, size_t maxEntries) {
  FightListReply out;
  // Tested before parsing, so an oversized text costs no parsing work.
  if (text.size() > StoreHttp::kMaxReplyBytes) {
    out.error = "the ranking reply is too large";
    return out;
  }
  records::JsonDocument doc;
  try {
    doc = records::JsonDocument::Parse(text);
  } catch (const std::exception& ex) {
    out.error = std::string("the ranking reply is not JSON (") + ex.what() + ")";
    return out;
  }
  simdjson::dom::object root;
  simdjson::dom::array results;
  if (doc.root().get(root) != simdjson::SUCCESS || root.at_key("results").get(results) != simdjson::SUCCESS) {
    out.error = "the ranking reply has no \"results\" list";
    return out;
  }
  std::set<int64_t> seen;
  size_t i = 0, ignored = 0;
  for (JsonElement item : results) {
    // The index is taken before any skip, so a skipped object still uses up its place: if object 0
    // is bad, object 1 still has index 1.
    const size_t index = i++;
    if (index >= maxEntries) {
      ++ignored;
      continue;
    }
    simdjson::dom::object o;
    if (item.get(o) != simdjson::SUCCESS) continue;
    int64_t pos = 0;
    JsonElement p;
    // The position must be a JSON integer, so "3" as text or 3.0 is refused. The range test also
    // makes the later cast to int32_t lossless.
    if (o.at_key("pos").get(p) != simdjson::SUCCESS || p.get(pos) != simdjson::SUCCESS || pos < 1 || pos > 10) {
      out.problems.push_back("object " + std::to_string(index) + " skipped: \"pos\" is not a position 1 to 10");
      continue;
    }
    // The first holder keeps the position: with positions 1, 2, 2 the third object is skipped.
    if (!seen.insert(pos).second) {
      out.problems.push_back("object " + std::to_string(index) + " skipped: position " + std::to_string(pos) +
                             " is held twice");
      continue;
    }
    Entry e;
    e.index = index;
    e.entry.objId = TextField(o, "objectId");
    e.entry.playerName = TextField(o, "name");
    e.entry.phoneId = TextField(o, "phoneId");
    e.entry.playerPos = static_cast<int32_t>(pos);
    std::string problem;
    e.entry.playerGwInfo = Snapshot(o, "playerJsonData", problem);
    if (!problem.empty()) out.problems.push_back("position " + std::to_string(pos) + ": " + problem);
    // Snapshot sets the problem but never clears it; without this, a bad playerJsonData would be
    // reported again after the second snapshot.
    problem.clear();
    e.entry.lsGwInfo = Snapshot(o, "lsJsonData", problem);
    if (!problem.empty()) out.problems.push_back("position " + std::to_string(pos) + ": " + problem);
    out.entries.push_back(std::move(e));
  }
  if (ignored) out.problems.push_back(std::to_string(ignored) + " objects past the last entry ignored");
  return out;
}

}  // namespace qmgame
