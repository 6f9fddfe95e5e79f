// qm_objectstore: a small local stand-in for the cloud object store that holds
// the arena ranking, so a player without the real store has an arena and the
// tests have a peer.
//
//   qm_objectstore --port 8088 --data ~/qm-arena.json --settings ~/.local/share/qmgame/online.json
//   # then "tapBaseUrl": "http://127.0.0.1:8088" in that online.json
//
// It serves on 127.0.0.1:
//   GET /1.1/classes/table_fight              {"results":[...]} in stored order
//   PUT /1.1/classes/table_fight/{objectId}   sets the body's text fields
//   GET /1.1/date                             {"__type":"Date","iso":"..."}
// Every request must carry X-LC-Id and X-LC-Key equal to "tapAppid" and
// "tapAppkey" of the settings file (401 otherwise). The ranking lives in the
// data file ({"results": [objects]}); a missing file is seeded with ten
// computer-held positions. A PUT never writes "pos", "objectId" or the dates.
// --port 0 takes a free port; the first line on standard output is always
// "listening on 127.0.0.1:PORT". --log FILE appends one JSON line per request
// (method, path, status, whether the headers matched, the PUT body), never
// the headers themselves.
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

struct Options {
  int port = 8088;
  std::string data;
  std::string settings;
  std::string log;
};

std::string NowIso() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  char out[80];
  std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms));
  return out;
}

Json Seed() {
  Json results = Json::array();
  const std::string now = NowIso();
  for (int pos = 1; pos <= 10; ++pos) {
    char id[32];
    std::snprintf(id, sizeof id, "6a7e0a5e00000000000000%02d", pos);
    results.push_back({{"objectId", id}, {"createdAt", now}, {"updatedAt", now}, {"name", "电脑"},
                       {"pos", pos}, {"phoneId", "0"}, {"playerJsonData", "0"}, {"lsJsonData", "0"}});
  }
  return Json{{"results", results}};
}

bool ReadJson(const std::string& path, Json& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = Json::parse(ss.str(), nullptr, false);
  return !out.is_discarded();
}

// Written beside the file and renamed over it, so a killed store leaves the
// old ranking or the new one.
bool WriteJson(const std::string& path, const Json& j) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << j.dump(1, ' ', false, Json::error_handler_t::replace) << '\n';
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return !ec;
}

