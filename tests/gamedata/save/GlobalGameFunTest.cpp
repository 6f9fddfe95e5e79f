/*
 * Checks the small text helpers: rank names, shortened numbers, rebirth titles, and random ids and
 * names. The first three are compared with tables that sit on the limits; the random ones are
 * drawn many times and checked for their form and spread.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "gamedata/GlobalGameFun.h"

namespace qmgame {
namespace {

// Code points of UTF-8 text.
size_t CodePoints(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes gives one per
  // character.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

// Ranks below 1 are treated as 1, and ranks above 17 share one title that drops the stage. The
// form with one argument leaves the stage out.
TEST(GlobalGameFun, RankNames) {
  struct Case {
    int b, s;
    const char* text;
  } cases[] = {{1, 1, "炼气1阶"},    {2, 5, "筑基5阶"}, {9, 10, "渡劫10阶"}, {17, 9, "道祖9阶"},
               {18, 3, "缔造者"},    {25, 1, "缔造者"}, {0, 2, "炼气2阶"},  {-3, 1, "炼气1阶"}};
  for (const auto& c : cases) EXPECT_EQ(GlobalGameFun::convertLevel(c.b, c.s), c.text) << c.b << "," << c.s;
  EXPECT_EQ(GlobalGameFun::convertLevel(1), "炼气");
  EXPECT_EQ(GlobalGameFun::convertLevel(9), "渡劫");
  EXPECT_EQ(GlobalGameFun::convertLevel(17), "道祖");
  EXPECT_EQ(GlobalGameFun::convertLevel(18), "缔造者");
  EXPECT_EQ(GlobalGameFun::convertLevel(40), "缔造者");
  EXPECT_EQ(GlobalGameFun::convertLevel(0), "炼气");
}

// Both forms cut off the remainder: 123456789 is 117M in steps of 1024 and 1亿 in steps of ten
// thousand. 1024 is already 1K, but M, G and T begin one past their power, so 2^20 is still 1024K.
TEST(GlobalGameFun, NumberShortening) {
  struct Case {
    int64_t n;
    const char* num;
    const char* qm;
  } cases[] = {
      {0, "0", "0"},
      {1023, "1023", "1023"},
      {1024, "1K", "1024"},
      {9999, "9K", "9999"},
      {10000, "9K", "1万"},
      {int64_t{1} << 20, "1024K", "104万"},
      {(int64_t{1} << 20) + 1, "1M", "104万"},
      {int64_t{1} << 30, "1024M", "10亿"},
      {(int64_t{1} << 30) + 1, "1G", "10亿"},
      {(int64_t{1} << 40) + 1, "1T", "10995亿"},
      {123456789, "117M", "1亿"},
      {-5, "-5", "-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlobalGameFun::convertNum(c.n), c.num) << c.n;
    EXPECT_EQ(GlobalGameFun::convertQmNum(c.n), c.qm) << c.n;
  }
}

TEST(GlobalGameFun, RebirthTitle) {
  EXPECT_EQ(GlobalGameFun::convertZhuansheng(1), "");
  EXPECT_EQ(GlobalGameFun::convertZhuansheng(-1), "");
  EXPECT_EQ(GlobalGameFun::convertZhuansheng(2), "宇宙的缔造者1重");
  EXPECT_EQ(GlobalGameFun::convertZhuansheng(3), "宇宙的缔造者2重");
}

TEST(GlobalGameFun, PhoneIdsAreEightHexDigitsWithAFour) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = GlobalGameFun::GenPhoneId();
    ASSERT_EQ(id.size(), 8u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(id[4], '4') << id;
    seen.insert(id);
  }
  // Ids are random, so a few repeats are tolerated.
  EXPECT_GT(seen.size(), 190u);
}

TEST(GlobalGameFun, NamesAreASurnameAndAGivenName) {
  // The fixed seed makes the draws repeatable, so the check that all 28 surnames turn up cannot
  // fail by chance.
  engine::Random::InitState(7);
  const std::set<std::string> surnames(std::begin(GlobalGameFun::kSurnames), std::end(GlobalGameFun::kSurnames));
  const std::set<std::string> given(std::begin(GlobalGameFun::kGivenNames), std::end(GlobalGameFun::kGivenNames));
  EXPECT_EQ(surnames.size(), 28u);  // two surnames stand twice
  EXPECT_EQ(given.size(), 24u);
  std::set<std::string> firstParts;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = GlobalGameFun::GenPlayerName();
    ASSERT_EQ(CodePoints(name), 4u) << name;
    // Every surname and given name is two characters of three bytes.
    EXPECT_TRUE(surnames.count(name.substr(0, 6))) << name;
    EXPECT_TRUE(given.count(name.substr(6))) << name;
    firstParts.insert(name.substr(0, 6));
  }
  EXPECT_EQ(firstParts.size(), 28u) << "every surname is reachable";
}

}  // namespace
}  // namespace qmgame
