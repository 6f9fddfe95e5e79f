#pragma once
// The melee blow and the spell skills, found by name and by id.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gamedata/QmSkillInfo.h"

namespace qmgame {

class QmSkillInfoArray {
 public:
  using Row = std::shared_ptr<const QmSkillInfo>;

  // The one table of the run, built on the first call.
  static const QmSkillInfoArray& GetInstance();

  // A table of its own, freshly built (the game uses GetInstance).
  QmSkillInfoArray();

  // The first row with exactly that name, or none (logged).
  Row getSkillInfo(std::string_view name) const;
  // The first row with that id, or none (logged).
  Row getSkillInfoById(int32_t id) const;

  const std::vector<Row>& allSkillList() const { return _allSkillList; }

 private:
  void InitData();

  std::vector<Row> _allSkillList;
};

}  // namespace qmgame
