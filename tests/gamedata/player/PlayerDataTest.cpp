/*
 * Checks the player record from creation through its daily life: defaults, enciphered balances,
 * stacking bags, the starter kit, shop stock, the day check, loading from JSON and worn equipment.
 * Most tests build a PlayerData directly, set the few fields a rule reads, call one method and
 * compare fields. Tests whose rules reach saves or the current character use the FreshGameState
 * fixture, which gives them an own data folder and a reset GlobalData. Results that depend on the
 * date fix the clock first, and those that depend on chance seed the generator. Expected numbers
 * are written out, so a change to a table row or a balancing constant shows up here.
 */
#include "gamedata/PlayerData.h"

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "foundation/QmAes.h"
#include "foundation/records/Fields.h"
#include "foundation/records/RecordJson.h"
#include "gamedata/GlobalData.h"
#include "gamedata/SettingData.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"
#include "tests/gamedata/player/PlayerTestSupport.h"

namespace qmgame {
namespace {

// Describes a record straight from the constructor, before InitData or a load has run. The balance
// is compared as cipher text because that is how the field holds it. The two fixed-size lists
// start at full length with empty entries, eight worn slots and six action slots, so code can
// index them at once.
TEST(PlayerData, NewRecordDefaults) {
  PlayerData p;
  EXPECT_EQ(p.getLinShi(), 1);
  EXPECT_EQ(p.getGongji(), 1);
  EXPECT_EQ(p.allLingshi, QmAes::Encrypt("1"));
  EXPECT_EQ(p.qmday, -1);
  EXPECT_EQ(p.renFightPos, 10000);
  EXPECT_EQ(p.dazuoAllCount, 600);
  EXPECT_EQ(p.dazuoDayCount, 20);
  EXPECT_EQ(p.vipXianjingAllCount, 1800);
  EXPECT_EQ(p.linshouAttack, 100);
  EXPECT_EQ(p.zhuanzhiCount, 10);
  EXPECT_EQ(p.fubengCount, 5);
  EXPECT_EQ(p.allXiuNian, 1);
  EXPECT_EQ(p.allXiuwei, 100);
  EXPECT_EQ(p.dayJingjiJIangliTime, 1);
  EXPECT_EQ(p.curPlayerMapName, "mapThxg");
  EXPECT_EQ(p.curTaskName, "空间钥匙");
  EXPECT_EQ(p.useZBeiArray, std::vector<std::shared_ptr<QmZbInfo>>(8));
  EXPECT_EQ(p.useActionArray, std::vector<std::string>(6));
  EXPECT_EQ(p.playerInfo, nullptr);
  EXPECT_EQ(p.useLinshouInfo, nullptr);
  EXPECT_FALSE(p.isNeedDujie);
}

// The vectors are compared element by element, so adding, dropping, renaming or moving a field
// fails the test until this list follows.
TEST(PlayerData, FieldListIsTheStoredMemberOrder) {
  const std::vector<std::string> expected = {
      "playerId",         "phoneId",          "name",           "imagePath",        "xiuType",
      "xiuName",          "mpID",             "mpName",         "chName",           "allXiuNian",
      "allXiuwei",        "allLingshi",       "allGongji",      "daolvArray",       "lingShouArray",
      "wupingArray",      "yaopingArray",     "zhuangBeiArray", "useZBeiArray",     "useActionArray",
      "skillArray",       "zhengfaArray",     "xianjingCount",  "xyshiCount",       "wucaishiCount",
      "dayJingjiJIangliTime", "renFightPos",  "playerFightJifen", "playerInfo",     "useLinshouInfo",
      "useDaolvInfo",     "useShenglongInfo", "updateTime",     "serverTime",       "shopWupingData",
      "mishiWupingData",  "isNeedDujie",      "linshouAttack",  "fubengCount",      "curPlayerMapName",
      "curTaskName",      "qmday",            "zhuanzhiCount",  "haveLiner",        "dazuoAllCount",
      "dazuoDayCount",    "vipXianjingAllCount",
  };
  EXPECT_EQ(records::fieldNames<PlayerData>(), expected);
}

// ---- currencies ------------------------------------------------------------

struct CurrencyCase {
  // Printed when a check fails, since the loop runs every row for both currencies.
  const char* what;
  // Plain number; the test enciphers it into the field before the operation.
  int32_t start;
  bool add;  // add or sub
  int32_t amount;
  int32_t expected;
};

// The two operations differ below zero: 30 minus 50 stops at 0, while adding -50 to 30 gives -20.
// Subtracting INT_MIN cannot be done by negating the amount in 32 bits, because 2147483648 does
// not fit; the result has to be found in a wider type and then clamped to INT_MAX.
TEST(PlayerDataCurrency, AddAndSubRoundTripThroughTheCipher) {
  const CurrencyCase cases[] = {
      {"add", 1, true, 99, 100},
      {"add zero", 30, true, 0, 30},
      {"sub", 100, false, 30, 70},
      {"sub to zero", 30, false, 30, 0},
      {"sub floors at zero", 30, false, 50, 0},
      {"add negative", 30, true, -50, -20},
      {"add saturates", INT_MAX - 5, true, 100, INT_MAX},
      {"add negative saturates", INT_MIN + 5, true, -100, INT_MIN},
      {"sub of a negative amount saturates", INT_MAX - 5, false, INT_MIN, INT_MAX},
      {"sub of the smallest amount from zero", 0, false, INT_MIN, INT_MAX},
  };
  for (const auto& c : cases) {
    // Both currencies must obey the same table, so each row runs once per field.
    for (bool gold : {false, true}) {
      PlayerData p;
      // A reference into the record, so the last check of the loop sees the text the operation
      // stored and not a copy from before it.
      std::string& field = gold ? p.allGongji : p.allLingshi;
      field = QmAes::Encrypt(std::to_string(c.start));
      if (gold) {
        c.add ? p.addGongji(c.amount) : p.subGongji(c.amount);
        EXPECT_EQ(p.getGongji(), c.expected) << c.what;
      } else {
        c.add ? p.addLinShi(c.amount) : p.subLinShi(c.amount);
        EXPECT_EQ(p.getLinShi(), c.expected) << c.what;
      }
      // Goes past the getter to the stored text, which must be the plain decimal form of the
      // result.
      EXPECT_EQ(QmAes::Decrypt(field), std::to_string(c.expected)) << c.what;
    }
  }
}

// Equal plain text must give equal cipher text. Other tests rely on this when they compare a field
// with a fresh Encrypt result; a random element in the cipher would break them.
TEST(PlayerDataCurrency, AddingZeroReEnciphersTheSameText) {
  PlayerData p;
  p.allLingshi = QmAes::Encrypt("12345");
  const std::string before = p.allLingshi;
  p.addLinShi(0);
  EXPECT_EQ(p.allLingshi, before);
}

// An unreadable balance must raise an error and not count as zero, and the operation has to read
// before it writes so that the old text survives.
TEST(PlayerDataCurrency, ADamagedBalanceFailsTheOperationAndIsKept) {
  const std::string damaged[] = {
      "not base64!",                   // not a cipher text at all
      "QUJD",                          // Base64, but not whole blocks
      QmAes::Encrypt("12abc"),         // deciphers, not a number
      QmAes::Encrypt(""),              // deciphers to nothing
      QmAes::Encrypt(" 5"),            // no blanks
      QmAes::Encrypt("+5"),            //
      QmAes::Encrypt("2147483648"),    // past the 32-bit range
      QmAes::Encrypt("-2147483649"),   //
  };
  // The same text goes into both fields and all six calls run on one record, so the two final
  // comparisons cover whatever any of the calls might have written.
  for (const auto& text : damaged) {
    PlayerData p;
    p.allLingshi = text;
    p.allGongji = text;
    EXPECT_THROW(p.getLinShi(), CurrencyTextError) << text;
    EXPECT_THROW(p.addLinShi(10), CurrencyTextError) << text;
    EXPECT_THROW(p.subLinShi(10), CurrencyTextError) << text;
    EXPECT_THROW(p.getGongji(), CurrencyTextError) << text;
    EXPECT_THROW(p.addGongji(10), CurrencyTextError) << text;
    EXPECT_THROW(p.subGongji(10), CurrencyTextError) << text;
    EXPECT_EQ(p.allLingshi, text);
    EXPECT_EQ(p.allGongji, text);
  }
  // The bounds themselves are balances.
  PlayerData p;
  // One below this value is rejected in the list above, so this pins the edge of the range from
  // the inside.
  p.allLingshi = QmAes::Encrypt("-2147483648");
  EXPECT_EQ(p.getLinShi(), INT_MIN);
  p.allLingshi = QmAes::Encrypt("2147483647");
  EXPECT_EQ(p.getLinShi(), INT_MAX);
}

// ---- bags ------------------------------------------------------------------

std::shared_ptr<QmWpInfo> item(int32_t id, int32_t count) {
  // Built by hand and not taken from the item table, so the test chooses id and count freely.
  auto w = std::make_shared<QmWpInfo>();
  w->id = id;
  w->count = count;
  return w;
}

// An id already in the bag raises the count of its entry, and a new id appends one.
TEST(PlayerDataBags, ItemsStackById) {
  PlayerData p;
  auto first = item(7, 2);
  p.AddWpToArray(first);
  ASSERT_EQ(p.wupingArray.size(), 1u);
  EXPECT_EQ(p.wupingArray[0], first);  // the object itself is kept

  p.AddWpToArray(item(7, 3));
  ASSERT_EQ(p.wupingArray.size(), 1u);
  // Read through the caller's pointer: 2 + 3 = 5 shows that the bag and the caller share one
  // object.
  EXPECT_EQ(first->count, 5);

  p.AddWpToArray(item(8, 1));
  EXPECT_EQ(p.wupingArray.size(), 2u);

  // A damaged bag with one id twice: both grow, nothing is appended.
  p.wupingArray.push_back(item(7, 1));
  // Entry 0 goes from 5 to 15 and entry 2 from 1 to 11, so the search must not stop at the first
  // match.
  p.AddWpToArray(item(7, 10));
  ASSERT_EQ(p.wupingArray.size(), 3u);
  EXPECT_EQ(p.wupingArray[0]->count, 15);
  EXPECT_EQ(p.wupingArray[2]->count, 11);

  // A null argument adds nothing, and a null entry already in the bag is passed over in the
  // search. The size is 3, plus the pushed null, plus item 9, which makes 5.
  p.AddWpToArray(nullptr);
  p.wupingArray.push_back(nullptr);
  p.AddWpToArray(item(9, 1));
  EXPECT_EQ(p.wupingArray.size(), 5u);
}

// Potions live in their own list but follow the same rule: 10 + 4 = 14 in one entry.
TEST(PlayerDataBags, PotionsStackById) {
  PlayerData p;
  auto potion = std::make_shared<QmYpInfo>();
  potion->id = 101;
  potion->count = 10;
  p.AddYpToArray(potion);
  auto more = std::make_shared<QmYpInfo>();
  more->id = 101;
  more->count = 4;
  p.AddYpToArray(more);
  ASSERT_EQ(p.yaopingArray.size(), 1u);
  EXPECT_EQ(p.yaopingArray[0]->count, 14);
}

// The return value tells whether a skill was added; a known id and an id without a table row both
// give false and leave the list alone.
TEST(PlayerDataBags, SkillsAreLearnedOncePerId) {
  PlayerData p;
  const auto row = QmSkillInfoArray::GetInstance().getSkillInfoById(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(p.AddSkillToArray(1));
  ASSERT_EQ(p.skillArray.size(), 1u);
  EXPECT_EQ(p.skillArray[0]->name, row->name);
  // The table row is shared, so a player who held the row itself would change it for everyone.
  EXPECT_NE(p.skillArray[0].get(), row.get());  // a copy, not the row

  EXPECT_FALSE(p.AddSkillToArray(1));
  EXPECT_EQ(p.skillArray.size(), 1u);

  EXPECT_FALSE(p.AddSkillToArray(987654));  // no such row
  EXPECT_EQ(p.skillArray.size(), 1u);
}

// ---- the starter kit ---------------------------------------------------------

std::vector<std::string> namesOf(const auto& list) {
  // Each entry is dereferenced, so this is for lists without null entries, unlike the names helper
  // in the load test, which prints a dash for null.
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e->name);
  return out;
}

struct KitCase {
  // Passed to InitData and also expected as the id of the character's sheet.
  int race;
  std::vector<std::string> skills;
  std::vector<std::string> equipment;
  std::vector<std::string> beasts;
  // A percentage: 100 leaves beasts as they are, 120 is the raised value of race 2.
  int linshouAttack;
};

// One part of the kit varies by race and is listed in the table; potions, items, action slots,
// shops and balances are the same for all three and are checked inside the loop.
TEST(PlayerDataCreation, StarterKitPerRace) {
  // The recorded day is compared below, so the clock must not move; 1 March 2026 is day 60 of the
  // year.
  engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 1));
  const KitCase cases[] = {
      {1, {"火球术", "天雷阵"}, {"新手剑"}, {}, 100},
      {2, {"火球术"}, {"新手剑"}, {"小红龙"}, 120},
      {3, {"火球术", "灵气波"}, {"新手剑", "血灵剑"}, {}, 100},
  };
  for (const auto& c : cases) {
    PlayerData p;
    p.InitData(c.race);
    SCOPED_TRACE(c.race);
    ASSERT_NE(p.playerInfo, nullptr);
    EXPECT_EQ(p.playerInfo->id, c.race);
    // The sheet must be a copy, as later changes to the character may not reach the table row.
    EXPECT_NE(p.playerInfo.get(), QmGwInfoArray::GetInstance().getGwInfoById(c.race).get());
    EXPECT_EQ(namesOf(p.skillArray), c.skills);
    EXPECT_EQ(namesOf(p.zhuangBeiArray), c.equipment);
    EXPECT_EQ(namesOf(p.lingShouArray), c.beasts);
    EXPECT_EQ(p.linshouAttack, c.linshouAttack);
    for (const auto& piece : p.zhuangBeiArray) {
      EXPECT_FALSE(piece->uid.empty());
      ASSERT_TRUE(piece->baseArray.has_value());
      // A rolled piece has as many affix entries as its level type says.
      EXPECT_EQ(piece->baseArray->size(), static_cast<size_t>(piece->levelType));
    }
    for (const auto& beast : p.lingShouArray) {
      EXPECT_EQ(beast->gwType, GwType::lingshou);
      // No beast starts out deployed, which agrees with the null useLinshouInfo checked next.
      EXPECT_EQ(beast->shangzheng, 0);
    }
    EXPECT_EQ(p.useLinshouInfo, nullptr);

    ASSERT_EQ(p.yaopingArray.size(), 2u);
    EXPECT_EQ(p.yaopingArray[0]->id, 101);
    EXPECT_EQ(p.yaopingArray[1]->id, 201);
    EXPECT_EQ(p.yaopingArray[0]->count, 10);
    EXPECT_EQ(p.yaopingArray[1]->count, 10);
    ASSERT_EQ(p.wupingArray.size(), 1u);
    EXPECT_EQ(p.wupingArray[0]->name, "御灵丸");
    EXPECT_EQ(p.wupingArray[0]->count, 10);
    // One skill and two potions fill the first three slots; the other three stay as empty strings,
    // so the list keeps its length of six.
    EXPECT_EQ(p.useActionArray, (std::vector<std::string>{"火球术", "地黄丸", "回灵露", "", "", ""}));
    EXPECT_EQ(p.useZBeiArray, std::vector<std::shared_ptr<QmZbInfo>>(8));

    EXPECT_EQ(p.shopWupingData.size(), 6u);
    EXPECT_EQ(p.mishiWupingData.size(), 2u);
    EXPECT_EQ(p.qmday, engine::DateTime::Make(2026, 3, 1).dayOfYear);
    // regex_match covers the whole string: exactly eight lower-case hex digits with a 4 in fifth
    // place, such as 12ab4cde.
    EXPECT_TRUE(std::regex_match(p.phoneId, std::regex("[0-9a-f]{4}4[0-9a-f]{3}"))) << p.phoneId;
    EXPECT_EQ(p.getLinShi(), 1);
    EXPECT_EQ(p.getGongji(), 1);
  }
  // The fixed time is static state, so it is cleared for the tests that follow.
  engine::DateTime::SetFixedNow(std::nullopt);
}

