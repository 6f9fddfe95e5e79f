// Saving and loading the character root with three characters, whole and
// stage by stage. Argument: how full each character's bags are.
//   0  as created (starter kit, both shops stocked)
//   1  played for a while: 20 pieces of equipment, 8 worn, 4 beasts
//   2  full: 60 pieces of equipment (the bag's cap), 8 worn, 24 beasts (the cap)
// Every benchmark reports x_memcpy: its time over the time of a memcpy of the
// same number of bytes (the bytes counter) on this machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/strongbox/StrongboxFileAccess.h"
#include "gamedata/strongbox/StrongboxPipeline.h"
#include "tests/gamedata/save/SaveRootBuilder.h"

namespace {

using namespace qmgame;
using strongbox::Cryptography;
using strongbox::JsonSerialiser;

const char* const kKeys[] = {"playerData1", "playerData2", "playerData3"};

// A data folder holding the three characters of one size, and the texts of
// each stage of its file.
struct Root {
  std::filesystem::path dir;
  std::array<std::shared_ptr<PlayerData>, 3> chars;
  std::string fileText;  // Base64 of the cipher bytes
  std::string json;      // the deciphered root

  ~Root() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Use() const {
    engine::Application::SetPersistentDataPath(dir);
    engine::Log::SetEnabled(false);
  }
};

Root& RootOf(int size) {
  static std::map<int, std::unique_ptr<Root>> roots;
  auto& r = roots[size];
  if (!r) {
    r = std::make_unique<Root>();
    r->dir = std::filesystem::temp_directory_path() /
             ("qm-bench-save-" + std::to_string(::getpid()) + "-" + std::to_string(size));
    std::filesystem::remove_all(r->dir);
    r->Use();
    r->chars = saveroots::Build(static_cast<saveroots::Size>(size));
    for (size_t i = 0; i < 3; ++i) {
      auto w = StrongboxWriter::Create("savePlayer");
      w.Write(kKeys[i], *r->chars[i]);
      w.Commit();
    }
    r->fileText = *strongbox::FileAccess::Read("savePlayer");
    r->json = Cryptography::Decrypt(r->fileText, StrongboxSettings());
  }
  r->Use();
  return *r;
}

// Nanoseconds of one memcpy of `bytes` (the best of many).
double MemcpyNanos(size_t bytes) {
  static std::map<size_t, double> known;
  auto& ns = known[bytes];
  if (ns == 0) {
    std::string from(bytes, 'x'), to(bytes, 'y');
    double best = 1e18;
    for (int i = 0; i < 2000; ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::ClobberMemory();
      const auto t1 = std::chrono::steady_clock::now();
      best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    ns = std::max(best, 1.0);
  }
  return ns;
}

template <class F>
void Measure(benchmark::State& state, size_t bytes, F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) f();
  const double perIteration =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["x_memcpy"] = perIteration / MemcpyNanos(bytes);
}

int SizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Like Measure, with `prepare` run before each time `f` runs, outside the
// time taken (the benchmark uses manual time).
template <class P, class F>
void MeasureEach(benchmark::State& state, size_t bytes, P&& prepare, F&& f) {
  double total = 0;
  for (auto _ : state) {
    prepare();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(ns / 1e9);
    total += ns;
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["x_memcpy"] =
      total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) / MemcpyNanos(bytes);
}

void SaveThird(const Root& r) {
  auto w = StrongboxWriter::Create("savePlayer");
  w.Write(kKeys[2], *r.chars[2]);
  w.Commit();
}

// The whole save of the current character (the third), as the game makes it
// again and again: the file read and found as last saved (its members then
// come from memory), the record written, the root enciphered and replaced
// on disk.
void BM_Save(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.json.size(), [&] { SaveThird(r); });
}

// The first save of a run: the root was read at start (by the slot screen)
// and not written since.
void BM_SaveAfterLoad(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  MeasureEach(
      state, r.json.size(), [&] { benchmark::DoNotOptimize(StrongboxReader::Create("savePlayer")); },
      [&] { SaveThird(r); });
}

// The same save when the file on disk is not the one last read or saved
// (another program changed it): the root deciphered, checked and split
// anew. Before each save the file is written
// with a byte-order mark in front, which leaves the root as it was.
void BM_SaveAfterOutsideChange(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  MeasureEach(
      state, r.json.size(),
      [&] { strongbox::FileAccess::Write("savePlayer", "\xEF\xBB\xBF" + *strongbox::FileAccess::Read("savePlayer")); },
      [&] { SaveThird(r); });
}

