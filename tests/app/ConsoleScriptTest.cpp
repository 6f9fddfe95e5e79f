// The debug console in a real run: on the start screen its test log writes
// lines, and the console opens by Escape and by three moving fingers.
#include "AppTestSupport.h"

namespace {

class ConsoleScriptTest : public GameRunTest {
 protected:
  ConsoleScriptTest() : GameRunTest("console") {}
};

TEST_F(ConsoleScriptTest, EscapeAndThreeFingersOpenItOverTheLastLines) {
  const std::string script = "wait 2.5\n"
                             "dump " + Path("closed.json") + "\n"
                             "key escape\n"
                             "wait 0.1\n"
                             "dump " + Path("open.json") + "\n"
                             "key escape\n"
                             "wait 0.1\n"
                             "dump " + Path("shut.json") + "\n"
                             "touch 100 100 down 0\ntouch 200 100 down 1\ntouch 300 100 down 2\n"
                             "wait 0.05\n"
                             "touch 110 130 move 0\ntouch 210 130 move 1\ntouch 310 130 move 2\n"
                             "wait 0.05\n"
                             "dump " + Path("gesture.json") + "\n"
                             "quit\n";
  ASSERT_EQ(RunScene("Start", script), 0);
  const auto closed = Read("closed.json")["console"];
  const auto open = Read("open.json")["console"];
  ASSERT_TRUE(open.is_object());
  EXPECT_EQ(closed["open"], false);
  EXPECT_EQ(open["open"], true);
  EXPECT_EQ(Read("shut.json")["console"]["open"], false);
  EXPECT_EQ(Read("gesture.json")["console"]["open"], true);

  // the last lines with their kinds: the test log's start line as
  // information and as an error, then its first loop line
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& line : open["last"]) {
    const std::string text = line["text"];
    if (text.find("FunWaitForSeconds") != std::string::npos)
      seen.emplace_back(text.find("start") != std::string::npos ? "start" : "loop", line["type"]);
  }
  const std::vector<std::pair<std::string, std::string>> want{{"start", "log"}, {"start", "error"}, {"loop", "log"}};
  EXPECT_EQ(seen, want);
}

}  // namespace
