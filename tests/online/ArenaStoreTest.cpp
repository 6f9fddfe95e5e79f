// The arena ranking against a real HTTP peer: the local object store
// (qm_objectstore, started on a free port) and, for the transport faults, a
// small server of the test's own. The panel is the game's own template.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "OnlineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "foundation/records/RecordJson.h"
#include "gamedata/PlayerData.h"
#include "online/FightListReply.h"
#include "online/StoreHttp.h"
#include "online/TaptapServerTimer.h"
#include "online/TaptapStorage.h"
#include "ui/panels/PanelsModule.h"
#include "ui/panels/QmFightItemView.h"
#include "ui/panels/QmFightView.h"
#include "world/WorldModule.h"

// Drives the ranking panel and its storage component over real HTTP and checks both ends: what the
// game holds and shows, and what the server received and stored. A test first writes the starting
// objects, then starts the store process, points the global settings at it, builds the panel and
// shows it. Requests finish away from the test's thread, so the tests pump frames until a
// condition holds before they look at results. The store's request log and data file are read back
// as JSON to count and inspect the traffic. The fault test uses an in-process server instead,
// whose answer follows a shared mode string.
extern char** environ;

namespace onlinetest {
namespace {

using nlohmann::json;
using qmgame::GlobalData;
using qmgame::QmFightView;
using qmgame::TaptapStorage;

constexpr const char* kId = "test-app-id-1234";
constexpr const char* kKey = "test-app-key-5678";

// qm_objectstore in a process of its own; its port is read from its first line.
class LocalStore {
 public:
  // Returns false when the pipe, the spawn or the announced line fails. Once a child exists its
  // pid is kept even on failure, so the destructor still ends it.
  bool Start(const std::filesystem::path& dir) {
    data = dir / "store.json";
    log = dir / "store-log.txt";
    settings = dir / "store-settings.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the child is spawned to read it. The id and key are the ones Configure gives the
    // game, so the two sides agree.
    std::ofstream(settings) << json{{"tapAppid", kId}, {"tapAppkey", kKey}}.dump();
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe; the read end stays with the
    // parent alone.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // These strings need names because argv holds only their c_str pointers, which must stay valid
    // until posix_spawn has returned.
    const std::string d = data.string(), l = log.string(), s = settings.string();
    const char* argv[] = {QM_OBJECTSTORE_BINARY, "--port", "0", "--data", d.c_str(), "--settings", s.c_str(),
                          "--log", l.c_str(), nullptr};
    const int rc = posix_spawn(&pid, QM_OBJECTSTORE_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own copy of the write end. Otherwise a child that exits without
    // printing a line would never produce end of file, and the read loop below would hang.
    close(fds[1]);
    if (rc != 0) {
      close(fds[0]);
      // A failed spawn leaves pid unspecified; zero tells the destructor that there is nothing to
      // stop.
      pid = 0;
      return false;
    }
    // Read byte by byte up to the newline. If the child dies early, the loop ends at end of file
    // with a partial or empty line, which the prefix check then rejects.
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    close(fds[0]);
    const auto colon = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) return false;
    port = std::stoi(line.substr(colon + 1));
    return true;
  }
  ~LocalStore() {
    // The check matters because kill with pid 0 would signal the test's own process group. Waiting
    // after the signal reaps the child, so it is gone before the next test starts its own store.
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }
  json Data() const {
    std::ifstream in(data);
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
    // throw.
    return json::parse(in, nullptr, false);
  }
  std::vector<json> Requests() const {
    std::vector<json> out;
    std::ifstream in(log);
    // One JSON object per line, in the order of the log. A log that does not exist yet gives an
    // empty list, so this can be polled before the first request.
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  pid_t pid = 0;
  int port = 0;
  std::filesystem::path data, log, settings;
};

// `pos` is taken as json rather than a number so that a test can send a wrong type, such as the
// text "3". The default "0" for both snapshots means that there is none.
json Object(const std::string& id, json pos, const std::string& name, const std::string& phoneId,
            const std::string& player = "0", const std::string& beast = "0") {
  return {{"objectId", id}, {"name", name}, {"pos", pos}, {"phoneId", phoneId},
          {"playerJsonData", player}, {"lsJsonData", beast}};
}

// The snapshot travels as JSON text inside a string field, hence the dump to a string. Fields not
// set here keep their defaults, so a single bad argument decides whether the snapshot is accepted.
std::string SnapshotJson(int32_t hp, int32_t attack = 50) {
  qmgame::QmFightGwInfo s;
  s.xiuGwName = "灵族";
  s.hp = hp;
  s.attack = attack;
  return qmgame::records::dumpCompact(qmgame::records::toJson(s));
}

class ArenaStoreTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    engine::InstallUi();
    qmgame::InstallFoundation();
    qmgame::InstallWorld();
    qmgame::InstallPanels();
    qmgame::InstallOnline();
    // The running challenge is static state and outlives a panel, so one left by an earlier test
    // has to be cleared.
    qmgame::QmFightView::ResetChallenge();
    qmgame::StoreHttp::SetTimeouts(2000, 4000);
    GlobalData& g = GlobalData::GetInstance();
    g.GameDataInit();
    ASSERT_TRUE(g.CreaterPlayer(1, "人族", "甲"));
    ASSERT_TRUE(g.playerData);
    // Entries whose phoneId equals this id count as ours; the tests put it into the seeded objects
    // to give the player a position.
    myId = g.playerData->phoneId;
  }
  void TearDown() override {
    // The timeouts are static too; they are set back so that later tests do not inherit the short
    // ones.
    qmgame::StoreHttp::SetTimeouts(5000, 15000);
    OnlineTest::TearDown();
  }