// The whole load of the three characters.
void BM_Load(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.json.size(), [&] {
    const auto reader = StrongboxReader::Create("savePlayer");
    for (const char* key : kKeys) benchmark::DoNotOptimize(reader.Read<PlayerData>(key));
  });
}

// A writer's start on the file as last saved: the file read, found
// unchanged, the members taken from memory.
void BM_Stage_WriterStart(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  SaveThird(r);
  Measure(state, r.json.size(), [&] { benchmark::DoNotOptimize(StrongboxWriter::Create("savePlayer")); });
}

void BM_Stage_ReadFile(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.fileText.size(), [&] { benchmark::DoNotOptimize(strongbox::FileAccess::Read("savePlayer")); });
}

void BM_Stage_Base64Decode(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.fileText.size(), [&] { benchmark::DoNotOptimize(strongbox::Base64Decode(r.fileText)); });
}

// Base64 decoding, AES, the UTF-8 check.
void BM_Stage_Decrypt(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  const StrongboxSettings settings;
  Measure(state, r.fileText.size(), [&] { benchmark::DoNotOptimize(Cryptography::Decrypt(r.fileText, settings)); });
}

void BM_Stage_Utf8Check(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.json.size(), [&] { strongbox::CheckUtf8(r.json); });
}

void BM_Stage_Parse(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.json.size(), [&] { benchmark::DoNotOptimize(JsonSerialiser::DeserialiseObject(r.json)); });
}

// The writer's members as text (after the parse has checked them).
void BM_Stage_Split(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.json.size(), [&] { benchmark::DoNotOptimize(JsonSerialiser::SplitObject(r.json)); });
}

// The three records made from the parsed root.
void BM_Stage_RecordsFromDocument(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  const auto doc = JsonSerialiser::DeserialiseObject(r.json);
  Measure(state, r.json.size(), [&] {
    for (const char* key : kKeys) {
      auto p = std::make_shared<PlayerData>();
      records::fromElement(doc.root()[key].value_unsafe(), *p);
      benchmark::DoNotOptimize(p);
    }
  });
}

// The current character's text.
void BM_Stage_RecordToText(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  const size_t bytes = records::toJsonText(*r.chars[2]).size();
  Measure(state, bytes, [&] { benchmark::DoNotOptimize(records::toJsonText(*r.chars[2])); });
}

// AES and Base64 encoding.
void BM_Stage_Encrypt(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  const StrongboxSettings settings;
  Measure(state, r.json.size(), [&] { benchmark::DoNotOptimize(Cryptography::Encrypt(r.json, settings)); });
}

void BM_Stage_Base64Encode(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  const std::string bytes = strongbox::Base64Decode(r.fileText);
  Measure(state, bytes.size(), [&] { benchmark::DoNotOptimize(strongbox::Base64Encode(bytes)); });
}

// A fresh temporary file, flushed to disk, renamed over the root, the folder
// flushed.
void BM_Stage_WriteFile(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  Measure(state, r.fileText.size(), [&] { strongbox::FileAccess::Write("savePlayer", r.fileText); });
}

void BM_Memcpy(benchmark::State& state) {
  Root& r = RootOf(SizeOf(state));
  std::string to(r.json.size(), '\0');
  Measure(state, r.json.size(), [&] {
    std::memcpy(to.data(), r.json.data(), r.json.size());
    benchmark::ClobberMemory();
  });
}

#define QM_SAVE_BENCH(name) BENCHMARK(name)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)
QM_SAVE_BENCH(BM_Save);
QM_SAVE_BENCH(BM_SaveAfterLoad)->UseManualTime();
QM_SAVE_BENCH(BM_SaveAfterOutsideChange)->UseManualTime();
QM_SAVE_BENCH(BM_Load);
QM_SAVE_BENCH(BM_Stage_WriterStart);
QM_SAVE_BENCH(BM_Stage_ReadFile);
QM_SAVE_BENCH(BM_Stage_Base64Decode);
QM_SAVE_BENCH(BM_Stage_Decrypt);
QM_SAVE_BENCH(BM_Stage_Utf8Check);
QM_SAVE_BENCH(BM_Stage_Parse);
QM_SAVE_BENCH(BM_Stage_Split);
QM_SAVE_BENCH(BM_Stage_RecordsFromDocument);
QM_SAVE_BENCH(BM_Stage_RecordToText);
QM_SAVE_BENCH(BM_Stage_Encrypt);
QM_SAVE_BENCH(BM_Stage_Base64Encode);
QM_SAVE_BENCH(BM_Stage_WriteFile);
QM_SAVE_BENCH(BM_Memcpy);

}  // namespace
