#pragma once
// Where save roots live: <persistent-data folder>/Strongbox/<root>.json.
#include <filesystem>
#include <optional>
#include <string>

namespace qmgame {

class StrongboxGlobalSettings {
 public:
  // The application's persistent-data folder.
  static std::filesystem::path StorageLocation();
};

namespace strongbox {

class FileAccess {
 public:
  static constexpr const char* _defaultExtension = ".json";

  // <StorageLocation>/Strongbox
  static std::filesystem::path BasePath();
  static std::filesystem::path PathOf(const std::string& root);
  // Makes the folder when missing; throws std::runtime_error when it cannot.
  static void EnsureFolder();
  // Removes the temporary files a save of `root` killed mid-write left
  // (engine::AtomicFile::RemoveStaleTemporaries), the first time a process
  // saves that root at that place; returns how many went.
  static int RemoveStaleTemporaries(const std::string& root);
  // nullopt when the file does not exist; throws std::runtime_error when it
  // exists but cannot be read (never mistake that for a missing file).
  static std::optional<std::string> Read(const std::string& root);
  // Replaces the file as a whole (temporary file, flush, rename): a failure
  // at any point leaves the previous file as it was. Throws
  // std::runtime_error on failure.
  static void Write(const std::string& root, const std::string& text);
};

}  // namespace strongbox
}  // namespace qmgame
