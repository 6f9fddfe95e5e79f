/*
 * Moves the arena ranking between the store and GlobalData. A download runs from GetFightList
 * through SendAsync to a pool thread, then back to a main-thread callback that parses the whole
 * reply before ApplyDownload touches the state and the view is refreshed. Uploads take the same
 * road but change no game state. The in-flight flag, the warning flag and the counters are
 * file-wide, so all instances share them, and they are plain variables because the main thread
 * alone uses them.
 */
#include "online/TaptapStorage.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "foundation/QmLog.h"
#include "foundation/records/RecordJson.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "online/FightListReply.h"
#include "online/StorageClientLog.h"
#include "online/StoreHttp.h"
#include "ui/panels/QmFightView.h"

namespace qmgame {
namespace {

bool g_downloadInFlight = false;
bool g_warnedUnconfigured = false;
int g_queries = 0;
int g_uploads = 0;

constexpr const char* kClassPath = "/1.1/classes/table_fight";

std::string LocalNow() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &tm);
  return buf;
}

// Level 1 with "slow" gives "[WARNING] ", the local time, " slow" and a newline; a level outside 0
// to 2 passes the message unchanged.
void ArenaLogHandler(int level, const std::string& message) {
  const char* tag = level == 0 ? "[DEBUG] " : level == 1 ? "[WARNING] " : level == 2 ? "[ERROR] " : nullptr;
  if (!tag) {
    QmLog::Info(message);
    return;
  }
  QmLog::Info(std::string(tag) + LocalNow() + " " + message + "\n");
}

// A missing snapshot is sent as the text "0", not as an empty string or a JSON null.
std::string SnapshotText(const std::shared_ptr<QmFightGwInfo>& snap) {
  return snap ? records::dumpCompact(records::toJson(*snap)) : std::string("0");
}

bool Configured(const GlobalData& g) {
  return !g.tapBaseUrl.empty() && !g.tapAppid.empty() && !g.tapAppkey.empty();
}

// The settings are looked at on every call, so ones filled in later take effect; just the warning
// is limited to once until Reset.
bool CheckConfigured() {
  if (Configured(GlobalData::GetInstance())) return true;
  if (!g_warnedUnconfigured) {
    g_warnedUnconfigured = true;
    QmLog::Warning("the arena store is not configured (tapBaseUrl, tapAppid, tapAppkey in online.json); nothing is sent");
  }
  return false;
}

// Runs `request` on the pool; `then` gets the reply on the main thread.
void SendAsync(StoreRequest request, std::function<void(const StoreReply&)> then) {
  auto task = engine::Tasks::Run<StoreReply>([request = std::move(request)] { return StoreHttp::Send(request); });
  // The task owns this callback, so it is captured weakly to avoid a cycle; if it is already gone,
  // `then` is not called.
  task->OnCompleted([weak = std::weak_ptr<engine::Task<StoreReply>>(task), then = std::move(then)] {
    auto t = weak.lock();
    if (!t) return;
    if (t->faulted()) {
      StoreReply failed;
      failed.error = t->error();
      then(failed);
    } else {
      then(t->result());
    }
  });
}

// Writes a downloaded reply into the game state; true when any entry came.
bool ApplyDownload(const FightListReply& reply) {
  // Entries overwrite their own slots and leave the others as they were, so a short reply does not
  // clear the rest of the ranking.
  GlobalData& g = GlobalData::GetInstance();
  const std::string myId = g.playerData ? g.playerData->phoneId : std::string();
  bool any = false;
  for (const auto& e : reply.entries) {
    // Checked again here because Parse was given the array size from when the request was sent.
    if (e.index >= g.allFightInfoArray.size()) continue;
    auto& slot = g.allFightInfoArray[e.index];
    if (!slot) slot = std::make_shared<QmFightAllInfo>();
    *slot = e.entry;
    any = true;
    // An empty phoneId must not match, or an entry without one would set the player's position. If
    // several entries match, the last one wins.
    if (g.playerData && !myId.empty() && e.entry.phoneId == myId) g.playerData->renFightPos = e.entry.playerPos;
  }
  return any;
}

}  // namespace

