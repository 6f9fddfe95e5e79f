#pragma once
// Small text functions shared by several screens: cultivation-rank names,
// the proposed character name, a character's 8-character identifier and
// number shortening. No state.
#include <cstdint>
#include <string>

namespace qmgame {

class GlobalGameFun {
 public:
  // Rank name of the big rank, then the small rank and "阶" (2, 5 gives
  // "筑基5阶"); from big rank 18 on the last name alone, "缔造者". A big rank
  // of 0 or less counts as 1.
  static std::string convertLevel(int32_t blevel, int32_t slevel);
  // The rank name alone; "缔造者" from 18 on, "炼气" for 0 or less.
  static std::string convertLevel(int32_t blevel);
  // A surname followed by a given name, both picked at random.
  static std::string GenPlayerName();
  // Eight lower-case hexadecimal digits taken from a new random identifier;
  // the fifth is always "4".
  static std::string GenPhoneId();
  // Shortened with units of 1024: "K", "M", "G", "T".
  static std::string convertNum(int64_t n);
  // Shortened with "万" and "亿".
  static std::string convertQmNum(int64_t n);
  // Rebirth title: empty below 2, else "宇宙的缔造者" + (z - 1) + "重".
  static std::string convertZhuansheng(int32_t z);

  static constexpr int kRankCount = 18;
  static constexpr int kSurnameCount = 30;
  static constexpr int kGivenNameCount = 24;
  static const char* const kRankNames[kRankCount];
  static const char* const kSurnames[kSurnameCount];
  static const char* const kGivenNames[kGivenNameCount];
};

}  // namespace qmgame
