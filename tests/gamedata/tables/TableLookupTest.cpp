// Lookups by name and id: rows found, misses logged with their exact line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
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

// Checks single lookups in the seven content tables, both those that must miss and those that must
// find a given row. Misses are listed as closures with the log line they should cause, and each
// runs under a log capture of its own. Hits are listed as named closures that fetch a row and
// compare some of its fields. The tables are shared instances and the tests only read them, so no
// check changes what a later one sees.
const QmGwInfoArray& gw() { return QmGwInfoArray::GetInstance(); }
const QmSkillInfoArray& skills() { return QmSkillInfoArray::GetInstance(); }
const QmWpInfoArray& items() { return QmWpInfoArray::GetInstance(); }
const QmYpInfoArray& potions() { return QmYpInfoArray::GetInstance(); }
const QmZbInfoArray& equipment() { return QmZbInfoArray::GetInstance(); }
const QmMapDataArray& maps() { return QmMapDataArray::GetInstance(); }
const QmTaskDataArray& tasks() { return QmTaskDataArray::GetInstance(); }

// Builds the full text expected for an error. The message goes in unchanged, so the two spaces
// before the missing name or id count in the comparison.
std::string errorLine(const std::string& message) {
  return "<color=#ff0000ff><size=30>----qmgame error----" + message + "</size></color>";
}
// Differs from the error form in colour, label and size, 20 against 30, so a miss logged at the
// wrong level fails on its text as well.
std::string infoLine(const std::string& message) {
  return "<color=#ffffffff><size=20>----qmgame info----" + message + "</size></color>";
}

// The closure hides the row type of each table behind a plain bool. It also delays the lookup:
// building the list looks nothing up, so no line is logged before the capture exists.
struct MissCase {
  std::string what;
  std::function<bool()> finds;
  engine::LogLevel level;
  std::string line;
};

TEST(TableLookup, AMissGivesNoneAndLogsOneLine) {
  // Several inputs lie close to real rows: an existing name with a space added, creature id 4 just
  // after the races 1 to 3, equipment id 105 just after 104. The added space must show up in the
  // logged line too. The map miss is the one expected at Info level.
  const std::vector<MissCase> cases = {
      {"creature name", [] { return gw().getGwInfo("小骷髅 ") != nullptr; }, engine::LogLevel::Error,
       errorLine("Gw name not have  小骷髅 ")},
      {"creature id", [] { return gw().getGwInfoById(4) != nullptr; }, engine::LogLevel::Error,
       errorLine("GwId not have  4")},
      {"skill name", [] { return skills().getSkillInfo("") != nullptr; }, engine::LogLevel::Error,
       errorLine("skill name not have  ")},
      {"skill id", [] { return skills().getSkillInfoById(-1) != nullptr; }, engine::LogLevel::Error,
       errorLine("skillId not have  -1")},
      {"item name", [] { return items().getWpInfo("仙金") != nullptr; }, engine::LogLevel::Error,
       errorLine("wpName not have  仙金")},
      {"item id", [] { return items().getWpInfoById(0) != nullptr; }, engine::LogLevel::Error,
       errorLine("wpId not have  0")},
      {"potion name", [] { return potions().getYpInfo("千金藤") != nullptr; }, engine::LogLevel::Error,
       errorLine("ypName not have  千金藤")},
      {"potion id", [] { return potions().getYpInfoById(104) != nullptr; }, engine::LogLevel::Error,
       errorLine("ypId not have  104")},
      {"equipment name", [] { return equipment().getZbInfo("新手剑 ") != nullptr; }, engine::LogLevel::Error,
       errorLine("zb name not have  新手剑 ")},
      {"equipment id", [] { return equipment().getZbInfoById(105) != nullptr; }, engine::LogLevel::Error,
       errorLine("zbId not have  105")},
      {"map scene", [] { return maps().getMapInfo("mapUI") != nullptr; }, engine::LogLevel::Info,
       infoLine("map name not have  mapUI")},
      {"quest name", [] { return tasks().getTaskInfo("营救灵儿 ") != nullptr; }, engine::LogLevel::Error,
       errorLine("task name not have  营救灵儿 ")},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture for each case, made before the lookup runs, so the count below starts from
    // zero each time.
    engine::LogCapture log;
    EXPECT_FALSE(c.finds());
    const auto lines = log.lines();
    // Fatal because lines[0] is read next. It leaves the whole test, so the cases after a failing
    // one do not run.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, c.level);
    EXPECT_EQ(lines[0].text, c.line);
  }
}

