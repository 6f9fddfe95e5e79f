/*
 * Moves characters and settings between the game state and the strongbox, with a reader or a
 * writer opened per root and a Commit to finish a write. LoadCharacters records which slots hold
 * damaged records and Create consults those marks, so loading has to come before creation. Create
 * and Select set the current character and its key together, and SaveCurrent relies on that pair.
 */
#include "gamedata/SlotStore.h"

#include <stdexcept>

#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"

namespace qmgame {

bool SlotStore::LoadSettings(GlobalData& state) {
  const auto reader = StrongboxReader::Create(state.saveSettingTag);
  if (!reader.Exists(state.settingDataTag)) return false;
  auto stored = reader.Read<SettingData>(state.settingDataTag);
  if (!stored) return false;  // a stored null is no record
  // Reached only with a real record, so a missing or null one leaves the settings already in the
  // state untouched.
  state.settingData = std::move(stored);
  return true;
}

void SlotStore::LoadCharacters(GlobalData& state) {
  // Opened outside the try below: a failure here ends the whole load instead of marking one slot.
  const auto reader = StrongboxReader::Create(state.saveFileTag);
  for (int32_t pos = 1; pos <= 3; ++pos) {
    const std::string& key = SlotKey(state, pos);
    // Cleared on each pass, so a mark from an earlier load does not keep a slot barred from
    // creation.
    unreadable_[pos - 1] = false;
    if (!reader.Exists(key)) continue;
    std::shared_ptr<PlayerData> record;
    try {
      record = reader.Read<PlayerData>(key);
    } catch (const StrongboxException& e) {
      // One damaged record: the others still load, and its stored text stays
      // in the file (saves replace only their own key).
      unreadable_[pos - 1] = true;
      const std::string why = e.innerMessage();
      QmLog::Error("character " + key + " cannot be read (" + e.what() + (why.empty() ? "" : ": " + why) + ")");
      continue;
    }
    if (!record) continue;  // a stored null is no record
    *Slot(state, pos) = record;
    // Runs after the character has its slot, so a failed check costs a log entry and not the
    // character.
    try {
      record->setData();
    } catch (const std::exception& e) {
      QmLog::Error("daily check of " + key + " failed: " + e.what());
    }
  }
}

bool SlotStore::Create(GlobalData& state, int32_t xiuType, const std::string& xiuName, const std::string& name) {
  if (!state.playerSaveError.empty()) return false;
  int32_t pos = 0;
  // A slot must be both empty and readable. With slot 1 taken and slot 2 marked unreadable, the
  // new character goes to slot 3.
  for (int32_t i = 1; i <= 3 && pos == 0; ++i)
    if (!*Slot(state, i) && !unreadable_[i - 1]) pos = i;
  if (pos == 0) return false;

  // Built and saved in full before it takes the slot: a failure leaves the
  // slots as they were.
  std::shared_ptr<PlayerData> record;
  try {
    record = std::make_shared<PlayerData>();  // needs the currency cipher's key text
    record->InitData(xiuType);
    // InitData has to run first, since the name is copied into playerInfo below. Throwing sends a
    // missing sheet down the same path as a failed save.
    if (!record->playerInfo) throw std::runtime_error("no stat sheet for race " + std::to_string(xiuType));
    record->xiuType = xiuType;
    record->name = name;
    record->xiuName = xiuName;
    record->playerInfo->name = name;
    auto writer = StrongboxWriter::Create(state.saveFileTag);
    writer.Write(SlotKey(state, pos), *record);
    writer.Commit();
  } catch (const std::exception& e) {
    QmLog::Error(std::string("character creation failed: ") + e.what());
    return false;
  }
  *Slot(state, pos) = record;
  // Key and record change together. SaveCurrent writes the record under this key, so a mismatch
  // would overwrite another slot's character.
  state.currentPlayerData = SlotKey(state, pos);
  state.playerData = record;
  return true;
}

bool SlotStore::Select(GlobalData& state, int32_t playerPos) const {
  std::shared_ptr<PlayerData>* slot = Slot(state, playerPos);
  // The first test catches a number out of range, the second an empty slot; the order keeps a null
  // pointer from being dereferenced.
  if (!slot || !*slot) return false;
  // The pointer is shared, so later changes to the current character show in its slot too.
  state.playerData = *slot;
  state.currentPlayerData = SlotKey(state, playerPos);
  return true;
}

// Storage exceptions pass through to the caller here, whereas SaveSettings logs them.
void SlotStore::SaveCurrent(const GlobalData& state) const {
  if (!state.playerData) return;
  auto writer = StrongboxWriter::Create(state.saveFileTag);
  writer.Write(state.currentPlayerData, *state.playerData);
  writer.Commit();
}

void SlotStore::SaveSettings(const GlobalData& state) const {
  if (!state.settingData) return;
  if (!state.settingSaveError.empty()) {
    // The stored settings could not be read: they stay in the file.
    QmLog::Warning("settings not saved (the stored ones cannot be read: " + state.settingSaveError + ")");
    return;
  }
  try {
    auto writer = StrongboxWriter::Create(state.saveSettingTag);
    writer.Write(state.settingDataTag, *state.settingData);
    writer.Commit();
  } catch (const StrongboxException& e) {
    QmLog::Error(std::string("settings not saved (") + e.what() + ")");
  }
}

// Returns the address of the state's own pointer, so callers can both test a slot and fill it;
// null means out of range.
std::shared_ptr<PlayerData>* SlotStore::Slot(GlobalData& state, int32_t playerPos) {
  switch (playerPos) {
    case 1:
      return &state.playerData1;
    case 2:
      return &state.playerData2;
    case 3:
      return &state.playerData3;
    default:
      return nullptr;
  }
}

const std::string& SlotStore::SlotKey(const GlobalData& state, int32_t playerPos) {
  // Any number other than 1 or 2 yields the third key, so callers must have checked the range
  // before asking.
  return playerPos == 1 ? state.playerDataTag1 : playerPos == 2 ? state.playerDataTag2 : state.playerDataTag3;
}

}  // namespace qmgame
