/*
 * Asks Input about the two keys of a binding, and moves the Keys map to and from the save kit as
 * JSON. Load replaces Keys only when the stored text parses completely; otherwise it falls back to
 * the defaults, which ResetKeyBindings saves at once.
 */
#include "foundation/save/PlayerKeyBindings.h"

#include "foundation/QmLog.h"
#include "foundation/save/JsonArray.h"
#include "foundation/save/SaveHelper.h"

namespace qmgame {

using engine::Input;
using engine::KeyCode;

bool PlayerKeyBindings::KeyBinding::Held() const { return Input::GetKey(keyA) || Input::GetKey(keyB); }
bool PlayerKeyBindings::KeyBinding::Down() const { return Input::GetKeyDown(keyA) || Input::GetKeyDown(keyB); }
bool PlayerKeyBindings::KeyBinding::Up() const { return Input::GetKeyUp(keyA) || Input::GetKeyUp(keyB); }

float PlayerKeyBindings::KeyBinding::AxisInput(const KeyBinding& negative) const {
  // Both held gives 1 - 1 = 0, so opposite bindings cancel out.
  return (Held() ? 1.0f : 0.0f) - (negative.Held() ? 1.0f : 0.0f);
}

void PlayerKeyBindings::Load() {
  const SaveData stored = SaveHelper::Load(SavePath());
  if (stored.hasData) {
    if (auto keys = JsonDictionary::jsonToDictionary<std::string, KeyBinding>(stored.data)) {
      Keys = std::move(*keys);
      return;
    }
  }
  ResetKeyBindings();
}

void PlayerKeyBindings::ResetKeyBindings() {
  Keys.clear();
  for (const KeyBinding& b : _DefaultBindings)
    if (!Keys.emplace(b.name, b).second) QmLog::Warning("PlayerKeyBindings: a second default named " + b.name);
  Save();
}

void PlayerKeyBindings::Save() {
  // A failed conversion passes on the empty text, which jsonToDictionary would reject on loading.
  SaveHelper::Save(SavePath(), JsonDictionary::dictionaryToJson(Keys).value_or(""), 1);
}

}  // namespace qmgame
