/*
 * Holds the rules for one character's money, bags, shop stock, starter set-up and daily reset. New
 * items are deep copies of table rows, so the character can change them freely. Balances live as
 * cipher text: each change deciphers the old value, computes in 64 bits and enciphers the result.
 * A new record goes through InitData, while a loaded one goes through afterFieldsRead and then
 * setData, whose daily check may save through GlobalData.
 */
#include "gamedata/PlayerData.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "foundation/QmAes.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/GlobalGameFun.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace qmgame {

namespace {

// Parses a whole text as a decimal 32-bit integer (optional leading '-').
int32_t parseBalance(const std::string& plain) {
  int32_t v = 0;
  const char* first = plain.data();
  const char* last = first + plain.size();
  const auto r = std::from_chars(first, last, v);
  // The end pointer must reach the end of the text, so "12a" is rejected although 12 parses; a
  // number too large for 32 bits fails through the error code.
  if (plain.empty() || r.ec != std::errc() || r.ptr != last)
    throw CurrencyTextError("balance is not a decimal integer: \"" + plain + "\"");
  return v;
}

// Turns any decipher failure into CurrencyTextError, so callers have one type to catch. Parsing
// stays outside the try block so that its own error is not reported as a decipher failure.
int32_t readBalance(const std::string& cipherText) {
  std::string plain;
  try {
    plain = QmAes::Decrypt(cipherText);
  } catch (const std::exception& e) {
    throw CurrencyTextError(std::string("balance does not decipher: ") + e.what());
  }
  return parseBalance(plain);
}

// The value is brought into the 32-bit range before it becomes text, because parseBalance refuses
// anything wider and the balance could then no longer be read.
std::string writeBalance(int64_t value) { return QmAes::Encrypt(std::to_string(stat::clamp32(value))); }

// A deep copy of a table row (none for a missing row, which the lookup has
// logged).
template <class T>
std::shared_ptr<T> copyOfRow(const std::shared_ptr<const T>& row) {
  // Callers set counts and prices on the result, so it must not share the table's own row.
  return QmDeepCopyTool::DeepClone(row);
}

}  // namespace

// The balances must be cipher text from the start, since the getters decipher whatever is stored.
PlayerData::PlayerData() : allLingshi(QmAes::Encrypt("1")), allGongji(QmAes::Encrypt("1")) {}

void PlayerData::afterFieldsRead() {
  // Only grows the array: a stored one that is longer keeps its extra entries.
  if (useZBeiArray.size() < kWornSlots) useZBeiArray.resize(kWornSlots);
  if (useActionArray.size() < kActionSlots) useActionArray.resize(kActionSlots);
  for (const auto& beast : lingShouArray) {
    if (!beast) continue;
    for (auto& piece : beast->extraOwnPieces()) {
      // Logged before the move, which leaves the pointer empty.
      QmLog::Warning("load: " + beast->name + " held " + piece->name + " past its three slots; it goes to the bag");
      zhuangBeiArray.push_back(std::move(piece));
    }
  }
}

// ---- currencies ----------------------------------------------------------

int32_t PlayerData::getLinShi() const { return readBalance(allLingshi); }

// The sum is made in 64 bits, so 2147483647 + 1 cannot overflow before writeBalance limits it. If
// the old balance cannot be read, the exception leaves before the field is assigned.
void PlayerData::addLinShi(int32_t linshiCount) {
  const int64_t value = static_cast<int64_t>(getLinShi()) + linshiCount;
  allLingshi = writeBalance(value);
}

// Taking 8 from a balance of 5 gives -3, stored as 0. The shortfall is not reported, so a caller
// that must refuse the purchase has to compare the balance first.
void PlayerData::subLinShi(int32_t linshiCount) {
  int64_t value = static_cast<int64_t>(getLinShi()) - linshiCount;
  if (value < 0) value = 0;
  allLingshi = writeBalance(value);
}

int32_t PlayerData::getGongji() const { return readBalance(allGongji); }

