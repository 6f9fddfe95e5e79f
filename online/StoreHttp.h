#pragma once
// One blocking HTTP request of the cloud store's client, over libcurl. Run it
// off the main thread (engine::Tasks::Run); it touches no game state.
//
//   StoreReply r = StoreHttp::Send({"GET", base + "/1.1/date", "", StoreHttp::AuthHeaders(id, key)});
//   if (!r.ok()) QmLog::Info(r.error);
//
// Rules:
// - TLS peers and host names are verified; only http and https are spoken;
//   redirects are not followed.
// - Connect and total time-outs (5 s and 15 s unless SetTimeouts changed
//   them, e.g. in tests).
// - A reply body larger than kMaxReplyBytes is refused (the transfer stops).
// - error is empty only for a completed transfer with a 2xx status; for any
//   other status it reads "HTTP <status>" plus the store's own "error" text.
//   It never holds a header (so never the id or key).
#include <string>
#include <vector>

namespace qmgame {

struct StoreRequest {
  std::string method;  // "GET" or "PUT"
  std::string url;
  std::string body;    // sent as application/json when not empty
  std::vector<std::string> headers;  // "Name: value"
};

struct StoreReply {
  long status = 0;
  std::string body;
  std::string error;
  bool ok() const { return error.empty(); }
};

class StoreHttp {
 public:
  static constexpr size_t kMaxReplyBytes = 1 << 20;

  static StoreReply Send(const StoreRequest& request);
  // The store's two authorisation headers.
  static std::vector<std::string> AuthHeaders(const std::string& appId, const std::string& appKey);
  // `text` made safe as one path segment (percent-encoded).
  static std::string EscapeSegment(const std::string& text);
  static void SetTimeouts(long connectMs, long totalMs);
};

}  // namespace qmgame
