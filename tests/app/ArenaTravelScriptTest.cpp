// The arena and the teleport end to end with the local object store running:
// a new character walks into the arena NPC north of the arrival point, the
// ranking downloads, it challenges position 9 (held by a weak player), wins
// the fight in "mapKunlun" and the store's file holds the new ranking. The
// next run walks into the teleport NPC west of the arrival point: the paid
// map is refused for its spirit stones, the instance is entered for free.
// Given the stones meanwhile, a third run pays for the map and travels there.
// (The requests answer on the pool while the frames run, so the script
// gives the download ten seconds of game time before it looks.)
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "tests/app/AppTestSupport.h"

extern char** environ;

namespace {

using nlohmann::json;

class ArenaTravelScriptTest : public GameProcessTest {
 protected:
  ArenaTravelScriptTest() : GameProcessTest("arena", 4) {}

  void SetUp() override {
    GameProcessTest::SetUp();
    std::ofstream(dir_ / "keys.json") << json{{"tapAppid", "local-app-id"}, {"tapAppkey", "local-app-key"}}.dump();
    // Position 9 is held by a weak player; the rest by the computer.
    json snap = {{"xiuGwName", "人族"}, {"wqName", ""}, {"hp", 20}, {"mp", 0}, {"attack", 1}, {"defend", 0},
                 {"mingzhongHit", 100}, {"baojiAttack", 0}, {"skillArray", json::array()}, {"bLevel", 1}, {"sLevel", 1}};
    json results = json::array();
    for (int p = 1; p <= 10; ++p) {
      char id[32];
      std::snprintf(id, sizeof id, "6a7e0a5e00000000000000%02d", p);
      json o = {{"objectId", id}, {"name", "电脑"}, {"pos", p}, {"phoneId", "0"}, {"playerJsonData", "0"},
                {"lsJsonData", "0"}};
      if (p == 9) o.update({{"name", "弱者"}, {"phoneId", "weak0001"}, {"playerJsonData", snap.dump()}});
      results.push_back(o);
    }
    std::ofstream(dir_ / "store.json") << json{{"results", results}}.dump();
    ASSERT_TRUE(StartStore());
    std::ofstream(dir_ / "data" / "online.json")
        << json{{"tapAppid", "local-app-id"}, {"tapAppkey", "local-app-key"},
                {"tapBaseUrl", "http://127.0.0.1:" + std::to_string(port_)}}
               .dump();
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    GameProcessTest::TearDown();
  }
  bool StartStore() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string d = (dir_ / "store.json").string(), s = (dir_ / "keys.json").string(),
                      l = (dir_ / "store-log.txt").string();
    const char* argv[] = {QM_OBJECTSTORE_BINARY, "--port", "0", "--data", d.c_str(), "--settings", s.c_str(),
                          "--log", l.c_str(), nullptr};
    const int rc = posix_spawn(&pid_, QM_OBJECTSTORE_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) return false;
    std::string line;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
    close(fds[0]);
    const auto colon = line.rfind(':');
    if (colon == std::string::npos) return false;
    port_ = std::stoi(line.substr(colon + 1));
    return port_ > 0;
  }
  std::vector<json> Requests() const {
    std::vector<json> out;
    std::ifstream in(dir_ / "store-log.txt");
    for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
    return out;
  }

  pid_t pid_ = 0;
  int port_ = 0;
};