// InitData gives its pieces a uid and rolled affixes, so it has to work on copies; the row must
// still have neither afterwards.
TEST(PlayerDataCreation, TableRowsStayUntouched) {
  const auto row = QmZbInfoArray::GetInstance().getZbInfo("新手剑");
  ASSERT_NE(row, nullptr);
  // A copy by value, since a second pointer would show the same changes as the row.
  const QmZbInfo before = *row;
  PlayerData p;
  p.InitData(1);
  EXPECT_FALSE(row->baseArray.has_value());
  EXPECT_EQ(row->attack, before.attack);
  EXPECT_TRUE(row->uid.empty());
}

// With an id that has no row the sheet stays null, and the methods that read it must cope with
// that.
TEST(PlayerDataCreation, AnUnknownRaceGetsNoSheetButDoesNotCrash) {
  PlayerData p;
  p.InitData(99);
  EXPECT_EQ(p.playerInfo, nullptr);
  EXPECT_EQ(namesOf(p.skillArray), std::vector<std::string>{"火球术"});
  EXPECT_NO_THROW(p.getPlayerDetailStr());
  // Power is the sheet's share plus the equipment's, so without a sheet the two numbers are equal.
  EXPECT_EQ(p.getPlayerZhanli(), p.getZhuangBeiZhanli());
}