  void Configure(const std::string& url) {
    GlobalData& g = GlobalData::GetInstance();
    g.tapBaseUrl = url;
    g.tapAppid = kId;
    g.tapAppkey = kKey;
  }
  // The seeded store, optionally with its objects replaced first.
  void StartStore(const json* results = nullptr) {
    // Has to happen before Start, which passes this same path to the process as its data file.
    if (results) std::ofstream(dataDir_ / "store.json") << json{{"results", *results}}.dump();
    ASSERT_TRUE(store.Start(dataDir_));
    Configure(store.url());
  }
  void MakePanel() {
    auto t = engine::Resources::LoadTemplate("Prefabs/UI/FightPanel");
    ASSERT_TRUE(t);
    root = engine::Instantiate(*t);
    Frames(1);
    // The storage component sits on this same "Panel" object, where some tests fetch it to call it
    // directly.
    panel = root->transform()->Find("Panel")->gameObject()->GetComponent<QmFightView>();
    ASSERT_TRUE(panel);
  }
  // Frames until `done` or 10 s have passed (the requests run on the pool).
  template <class F>
  static bool PumpUntil(F done) {
    // Each round runs a frame, tests the condition, then sleeps 5 ms to leave the pool time to
    // work. Running out of time returns false, which the callers turn into a failed assertion.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      Frames(1);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  static void Settle() {
    // The order matters: the pool is drained first, then the frames let the main thread act on
    // what the finished work left behind. Tests also use this before asserting that something did
    // not happen.
    engine::Tasks::WaitIdle();
    Frames(2);
  }
  std::string RowText(int i) {
    auto* row = root->transform()->Find("Panel/Slots/Row" + std::to_string(i))->gameObject();
    // A hidden row reports a fixed marker instead of whatever text it still holds, so one
    // comparison covers both visibility and content. Rows are numbered from 1, like positions.
    if (!row->activeSelf()) return "(hidden)";
    return row->GetComponent<qmgame::QmFightItemView>()->infoText->text();
  }
  bool WaitingTextShown() { return root->transform()->Find("Panel/MsgText")->gameObject()->activeSelf(); }
  std::vector<json> Puts() {
    std::vector<json> out;
    // The log is read afresh on each call, so a pumped condition sees requests as they arrive.
    for (auto& r : store.Requests())
      if (r["method"] == "PUT") out.push_back(r);
    return out;
  }
  int Gets() {
    int n = 0;
    for (auto& r : store.Requests()) n += r["method"] == "GET";
    return n;
  }
  qmgame::PlayerData& Me() { return *GlobalData::GetInstance().playerData; }
  std::string SaveFiles() {
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dataDir_)) {
      // Paths containing "store" are left out because the store process writes its data and log
      // into the same folder; those changes are not the game's saves.
      if (!e.is_regular_file() || e.path().string().find("store") != std::string::npos) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      all += e.path().filename().string() + ":" + ss.str();
    }
    return all;
  }
  // Begins a challenge of position `pos` through its row's button.
  void Challenge(int pos) {
    auto* row = root->transform()->Find("Panel/Slots/Row" + std::to_string(pos))->gameObject();
    // Calls the row's button handler directly, so the panel's own checks, such as refusing our own
    // position, still apply.
    row->GetComponent<qmgame::QmFightItemView>()->fightBtn();
  }

  LocalStore store;
  engine::GameObject* root = nullptr;
  QmFightView* panel = nullptr;
  std::string myId;
};

