#pragma once
// Character roots of three sizes, built the same way on every run: three
// characters (races 1, 2, 3) with
//   kAsCreated  the starter kit, both shops stocked
//   kPlayed     20 pieces of equipment, 8 worn, 4 beasts
//   kFullBags   60 pieces of equipment (the bag's cap), 8 worn, 24 beasts (the cap)
// Random rolls come from a fixed seed, the date is fixed, and every instance
// identity (GUID texts, the 8-character phone id) is replaced by a counter, so
// the stored text of a root is the same byte for byte on every run.
//
//   auto chars = saveroots::Build(saveroots::kFullBags);
//   writer.Write("playerData1", *chars[0]);
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/records/Fields.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace qmgame::saveroots {

enum Size { kAsCreated = 0, kPlayed = 1, kFullBags = 2 };

struct Fill {
  int equipment, beasts;
  bool wear;
};
inline constexpr Fill kFills[] = {{0, 0, false}, {20, 4, true}, {60, 24, true}};

inline void FillCharacter(PlayerData& p, const Fill& fill) {
  const auto& equipment = QmZbInfoArray::GetInstance().allZbList();
  const auto beast = QmGwInfoArray::GetInstance().getGwInfo("小红龙");
  for (int i = 0; static_cast<int>(p.zhuangBeiArray.size()) < fill.equipment; ++i) {
    auto zb = QmDeepCopyTool::DeepClone(equipment[static_cast<size_t>(i) % equipment.size()]);
    zb->initBase();
    p.zhuangBeiArray.push_back(zb);
  }
  if (fill.wear) {
    for (const auto& row : equipment) {
      const auto slot = static_cast<size_t>(row->zbType) - 1;
      if (slot < p.useZBeiArray.size() && !p.useZBeiArray[slot]) {
        auto zb = QmDeepCopyTool::DeepClone(row);
        zb->initBase();
        p.useZBeiArray[slot] = zb;
      }
    }
  }
  while (static_cast<int>(p.lingShouArray.size()) < fill.beasts) {
    auto ls = QmDeepCopyTool::DeepClone(beast);
    ls->initData();
    p.lingShouArray.push_back(ls);
  }
  if (!p.lingShouArray.empty()) {
    p.lingShouArray[0]->shangzheng = 1;
    p.useLinshouInfo = p.lingShouArray[0];
  }
}

// Replaces every GUID text in a record by the next value of a counter.
struct GuidRenumber {
  int next = 1;
  static bool IsGuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
      const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      if (dash != (s[i] == '-')) return false;
    }
    return true;
  }
  template <class T>
  void operator()(const char* name, T& value) {
    using namespace qmgame::records;
    if constexpr (is_shared_v<T>) {
      if (value) forEachField(*value, *this);
    } else if constexpr (Record<T>) {
      forEachField(value, *this);
    } else if constexpr (is_vector_v<T>) {
      for (auto& e : value) (*this)(name, e);
    } else if constexpr (is_optional_v<T>) {
      if (value) (*this)(name, *value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (IsGuid(value)) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012d", next++);
        value = buf;
      }
    }
  }
};

// The three characters of a root of the given size, slot 1 to 3. Seeds the
// game's random numbers and fixes the date (callers that care restore them).
// The same whatever ran before in the process: the monster table, whose rows
// roll their spirit roots when it is built, is built anew right after the
// first seed, as a fresh process first building kAsCreated had it.
inline std::array<std::shared_ptr<PlayerData>, 3> Build(Size size) {
  static const char* const kRaces[] = {"人族", "灵族", "魔族"};
  static const char* const kNames[] = {"司马灵雨", "上官思成", "夏侯燕飞"};
  engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 10, 12));
  engine::Random::InitState(20260310u);
  QmGwInfoArray::ResetForTests();
  QmGwInfoArray::GetInstance();
  if (size != kAsCreated) engine::Random::InitState(20260310u + static_cast<uint32_t>(size));
  std::array<std::shared_ptr<PlayerData>, 3> out;
  GuidRenumber guids;
  for (int race = 1; race <= 3; ++race) {
    auto p = std::make_shared<PlayerData>();
    p->InitData(race);
    p->xiuType = race;
    p->xiuName = kRaces[race - 1];
    p->name = kNames[race - 1];
    p->playerInfo->name = p->name;
    FillCharacter(*p, kFills[size]);
    records::forEachField(*p, guids);
    p->phoneId = "0000000" + std::to_string(race);
    out[static_cast<size_t>(race - 1)] = p;
  }
  return out;
}

}  // namespace qmgame::saveroots