// ---- shops -----------------------------------------------------------------

TEST(PlayerDataShops, StockIsDrawnFromTheIdSetsAndRolled) {
  // A fixed seed makes the draws repeat from run to run, which the final count of seen ids depends
  // on.
  engine::Random::InitState(42);
  const std::set<int32_t> common = {101, 201, 301, 401, 501, 601, 701};
  const std::set<int32_t> fine = {102, 202, 302, 402, 502, 602, 702};
  const std::set<int32_t> secret = {104, 204, 304, 404, 504, 604, 704};
  std::set<int32_t> seen;
  // Forty rounds give 120 draws from each of the two shop sets and 80 from the secret set, ample
  // for seven ids each.
  for (int round = 0; round < 40; ++round) {
    PlayerData p;
    p.GenShopData();
    p.GenMishiShopData();
    ASSERT_EQ(p.shopWupingData.size(), 6u);
    ASSERT_EQ(p.mishiWupingData.size(), 2u);
    for (size_t i = 0; i < 6; ++i) {
      const auto& piece = p.shopWupingData[i];
      // Position decides the set: entries 0 to 2 are common and cost 10000, entries 3 to 5 are
      // fine and cost 20000.
      EXPECT_TRUE((i < 3 ? common : fine).count(piece->id)) << piece->id;
      EXPECT_EQ(piece->buyPrice, i < 3 ? 10000 : 20000);
      EXPECT_FALSE(piece->uid.empty());
      EXPECT_TRUE(piece->baseArray.has_value());
      seen.insert(piece->id);
    }
    for (const auto& piece : p.mishiWupingData) {
      EXPECT_TRUE(secret.count(piece->id)) << piece->id;
      EXPECT_EQ(piece->buyPrice, 300);
      EXPECT_TRUE(piece->baseArray.has_value());
      seen.insert(piece->id);
    }
    // A new stock replaces the old one.
    const std::string oldUid = p.shopWupingData[0]->uid;
    p.GenShopData();
    EXPECT_EQ(p.shopWupingData.size(), 6u);
    // The size alone would not show a renewal; a different uid in the first place does.
    EXPECT_NE(p.shopWupingData[0]->uid, oldUid);
  }
  // Three sets of seven ids make 21, and the checks above allow no id from outside them.
  EXPECT_EQ(seen.size(), 21u);  // every id turns up
}

