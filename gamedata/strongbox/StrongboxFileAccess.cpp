/*
 * Maps a root's name to its file and reads or replaces that file as a whole. A missing file is an
 * ordinary result, while other trouble is thrown as std::runtime_error. Write does not call
 * EnsureFolder itself.
 */
#include "gamedata/strongbox/StrongboxFileAccess.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"

namespace qmgame {

std::filesystem::path StrongboxGlobalSettings::StorageLocation() { return engine::Application::persistentDataPath(); }

namespace strongbox {

std::filesystem::path FileAccess::BasePath() { return StrongboxGlobalSettings::StorageLocation() / "Strongbox"; }

std::filesystem::path FileAccess::PathOf(const std::string& root) { return BasePath() / (root + _defaultExtension); }

void FileAccess::EnsureFolder() {
  std::error_code ec;
  const auto base = BasePath();
  // A folder that already exists is no error, so this can run before each load and save.
  std::filesystem::create_directories(base, ec);
  if (ec) throw std::runtime_error("cannot make " + base.string() + ": " + ec.message());
}

std::optional<std::string> FileAccess::Read(const std::string& root) {
  const auto path = PathOf(root);
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // This test comes before the one on ec because status may set ec for a missing path too; the
  // other way round, the first load of a new root would throw.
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
