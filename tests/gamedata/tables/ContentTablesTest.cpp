// The content tables as a whole: every row is there once, and every name one
// row gives for another table finds its row.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmTaskDataArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace qmgame {
namespace {

// Checks seven content tables as wholes and against one another, reading the rows from one shared
// instance per table. For the uniqueness test, keysOf brings rows of different types into one
// common form, so a single loop can judge them. For the links between tables, everyReference
// gathers them into one list and resolves looks each one up in the table its kind selects. The
// other two tests walk the rows directly and compare fields that have to agree.
const QmGwInfoArray& gw() { return QmGwInfoArray::GetInstance(); }
const QmSkillInfoArray& skills() { return QmSkillInfoArray::GetInstance(); }
const QmWpInfoArray& items() { return QmWpInfoArray::GetInstance(); }
const QmYpInfoArray& potions() { return QmYpInfoArray::GetInstance(); }
const QmZbInfoArray& equipment() { return QmZbInfoArray::GetInstance(); }
const QmMapDataArray& maps() { return QmMapDataArray::GetInstance(); }
const QmTaskDataArray& tasks() { return QmTaskDataArray::GetInstance(); }

// The ids and names of one table, filled in a single pass and in row order. The expected row count
// is written by hand in the test, so adding or removing a row means changing that number too.
struct TableKeys {
  std::string table;
  size_t expectedRows;
  std::vector<int32_t> ids;
  std::vector<std::string> names;
};

// Works for any list of pointer-like rows that have an id. The name comes through a callable
// because the key field differs: maps use gameMapName, quests use taskName.
template <class Rows, class Name>
TableKeys keysOf(std::string table, size_t expectedRows, const Rows& rows, Name name) {
  TableKeys k{std::move(table), expectedRows, {}, {}};
  for (const auto& row : rows) {
    k.ids.push_back(row->id);
    k.names.push_back(name(*row));
  }
  return k;
}

TEST(ContentTables, EveryTableHasItsRowsOnceEach) {
  const std::vector<TableKeys> tables = {
      keysOf("creatures", 45, gw().allGwList(), [](const QmGwInfo& r) { return r.name; }),
      keysOf("skills", 20, skills().allSkillList(), [](const QmSkillInfo& r) { return r.name; }),
      keysOf("equipment", 42, equipment().allZbList(), [](const QmZbInfo& r) { return r.name; }),
      keysOf("items", 13, items().allWpList(), [](const QmWpInfo& r) { return r.name; }),
      keysOf("potions", 6, potions().allYpList(), [](const QmYpInfo& r) { return r.name; }),
      keysOf("maps", 12, maps().allMapList(), [](const MapData& r) { return r.gameMapName; }),
      keysOf("quests", 3, tasks().allTaskList(), [](const TaskData& r) { return r.taskName; }),
  };
  for (const TableKeys& t : tables) {
    SCOPED_TRACE(t.table);
    // The uniqueness checks below would not notice a row that is missing altogether, so the count
    // is compared first.
    EXPECT_EQ(t.ids.size(), t.expectedRows);
    // A set drops duplicates: 13 rows with one id used twice would give 12 here against 13.
    EXPECT_EQ(std::set<int32_t>(t.ids.begin(), t.ids.end()).size(), t.ids.size()) << "a repeated id";
    EXPECT_EQ(std::set<std::string>(t.names.begin(), t.names.end()).size(), t.names.size()) << "a repeated key";
    // A single empty name is still unique, so it needs a check of its own.
    for (const std::string& name : t.names) EXPECT_FALSE(name.empty());
  }
}

// A name (or id) that one place of the game hands to a table.
struct Reference {
  // Used only in the failure message, to tell which row or place holds the broken name.
  std::string from;
  QmDiaoType kind;  // which table: zb, skill, yp, wp or ls (creatures)
  std::string name;
  int32_t id = 0;   // looked up by id when name is empty
};

// Returns whether the lookup gave a row. A name takes precedence; the id is read only when there
// is no name.
bool resolves(const Reference& ref) {
  const bool byId = ref.name.empty();
  switch (ref.kind) {
    case QmDiaoType::zb:
      return byId ? equipment().getZbInfoById(ref.id) != nullptr : equipment().getZbInfo(ref.name) != nullptr;
    case QmDiaoType::skill:
      return byId ? skills().getSkillInfoById(ref.id) != nullptr : skills().getSkillInfo(ref.name) != nullptr;
    case QmDiaoType::yp:
      return byId ? potions().getYpInfoById(ref.id) != nullptr : potions().getYpInfo(ref.name) != nullptr;
    case QmDiaoType::wp:
      return byId ? items().getWpInfoById(ref.id) != nullptr : items().getWpInfo(ref.name) != nullptr;
    case QmDiaoType::ls:
      return byId ? gw().getGwInfoById(ref.id) != nullptr : gw().getGwInfo(ref.name) != nullptr;
    // A kind without a case above counts as not found, so a drop of such a kind fails the test
    // instead of slipping through.
    default:
      return false;
  }
}

// Collects the links held in the table rows first, then those listed by hand below. Duplicates
// stay in the list; they only cost a second lookup. The check inside is an EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value.
std::vector<Reference> everyReference() {
  std::vector<Reference> refs;
  size_t drops = 0;
  for (const auto& g : gw().allGwList()) {
    for (const auto& d : g->diaoLuoList) {
      refs.push_back({g->name + " drop", d.dlType, d.name});
      ++drops;
    }
    for (const std::string& s : g->skillArray) refs.push_back({g->name + " skill", QmDiaoType::skill, s});
  }
  // A lost drop entry would merely shorten the list, and the rest would still resolve; the fixed
  // total catches that.
  EXPECT_EQ(drops, 95u) << "drop entries over all creatures";
  for (const auto& s : skills().allSkillList()) {
    // Without this condition, a skill with an empty subSkillName would be looked up by id instead.
    if (s->subSkillCount > 0) {
      refs.push_back({s->name + " barrage", QmDiaoType::skill, s->subSkillName});
      refs.push_back({s->name + " barrage id", QmDiaoType::skill, "", s->subSkillId});
    }
  }
  for (const auto& w : items().allWpList()) {
    if (w->wpType == QmWpType::hecheng) refs.push_back({w->name + " synthesis", QmDiaoType::yp, w->heChengName});
  }
  for (const auto& m : maps().allMapList()) {
    // An empty name would turn into a lookup of item id 0, which the items table does not have.
    if (!m->cswpName.empty()) refs.push_back({m->gameMapName + " travel item", QmDiaoType::wp, m->cswpName});
  }
  // Both shops draw their stock by id.
  for (int32_t grade : {1, 2, 4}) {
    for (int32_t family = 1; family <= 7; ++family) {
      // Family 1 gives 101, 102 and 104, family 7 gives 701, 702 and 704: 21 ids in all, none with
      // grade 3.
      refs.push_back({"shop stock", QmDiaoType::zb, "", family * 100 + grade});
    }
  }
  // A new character's kit, the melee button and the beast pill.
  for (int32_t race : {1, 2, 3}) refs.push_back({"race", QmDiaoType::ls, "", race});
  for (const char* s : {"近战", "火球术", "灵气波", "天雷阵"}) refs.push_back({"starter kit", QmDiaoType::skill, s});
  for (int32_t p : {101, 201}) refs.push_back({"starter kit", QmDiaoType::yp, "", p});
  for (const char* p : {"地黄丸", "回灵露"}) refs.push_back({"starter action bar", QmDiaoType::yp, p});
  for (const char* z : {"新手剑", "血灵剑"}) refs.push_back({"starter kit", QmDiaoType::zb, z});
  refs.push_back({"starter kit", QmDiaoType::wp, "御灵丸"});
  refs.push_back({"starter kit", QmDiaoType::ls, "小红龙"});
  return refs;
}

TEST(ContentTables, EveryReferenceFindsItsRow) {
  // Has to exist before the first lookup, or the line of an early miss would not be captured.
  engine::LogCapture log;
  for (const Reference& ref : everyReference()) {
    // EXPECT lets the loop go on, so one run reports all broken references. The id is printed only
    // where there is no name to show.
    EXPECT_TRUE(resolves(ref)) << ref.from << ": " << ref.name << (ref.name.empty() ? std::to_string(ref.id) : "");
  }
  EXPECT_TRUE(log.lines().empty()) << "a lookup missed";
  // These lookups come after the log has been checked, so they rest on the null test alone.
  for (const char* scene : {"mapThxg", "mapDujie", "mapKunlun"}) EXPECT_NE(maps().getMapInfo(scene), nullptr) << scene;
  EXPECT_NE(tasks().getTaskInfo("空间钥匙"), nullptr);
}

TEST(ContentTables, BarragesFireBoltsOfTheirOwnId) {
  for (const auto& s : skills().allSkillList()) {
    if (s->skillType != QmSkillType::kongda) continue;
    SCOPED_TRACE(s->name);
    // The name and the id of a bolt could each find a row and still mean two different ones.
    // Fetching by name and comparing the id rules that out.
    auto bolt = skills().getSkillInfo(s->subSkillName);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->skillType, QmSkillType::one);
    EXPECT_EQ(bolt->id, s->subSkillId);
    // A count above zero is also what makes everyReference include the skill's bolt.
    EXPECT_EQ(s->subSkillCount, 6);
  }
}

