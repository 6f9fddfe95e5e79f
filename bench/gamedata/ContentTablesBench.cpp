// Building the content tables: every table is built once, on first use.
#include <benchmark/benchmark.h>

#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmTaskDataArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"

namespace {

template <class Table>
void BM_BuildTable(benchmark::State& state) {
  for (auto _ : state) {
    Table table;
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_BuildTable<qmgame::QmGwInfoArray>);
BENCHMARK(BM_BuildTable<qmgame::QmSkillInfoArray>);
BENCHMARK(BM_BuildTable<qmgame::QmZbInfoArray>);
BENCHMARK(BM_BuildTable<qmgame::QmWpInfoArray>);
BENCHMARK(BM_BuildTable<qmgame::QmYpInfoArray>);
BENCHMARK(BM_BuildTable<qmgame::QmMapDataArray>);
BENCHMARK(BM_BuildTable<qmgame::QmTaskDataArray>);

// All seven, as the first minutes of a run build them; the goal is under 5 ms.
void BM_BuildAllTables(benchmark::State& state) {
  for (auto _ : state) {
    qmgame::QmGwInfoArray gw;
    qmgame::QmSkillInfoArray skills;
    qmgame::QmZbInfoArray equipment;
    qmgame::QmWpInfoArray items;
    qmgame::QmYpInfoArray potions;
    qmgame::QmMapDataArray maps;
    qmgame::QmTaskDataArray tasks;
    benchmark::DoNotOptimize(gw);
    benchmark::DoNotOptimize(skills);
    benchmark::DoNotOptimize(equipment);
    benchmark::DoNotOptimize(items);
    benchmark::DoNotOptimize(potions);
    benchmark::DoNotOptimize(maps);
    benchmark::DoNotOptimize(tasks);
  }
  state.SetLabel("goal: under 5 ms");
}
BENCHMARK(BM_BuildAllTables)->Unit(benchmark::kMicrosecond);

// A lookup scans at most 45 rows.
void BM_LookupLastCreatureByName(benchmark::State& state) {
  const auto& gw = qmgame::QmGwInfoArray::GetInstance();
  for (auto _ : state) benchmark::DoNotOptimize(gw.getGwInfo("灵儿"));
}
BENCHMARK(BM_LookupLastCreatureByName);

}  // namespace
