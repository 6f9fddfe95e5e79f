/*
 * Takes paths apart and rewrites them as text; only EnsureDirectoryExistence touches the disk. The
 * element lookups work on the parts from Split, while ToAssetPath brings both the given path and
 * the engine's asset root to forward slashes before comparing them.
 */
#include "foundation/utility/PathUtility.h"

#include <filesystem>
#include <vector>

#include "engine/core/Resources.h"
#include "foundation/utility/RuntimeUtilityException.h"

namespace qmgame {
namespace {

// The parts are views into the caller's text, so that text must outlive them. Empty parts are
// kept: "/a//b" gives "", "a", "", "b", and an empty path gives one empty part.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t cut = path.find('/', start);
    parts.push_back(path.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return parts;
    start = cut + 1;
  }
}

std::string Slashes(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace

std::string PathUtility::GetPathElementAt(std::string_view path, int index) {
  const auto parts = Split(path);
  if (index < 0 || index >= static_cast<int>(parts.size())) return "";
  return std::string(parts[static_cast<size_t>(index)]);
}

bool PathUtility::ContainsDirectory(std::string_view path, std::string_view directoryName) {
  for (std::string_view part : Split(path))
    if (part == directoryName) return true;
  return false;
}

void PathUtility::EnsureDirectoryExistence(std::string_view directoryPath) {
  if (directoryPath.empty()) throw NullOrEmptyException("directoryPath");
  const std::filesystem::path p{std::string(directoryPath)};
  if (!std::filesystem::exists(p)) std::filesystem::create_directories(p);
}

std::string PathUtility::ToAssetPath(std::string_view fullPathOfAsset) {
  if (fullPathOfAsset.empty()) throw NullOrEmptyException("fullPathOfAsset");
  std::string path = Slashes(fullPathOfAsset);
  std::string root = Slashes(engine::Resources::AssetRoot().generic_string());
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  // With its trailing slashes gone, the root leaves the separator in the remainder: root "/g/A/"
  // and path "/g/A/x.json" give "Assets" + "/x.json". A path that does not match comes back with
  // only its slashes changed.
  if (!root.empty() && path.starts_with(root)) path = "Assets" + path.substr(root.size());
  return path;
}

bool PathUtility::IsPackagePath(std::string_view assetPath) {
  if (assetPath.empty()) throw NullOrEmptyException("assetPath");
  return assetPath.starts_with("Packages/");
}

}  // namespace qmgame