// ---- load step and daily check -------------------------------------------------

class PlayerDataDays : public playertest::FreshGameState {
 protected:
  // Day `n` (1 to 365) of 2026.
  static void setDayOf2026(int n) {
    // February has 28 days because 2026 is no leap year. Day 60, for instance, becomes 60 - 31 =
    // 29, then 29 - 28 = 1, which is 1 March.
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (n > lengths[month]) n -= lengths[month++];
    setDay(2026, month + 1, n);
  }
};

// InitData records today in qmday, so loading on the same day finds no change of day.
TEST_F(PlayerDataDays, NoCheckOnTheCreationDay) {
  setDay(2026, 5, 10);
  PlayerData p;
  p.InitData(1);
  const std::string secretUid = p.mishiWupingData.at(0)->uid;
  // A marker that differs from the 20 a check would set, so an unwanted check would be noticed.
  p.dazuoDayCount = 3;
  p.setData();
  EXPECT_EQ(p.dazuoDayCount, 3);
  EXPECT_EQ(p.dazuoAllCount, 600);
  EXPECT_EQ(p.mishiWupingData.at(0)->uid, secretUid);
}

// The day's 20 uses move out of the pool of 600, leaving 580. The 7 unspent uses are lost, since
// the count is set to 20 and does not become 27.
TEST_F(PlayerDataDays, ANewDaySetsTheDayCountAndRenewsTheSecretShop) {
  setDay(2026, 5, 10);
  PlayerData p;
  p.InitData(1);
  p.dazuoDayCount = 7;
  p.dayJingjiJIangliTime = 0;
  const std::string secretUid = p.mishiWupingData.at(0)->uid;
  const std::string shopUid = p.shopWupingData.at(0)->uid;
  setDay(2026, 5, 11);
  p.updateDayTime();
  EXPECT_EQ(p.dazuoAllCount, 580);
  EXPECT_EQ(p.dazuoDayCount, 20);  // set, not increased
  EXPECT_EQ(p.dayJingjiJIangliTime, 1);
  EXPECT_EQ(p.qmday, engine::DateTime::Make(2026, 5, 11).dayOfYear);
  EXPECT_EQ(p.mishiWupingData.size(), 2u);
  EXPECT_NE(p.mishiWupingData.at(0)->uid, secretUid);
  EXPECT_EQ(p.shopWupingData.at(0)->uid, shopUid);  // the spirit-stone shop stays
}