TEST_F(ArenaStoreTest, TheDownloadFillsTheRankingInOrderAndSetsOurPositionWithoutSaving) {
  json results = json::array();
  for (int p = 1; p <= 10; ++p) results.push_back(Object("o" + std::to_string(p), p, "电脑", "0"));
  // Index 4 is position 5. Carrying our id, it should set renFightPos to 5.
  results[4] = Object("o5", 5, "甲", myId, SnapshotJson(400));
  StartStore(&results);
  MakePanel();
  EXPECT_TRUE(WaitingTextShown());
  // Taken before the request goes out, so that any file written by the download shows up as a
  // difference.
  const std::string before = SaveFiles();

  panel->Show();
  ASSERT_TRUE(PumpUntil([] { return GlobalData::GetInstance().haveFightInfo; }));
  // The flag says that the data has arrived; one more frame lets the panel draw it before the rows
  // are read.
  Frames(1);
  EXPECT_FALSE(WaitingTextShown());
  const auto& list = GlobalData::GetInstance().allFightInfoArray;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(list[i]->playerPos, i + 1);
    EXPECT_EQ(list[i]->objId, "o" + std::to_string(i + 1));
  }
  EXPECT_EQ(RowText(1), "1 电脑");
  EXPECT_EQ(RowText(5), "5 甲");
  ASSERT_TRUE(list[4]->playerGwInfo);
  EXPECT_EQ(list[4]->playerGwInfo->hp, 400);
  EXPECT_FALSE(list[4]->lsGwInfo) << "\"0\" is no snapshot";
  EXPECT_EQ(Me().renFightPos, 5);
  EXPECT_EQ(SaveFiles(), before) << "the position is not saved by the download";

  // Shown again (closed first): the held ranking, no second query.
  panel->Close();
  Frames(1);
  panel->Show();
  Settle();
  // Counted on both sides: the store's log and the game's own counter must each show a single
  // query.
  EXPECT_EQ(Gets(), 1);
  EXPECT_EQ(TaptapStorage::queriesSent(), 1);
  for (auto& r : store.Requests()) EXPECT_TRUE(r["authorised"].get<bool>()) << r.dump();
}

