/*
 * Turns relative names into places under the persistent-data folder and does the kit's file work
 * there, with Resolve checking a path before the disk work on it. SaveScene gathers the texts of
 * _ToSave into one JSON array and hands it down through SaveIntoDirectory to Save. LoadScene goes
 * the other way and pairs texts with components by position, so the order of _ToSave must be the
 * same on both sides. The password and the load override live in one mutex-guarded state shared by
 * all helpers.
 */
#include "foundation/save/SaveHelper.h"

#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/QmLog.h"
#include "foundation/save/JsonArray.h"

namespace qmgame {
namespace fs = std::filesystem;

namespace {

struct KitState {
  std::mutex lock;
  std::string password = "qmgame-save-kit-password-setting-0123456789ab";  // 45 characters
  std::optional<SaveData> loadOverride;
};

KitState& state() {
  static KitState s;
  return s;
}

bool Refuse(std::string_view path, const char* why) {
  QmLog::Warning("SaveHelper: refused the path \"" + std::string(path) + "\" (" + why + ")");
  return false;
}

}  // namespace

std::string SaveHelper::PASSWORD() {
  std::lock_guard lock(state().lock);
  return state().password;
}

void SaveHelper::SetPASSWORD(std::string password) {
  std::lock_guard lock(state().lock);
  state().password = std::move(password);
}

void SaveHelper::SetLoadOverride(std::optional<SaveData> data) {
  std::lock_guard lock(state().lock);
  state().loadOverride = std::move(data);
}

std::optional<fs::path> SaveHelper::Resolve(std::string_view relative) {
  if (relative.empty()) {
    Refuse(relative, "empty");
    return std::nullopt;
  }
  const fs::path rel{std::string(relative)};
  // On Windows "C:x" has a root name and "\x" a root directory, yet neither counts as absolute;
  // joined to the folder, either could replace part or all of it.
  if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
    Refuse(relative, "absolute");
    return std::nullopt;
  }
  // The test is on the parts alone, so "a/../b" is refused too although it would end inside the
  // folder.
  for (const fs::path& part : rel)
    if (part == "..") {
      Refuse(relative, "leaves the folder");
      return std::nullopt;
    }
  const fs::path root = engine::Application::persistentDataPath();
  fs::path at = root;
  for (const fs::path& part : rel) {
    // Skipping these makes "./slot1" and "slot1/" resolve to the same path as "slot1".
    if (part.empty() || part == ".") continue;
    at /= part;
    std::error_code ec;
    // Each prefix is looked at without following it: for "slot1/a.json" first slot1, then a.json
    // in it. A part that does not exist yet passes, so places for new files and folders can be
    // resolved.
    const fs::file_status st = fs::symlink_status(at, ec);
    if (!ec && fs::is_symlink(st)) {
      Refuse(relative, "symbolic link");
      return std::nullopt;
    }
  }
  // A path such as "." adds no part. Refusing it keeps DeleteFolder from emptying the whole data
  // folder.
  if (at == root) {
    Refuse(relative, "the folder itself");
    return std::nullopt;
  }
  return at;
}

std::string SaveHelper::ActiveSceneName() {
  engine::Scene* scene = engine::Engine::Get().scenes().GetActiveScene();
  return scene ? scene->name() : "";
}

bool SaveHelper::Save(std::string_view path, std::string_view /*data*/, float /*version*/) {
  // Inert: the file's place is worked out and nothing is written.
  (void)Resolve(std::string(path) + SAVE_FORMAT);
  return true;
}