// Days 2 to 60 make 59 checks, but just 29 release anything: 600 - 29 * 20 = 20, where the pool
// stops. The creation day's 20 were not taken from the pool, so the total is 20 + 29 * 20 = 600.
TEST_F(PlayerDataDays, SixHundredUsesOverALife) {
  setDay(2026, 1, 1);
  PlayerData p;
  p.InitData(2);
  int uses = p.dazuoDayCount;  // the creation day's 20
  int releases = 0;
  for (int day = 2; day <= 60; ++day) {
    // Zeroed so that a day without a release adds 0 to the total and not the previous day's count
    // again.
    p.dazuoDayCount = 0;  // every use of the day spent
    const int poolBefore = p.dazuoAllCount;
    setDayOf2026(day);
    // Guards the helper's conversion from day number to month and day; a wrong date would spoil
    // the counts below.
    ASSERT_EQ(engine::DateTime::Now().dayOfYear, day);
    p.updateDayTime();
    if (p.dazuoAllCount != poolBefore) ++releases;
    uses += p.dazuoDayCount;
  }
  EXPECT_EQ(releases, 29);
  EXPECT_EQ(uses, 600);
  EXPECT_EQ(p.dazuoAllCount, 20);
}

// A pool of 20 counts as used up: neither count changes. The rest of the check still runs, so the
// day is recorded and the secret shop gets its two pieces.
TEST_F(PlayerDataDays, AnEmptyPoolStillRecordsTheDay) {
  setDay(2026, 5, 10);
  PlayerData p;
  // Any day other than today's, which is day 130.
  p.qmday = 1;
  p.dazuoAllCount = 20;
  p.dazuoDayCount = 4;
  p.updateDayTime();
  EXPECT_EQ(p.dazuoAllCount, 20);
  EXPECT_EQ(p.dazuoDayCount, 4);
  EXPECT_EQ(p.qmday, engine::DateTime::Make(2026, 5, 10).dayOfYear);
  EXPECT_EQ(p.mishiWupingData.size(), 2u);
}

