#pragma once
// Assets on disk: the asset folder, templates by resource path, and
// Instantiate.
//
// The asset folder holds scenes/NAME.json and Resources/PATH.json (object
// templates); the format is described in assets/README.md. A resource path
// has no extension: "Prefabs/Props/Lamp" is
// assets/Resources/Prefabs/Props/Lamp.json.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A parsed object template.
// Held by a shared_ptr (as LoadTemplate gives it), its instances keep their
// lazy parts (LazyParts.h).
class Template : public std::enable_shared_from_this<Template> {
 public:
  Template(std::string path, nlohmann::json root) : path_(std::move(path)), root_(std::move(root)) {}
  const std::string& path() const { return path_; }
  const nlohmann::json& root() const { return root_; }

 private:
  std::string path_;
  nlohmann::json root_;
};

class Resources {
 public:
  // The asset folder: set explicitly, else $QM_ASSET_DIR, else the folder the
  // build was configured with.
  static std::filesystem::path AssetRoot();
  static void SetAssetRoot(const std::filesystem::path& root);

  // A resource path names a file inside the asset folder: it is relative and
  // holds no "..". Every lookup below refuses any other path (with a
  // warning), as if it named nothing.
  static bool IsSafePath(const std::string& resourcePath);
  // assets/Resources/<path><extension>
  static std::filesystem::path PathOf(const std::string& resourcePath, const std::string& extension = ".json");
  // False for a path IsSafePath refuses.
  static bool Exists(const std::string& resourcePath, const std::string& extension = ".json");

  // The template at `resourcePath`, parsed once and kept; null (and a
  // warning) when the path is refused, the file is missing or is not valid
  // JSON.
  static std::shared_ptr<const Template> LoadTemplate(const std::string& resourcePath);
  // As LoadTemplate, but a path that names no file gives null without a
  // message (for a cache that asks for every path once and keeps the answer).
  static std::shared_ptr<const Template> FindTemplate(const std::string& resourcePath);
  // Any JSON resource; nullopt (and a warning) when refused, missing or
  // invalid.
  static std::optional<nlohmann::json> LoadJson(const std::string& resourcePath);
  static void ClearCache();

  // Reads and parses a JSON file; throws std::runtime_error with the file
  // name on failure.
  static nlohmann::json ReadJsonFile(const std::filesystem::path& file);
};

// A new object tree from a template, in the active scene (or under parent).
// Awake and OnEnable run once the whole tree is built. The root is named
// after the template's root with "(Clone)" appended.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// A copy of a live object tree: same names, tags, layers, active flags,
// local poses, and copies of its registered, copyable components (others are
// left out with a warning). References held by the copied components still
// point where the original's do.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