int Usage() {
  std::cerr << "usage: qm_objectstore --data FILE --settings ONLINE_JSON [--port N] [--log FILE]\n"
               "  --port N          port on 127.0.0.1 (default 8088; 0 takes a free one)\n"
               "  --data FILE       the ranking (seeded with ten positions when missing)\n"
               "  --settings FILE   online.json whose tapAppid and tapAppkey the requests must carry\n"
               "  --log FILE        appends one JSON line per request\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--help" || a == "-h") return Usage(), 0;
    if (a != "--port" && a != "--data" && a != "--settings" && a != "--log") {
      std::cerr << "qm_objectstore: unknown option " << a << "\n";
      return Usage();
    }
    if (!(v = next())) {
      std::cerr << "qm_objectstore: " << a << " needs a value\n";
      return Usage();
    }
    if (a == "--port") {
      char* end = nullptr;
      const long p = std::strtol(v, &end, 10);
      if (!*v || *end || p < 0 || p > 65535) {
        std::cerr << "qm_objectstore: bad port " << v << "\n";
        return 2;
      }
      opt.port = static_cast<int>(p);
    } else if (a == "--data") {
      opt.data = v;
    } else if (a == "--settings") {
      opt.settings = v;
    } else {
      opt.log = v;
    }
  }
  if (opt.data.empty() || opt.settings.empty()) return Usage();

  Json settings;
  if (!ReadJson(opt.settings, settings) || !settings.is_object()) {
    std::cerr << "qm_objectstore: " << opt.settings << " is not a JSON object\n";
    return 2;
  }
  const std::string appId = settings.value("tapAppid", "");
  const std::string appKey = settings.value("tapAppkey", "");
  if (appId.empty() || appKey.empty()) {
    std::cerr << "qm_objectstore: the settings file has no tapAppid or tapAppkey\n";
    return 2;
  }

  Json store;
  if (!std::filesystem::exists(opt.data)) {
    store = Seed();
    if (!WriteJson(opt.data, store)) {
      std::cerr << "qm_objectstore: cannot write " << opt.data << "\n";
      return 2;
    }
  } else if (!ReadJson(opt.data, store) || !store.is_object() || !store.contains("results") ||
             !store["results"].is_array()) {
    std::cerr << "qm_objectstore: " << opt.data << " is not a ranking file ({\"results\": [...]})\n";
    return 2;
  }

  std::mutex lock;  // the store, its file and the log
  httplib::Server server;
  server.set_payload_max_length(1 << 20);

  auto logRequest = [&](const httplib::Request& req, int status, bool authorised) {
    if (opt.log.empty()) return;
    Json line{{"method", req.method}, {"path", req.path}, {"status", status}, {"authorised", authorised}};
    if (req.method == "PUT") {
      Json body = Json::parse(req.body, nullptr, false);
      line["body"] = body.is_discarded() ? Json(req.body) : body;
    }
    std::ofstream out(opt.log, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  };
  auto reply = [](httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json; charset=utf-8");
  };
  auto error = [&](httplib::Response& res, int status, int code, const std::string& text) {
    reply(res, status, Json{{"code", code}, {"error", text}});
  };
  auto authorised = [&](const httplib::Request& req) {
    return req.get_header_value("X-LC-Id") == appId && req.get_header_value("X-LC-Key") == appKey;
  };

  server.Get("/1.1/classes/table_fight", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard guard(lock);
    const bool ok = authorised(req);
    if (!ok)
      error(res, 401, 401, "Unauthorized.");
    else
      reply(res, 200, Json{{"results", store["results"]}});
    logRequest(req, res.status, ok);
  });

  server.Put(R"(/1.1/classes/table_fight/(.+))", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard guard(lock);
    const bool ok = authorised(req);
    const std::string id = req.matches[1];
    Json body = Json::parse(req.body, nullptr, false);
    if (!ok) {
      error(res, 401, 401, "Unauthorized.");
    } else if (!body.is_object()) {
      error(res, 400, 107, "Malformed json object. A json dictionary is expected.");
    } else {
      Json* found = nullptr;
      for (auto& o : store["results"])
        if (o.is_object() && o.value("objectId", "") == id) found = &o;
      if (!found) {
        error(res, 404, 101, "Object not found.");
      } else {
        for (const auto& [key, value] : body.items()) {
          if (key == "pos" || key == "objectId" || key == "createdAt" || key == "updatedAt") continue;
          (*found)[key] = value;
        }
        const std::string now = NowIso();
        (*found)["updatedAt"] = now;
        if (!WriteJson(opt.data, store))
          error(res, 500, 1, "The ranking could not be written.");
        else
          reply(res, 200, Json{{"objectId", id}, {"updatedAt", now}});
      }
    }
    logRequest(req, res.status, ok);
  });

  server.Get("/1.1/date", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard guard(lock);
    const bool ok = authorised(req);
    if (!ok)
      error(res, 401, 401, "Unauthorized.");
    else
      reply(res, 200, Json{{"__type", "Date"}, {"iso", NowIso()}});
    logRequest(req, res.status, ok);
  });

  int port = opt.port;
  if (port == 0) {
    port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) {
      std::cerr << "qm_objectstore: no free port\n";
      return 2;
    }
  } else if (!server.bind_to_port("127.0.0.1", port)) {
    std::cerr << "qm_objectstore: cannot listen on 127.0.0.1:" << port << "\n";
    return 2;
  }
  std::cout << "listening on 127.0.0.1:" << port << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}