// Every row got all of its parts: the texts and paths listed apart from the
// numbers, and for creatures the set-up each row runs when it is added.
TEST(ContentTables, EveryRowIsComplete) {
  for (const auto& g : gw().allGwList()) {
    SCOPED_TRACE(g->name);
    EXPECT_FALSE(g->detail.empty());
    // Id 0 is the row named player, which has no prefab path.
    if (g->id != 0) {
      EXPECT_FALSE(g->prefabPath.empty());
    }
    // Rows with lower ids may lack a picture; race row 2, for one, has an empty path.
    if (g->id >= 50) {
      EXPECT_FALSE(g->imagePath.empty());
    }
    if (g->gwType == GwType::gw) {
      EXPECT_FALSE(g->skillArray.empty());
    }
    // The four Add values start out equal to their base values, so a row with 1500 hp must also
    // show 1500 in hpAdd.
    EXPECT_EQ(g->hpAdd, g->hp);
    EXPECT_EQ(g->mpAdd, g->mp);
    EXPECT_EQ(g->attackAdd, g->attack);
    EXPECT_EQ(g->defendAdd, g->defend);
    EXPECT_EQ(g->jinjieXiuwei, 10000);
    // The uid is rolled when the table is built, so its length can be tested but not its text.
    EXPECT_EQ(g->uid.size(), 36u);
  }
  for (const auto& s : skills().allSkillList()) {
    SCOPED_TRACE(s->name);
    EXPECT_FALSE(s->detail.empty());
    EXPECT_FALSE(s->prefabPath.empty());
    EXPECT_FALSE(s->audioPath.empty());
    // Id 1 is the melee skill, the one row allowed to have no picture.
    if (s->id != 1) {
      EXPECT_FALSE(s->imagePath.empty());
    }
  }
  for (const auto& m : maps().allMapList()) {
    SCOPED_TRACE(m->gameMapName);
    EXPECT_FALSE(m->mapDetail.empty());
  }
}

}  // namespace
}  // namespace qmgame