TEST_F(ArenaStoreTest, AWonChallengeUploadsExactlyTheChangedEntriesWithTheFourFields) {
  json results = json::array();
  for (int p = 1; p <= 10; ++p) results.push_back(Object("o" + std::to_string(p), p, "电脑", "0"));
  // We hold position 7 and will attack 3, so a win has to change two objects: o3 becomes ours and
  // o7 goes back to a computer entry.
  results[6] = Object("o7", 7, "甲", myId, SnapshotJson(400));
  StartStore(&results);
  MakePanel();
  panel->Show();
  ASSERT_TRUE(PumpUntil([] { return GlobalData::GetInstance().haveFightInfo; }));
  ASSERT_EQ(Me().renFightPos, 7);

  Challenge(7);  // own position: refused
  EXPECT_FALSE(QmFightView::challengeInProgress());
  Challenge(3);
  EXPECT_TRUE(QmFightView::challengeInProgress());
  EXPECT_EQ(GlobalData::GetInstance().curPlayerFightInfo->objId, "o3");
  EXPECT_EQ(GlobalData::GetInstance().nextMapName, "mapKunlun");

  // Reports the win directly, without playing the fight.
  panel->updataFightInfo();
  panel->updataFightInfo();  // a second death in the same fight books nothing
  ASSERT_TRUE(PumpUntil([&] { return Puts().size() >= 2; }));
  // The wait above ends at two uploads; settling gives a surplus third one time to appear before
  // the exact count.
  Settle();
  EXPECT_EQ(Me().renFightPos, 3);
  EXPECT_EQ(TaptapStorage::uploadsSent(), 2);
  const auto puts = Puts();
  ASSERT_EQ(puts.size(), 2u);
  // A set, because the two uploads run on the pool and may arrive in either order.
  std::set<std::string> paths{puts[0]["path"], puts[1]["path"]};
  EXPECT_EQ(paths, (std::set<std::string>{"/1.1/classes/table_fight/o7", "/1.1/classes/table_fight/o3"}));
  for (const auto& p : puts) {
    EXPECT_TRUE(p["authorised"].get<bool>());
    std::vector<std::string> keys;
    for (auto& [k, v] : p["body"].items()) keys.push_back(k);
    // nlohmann's json iterates object keys in sorted order, hence the alphabetical list. An exact
    // match also proves that `pos` is not sent.
    EXPECT_EQ(keys, (std::vector<std::string>{"lsJsonData", "name", "phoneId", "playerJsonData"}));
  }
  // The objects keep their array order, so index 6 is position 7, the one given up, and index 2 is
  // position 3, the one won.
  const json data = store.Data()["results"];
  EXPECT_EQ(data[6]["name"], "电脑");
  EXPECT_EQ(data[6]["phoneId"], "0");
  EXPECT_EQ(data[6]["playerJsonData"], "0");
  EXPECT_EQ(data[2]["name"], "甲");
  EXPECT_EQ(data[2]["phoneId"], myId);
  EXPECT_EQ(data[2]["pos"], 3) << "the position is never written";
  EXPECT_EQ(data[2]["lsJsonData"], "0") << "no deployed beast";
  // The field is a string holding JSON, so it needs a second parse.
  const json snap = json::parse(data[2]["playerJsonData"].get<std::string>());
  EXPECT_EQ(snap["xiuGwName"], "人族");
  EXPECT_GT(snap["hp"].get<int>(), 0);
  EXPECT_EQ(panel->getPosFightData(3)->playerName, "甲");
  EXPECT_EQ(panel->getPosFightData(7)->playerName, "电脑");
}

TEST_F(ArenaStoreTest, AnOldPositionTakenMeanwhileIsNotErasedAndAWinWithoutChallengeBooksNothing) {
  json results = json::array();
  for (int p = 1; p <= 10; ++p) results.push_back(Object("o" + std::to_string(p), p, "电脑", "0"));
  // No object carries our id, so the download leaves the remembered position at 4, which now
  // belongs to someone else.
  results[3] = Object("o4", 4, "乙", "otherone", SnapshotJson(900));
  StartStore(&results);
  MakePanel();
  Me().renFightPos = 4;  // we once held 4; 乙 holds it now
  panel->Show();
  ASSERT_TRUE(PumpUntil([] { return GlobalData::GetInstance().haveFightInfo; }));

  panel->updataFightInfo();  // "mapKunlun" without a challenge
  EXPECT_EQ(Me().renFightPos, 4);

  Challenge(2);
  panel->updataFightInfo();
  ASSERT_TRUE(PumpUntil([&] { return !Puts().empty(); }));
  // Time for a wrong second upload, one that would clear o4, to reach the log before the count.
  Settle();
  const auto puts = Puts();
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts[0]["path"], "/1.1/classes/table_fight/o2");
  EXPECT_EQ(store.Data()["results"][3]["name"], "乙");
  EXPECT_EQ(RowText(4), "4 乙");
  EXPECT_EQ(panel->getPosFightData(4)->phoneId, "otherone") << "the other holder is kept locally too";
  EXPECT_EQ(Me().renFightPos, 2);
}