TEST(TableLookup, NamesMatchExactlyAndCaseSensitively) {
  engine::LogCapture log;
  EXPECT_EQ(gw().getGwInfo("Player"), nullptr);
  EXPECT_EQ(maps().getMapInfo("mapthxg"), nullptr);
  ASSERT_NE(gw().getGwInfo("player"), nullptr);
  EXPECT_EQ(gw().getGwInfo("player")->id, 0);
  // Four lookups were made: the two misspelt ones logged a line each, the two for player logged
  // nothing.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(TableLookup, EachTableIsBuiltOnceAndSharesItsRows) {
  // Compares addresses, so an equal but separate copy of the table would fail.
  EXPECT_EQ(&QmSkillInfoArray::GetInstance(), &QmSkillInfoArray::GetInstance());
  EXPECT_EQ(&QmGwInfoArray::GetInstance(), &QmGwInfoArray::GetInstance());
  // The same row object each time: a race row keeps the uid and spirit roots
  // it rolled when the table was built.
  EXPECT_EQ(gw().getGwInfoById(1), gw().getGwInfoById(1));
  // The id and the name lead to one and the same row object, not to two rows with equal contents.
  EXPECT_EQ(gw().getGwInfoById(1), gw().getGwInfo("人族"));
  EXPECT_EQ(equipment().getZbInfoById(101), equipment().getZbInfo("新手剑"));
}

// The closure returns void because gtest's ASSERT macros leave a function with a bare return.
struct SpotCheck {
  std::string what;
  std::function<void()> check;
};

// Turns the drops into tuples of type, name, getNum and count, so that a whole list can be
// compared at once. The order of the row's list is kept.
std::vector<std::tuple<QmDiaoType, std::string, int32_t, int32_t>> dropsOf(const QmGwInfo& g) {
  std::vector<std::tuple<QmDiaoType, std::string, int32_t, int32_t>> out;
  for (const auto& d : g.diaoLuoList) out.emplace_back(d.dlType, d.name, d.getNum, d.count);
  return out;
}