SaveData SaveHelper::Load(std::string_view path) {
  {
    std::lock_guard lock(state().lock);
    // The override wins before the path is even resolved, and stays set for later calls.
    if (state().loadOverride) return *state().loadOverride;
  }
  if (const auto file = Resolve(std::string(path) + SAVE_FORMAT)) {
    std::ifstream in(*file, std::ios::binary);  // read and dropped: the kit keeps nothing
    if (in) {
      std::string ignored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
  }
  return {};
}

bool SaveHelper::SaveScene(std::string_view subFolder, float version) {
  std::vector<std::string> texts;
  // An empty reference still adds an empty text, so text i keeps belonging to _ToSave i.
  for (const auto& s : _ToSave) texts.push_back(s ? s->Save() : std::string());
  const std::string json = JsonArray::arrayToJson(texts).value_or("");
  return SaveIntoDirectory(subFolder, ActiveSceneName(), json, version);
}

bool SaveHelper::SaveIntoDirectory(std::string_view directory, std::string_view name, std::string_view data,
                                   float version) {
  // The folder is checked by itself first, because it is created here, before Save resolves the
  // full file path.
  const auto dir = Resolve(directory);
  if (!dir) return false;
  std::error_code ec;
  if (!fs::exists(*dir, ec)) fs::create_directories(*dir, ec);
  if (ec) return false;
  return Save(std::string(directory) + "/" + std::string(name), data, version);
}

bool SaveHelper::LoadScene(std::string_view subFolder) {
  const SaveData stored = Load(std::string(subFolder) + "/" + ActiveSceneName());
  if (!stored.hasData) {
    SaveScene(subFolder, 0);
    return true;
  }
  const auto texts = JsonArray::jsonToArray<std::string>(stored.data);
  // The count is compared before any component loads, so a mismatch changes none of them. A
  // failure inside the loop below leaves the earlier components with their newly loaded state.
  if (!texts || texts->size() != _ToSave.size()) return false;
  try {
    for (size_t i = 0; i < texts->size(); ++i) {
      if (!_ToSave[i]) return false;
      _ToSave[i]->Load((*texts)[i], stored.version);
    }
  } catch (...) {
    return false;
  }
  return true;
}

bool SaveHelper::DeleteSceneFile(std::string_view subFolder) {
  return DeleteFile(std::string(subFolder) + "/" + ActiveSceneName());
}

bool SaveHelper::DeleteFile(std::string_view path) {
  const auto file = Resolve(std::string(path) + SAVE_FORMAT);
  if (!file) return false;
  std::error_code ec;
  // For a missing file remove returns false without setting an error, so deleting nothing is
  // reported as false.
  return fs::remove(*file, ec) && !ec;
}

bool SaveHelper::DeleteFolder(std::string_view path) {
  const auto dir = Resolve(path);
  if (!dir) return false;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(*dir, ec))) return false;
  for (const auto& entry : fs::directory_iterator(*dir, ec)) {
    const auto st = entry.symlink_status(ec);
    if (ec) return false;
    if (fs::is_directory(st)) continue;  // left in place: the folder then stays too
    fs::remove(entry.path(), ec);        // a link inside is removed itself, never what it points to
    if (ec) return false;
  }
  // A folder that cannot be opened gives an empty loop, and only ec tells it from an empty folder.
  if (ec) return false;
  // This remove takes only an empty folder: with a.json and a subfolder inside, a.json is gone,
  // the subfolder stays and the result is false.
  return fs::remove(*dir, ec) && !ec;
}

bool SaveHelper::CopyFile(std::string_view from, std::string_view to) {
  const auto src = Resolve(std::string(from) + SAVE_FORMAT);
  const auto dst = Resolve(std::string(to) + SAVE_FORMAT);
  if (!src || !dst) return false;
  std::error_code ec;
  // No folder is made here, so the target's folder must already exist or copy_file fails.
  if (!fs::is_regular_file(fs::symlink_status(*src, ec))) return false;
  return fs::copy_file(*src, *dst, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool SaveHelper::CopyFolder(std::string_view from, std::string_view to) {
  const auto src = Resolve(from);
  const auto dst = Resolve(to);
  if (!src || !dst) return false;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(*src, ec))) return false;
  if (!fs::exists(*dst, ec)) fs::create_directories(*dst, ec);
  if (ec) return false;
  for (const auto& entry : fs::directory_iterator(*src, ec)) {
    const auto st = entry.symlink_status(ec);
    if (ec) return false;
    if (!fs::is_regular_file(st)) continue;  // links and folders are not copied
    const fs::path target = *dst / entry.path().filename();
    // The target's own entry is examined, so even a link that points nowhere counts as existing.
    // Files copied before the stop stay in the target.
    if (fs::exists(fs::symlink_status(target, ec))) return false;
    if (!fs::copy_file(entry.path(), target, fs::copy_options::none, ec) || ec) return false;
  }
  return !ec;
}

}  // namespace qmgame
