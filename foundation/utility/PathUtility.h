#pragma once
// Path helpers over "/"-separated paths.
//
//   PathUtility::GetPathElementAt("a/b/c", 1)        // "b"; "" out of range
//   PathUtility::ToAssetPath(root + "/x/y.json")     // "Assets/x/y.json"
//
// Rules: an empty path is a NullOrEmptyException naming the parameter
// ("directoryPath", "fullPathOfAsset", "assetPath") for the three operations
// that say so; GetPathElementAt and ContainsDirectory take any text.
#include <string>
#include <string_view>

namespace qmgame {

struct PathUtility {
  static std::string GetPathElementAt(std::string_view path, int index);
  static bool ContainsDirectory(std::string_view path, std::string_view directoryName);
  // Creates the folder (and its parents) when it does not exist.
  static void EnsureDirectoryExistence(std::string_view directoryPath);
  // Backslashes become "/"; a path that starts with the asset folder
  // (engine::Resources::AssetRoot) gets "Assets" in place of that part.
  static std::string ToAssetPath(std::string_view fullPathOfAsset);
  static bool IsPackagePath(std::string_view assetPath);
};

}  // namespace qmgame