bool TaptapStorage::configured() { return Configured(GlobalData::GetInstance()); }
int TaptapStorage::queriesSent() { return g_queries; }
int TaptapStorage::uploadsSent() { return g_uploads; }

void TaptapStorage::Reset() {
  g_downloadInFlight = false;
  g_warnedUnconfigured = false;
  g_queries = 0;
  g_uploads = 0;
}

void TaptapStorage::Start() {
  qmFightView = gameObject()->GetComponent<QmFightView>();
  StorageClientLog::SetHandler(&ArenaLogHandler);
}

void TaptapStorage::GetPlayerInfo() {
  QmLog::Info("tap get fight list---");
  // Once set, the flag makes this method show the held list without asking the store again.
  if (GlobalData::GetInstance().haveFightInfo) {
    if (qmFightView) qmFightView->showPlayerList();
  } else {
    GetFightList();
  }
}

void TaptapStorage::GetFightList() {
  QmLog::Info("tap get fight list---");
  if (g_downloadInFlight || !CheckConfigured()) return;
  const GlobalData& g = GlobalData::GetInstance();
  // At most ten entries are taken: an array of 12 gives 10, an array of 8 gives 8.
  const size_t entries = std::min<size_t>(g.allFightInfoArray.size(), 10);
  g_downloadInFlight = true;
  ++g_queries;
  // The callback captures this reference and not `this`, as the component may be destroyed before
  // the reply comes.
  engine::Ref<QmFightView> view = qmFightView;
  SendAsync({"GET", g.tapBaseUrl + kClassPath, "", StoreHttp::AuthHeaders(g.tapAppid, g.tapAppkey)},
            [view, entries](const StoreReply& r) {
              // Cleared before any early return, so a failed or unreadable reply does not block
              // later downloads.
              g_downloadInFlight = false;
              if (!r.ok()) {
                StorageClientLog::Write(2, "the ranking could not be fetched: " + r.error);
                return;
              }
              const FightListReply reply = FightListReply::Parse(r.body, entries);
              if (!reply.error.empty()) {
                StorageClientLog::Write(2, reply.error);
                return;
              }
              for (const auto& p : reply.problems) StorageClientLog::Write(1, "ranking: " + p);
              // A reply without entries leaves the flag alone: the panel is still refreshed if a
              // ranking was held before, otherwise it is not.
              if (ApplyDownload(reply)) GlobalData::GetInstance().haveFightInfo = true;
              if (GlobalData::GetInstance().haveFightInfo && view) view->showPlayerList();
            });
}

void TaptapStorage::UpdateFightList(const QmFightAllInfo& entry) {
  // Without an id the PUT path would end at the class itself instead of naming one object.
  if (entry.objId.empty()) {
    StorageClientLog::Write(2, "upload of position " + std::to_string(entry.playerPos) +
                                   " refused: the entry has no object id");
    return;
  }
  if (!CheckConfigured()) return;
  const GlobalData& g = GlobalData::GetInstance();
  records::Json body;
  body["name"] = entry.playerName;
  body["phoneId"] = entry.phoneId;
  // Both snapshots travel as JSON text inside a string member, so they are encoded a second time
  // when body is dumped.
  body["playerJsonData"] = SnapshotText(entry.playerGwInfo);
  body["lsJsonData"] = SnapshotText(entry.lsGwInfo);
  ++g_uploads;
  // Copied because entry is the caller's reference and may be gone when the reply arrives.
  const int32_t pos = entry.playerPos;
  // Escaping keeps the id one path segment: "a/b" is sent as "a%2Fb".
  SendAsync({"PUT", g.tapBaseUrl + kClassPath + "/" + StoreHttp::EscapeSegment(entry.objId), records::dumpCompact(body),
             StoreHttp::AuthHeaders(g.tapAppid, g.tapAppkey)},
            [pos](const StoreReply& r) {
              if (!r.ok()) {
                StorageClientLog::Write(2, "the ranking position " + std::to_string(pos) +
                                               " could not be uploaded: " + r.error);
                return;
              }
              engine::Log::Info("更新对象成功！");
            });
}

}  // namespace qmgame