TEST_F(ArenaStoreTest, UntrustedObjectsAreSkippedOrLoseTheirSnapshotAndTheRestGoesOn) {
  // Each object breaks a rule. A bad `pos` costs the whole entry, while a bad snapshot costs only
  // the snapshot and the row stays visible.
  json results = json::array();
  results.push_back(Object("o1", 1, "甲", "x", SnapshotJson(-5)));          // negative hp
  results.push_back(Object("o2", 2, "乙", "x", "{not a snapshot at all}"));  // not JSON
  results.push_back(Object("o3", "3", "丙", "x"));                           // pos as text
  results.push_back(Object("o4", 4, "丁", "x", "0123456789"));               // 10 characters: none
  // The first holder wins: row 4 shows o4's name, not this one.
  results.push_back(Object("o5", 4, "戊", "x"));                             // pos held twice
  results.push_back(Object("o6", 11, "己", "x"));                            // pos off the board
  results.push_back(Object("o7", 7, "庚", "x", SnapshotJson(100, 2000000000)));  // absurd attack
  results.push_back(Object("o8", 8, "辛", "x", SnapshotJson(120)));
  // A null still uses up a place in the count: o1 to o8 are eight, this is the ninth and the next
  // the tenth, so o11 falls past the limit of ten and the log reports 1 ignored.
  results.push_back(nullptr);
  // An empty id does not hide the entry; it only makes an upload impossible, as the end of the
  // test shows.
  results.push_back(Object("", 10, "癸", "x"));
  results.push_back(Object("o11", 9, "子", "x"));  // the eleventh: ignored
  StartStore(&results);
  MakePanel();
  engine::LogCapture log;
  panel->Show();
  ASSERT_TRUE(PumpUntil([] { return GlobalData::GetInstance().haveFightInfo; }));
  Frames(1);
  EXPECT_EQ(RowText(1), "1 甲");
  EXPECT_EQ(RowText(2), "2 乙");
  EXPECT_EQ(RowText(3), "(hidden)");
  EXPECT_EQ(RowText(4), "4 丁");
  EXPECT_EQ(RowText(6), "(hidden)");
  EXPECT_EQ(RowText(7), "7 庚");
  EXPECT_EQ(RowText(8), "8 辛");
  EXPECT_EQ(RowText(9), "(hidden)") << "the eleventh object is ignored";
  EXPECT_EQ(RowText(10), "10 癸");
  EXPECT_FALSE(panel->getPosFightData(1)->playerGwInfo);
  EXPECT_FALSE(panel->getPosFightData(2)->playerGwInfo);
  EXPECT_FALSE(panel->getPosFightData(4)->playerGwInfo);
  EXPECT_FALSE(panel->getPosFightData(7)->playerGwInfo);
  ASSERT_TRUE(panel->getPosFightData(8)->playerGwInfo);
  EXPECT_EQ(panel->getPosFightData(8)->playerGwInfo->hp, 120);
  EXPECT_TRUE(log.Contains("[WARNING]"));
  EXPECT_TRUE(log.Contains("is held twice"));
  EXPECT_TRUE(log.Contains("1 objects past the last entry ignored"));

  // Position 10 has no object id: the upload is refused, nothing is PUT.
  Challenge(10);
  panel->updataFightInfo();
  Settle();
  EXPECT_TRUE(Puts().empty());
  // None of the objects was ours, so the player still has the value from before the download.
  EXPECT_EQ(Me().renFightPos, 10000) << "nothing was booked";
  QmFightView::ResetChallenge();
  qmgame::QmFightAllInfo noId;
  noId.playerPos = 10;
  // Cleared so that the refusal found below must come from the direct call.
  log.Clear();
  // Goes past the panel to show that the storage component itself refuses an entry without an id.
  dynamic_cast<TaptapStorage*>(root->transform()->Find("Panel")->gameObject()->GetComponent<TaptapStorage>())
      ->UpdateFightList(noId);
  Settle();
  EXPECT_TRUE(log.Contains("refused: the entry has no object id"));
  EXPECT_TRUE(Puts().empty());
}

