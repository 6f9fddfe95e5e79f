// The game executable as a user starts it: its help, its first scene and its
// answer to a bad command line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/FolderLock.h"

namespace {

struct Result {
  // Stays -1 when the pipe can't be opened or the command doesn't exit normally, so such a run
  // matches neither of the exit codes expected below, 0 and 2.
  int code = -1;
  std::string output;  // standard output and standard error
};

// Runs the game through the shell and waits for it to end. `args` goes in unquoted so that the
// shell splits it into options. The data folder is named after this test process, so every call
// uses the same path, and it is deleted after the run so that nothing carries over to the next.
Result RunGame(const std::string& args) {
  const auto data = std::filesystem::temp_directory_path() / ("qmgame_cli_" + std::to_string(::getpid()));
  const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY + "' --data-dir '" +
                              data.string() + "' " + args + " 2>&1";
  Result r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  // Reads to the end of the output before pclose; a game still writing into a full pipe would
  // otherwise block. The length is passed because fread doesn't terminate the buffer.
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) r.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not the exit code itself, so it has to be unpacked.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove_all(data);
  return r;
}

TEST(CommandLineTest, HelpListsTheOptionsAndTheGamesScriptActions) {
  const Result r = RunGame("--help");
  EXPECT_EQ(r.code, 0) << r.output;
  // Searching backwards from position 0 can match only at the very start.
  EXPECT_EQ(r.output.rfind("usage: qmgame", 0), 0u) << r.output;
  for (const char* text : {"--headless", "--frames N", "--script FILE", "wait SECONDS", "dump FILE", "key KEY",
                           "joystick X Y", "touch X Y", "tap WIDGET-PATH", "drag FROM TO", "Escape", "debug console"})
    EXPECT_NE(r.output.find(text), std::string::npos) << text;
}

TEST(CommandLineTest, AHeadlessRunStartsOnTheGamesFirstScene) {
  const Result r = RunGame("--headless --frames 3");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("qmgame: 3 frames"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("scene 'Start'"), std::string::npos) << r.output;
}

// A second game on a data folder a running one holds says so and exits
// non-zero, before it reads or writes anything there.
TEST(CommandLineTest, ADataFolderInUseRefusesASecondGame) {
  // Must be the same path RunGame builds, or the two would not compete for one folder.
  const auto data = std::filesystem::temp_directory_path() / ("qmgame_cli_" + std::to_string(::getpid()));
  bool busy = false;
  std::string why;
  auto running = engine::FolderLock::Take(data, &busy, &why);  // as the running game holds it
  ASSERT_TRUE(running) << why;
  const Result r = RunGame("--headless --frames 3");
  EXPECT_EQ(r.code, 2) << r.output;
  // The holder is this test process, hence its own id in the message.
  EXPECT_NE(r.output.find("qmgame: the data folder " + data.string() + " is in use by another process (process " +
                          std::to_string(::getpid()) + ")"),
            std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("frames"), std::string::npos) << "nothing ran: " << r.output;
  running.reset();
  // The refused run's cleanup in RunGame deleted the folder, so it is made again here.
  std::filesystem::create_directories(data);
  EXPECT_EQ(RunGame("--headless --frames 3").code, 0) << "free once the first game is gone";
}

TEST(CommandLineTest, ABadValueIsAnErrorFollowedByTheUsage) {
  const Result r = RunGame("--headless --frames -1");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_EQ(r.output.rfind("qmgame: --frames '-1'", 0), 0u) << r.output;
  EXPECT_NE(r.output.find("usage: qmgame"), std::string::npos) << r.output;
}

}  // namespace