TEST_F(ArenaTravelScriptTest, TheArenaNpcsChallengeIsWonAndUploadedAndTheTeleportTakesTheInstance) {
  std::string fight;
  for (int i = 0; i < 3; ++i) fight += "tap Hud/ActionBar/Slots/Slot1\nwait 0.6\ntap Hud/Attack\nwait 2.6\n";
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "tap Canvas/StartButton\n"
                 "wait 0.3\n"
                 "tap Canvas/GenPlayerButton\n"
                 "wait 0.3\n"
                 "tap Canvas/Race1\n"
                 "wait 4\n"
                 "joystick 0 1 1.3\n"  // north into the arena NPC
                 "joystick 0 0\n"
                 "wait 10\n"  // the download runs on the pool: give it frames enough
                 "dump " + Path("ranking.json") + "\n"
                 "tap FightPanel/Panel/Slots/Row9/Fight\n"
                 "wait 4\n"
                 "dump " + Path("arena.json") + "\n"
                 "joystick 0 1 0.6\n"
                 "joystick 0 0\n" +
                 fight + "dump " + Path("won.json") + "\n"),
            0);
  const json ranking = Read("ranking.json");
  std::vector<std::string> rows;
  for (const auto& e : ranking["ui"])
    if (e["path"].get<std::string>().rfind("FightPanel/Panel/Slots/Row", 0) == 0 && e.contains("text") &&
        e["path"].get<std::string>().find("/Info") != std::string::npos)
      rows.push_back(e["text"]);
  ASSERT_EQ(rows.size(), 10u) << "the panel shows the ten positions";
  EXPECT_EQ(rows[0], "1 电脑");
  EXPECT_EQ(rows[8], "9 弱者");

  const json arena = Read("arena.json");
  EXPECT_EQ(arena["scenes"], (json{"mapUI", "mapKunlun"}));
  ASSERT_EQ(arena["map"]["monsters"].size(), 1u);
  EXPECT_EQ(arena["map"]["monsters"][0]["name"], "玩家弱者");

  const json won = Read("won.json");
  EXPECT_TRUE(won["map"]["monsters"].empty()) << "the opponent is beaten";
  const std::string name = won["map"]["character"]["name"];
  const json stored = Read("store.json")["results"];
  EXPECT_EQ(stored[8]["pos"], 9);
  EXPECT_EQ(stored[8]["name"], name);
  EXPECT_NE(stored[8]["phoneId"], "weak0001");
  const json snap = json::parse(stored[8]["playerJsonData"].get<std::string>());
  EXPECT_EQ(snap["xiuGwName"], "人族");
  EXPECT_EQ(stored[8]["lsJsonData"], "0");
  for (int i = 0; i < 10; ++i) {
    if (i != 8) {
      EXPECT_EQ(stored[i]["name"], "电脑") << "position " << i + 1 << " is untouched";
    }
  }
  int gets = 0, puts = 0;
  for (const auto& r : Requests()) {
    EXPECT_TRUE(r["authorised"].get<bool>());
    gets += r["method"] == "GET";
    puts += r["method"] == "PUT";
  }
  EXPECT_EQ(gets, 1);
  EXPECT_EQ(puts, 1) << "an unranked character uploads only its new position";

  // The next run: west into the teleport NPC; 贫瘠山地 asks 2000 spirit
  // stones of a character holding a handful, 灵兽森林 is free.
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "tap Canvas/StartButton\n"
                 "wait 0.3\n"
                 "tap Canvas/PlayerDataView1\n"
                 "wait 4\n"
                 "dump " + Path("before.json") + "\n"
                 "joystick -1 0 1.3\n"
                 "joystick 0 0\n"
                 "wait 1\n"
                 "tap ChuansPanel/Panel/mapPjsd\n"
                 "wait 0.5\n"
                 "dump " + Path("refused.json") + "\n"
                 "tap ChuansPanel/Panel/mapFbLssl\n"
                 "wait 4\n"
                 "dump " + Path("instance.json") + "\n"),
            0);
  const json before = Read("before.json"), refused = Read("refused.json"), instance = Read("instance.json");
  EXPECT_EQ(refused["scenes"], (json{"mapUI", "mapThxg"}));
  EXPECT_EQ(refused["hud"]["toasts"], (json::array({{{"text", "需要2000灵石"}}})));
  EXPECT_EQ(refused["shops"]["belongings"]["lingshi"], before["shops"]["belongings"]["lingshi"]) << "nothing paid";
  EXPECT_EQ(instance["scenes"], (json{"mapUI", "mapFbLssl"}));
  EXPECT_EQ(instance["hud"]["mapLabel"].get<std::string>().rfind("灵兽森林", 0), 0u);
  EXPECT_EQ(instance["shops"]["belongings"]["lingshi"], before["shops"]["belongings"]["lingshi"]);

  // ---- meanwhile the character earns 2000 spirit stones: 贫瘠山地 is paid for ----
  int64_t wallet = 0;
  {
    qmgame::GlobalData::ResetForTests();
    UseSaveFolder();
    qmgame::GlobalData& g = qmgame::GlobalData::GetInstance();
    g.GameDataInit();
    ASSERT_TRUE(g.SelectPlayerData(1));
    g.playerData->addLinShi(2000);
    g.SavePlayerData();
    wallet = g.playerData->getLinShi();
  }
  ASSERT_GE(wallet, 2000);
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "tap Canvas/StartButton\n"
                 "wait 0.3\n"
                 "tap Canvas/PlayerDataView1\n"
                 "wait 4\n"
                 "joystick -1 0 1.3\n"
                 "joystick 0 0\n"
                 "wait 1\n"
                 "tap ChuansPanel/Panel/mapPjsd\n"
                 "wait 4\n"
                 "dump " + Path("travelled.json") + "\n"),
            0);
  const json travelled = Read("travelled.json");
  EXPECT_EQ(travelled["scenes"], (json{"mapUI", "mapPjsd"}));
  EXPECT_EQ(travelled["hud"]["mapLabel"].get<std::string>().rfind("贫瘠山地", 0), 0u);
  EXPECT_EQ(travelled["shops"]["belongings"]["lingshi"], std::to_string(wallet - 2000) + "灵石") << "the fare is paid";
  {
    qmgame::GlobalData::ResetForTests();
    UseSaveFolder();
    qmgame::GlobalData& g = qmgame::GlobalData::GetInstance();
    g.GameDataInit();
    ASSERT_TRUE(g.SelectPlayerData(1));
    EXPECT_EQ(g.playerData->getLinShi(), wallet - 2000) << "the payment is saved";
    EXPECT_EQ(g.playerData->curPlayerMapName, "mapPjsd") << "the world map is the character's map now";
  }
}

}  // namespace
