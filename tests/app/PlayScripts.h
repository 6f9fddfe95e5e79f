#pragma once
// Pieces of play scripts that many script tests open with or repeat, as a
// player would do them.
//
// Rules:
// - NewCharacter(race): from the start screen (agreement accepted, start
//   pressed) a new character of race `race` (1 to 3) is made and stands on the
//   first map 4 s later; the script goes on from there.
// - ContinueCharacter(): from the start screen (agreement accepted, start
//   pressed) the first saved character plays on and stands on its map 4 s
//   later.
// - FightRounds(n): n rounds of the fight: the action bar's first skill (the
//   fireball, 3 s cooldown), then a melee blow (struck 1 s after the tap; the
//   button takes the next tap once the blow's motion has ended, 1 s after the
//   strike).
//
//   std::string script = NewCharacter(1) + FightRounds(4) + "quit\n";
//   ASSERT_EQ(RunScene("Start", script), 0);
#include <string>

inline std::string NewCharacter(int race) {
  return "wait 0.2\n"
         "tap Canvas/XieyiInfoView/Box/Accept\n"
         "tap Canvas/StartButton\n"
         "wait 0.3\n"
         "tap Canvas/GenPlayerButton\n"
         "wait 0.3\n"
         "tap Canvas/Race" + std::to_string(race) + "\n"
         "wait 4\n";
}

inline std::string ContinueCharacter() {
  return "wait 0.2\n"
         "tap Canvas/XieyiInfoView/Box/Accept\n"
         "wait 0.3\n"
         "tap Canvas/StartButton\n"
         "wait 0.3\n"
         "tap Canvas/PlayerDataView1\n"
         "wait 4\n";
}

inline std::string FightRounds(int rounds) {
  std::string script;
  for (int i = 0; i < rounds; ++i) script += "tap Hud/ActionBar/Slots/Slot1\nwait 0.6\ntap Hud/Attack\nwait 2.6\n";
  return script;
}
