#pragma once
// Where the game state's characters and settings last: the three character
// slots under the character root ("savePlayer") and the settings record under
// the settings root ("saveSetting"), read and written through the save store.
// GlobalData holds one and forwards LoadSettingData, LoadPlayerData,
// CreaterPlayer, SelectPlayerData, SavePlayerData and SaveSettingData to it.
//
// Rules: a damaged record is never written over; a slot whose record could
// not be read is not free for a new character; a new character is built and
// saved in full before it takes its slot.
//
//   SlotStore slots;
//   slots.LoadCharacters(state);                     // the three slots
//   if (slots.Create(state, 1, "人族", "甲")) ...     // first free slot, saved
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace qmgame {

class GlobalData;
class PlayerData;

class SlotStore {
 public:
  // The stored settings into `state.settingData`; false when none are stored
  // (a StrongboxException when the root cannot be read).
  bool LoadSettings(GlobalData& state);
  // Every stored character into its slot, with its daily check. A record
  // that cannot be read leaves its slot empty and marked unreadable (a
  // StrongboxException when the whole root cannot be read).
  void LoadCharacters(GlobalData& state);
  // A new character in the first free slot, saved at once and made current;
  // false, with nothing changed, when none is free, when the character root
  // could not be read, or when building or saving fails.
  bool Create(GlobalData& state, int32_t xiuType, const std::string& xiuName, const std::string& name);
  // Makes slot 1, 2 or 3 current; false when it is empty or out of range.
  bool Select(GlobalData& state, int32_t playerPos) const;
  // The current character under its slot key (a StrongboxException when the
  // root cannot be read or written: nothing is written then).
  void SaveCurrent(const GlobalData& state) const;
  // The settings; a failure is logged and the file left as it was.
  void SaveSettings(const GlobalData& state) const;

  // Slot 1, 2 or 3 holds a stored record that could not be read.
  bool unreadable(int32_t playerPos) const {
    return playerPos >= 1 && playerPos <= 3 && unreadable_[static_cast<size_t>(playerPos - 1)];
  }

 private:
  static std::shared_ptr<PlayerData>* Slot(GlobalData& state, int32_t playerPos);
  static const std::string& SlotKey(const GlobalData& state, int32_t playerPos);
  // Never filled by creation.
  std::array<bool, 3> unreadable_{};
};

}  // namespace qmgame
