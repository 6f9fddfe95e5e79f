// qmgame: the game executable. See engine/core/Runner.h for the options.
#include <cstdio>
#include <string>

#include "engine/core/Runner.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = engine::ParseRunOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr,
                 "qmgame: %s\n"
                 "usage: qmgame [--headless] [--data-dir DIR] [--frames N] [--script FILE]\n"
                 "              [--scene NAME] [--assets DIR] [--frame-time S] [--screenshot FILE]\n",
                 error.c_str());
    return 2;
  }
  return engine::Runner::Run(*options);
}
