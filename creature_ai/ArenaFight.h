#pragma once
// The arena fight under way: one at a time, begun each time an opponent (a
// monster whose name holds "玩家") is bound to its controller, and won at
// most once: the win updates and uploads the ranking, which must not happen
// twice when two opponents die in one frame or a beast dies after them.
//
//   ArenaFight& fight = ArenaFight::Current();
//   if (!fight.won() && lastOpponentDied) fight.BookWin();
//
// Rules: Begin() makes the fight winnable again; the state lives for the run
// (nothing of it is saved).
namespace qmgame {

class ArenaFight {
 public:
  static ArenaFight& Current();

  void Begin() { won_ = false; }
  bool won() const { return won_; }
  void BookWin() { won_ = true; }

 private:
  bool won_ = false;
};

}  // namespace qmgame
