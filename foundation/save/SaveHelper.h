#pragma once
// SaveHelper: keeps per-scene component state and small settings as ".json"
// files in the persistent-data folder.
//
//   helper->SaveScene("slot1", 1);          // every _ToSave component's Save text, as one JSON array
//   SaveHelper::CopyFolder("slot1", "backup");
//
// Rules:
// - Writing is inert: Save builds the file's path and writes nothing, Load
//   reads the file and hands back no data. So the only changes on disk are
//   folders made by SaveIntoDirectory and the files deleted or copied by the
//   four file operations.
// - Every path is relative to the persistent-data folder and must stay in
//   it: an empty path, an absolute one, one with a ".." part or one that
//   passes through a symbolic link is refused (false, or no data) with a
//   warning, and nothing is touched.
// - No operation throws; a file-system failure is false.
// - PASSWORD is a setting of the kit (nothing uses it).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/save/Saved.h"

namespace qmgame {

class SaveHelper : public engine::Behaviour {
 public:
  static constexpr const char* SAVE_FORMAT = ".json";
  static std::string PASSWORD();
  static void SetPASSWORD(std::string password);

  std::vector<engine::Ref<Saved>> _ToSave;

  static bool Save(std::string_view path, std::string_view data, float version);
  static SaveData Load(std::string_view path);
  bool SaveScene(std::string_view subFolder, float version);
  static bool SaveIntoDirectory(std::string_view directory, std::string_view name, std::string_view data,
                                float version);
  // With no stored data (always, as writing is inert) saves the scene afresh
  // and returns true; with data hands element i to _ToSave i (false on any
  // error, a count that does not match included).
  bool LoadScene(std::string_view subFolder);
  static bool DeleteSceneFile(std::string_view subFolder);
  static bool DeleteFile(std::string_view path);
  // Deletes the folder's files, then the folder (false when more is left in it).
  static bool DeleteFolder(std::string_view path);
  // Copies from's ".json" file onto to's, replacing it.
  static bool CopyFile(std::string_view from, std::string_view to);
  // Copies every file of the folder into the target (made when missing)
  // under its own name; an existing file is not replaced and stops the copy
  // with false.
  static bool CopyFolder(std::string_view from, std::string_view to);

  // The file or folder of a relative path inside the persistent-data
  // folder; nothing for a path that would leave it (see the rules).
  static std::optional<std::filesystem::path> Resolve(std::string_view relative);

  // Test seam: the loaded data of the next Load calls (the inert Load never
  // has any); nothing restores the real behaviour.
  static void SetLoadOverride(std::optional<SaveData> data);

 private:
  static std::string ActiveSceneName();
};

}  // namespace qmgame