TEST_F(PlayerDataDays, ACheckSavesTheCurrentCharacterAndTheSettings) {
  setDay(2026, 5, 10);
  game().settingData = std::make_shared<SettingData>();
  auto p = std::make_shared<PlayerData>();
  p->InitData(1);
  // Both pointers share one object, so the save gets this record whichever of them it reads.
  game().playerData = p;
  game().playerData1 = p;
  game().currentPlayerData = game().playerDataTag1;
  setDay(2026, 5, 11);
  p->updateDayTime();
  // A save is written as one JSON file per root name in the folder of this test, which SetUp
  // emptied.
  EXPECT_TRUE(std::filesystem::exists(saveFile("savePlayer")));
  EXPECT_TRUE(std::filesystem::exists(saveFile("saveSetting")));
}

TEST_F(PlayerDataDays, WithNoCurrentCharacterOnlyTheSettingsAreWritten) {
  setDay(2026, 5, 10);
  game().settingData = std::make_shared<SettingData>();
  // This record is not handed to the game state, so the check has settings to write but no
  // character.
  PlayerData p;
  p.updateDayTime();
  EXPECT_FALSE(std::filesystem::exists(saveFile("savePlayer")));
  EXPECT_TRUE(std::filesystem::exists(saveFile("saveSetting")));
}

// The record stores a day of the year without the year. 10 May is day 130 in both 2026 and 2027,
// so exactly a year later looks like the same day.
TEST_F(PlayerDataDays, TheSameDayOfTheYearLaterRunsNoCheck) {
  setDay(2026, 5, 10);
  PlayerData p;
  p.InitData(3);
  p.dazuoDayCount = 1;
  setDay(2027, 5, 10);
  p.setData();
  EXPECT_EQ(p.dazuoDayCount, 1);
  EXPECT_EQ(p.dazuoAllCount, 600);
}

