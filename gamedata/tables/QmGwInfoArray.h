#pragma once
// Every fighter of the game as a stat sheet: the player template, the three
// races and all monsters, bosses and spirit beasts.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/QmGwInfo.h"

namespace qmgame {

class QmGwInfoArray {
 public:
  using Row = std::shared_ptr<const QmGwInfo>;

  // The one table of the run, built on the first call. Each row rolls its
  // uid and spirit roots once, when it is built.
  static const QmGwInfoArray& GetInstance();
  // Tests: the next GetInstance builds the table anew in place (rows rolled
  // from the streams as they are then), so a test can start from the table
  // a fresh, seeded process has. Rows handed out before stay as they were.
  static void ResetForTests();

  // A table of its own, freshly built (the game uses GetInstance).
  QmGwInfoArray();

  // The first row with exactly that name, or none (logged).
  Row getGwInfo(std::string_view name) const;
  // The first row with that id, or none (logged).
  Row getGwInfoById(int32_t id) const;

  const std::vector<Row>& allGwList() const { return _allGwList; }

 private:
  void InitData();

  std::vector<Row> _allGwList;
};

}  // namespace qmgame