void PlayerData::addGongji(int32_t gongjiCount) {
  const int64_t value = static_cast<int64_t>(getGongji()) + gongjiCount;
  allGongji = writeBalance(value);
}

void PlayerData::subGongji(int32_t gongjiCount) {
  int64_t value = static_cast<int64_t>(getGongji()) - gongjiCount;
  if (value < 0) value = 0;
  allGongji = writeBalance(value);
}

// ---- bags ----------------------------------------------------------------

namespace {
// On a matching id only the count is taken over: 3 in the bag plus 10 given makes 13, and the
// given object's other fields are dropped. Without a match the object itself joins the bag.
template <class T>
void addStacked(std::vector<std::shared_ptr<T>>& bag, std::shared_ptr<T> item) {
  if (!item) return;
  bool found = false;
  for (auto& entry : bag) {
    if (entry && entry->id == item->id) {
      entry->count = stat::add(entry->count, item->count);
      found = true;
    }
  }
  if (!found) bag.push_back(std::move(item));
}
}  // namespace

void PlayerData::AddWpToArray(std::shared_ptr<QmWpInfo> item) { addStacked(wupingArray, std::move(item)); }

void PlayerData::AddYpToArray(std::shared_ptr<QmYpInfo> potion) { addStacked(yaopingArray, std::move(potion)); }

bool PlayerData::AddSkillToArray(int32_t skillId) {
  for (const auto& s : skillArray)
    if (s && s->id == skillId) return false;
  auto skill = copyOfRow(QmSkillInfoArray::GetInstance().getSkillInfoById(skillId));
  if (!skill) return false;
  skillArray.push_back(std::move(skill));
  return true;
}

// ---- shops ---------------------------------------------------------------

namespace {
// Each draw is independent, so the same piece can appear twice. An id without a table row is
// skipped, which leaves the stock smaller than `times`.
void rollStock(std::vector<std::shared_ptr<QmZbInfo>>& stock, const int32_t (&ids)[7], int times, int32_t price) {
  for (int i = 0; i < times; ++i) {
    const int32_t id = ids[engine::Random::Range(0, 7)];
    auto piece = copyOfRow(QmZbInfoArray::GetInstance().getZbInfoById(id));
    if (!piece) continue;
    piece->initBase();
    piece->buyPrice = price;
    stock.push_back(std::move(piece));
  }
}
}  // namespace

void PlayerData::GenShopData() {
  static constexpr int32_t kCommon[7] = {101, 201, 301, 401, 501, 601, 701};
  static constexpr int32_t kFine[7] = {102, 202, 302, 402, 502, 602, 702};
  // The old stock goes first, bought entries included; then come up to three pieces at 10000 and
  // three at 20000.
  shopWupingData.clear();
  rollStock(shopWupingData, kCommon, 3, 10000);
  rollStock(shopWupingData, kFine, 3, 20000);
}

void PlayerData::GenMishiShopData() {
  static constexpr int32_t kSecret[7] = {104, 204, 304, 404, 504, 604, 704};
  mishiWupingData.clear();
  rollStock(mishiWupingData, kSecret, 2, 300);
}

// ---- creation, load, daily check ------------------------------------------

