/*
 * Makes a character for a scene that has none, outfits it from the scene fields, saves it and
 * marks the map as loaded, all in one pass of Awake; an existing character is left as it is.
 */
#include "world/player/PracticeGround.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"

namespace qmgame {

void PracticeGround::ReadFields(const engine::FieldReader& fields) {
  fields.Read("race", race);
  fields.Read("mp", mp);
  fields.Read("skills", skills);
  fields.Read("potions", potions);
  fields.Read("actions", actions);
}

void PracticeGround::Awake() {
  GlobalData& game = GlobalData::GetInstance();
  if (!game.playerData) {
    const char* raceNames[] = {"人族", "灵族", "魔族"};
    // A race outside 1 to 3 falls back to 1, which also keeps the index in bounds: race 5 gives r
    // = 1 and raceNames[0].
    const int r = race >= 1 && race <= 3 ? race : 1;
    if (!game.CreaterPlayer(r, raceNames[r - 1], "试炼者")) {
      QmLog::Error("practice ground: no character could be made");
      return;
    }
    auto& pd = *game.playerData;
    for (const auto& name : skills) {
      bool known = false;
      // Checked against the growing list, so a skill listed twice in the scene is added once.
      for (const auto& s : pd.skillArray) known = known || (s && s->name == name);
      if (auto row = QmSkillInfoArray::GetInstance().getSkillInfo(name); row && !known)
        pd.skillArray.push_back(std::make_shared<QmSkillInfo>(QmDeepCopyTool::Copy(*row)));
    }
    for (const auto& name : potions)
      if (auto row = QmYpInfoArray::GetInstance().getYpInfo(name)) {
        auto p = std::make_shared<QmYpInfo>(QmDeepCopyTool::Copy(*row));
        p->count = 10;
        pd.AddYpToArray(std::move(p));
      }
    if (!actions.empty()) {
      // Unlisted slots become empty, and names past the last slot are ignored.
      pd.useActionArray.assign(PlayerData::kActionSlots, std::string());
      for (size_t i = 0; i < actions.size() && i < PlayerData::kActionSlots; ++i) pd.useActionArray[i] = actions[i];
    }
    if (mp > 0 && pd.playerInfo) pd.playerInfo->mp = pd.playerInfo->curMp = mp;
    try {
      game.SavePlayerData();
    } catch (const std::exception& e) {
      QmLog::Error(std::string("practice ground: ") + e.what());
    }
  }
  // Also set when saving failed, but not when no character could be made, since that path returns
  // earlier.
  game.mapLoadSuccess = true;
}

}  // namespace qmgame
