/*
 * Turns a request into one blocking libcurl transfer and folds its outcome into a StoreReply. Send
 * makes a new handle per call, lets Write gather the body into a Sink on its own stack, then picks
 * the error text in a fixed order: size, transfer, status. Concurrent calls share the two
 * time-outs and libcurl's one-time global start-up.
 */
#include "online/StoreHttp.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

namespace qmgame {
namespace {

// Milliseconds. Atomic because Send reads them on pool threads while another thread may set them;
// a transfer already running keeps the values it started with.
std::atomic<long> g_connectMs{5000};
std::atomic<long> g_totalMs{15000};

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
  std::string body;
  bool tooLarge = false;
};

// libcurl takes any return other than the byte count it offered as a failure and ends the
// transfer. A body of exactly 1048576 bytes still passes; one byte more sets tooLarge.
size_t Write(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  if (sink->body.size() + n > StoreHttp::kMaxReplyBytes) {
    sink->tooLarge = true;
    return 0;  // stops the transfer
  }
  sink->body.append(data, n);
  return n;
}

// The store's own error text of a failed reply, short.
std::string StoreErrorText(const std::string& body) {
  // With exceptions switched off, a body that is not JSON parses to a discarded value, which fails
  // the is_object test and gives an empty text.
  const auto j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return {};
  const auto it = j.find("error");
  if (it == j.end() || !it->is_string()) return {};
  std::string text = it->get<std::string>();
  if (text.size() > 200) text.resize(200);
  return text;
}

}  // namespace

void StoreHttp::SetTimeouts(long connectMs, long totalMs) {
  g_connectMs = connectMs;
  g_totalMs = totalMs;
}

std::vector<std::string> StoreHttp::AuthHeaders(const std::string& appId, const std::string& appKey) {
  return {"X-LC-Id: " + appId, "X-LC-Key: " + appKey};
}

std::string StoreHttp::EscapeSegment(const std::string& text) {
  GlobalInit();
  std::string out;
  if (char* e = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))) {
    out = e;
    curl_free(e);
  }
  return out;
}

StoreReply StoreHttp::Send(const StoreRequest& request) {
  GlobalInit();
  StoreReply reply;
  CURL* curl = curl_easy_init();
  if (!curl) {
    reply.error = "the HTTP client could not start";
    return reply;
  }
  Sink sink;
  char errbuf[CURL_ERROR_SIZE] = {};
  curl_slist* headers = nullptr;
  for (const auto& h : request.headers) headers = curl_slist_append(headers, h.c_str());
  if (!request.body.empty()) headers = curl_slist_append(headers, "Content-Type: application/json");
  // A header name with nothing after the colon removes that header, so a larger PUT does not wait
  // for a "100 Continue" answer.
  headers = curl_slist_append(headers, "Expect:");

  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for time-outs, which does not work with transfers on several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, g_connectMs.load());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, g_totalMs.load());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  if (request.method == "PUT") {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    // libcurl keeps this pointer without copying; request outlives the perform call below, so it
    // stays valid.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }

  const CURLcode rc = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  // Tested before rc, because stopping in Write also makes rc a write error with a less useful
  // text.
  if (sink.tooLarge) {
    reply.error = "the reply is larger than " + std::to_string(kMaxReplyBytes) + " bytes";
  } else if (rc != CURLE_OK) {
    reply.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
  } else if (reply.status < 200 || reply.status >= 300) {
    reply.error = "HTTP " + std::to_string(reply.status);
    const std::string text = StoreErrorText(sink.body);
    if (!text.empty()) reply.error += " " + text;
  }
  reply.body = std::move(sink.body);
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return reply;
}

}  // namespace qmgame
