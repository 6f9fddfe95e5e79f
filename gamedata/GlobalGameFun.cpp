/*
 * Turns ranks, rebirth counts and large numbers into short display text and makes random names and
 * identifiers. The rank functions share one clamped lookup into the name table, so a rank outside
 * the table still gets a name. Nothing is kept between calls.
 */
#include "gamedata/GlobalGameFun.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

namespace qmgame {

const char* const GlobalGameFun::kRankNames[kRankCount] = {
    "炼气", "筑基", "结丹", "元婴", "化神", "炼虚", "合体", "大乘", "渡劫",
    "地仙", "真仙", "金仙", "太乙", "大罗", "仙王", "仙帝", "道祖", "缔造者",
};

// 淳于 and 夏侯 stand twice, which makes them twice as likely.
const char* const GlobalGameFun::kSurnames[kSurnameCount] = {
    "司马", "上官", "夏侯", "欧阳", "诸葛", "东方", "赫连", "皇甫", "轩辕", "淳于",
    "百里", "申屠", "长孙", "令狐", "元始", "陆离", "望舒", "逆天", "北野", "公乘",
    "公羊", "公孙", "青阳", "淳于", "闻人", "夏侯", "西门", "司空", "澹台", "南门",
};

const char* const GlobalGameFun::kGivenNames[kGivenNameCount] = {
    "徽因", "呦呦", "灵雨", "思成", "燕飞", "淑慎", "惠然", "静姝", "武成", "炜彤", "燕婉", "绿竹",
    "煜月", "若华", "望舒", "志行", "乐康", "青云", "羽丰", "无敌", "无情", "无距", "云旗", "致远",
};

namespace {
int RankIndex(int32_t blevel) {
  // Maps the 1-based big rank to a table index and clamps both ends: 2 gives 1, -3 gives 0, 40
  // gives 17.
  if (blevel >= GlobalGameFun::kRankCount) return GlobalGameFun::kRankCount - 1;
  if (blevel < 1) return 0;
  return blevel - 1;
}
}  // namespace

std::string GlobalGameFun::convertLevel(int32_t blevel, int32_t slevel) {
  if (blevel >= kRankCount) return kRankNames[kRankCount - 1];
  return std::string(kRankNames[RankIndex(blevel)]) + std::to_string(slevel) + "阶";
}

std::string GlobalGameFun::convertLevel(int32_t blevel) { return kRankNames[RankIndex(blevel)]; }

std::string GlobalGameFun::GenPlayerName() {
  // The table size is passed as the upper bound, so this relies on Range leaving that bound out.
  std::string name = kSurnames[engine::Random::Range(0, kSurnameCount)];
  return name + kGivenNames[engine::Random::Range(0, kGivenNameCount)];
}

std::string GlobalGameFun::GenPhoneId() {
  std::string hex;
  for (char c : engine::NewGuid())
    if (c != '-') hex += c;
  std::string id;
  // Takes every third digit, indexes 0 to 21, which makes eight. Index 12, the fifth taken, is the
  // identifier's version digit.
  for (size_t i = 0; i <= 21; i += 3) id += hex[i];
  return id;
}

std::string GlobalGameFun::convertNum(int64_t n) {
  // The largest unit is tested first. The shift drops the fraction, so 3000000 gives "2M".
  if (n > (int64_t{1} << 40)) return std::to_string(n >> 40) + "T";
  if (n > (int64_t{1} << 30)) return std::to_string(n >> 30) + "G";
  if (n > (int64_t{1} << 20)) return std::to_string(n >> 20) + "M";
  if (n >= 1024) return std::to_string(n >> 10) + "K";
  return std::to_string(n);
}

// Division cuts rather than rounds: 129999 gives "12万". Negative numbers pass both tests and are
// written in full.
std::string GlobalGameFun::convertQmNum(int64_t n) {
  if (n >= 100000000) return std::to_string(n / 100000000) + "亿";
  if (n >= 10000) return std::to_string(n / 10000) + "万";
  return std::to_string(n);
}

std::string GlobalGameFun::convertZhuansheng(int32_t z) {
  if (z < 2) return {};
  return "宇宙的缔造者" + std::to_string(z - 1) + "重";
}

}  // namespace qmgame
