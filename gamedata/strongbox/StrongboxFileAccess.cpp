/*
 * Maps a root name to its file and does the disk work for it. Every path comes from PathOf, so
 * reading, writing and sweeping agree on the place. Failures are thrown as std::runtime_error,
 * while a missing file is an ordinary empty result.
 */
#include "gamedata/strongbox/StrongboxFileAccess.h"

#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/FileUtil.h"
#include "foundation/QmLog.h"

namespace qmgame {

std::filesystem::path StrongboxGlobalSettings::StorageLocation() { return engine::Application::persistentDataPath(); }

namespace strongbox {

std::filesystem::path FileAccess::BasePath() { return StrongboxGlobalSettings::StorageLocation() / "Strongbox"; }

std::filesystem::path FileAccess::PathOf(const std::string& root) { return BasePath() / (root + _defaultExtension); }

void FileAccess::EnsureFolder() {
  std::error_code ec;
  const auto base = BasePath();
  // A folder that already exists is no error, so this can be called before every load and save.
  std::filesystem::create_directories(base, ec);
  if (ec) throw std::runtime_error("cannot make " + base.string() + ": " + ec.message());
}

int FileAccess::RemoveStaleTemporaries(const std::string& root) {
  static std::mutex m;
  static std::set<std::filesystem::path> swept;
  const auto path = PathOf(root);
  {
    std::lock_guard lock(m);
    // The path is marked before the sweep, so later calls return 0 whatever the first one removed.
    if (!swept.insert(path).second) return 0;
  }
  const int removed = engine::AtomicFile::RemoveStaleTemporaries(path);
  if (removed > 0) QmLog::Info("Strongbox: removed " + std::to_string(removed) + " unfinished save file(s) of " + root);
  return removed;
}

std::optional<std::string> FileAccess::Read(const std::string& root) {
  const auto path = PathOf(root);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before ec, because a missing file may set ec as well and would then be reported as a
  // failure.
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  if (ec) throw std::runtime_error("cannot look at " + path.string() + ": " + ec.message());
  if (status.type() != std::filesystem::file_type::regular) throw std::runtime_error(path.string() + " is not a file");
  auto text = engine::ReadWholeFile(path);
  if (!text) throw std::runtime_error("cannot read " + path.string());
  return text;
}

void FileAccess::Write(const std::string& root, const std::string& text) {
  std::string error;
  if (!engine::WriteFileAtomically(PathOf(root), text, &error)) throw std::runtime_error(error);
}

}  // namespace strongbox
}  // namespace qmgame