void PlayerData::InitData(int32_t zzType) {
  // Null when the table has no row for this race. The steps below append to the bags, so this is
  // meant for a fresh record; a second run would add the starter skill and sword again.
  playerInfo = copyOfRow(QmGwInfoArray::GetInstance().getGwInfoById(zzType));

  const auto& skills = QmSkillInfoArray::GetInstance();
  const auto& potions = QmYpInfoArray::GetInstance();
  const auto& pieces = QmZbInfoArray::GetInstance();
  auto learn = [&](const char* skillName) {
    if (auto s = copyOfRow(skills.getSkillInfo(skillName))) skillArray.push_back(std::move(s));
  };
  auto carry = [&](const char* pieceName) {
    if (auto p = copyOfRow(pieces.getZbInfo(pieceName))) {
      p->initBase();
      zhuangBeiArray.push_back(std::move(p));
    }
  };

  learn("火球术");
  for (int32_t id : {101, 201}) {
    if (auto p = copyOfRow(potions.getYpInfoById(id))) {
      p->count = 10;
      AddYpToArray(std::move(p));
    }
  }
  // The bar stores names, not ids. Three of the six slots are filled and the rest stay empty.
  useActionArray.assign(kActionSlots, std::string());
  useActionArray[0] = "火球术";
  useActionArray[1] = "地黄丸";
  useActionArray[2] = "回灵露";
  carry("新手剑");
  if (auto item = copyOfRow(QmWpInfoArray::GetInstance().getWpInfo("御灵丸"))) {
    item->count = 10;
    AddWpToArray(std::move(item));
  }

  switch (zzType) {
    case 3:
      learn("灵气波");
      carry("血灵剑");
      break;
    case 2:
      if (auto beast = copyOfRow(QmGwInfoArray::GetInstance().getGwInfo("小红龙"))) {
        beast->gwType = GwType::lingshou;
        beast->initData();
        lingShouArray.push_back(std::move(beast));
      }
      // Replaces the default of 100; UseGwSlefZBeiData passes this value on when it scales a
      // beast.
      linshouAttack = 120;
      break;
    case 1:
      learn("天雷阵");
      break;
    default:
      break;
  }

  GenShopData();
  GenMishiShopData();
  // Marks today as already handled, so loading the new character on the same day does not trigger
  // the daily reset.
  qmday = engine::DateTime::Now().dayOfYear;
  phoneId = GlobalGameFun::GenPhoneId();
}

void PlayerData::setData() {
  // The stored record holds the deployed beast separately from the beast list, so the pointer is
  // set back to the list's own object. If several are marked, the last one wins; if none is, the
  // value read stays.
  for (const auto& beast : lingShouArray)
    if (beast && beast->shangzheng == 1) useLinshouInfo = beast;
  updateDayTime();
}

// Any change of the day number counts as one new day, so five days away still give a single reset.
void PlayerData::updateDayTime() {
  const int32_t today = engine::DateTime::Now().dayOfYear;
  if (today == qmday) return;
  qmday = today;
  dayJingjiJIangliTime = 1;
  // Moves 20 from the total into the day's allowance, so 600 becomes 580. At 20 or less, both
  // values stay as they are.
  if (dazuoAllCount > 20) {
    dazuoAllCount -= 20;
    dazuoDayCount = 20;
  }
  GenMishiShopData();
  auto& game = GlobalData::GetInstance();
  // This writes GlobalData's current character, so the new day is only stored if this object is
  // the current one. It comes after all the changes above, and if it throws, the settings are not
  // saved either.
  game.SavePlayerData();
  game.SaveSettingData();
}

int32_t PlayerData::PayForestVisit() {
  if (vipXianjingAllCount <= 0) return 0;
  vipXianjingAllCount -= 1;
  // The upper bound is exclusive, so the result is 1, 2 or 3.
  const int32_t gold = engine::Random::Range(1, 4);
  addGongji(gold);
  return gold;
}

// ---- strength --------------------------------------------------------------

int32_t PlayerData::getZhuangBeiZhanli() const {
  // Summed in 64 bits, with the cast on the first term widening the whole chain, and limited once
  // at the end. Empty slots are null and add nothing.
  int64_t sum = 0;
  for (const auto& p : useZBeiArray)
    if (p) sum += static_cast<int64_t>(p->hp) + p->mp + p->attack + p->defend;
  return stat::clamp32(sum);
}

int32_t PlayerData::getPlayerZhanli() const {
  // Starts from the equipment total and adds the character's own four stats: 100 from equipment
  // and 250 from the sheet give 350. Without a sheet only the equipment counts.
  int64_t sum = getZhuangBeiZhanli();
  if (playerInfo)
    sum += static_cast<int64_t>(playerInfo->hp) + playerInfo->attack + playerInfo->defend + playerInfo->mp;
  return stat::clamp32(sum);
}

}  // namespace qmgame
