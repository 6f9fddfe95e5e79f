/*
 * Asks the store for its date on a pool thread and logs the answer from the task's completion
 * callback; the result is not kept.
 */
#include "online/TaptapServerTimer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Tasks.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "online/StoreHttp.h"

namespace qmgame {

void TaptapServerTimer::RequestTimer() {
  const GlobalData& g = GlobalData::GetInstance();
  if (g.tapBaseUrl.empty() || g.tapAppid.empty() || g.tapAppkey.empty()) {
    QmLog::Warning("the store is not configured; the server date is not asked");
    return;
  }
  StoreRequest request{"GET", g.tapBaseUrl + "/1.1/date", "", StoreHttp::AuthHeaders(g.tapAppid, g.tapAppkey)};
  auto task = engine::Tasks::Run<StoreReply>([request] { return StoreHttp::Send(request); });
  // The callback belongs to the task, so holding the task strongly here would make a cycle that is
  // never freed.
  task->OnCompleted([weak = std::weak_ptr<engine::Task<StoreReply>>(task)] {
    auto t = weak.lock();
    if (!t) return;
    // A faulted task becomes a reply with status 0, so one ok() test covers both kinds of failure.
    const StoreReply r = t->faulted() ? StoreReply{0, "", t->error()} : t->result();
    if (!r.ok()) {
      engine::Log::Info("API request failed: " + r.error);
      return;
    }
    engine::Log::Info("success : " + r.body);
    const auto j = nlohmann::json::parse(r.body, nullptr, false);
    std::string iso;
    if (j.is_object() && j.contains("iso") && j["iso"].is_string()) iso = j["iso"].get<std::string>();
    engine::Log::Info("success iso: " + iso);
  });
}

}  // namespace qmgame