// Reading a file yields two separate objects for a deployed beast, one in the bag and one in
// useLinshouInfo. setData must join them again, or changes to one would be missing from the other.
TEST(PlayerDataLoad, TheDeployedBeastIsTheBagEntry) {
  PlayerData p;
  // Set to today so that setData runs no day check, which would write saves outside a test folder.
  p.qmday = engine::DateTime::Now().dayOfYear;
  auto a = std::make_shared<QmGwInfo>();
  auto b = std::make_shared<QmGwInfo>();
  auto c = std::make_shared<QmGwInfo>();
  a->shangzheng = 1;
  c->shangzheng = 1;
  // The null entry must be skipped, and with two beasts marked as deployed the later one wins.
  p.lingShouArray = {a, nullptr, b, c};
  auto stored = std::make_shared<QmGwInfo>(*c);  // what reading the file gives
  p.useLinshouInfo = stored;
  p.setData();
  // Compares pointers, so an equal copy would not pass.
  EXPECT_EQ(p.useLinshouInfo, c);  // the last deployed one

  PlayerData none;
  none.qmday = p.qmday;
  none.lingShouArray = {b};
  none.useLinshouInfo = stored;
  none.setData();
  // No beast in the bag is marked as deployed, so there is nothing to replace the stored object
  // with.
  EXPECT_EQ(none.useLinshouInfo, stored);  // kept as read
}

TEST(PlayerDataLoad, PiecesPastABeastsThreeSlotsGoToTheBagNotAway) {
  // A damaged save: the first beast holds five pieces, the second a short list.
  const std::string piece = R"({"name":"%","uid":"%","baseArray":[]})";
  auto p = [&](const std::string& n) {
    std::string s = piece;
    // Both marks are replaced, name and uid, by searching from the start each time. This ends
    // because no name used here contains a percent sign.
    for (auto at = s.find('%'); at != std::string::npos; at = s.find('%')) s.replace(at, 1, n);
    return s;
  };
  // The first beast's list is a, b, null, c, d, e. The null is closed up, a to c fill the three
  // slots, and d and e are appended to the bag behind its own piece. The second beast's single
  // piece is padded with nulls to three slots.
  const std::string json = R"({"zhuangBeiArray":[)" + p("bag") + R"(],"lingShouArray":[{"name":"甲","useZhuangbeiArray":[)" +
                           p("a") + "," + p("b") + ",null," + p("c") + "," + p("d") + "," + p("e") +
                           R"(]},{"name":"乙","useZhuangbeiArray":[)" + p("f") + "]}]}";
  const PlayerData loaded = records::recordFromJsonText<PlayerData>(json);
  auto names = [](const std::vector<std::shared_ptr<QmZbInfo>>& list) {
    std::vector<std::string> out;
    for (auto& z : list) out.push_back(z ? z->name : "-");
    return out;
  };
  ASSERT_EQ(loaded.lingShouArray.size(), 2u);
  EXPECT_EQ(names(loaded.lingShouArray[0]->useZhuangbeiArray), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(names(loaded.lingShouArray[1]->useZhuangbeiArray), (std::vector<std::string>{"f", "-", "-"}));
  EXPECT_EQ(names(loaded.zhuangBeiArray), (std::vector<std::string>{"bag", "d", "e"}));
  // Written and read again, the record stays as it is now.
  const PlayerData again = records::recordFromJsonText<PlayerData>(records::toJsonText(loaded));
  // The repair must happen once: a second read may not move or double the pieces.
  EXPECT_EQ(names(again.zhuangBeiArray), names(loaded.zhuangBeiArray));
  EXPECT_EQ(names(again.lingShouArray[0]->useZhuangbeiArray), (std::vector<std::string>{"a", "b", "c"}));
}

// A visit uses up one of the remaining count and adds its return value, 1 to 3, to the balance,
// which starts at 1. At zero visits it returns 0 and changes nothing.
TEST(PlayerDataForest, PayingVisitsRunOut) {
  // The amounts are still checked as a range and by their sum, so another seed would do as well.
  engine::Random::InitState(9);
  PlayerData p;
  p.vipXianjingAllCount = 2;
  const int first = p.PayForestVisit();
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 3);
  EXPECT_EQ(p.vipXianjingAllCount, 1);
  EXPECT_EQ(p.getGongji(), 1 + first);
  const int second = p.PayForestVisit();
  EXPECT_EQ(p.vipXianjingAllCount, 0);
  EXPECT_EQ(p.getGongji(), 1 + first + second);
  EXPECT_EQ(p.PayForestVisit(), 0);
  EXPECT_EQ(p.vipXianjingAllCount, 0);
  EXPECT_EQ(p.getGongji(), 1 + first + second);
}

// ---- worn equipment on the character -------------------------------------------

std::shared_ptr<QmZbInfo> worn(int32_t attack, int32_t attackAffix) {
  // attack is the flat value of the piece and attackAffix its percentage. The single affix entry
  // also makes the piece count as rolled, without which it would be skipped.
  auto piece = std::make_shared<QmZbInfo>();
  piece->attack = attack;
  QmZbInfoValue a;
  a.attackAdd = attackAffix;
  piece->baseArray = std::vector<QmZbInfoValue>{a};
  return piece;
}

