// Saving the character root with three characters, and loading it back.
// Argument: how full each character's bags are.
//   0  as created (starter kit, both shops stocked)
//   1  played for a while: 20 pieces of equipment, 8 worn, 4 beasts
//   2  full: 60 pieces of equipment (the bag's cap), 8 worn, 24 beasts (the cap)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/QmDeepCopyTool.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace {

using namespace qmgame;

struct Fill {
  int equipment, beasts;
  bool wear;
};
constexpr Fill kFills[] = {{0, 0, false}, {20, 4, true}, {60, 24, true}};

void FillCharacter(PlayerData& p, const Fill& fill) {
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

// A data folder holding three characters of the given fill, the third current.
class SavedRoot {
 public:
  explicit SavedRoot(int level) {
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-bench-save-" + std::to_string(::getpid()) + "-" + std::to_string(level));
    std::filesystem::remove_all(dir_);
    Use();
    GlobalData& g = GlobalData::GetInstance();
    g.GameDataInit();
    for (int race = 1; race <= 3; ++race) {
      if (!g.CreaterPlayer(race, "人族", "司马灵雨")) throw std::runtime_error("creation failed");
      FillCharacter(*g.playerData, kFills[level]);
      g.SavePlayerData();
    }
  }
  ~SavedRoot() { std::filesystem::remove_all(dir_); }
  void Use() const {
    engine::Application::SetPersistentDataPath(dir_);
    engine::Log::SetEnabled(false);
  }
  uintmax_t fileBytes() const { return std::filesystem::file_size(dir_ / "Strongbox" / "savePlayer.json"); }

 private:
  std::filesystem::path dir_;
};

// Each fill level is built once; the current character is the last one made.
SavedRoot& RootOf(int level) {
  static std::map<int, std::unique_ptr<SavedRoot>> roots;
  auto& r = roots[level];
  if (!r) {
    GlobalData::ResetForTests();
    r = std::make_unique<SavedRoot>(level);
  }
  r->Use();
  return *r;
}

void BM_SaveCurrentCharacter(benchmark::State& state) {
  SavedRoot& root = RootOf(static_cast<int>(state.range(0)));
  GlobalData::ResetForTests();
  GlobalData& g = GlobalData::GetInstance();
  g.GameDataInit();
  g.SelectPlayerData(3);
  for (auto _ : state) g.SavePlayerData();
  state.counters["file_bytes"] = static_cast<double>(root.fileBytes());
}
BENCHMARK(BM_SaveCurrentCharacter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LoadThreeCharacters(benchmark::State& state) {
  SavedRoot& root = RootOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto reader = StrongboxReader::Create("savePlayer");
    for (const char* key : {"playerData1", "playerData2", "playerData3"})
      benchmark::DoNotOptimize(reader.Read<PlayerData>(key));
  }
  state.counters["file_bytes"] = static_cast<double>(root.fileBytes());
}
BENCHMARK(BM_LoadThreeCharacters)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