TEST_F(ArenaStoreTest, IdsAreEncodedIntoThePath) {
  json results = json::array();
  // Unencoded, the slash would split the id into two path segments and the space would break the
  // request line.
  results.push_back(Object("a/b c", 1, "电脑", "0"));
  StartStore(&results);
  MakePanel();
  qmgame::QmFightAllInfo e;
  e.objId = "a/b c";
  e.playerPos = 1;
  e.playerName = "甲";
  e.phoneId = myId;
  root->transform()->Find("Panel")->gameObject()->GetComponent<TaptapStorage>()->UpdateFightList(e);
  ASSERT_TRUE(PumpUntil([&] { return !Puts().empty(); }));
  EXPECT_EQ(store.Data()["results"][0]["name"], "甲") << "the one object was addressed, not a sub-path";
}

// Transport faults: each is logged, the game goes on, nothing is half-marked.
TEST_F(ArenaStoreTest, ServerErrorsTimeOutsRefusalsAndHugeOrDeepRepliesLeaveTheGameRunning) {
  httplib::Server server;
  std::string mode;
  // Guards `mode`, which the test thread writes while the server's threads read it.
  std::mutex lock;
  server.Get("/1.1/classes/table_fight", [&](const httplib::Request& req, httplib::Response& res) {
    // The mode is copied and the lock released before answering, so the sleeping "slow" reply does
    // not hold up the test thread.
    std::string m;
    {
      std::lock_guard g(lock);
      m = mode;
    }
    EXPECT_EQ(req.get_header_value("X-LC-Id"), kId);
    EXPECT_EQ(req.get_header_value("X-LC-Key"), kKey);
    if (m == "500") {
      res.status = 500;
      res.set_content(R"({"code":1,"error":"Internal server error."})", "application/json");
    } else if (m == "slow") {
      // Longer than the timeouts set below. The reply itself would be valid, so only the timeout
      // can cause the logged error.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content(R"({"results":[]})", "application/json");
    } else if (m == "huge") {
      // 2 << 20 is 2097152 characters. The text is well-formed JSON, so the size is what gets it
      // refused.
      res.set_content("{\"results\":[\"" + std::string(2 << 20, 'x') + "\"]}", "application/json");
    } else if (m == "deep") {
      // Well-formed as well, but nested 100000 deep, enough to exhaust the stack of a parser that
      // recurses without a limit.
      res.set_content("{\"results\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "application/json");
    } else if (m == "empty") {
      res.set_content(R"({"results":[]})", "application/json");
    } else {
      res.set_content("not json", "text/plain");
    }
  });
  // Binding before the thread starts makes the port known here; the loop below then waits until
  // the server really accepts requests.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  qmgame::StoreHttp::SetTimeouts(500, 800);
  Configure("http://127.0.0.1:" + std::to_string(port));
  MakePanel();

  // "garbage" matches no branch and so gets the plain text reply. "empty" is the one valid answer:
  // no error is expected, but no ranking either.
  for (const char* m : {"500", "slow", "huge", "deep", "garbage", "empty"}) {
    {
      std::lock_guard g(lock);
      mode = m;
    }
    engine::LogCapture log;
    const int before = TaptapStorage::queriesSent();
    panel->Close();
    Frames(1);
    panel->Show();
    // Counted within Show itself, before any frame. It also proves that the previous round's
    // failure did not leave the panel unable to ask again.
    EXPECT_EQ(TaptapStorage::queriesSent(), before + 1) << m;
    Settle();
    ASSERT_TRUE(PumpUntil([&] { return std::string(m) == "empty" || log.Contains("[ERROR]"); })) << m;
    EXPECT_FALSE(GlobalData::GetInstance().haveFightInfo) << m;
    EXPECT_TRUE(WaitingTextShown()) << m;
    // Whatever goes wrong, neither the key nor the id may end up in a log line.
    for (const auto& line : log.lines()) {
      EXPECT_EQ(line.text.find(kKey), std::string::npos) << m;
      EXPECT_EQ(line.text.find(kId), std::string::npos) << m;
    }
  }
  // Stopping makes listen_after_bind return, so the join can finish; destroying a thread that is
  // still joinable would end the program.
  server.stop();
  serving.join();

  // Nobody listens any more: a refused connection.
  engine::LogCapture log;
  panel->Close();
  Frames(1);
  panel->Show();
  Settle();
  ASSERT_TRUE(PumpUntil([&] { return log.Contains("could not be fetched"); }));
  EXPECT_FALSE(GlobalData::GetInstance().haveFightInfo);
}

TEST_F(ArenaStoreTest, WithoutSettingsNothingIsSentAndThePanelWaits) {
  // Configure is not called here, so Show meets the settings as the fixture left them.
  MakePanel();
  engine::LogCapture log;
  panel->Show();
  Settle();
  EXPECT_EQ(TaptapStorage::queriesSent(), 0);
  EXPECT_TRUE(WaitingTextShown());
  EXPECT_TRUE(log.Contains("the arena store is not configured"));
  EXPECT_TRUE(log.Contains("tap get fight list---"));
}

TEST_F(ArenaStoreTest, TheServerDateIsLoggedFromTheStore) {
  StartStore();
  engine::LogCapture log;
  auto* timer = engine::GameObject::Create("Timer")->AddComponent<qmgame::TaptapServerTimer>();
  timer->RequestTimer();
  ASSERT_TRUE(PumpUntil([&] { return log.Contains("success iso: "); }));
  EXPECT_TRUE(log.Contains("success : {\"__type\":\"Date\""));
  // Only the game's copy changes. The store still expects the old key, so it answers with 401
  // instead of failing to connect.
  GlobalData::GetInstance().tapAppkey = "wrong-key-000";
  log.Clear();
  timer->RequestTimer();
  ASSERT_TRUE(PumpUntil([&] { return log.Contains("API request failed: HTTP 401"); }));
}

TEST(FightListReply, SnapshotRangesAndTheWholeReplyBounds) {
  qmgame::QmFightGwInfo s;
  EXPECT_TRUE(qmgame::FightListReply::snapshotInRange(s));
  s.hp = -1;
  EXPECT_FALSE(qmgame::FightListReply::snapshotInRange(s));
  // Each value is put back in range before the next one is spoiled, so every refusal comes from a
  // single field.
  s.hp = 100;
  s.bLevel = 1000;
  EXPECT_FALSE(qmgame::FightListReply::snapshotInRange(s));
  s.bLevel = 18;
  s.skillArray.assign(65, "剑");
  EXPECT_FALSE(qmgame::FightListReply::snapshotInRange(s));

  // Three replies refused as a whole: 2097152 blanks, `results` as an object instead of an array,
  // and an array at the top level.
  EXPECT_FALSE(qmgame::FightListReply::Parse(std::string(2 << 20, ' '), 10).error.empty());
  EXPECT_FALSE(qmgame::FightListReply::Parse("{\"results\":{}}", 10).error.empty());
  EXPECT_FALSE(qmgame::FightListReply::Parse("[1,2]", 10).error.empty());
  // Unlike a wrong `pos`, a name of the wrong type does not drop the entry; it is read as empty.
  const auto ok = qmgame::FightListReply::Parse(R"({"results":[{"objectId":"a","pos":1,"name":5}]})", 10);
  ASSERT_EQ(ok.entries.size(), 1u);
  EXPECT_EQ(ok.entries[0].entry.playerName, "") << "a name that is not text is none";
}

}  // namespace
}  // namespace onlinetest