// Flat values are added first and percentages applied to the sum: (600 + 200 + 200) * (100 + 12 +
// 3 + 9) / 100 = 1240, where the 12 is the sheet's wxjing.
TEST(PlayerDataStats, WornSlotsApplyToTheGivenSheet) {
  PlayerData p;
  p.playerInfo = std::make_shared<QmGwInfo>();
  p.playerInfo->attack = 600;
  p.playerInfo->wxjing = 12;
  p.useZBeiArray[4] = worn(200, 3);
  p.useZBeiArray[7] = worn(200, 9);
  QmGwInfo sheet = *p.playerInfo;
  p.UseZhuangBeiData(sheet);
  EXPECT_EQ(sheet.attack, 1240);
  EXPECT_EQ(p.playerInfo->attack, 600);

  // The texts print a combat copy and leave the base sheet alone.
  EXPECT_NE(p.getPlayerDetailStr().find("攻击：1240  防御："), std::string::npos);
  EXPECT_NE(p.getPlayerZbDetailStr().find("攻击：1240\n"), std::string::npos);
  EXPECT_EQ(p.playerInfo->attack, 600);
  // Power counts the flat attack without percentages: 200 + 200 = 400 here, and 1000 with the
  // sheet's 600.
  EXPECT_EQ(p.getZhuangBeiZhanli(), 400);
  EXPECT_EQ(p.getPlayerZhanli(), 1000);

  // A save with fewer or more worn slots than eight.
  p.useZBeiArray.resize(5);
  QmGwInfo fewer = *p.playerInfo;
  p.UseZhuangBeiData(fewer);
  EXPECT_EQ(fewer.attack, 800 * 115 / 100);
  p.useZBeiArray.resize(12);
  // Lies past the eight slots and must have no effect, so the result stays 920.
  p.useZBeiArray[9] = worn(1000, 50);
  QmGwInfo more = *p.playerInfo;
  p.UseZhuangBeiData(more);
  EXPECT_EQ(more.attack, 800 * 115 / 100);
}

// The beast rules read the current character from GlobalData, so each test needs it reset.
class PlayerDataBeasts : public playertest::FreshGameState {};

// The piece is added before the race's percentage: (900 + 100) * 120 / 100 = 1200, whereas raising
// the 900 first would give 1180. Both conditions are needed, race 2 and type lingshou; the other
// rows lack one and end at 1000.
TEST_F(PlayerDataBeasts, TheCurrentCharactersRaceDecidesTheBeastStrength) {
  struct Case {
    int race;
    GwType type;
    int32_t hp;
  } cases[] = {
      {2, GwType::lingshou, 1200},
      {1, GwType::lingshou, 1000},
      {2, GwType::gw, 1000},
  };
  for (const auto& c : cases) {
    auto current = std::make_shared<PlayerData>();
    current->InitData(c.race);
    game().playerData = current;
    QmGwInfo beast;
    beast.gwType = c.type;
    beast.hp = 900;
    // Zero attack and affix, but still a rolled piece, so its hp counts.
    beast.useZhuangbeiArray[2] = worn(0, 0);
    beast.useZhuangbeiArray[2]->hp = 100;
    PlayerData other;  // whoever asks, the current character's race counts
    other.UseGwSlefZBeiData(beast);
    EXPECT_EQ(beast.hp, c.hp) << c.race;
  }
}

// With no current character there is no race bonus, so hp stays at 1000, yet the beast's own
// pieces still apply. Attack is 100 because the piece of 5000 has no affix list.
TEST_F(PlayerDataBeasts, OwnSlotsWithoutACurrentCharacter) {
  PlayerData p;
  QmGwInfo beast;
  beast.gwType = GwType::lingshou;
  beast.hp = 1000;
  beast.useZhuangbeiArray[0] = worn(100, 0);
  beast.useZhuangbeiArray[1] = std::make_shared<QmZbInfo>();  // unrolled: skipped
  beast.useZhuangbeiArray[1]->attack = 5000;
  p.UseGwSlefZBeiData(beast);
  EXPECT_EQ(beast.hp, 1000);
  EXPECT_EQ(beast.attack, 100);
  // Compares just the start of the text, so later lines can change without failing here.
  EXPECT_EQ(p.getLsDetailStr(beast).substr(0, std::string("生命：1000  灵力：0\n").size()), "生命：1000  灵力：0\n");
}

}  // namespace
}  // namespace qmgame