TEST(TableLookup, SpotChecks) {
  const std::vector<SpotCheck> checks = {
      {"melee skill by id",
       [] {
         auto s = skills().getSkillInfoById(1);
         ASSERT_NE(s, nullptr);
         EXPECT_EQ(s->name, "近战");
         // The f suffix matters: 0.2 has no exact binary form, and the float nearest to it does
         // not equal the double 0.2.
         EXPECT_EQ(s->haveTime, 0.2f);
         EXPECT_EQ(s->skillMp, 0);
         EXPECT_EQ(s->skillType, QmSkillType::no);
         EXPECT_EQ(s->audioPath, "hit");
       }},
      {"barrage and buff skills",
       [] {
         auto s = skills().getSkillInfo("真灵波术");
         ASSERT_NE(s, nullptr);
         EXPECT_EQ(s->skillMp, 1500);
         EXPECT_EQ(s->subSkillName, "灵气波");
         auto buff = skills().getSkillInfo("灵盾护决");
         ASSERT_NE(buff, nullptr);
         EXPECT_EQ(buff->defendAdd, 30);
         EXPECT_EQ(buff->haveTime, 30.0f);
         EXPECT_EQ(buff->range, 8);  // not set by the row
       }},
      {"skill description lines",
       [] {
         auto s = skills().getSkillInfoById(105);
         ASSERT_NE(s, nullptr);
         // The whole text is compared, so the line breaks and the full-width colons have to match,
         // and no line break may follow the last line.
         EXPECT_EQ(s->detail, "单个敌人200%攻击伤害\n冷却时间：3秒\n消耗灵力：200x等级");
       }},
      {"race and template rows",
       [] {
         auto mo = gw().getGwInfoById(3);
         ASSERT_NE(mo, nullptr);
         EXPECT_EQ(mo->name, "魔族");
         // Set apart from the value 150 that the creature defaults check below expects of an
         // ordinary creature.
         EXPECT_EQ(mo->baojiAttack, 200);
         EXPECT_EQ(mo->baojiHit, 30);
         auto ling = gw().getGwInfoById(2);
         ASSERT_NE(ling, nullptr);
         EXPECT_EQ(ling->name, "灵族");
         EXPECT_EQ(ling->hp, 1500);
         EXPECT_EQ(ling->hpAdd, 1500);
         EXPECT_EQ(ling->gwType, GwType::player);
         // An empty path is right for this row; the completeness test in ContentTables asks for a
         // picture only from id 50 on.
         EXPECT_EQ(ling->imagePath, "");
         auto player = gw().getGwInfoById(0);
         ASSERT_NE(player, nullptr);
         EXPECT_EQ(player->name, "player");
         EXPECT_EQ(player->prefabPath, "");
       }},
      {"drops are kept in their listed order",
       [] {
         auto g = gw().getGwInfo("小绿龙");
         ASSERT_NE(g, nullptr);
         using D = QmDiaoType;
         const std::vector<std::tuple<QmDiaoType, std::string, int32_t, int32_t>> want = {
             {D::ls, "小绿龙", 200, 1}, {D::ls, "金地龙", 400, 1}, {D::ls, "金蟾", 600, 1}, {D::wp, "御灵丸", 9900, 1}};
         // Vectors compare element by element, so the same four drops in another order would fail.
         EXPECT_EQ(dropsOf(*g), want);
         auto boss = gw().getGwInfo("大当家");
         ASSERT_NE(boss, nullptr);
         // Fatal because back() on an empty vector is undefined behaviour.
         ASSERT_EQ(boss->diaoLuoList.size(), 8u);
         // The explicit std::string gives this tuple the same type as those from dropsOf; a bare
         // literal would be deduced as const char*.
         EXPECT_EQ(dropsOf(*boss).back(), std::make_tuple(D::wp, std::string("寒铁"), 5000, 200));
       }},
      {"only the templates and the tribulation envoy drop nothing",
       [] {
         std::vector<std::string> none;
         for (const auto& g : gw().allGwList()) {
           if (g->diaoLuoList.empty()) none.push_back(g->name);
         }
         // The names are collected in table order, so this also fixes where the five rows stand
         // relative to each other. With 45 creatures in the table, the other 40 have at least one
         // drop.
         EXPECT_EQ(none, (std::vector<std::string>{"player", "人族", "灵族", "魔族", "渡劫使者"}));
         auto envoy = gw().getGwInfo("渡劫使者");
         ASSERT_NE(envoy, nullptr);
         EXPECT_EQ(envoy->skillArray, (std::vector<std::string>{"雷球术", "天雷阵"}));
         EXPECT_EQ(envoy->leiHit, 50);
       }},
      {"creature defaults and melee",
       [] {
         auto g = gw().getGwInfo("小骷髅");
         ASSERT_NE(g, nullptr);
         // Melee is a property of the row, not of the creature type: this one has it, while the
         // boss below does not.
         EXPECT_TRUE(g->isJingZhan);
         EXPECT_EQ(g->level, 1);
         EXPECT_EQ(g->mingzhongHit, 100);
         EXPECT_EQ(g->baojiAttack, 150);
         EXPECT_EQ(g->gwType, GwType::gw);
         auto boss = gw().getGwInfo("骷髅头领");
         ASSERT_NE(boss, nullptr);
         EXPECT_FALSE(boss->isJingZhan);
         EXPECT_EQ(boss->xiuwei, 2000);
         EXPECT_EQ(boss->starCount, 4);
       }},
      {"equipment by id and name",
       [] {
         auto z = equipment().getZbInfoById(104);
         ASSERT_NE(z, nullptr);
         EXPECT_EQ(z->name, "龙渊");
         EXPECT_EQ(z->levelType, 4);
         auto sword = equipment().getZbInfo("新手剑");
         ASSERT_NE(sword, nullptr);
         EXPECT_EQ(sword->id, 101);
         EXPECT_EQ(sword->zbType, QmZbType::wq);
         EXPECT_EQ(sword->attack, 5000);
         EXPECT_FALSE(sword->baseArray.has_value());  // unrolled
         // Unlike creature rows, which carry a uid from the moment the table is built, an
         // equipment row in the table has none.
         EXPECT_TRUE(sword->uid.empty());
         auto mask = equipment().getZbInfo("九天妖王");
         ASSERT_NE(mask, nullptr);
         EXPECT_EQ(mask->zbType, QmZbType::mianju);
         EXPECT_EQ(mask->hp, 500000);
         EXPECT_EQ(mask->attack, 100000);
       }},
      {"potion and item rows",
       [] {
         auto y = potions().getYpInfo("地黄丸");
         ASSERT_NE(y, nullptr);
         // The u suffix keeps both sides of the comparison unsigned, which avoids a compiler
         // warning about mixed signs.
         EXPECT_EQ(y->hp, 1000u);
         EXPECT_EQ(y->hpAdd, 10u);
         EXPECT_EQ(y->cdTime, 2u);
         EXPECT_EQ(y->audioPath, "drink");
         auto stone = items().getWpInfo("灵石");
         ASSERT_NE(stone, nullptr);
         // Ids are unique within one table, not across tables: 101 is also the id of the sword 新手剑
         // among the equipment.
         EXPECT_EQ(stone->id, 101);
         EXPECT_EQ(stone->baseItemType, BaseItemType::wuping);
       }},
      {"herbs make their potion from 10, 30 or 50; other items keep 10",
       [] {
         // Goes over the whole table, so a newly added item has to follow one of the two patterns
         // below.
         for (const auto& w : items().allWpList()) {
           SCOPED_TRACE(w->name);
           if (w->wpType == QmWpType::hecheng) {
             EXPECT_TRUE(w->heChengCount == 10 || w->heChengCount == 30 || w->heChengCount == 50);
             EXPECT_EQ(w->heChengType, QmHengCType::yaoping);
             // Only the sum is fixed. With a count of 30, hpAdd 30 and mpAdd 0 pass, and so would
             // 10 and 20. The cast matches the unsigned sum.
             EXPECT_EQ(w->hpAdd + w->mpAdd, static_cast<uint32_t>(w->heChengCount));
           } else {
             // A herb may also need 10, so the count does not tell the two sorts apart; wpType
             // does.
             EXPECT_EQ(w->heChengCount, 10);
             EXPECT_TRUE(w->heChengName.empty());
           }
         }
         auto herb = items().getWpInfo("云霖花");
         ASSERT_NE(herb, nullptr);
         EXPECT_EQ(herb->heChengName, "天灵丹");
         EXPECT_EQ(herb->heChengCount, 50);
       }},
      {"map travel prices",
       [] {
         auto lrmg = maps().getMapInfo("mapLrmg");
         ASSERT_NE(lrmg, nullptr);
         EXPECT_EQ(lrmg->mapName, "灵药秘谷");
         for (const auto& m : maps().allMapList()) {
           SCOPED_TRACE(m->gameMapName);
           // Holds in one direction only: a map of level 3 costs 5000, while other levels are free
           // to have prices of their own, as the 50000 of mapTlzl below shows.
           if (m->csBLevel == 3) {
             EXPECT_EQ(m->csLingshi, 5000);
           }
           // Maps of this type ask for nothing to travel there: the three numbers are zero and no
           // item is named.
           if (m->mapType == MapType::fuben) {
             EXPECT_EQ(m->csLingshi, 0);
             EXPECT_EQ(m->csGongji, 0);
             EXPECT_EQ(m->csBLevel, 0);
             EXPECT_TRUE(m->cswpName.empty());
           }
         }
         auto tlzl = maps().getMapInfo("mapTlzl");
         ASSERT_NE(tlzl, nullptr);
         EXPECT_EQ(tlzl->mapName, "通灵之路");
         EXPECT_EQ(tlzl->csLingshi, 50000);
         EXPECT_EQ(tlzl->csGongji, 1);
         auto yslj = maps().getMapInfo("mapYslj");
         ASSERT_NE(yslj, nullptr);
         // The same text is also the key of a quest, looked up in the next check. The two do not
         // clash because each table has its own names.
         EXPECT_EQ(yslj->cswpName, "空间钥匙");
       }},
      {"multi-line map and quest texts",
       [] {
         auto thxg = maps().getMapInfo("mapThxg");
         ASSERT_NE(thxg, nullptr);
         EXPECT_EQ(thxg->mapDetail, "新手修士聚集地，掉落一些初级中级装备\n怪物在筑基期左右，有初级灵草");
         auto quest = tasks().getTaskInfo("空间钥匙");
         ASSERT_NE(quest, nullptr);
         // The space before the line break is part of the expected text, so trimming it in the
         // table or here would break the match.
         EXPECT_EQ(quest->taskDetail, "提升等级，收集装备，培养灵兽 \n进入悬空之地战胜boss，有机率得到空间钥匙");
         EXPECT_EQ(quest->taskType, TaskType::wuping);
         EXPECT_EQ(quest->subCount, 1);
         EXPECT_TRUE(quest->mapName.empty());
         EXPECT_FALSE(quest->finish);
       }},
  };
  for (const SpotCheck& c : checks) {
    SCOPED_TRACE(c.what);
    // A failed ASSERT inside a closure returns from that closure only, so the loop carries on with
    // the next check. The trace above tells which one failed.
    c.check();
  }
}

}  // namespace
}  // namespace qmgame
