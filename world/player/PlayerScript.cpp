/*
 * Turns script commands into calls on the scene's PlayerControl and builds JSON snapshots of that
 * player and of the training dummies. Cast looks up the name held by a slot among the current
 * character's potions, then its skills, and hands the match to that slot's ActionSlotUse. Those
 * objects live in one static ScriptSlots that PlayerSection reads too, so the dumped cooldowns
 * belong to the script's own slots. Commands throw on bad arguments or a missing player, while the
 * player section returns null or leaves parts out.
 */
#include "world/player/PlayerScript.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/DumpSections.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/combat/QmBulletComponent.h"
#include "world/combat/TrainingDummy.h"
#include "world/player/ActionSlotUse.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

namespace {

using nlohmann::json;

// The six slots' cooldowns, for the player object they were made for. Like
// the action bar's, each slot cools for its first second of the game.
struct ScriptSlots {
  int playerId = -1;
  std::array<ActionSlotUse, PlayerData::kActionSlots> slots;
};

ScriptSlots& slotsFor(const PlayerControl& player) {
  static ScriptSlots s;
  // A different instance ID means the player object was replaced, so the slots start over instead
  // of carrying cooldowns across. The reset is lazy: it happens at the next cast or dump, and both
  // must come through here.
  if (s.playerId != player.GetInstanceID()) {
    s.playerId = player.GetInstanceID();
    s.slots.fill(ActionSlotUse(0));
  }
  return s;
}

PlayerControl& thePlayer() {
  auto* player = engine::FindObjectOfType<PlayerControl>();
  if (!player) throw std::runtime_error("no player in the scene");
  return *player;
}

float Cast(const std::vector<std::string>& args) {
  if (args.size() != 1) throw std::runtime_error("cast takes one slot (1-6 or melee)");
  PlayerControl& player = thePlayer();
  if (args[0] == "melee") {
    // Melee has no slot: it goes straight to the player and returns before any ActionSlotUse or
    // character data is touched.
    player.SkillAttackTime("近战");
    return 0;
  }
  const int slot = engine::ScriptPlayer::Integer(args[0], "slot", 1, static_cast<int>(PlayerData::kActionSlots));
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) throw std::runtime_error("no current character");
  // Slots count from 1 for the script and from 0 in the arrays: slot 3 reads useActionArray[2] and
  // uses slots[2].
  const std::string& name = pd->useActionArray.at(static_cast<size_t>(slot - 1));
  const float now = engine::Time::time();
  ActionSlotUse& use = slotsFor(player).slots.at(static_cast<size_t>(slot - 1));
  // Potions are searched first, so a name shared by a potion and a skill uses the potion. The
  // empty-name test keeps an empty slot from matching an entry without a name.
  for (const auto& potion : pd->yaopingArray)
    if (potion && potion->name == name && !name.empty()) {
      use.UseYaoping(player, potion.get(), now);
      return 0;
    }
  const QmSkillInfo* skill = nullptr;
  // There is no early exit, so with duplicate names the last skill wins. When nothing matches,
  // skill stays null and UseSkill is still called.
  for (const auto& own : pd->skillArray)
    if (own && own->name == name && !name.empty()) skill = own.get();
  use.UseSkill(player, skill, slot, now);
  return 0;
}

float Aim(const std::vector<std::string>& args) {
  if (args.size() != 2) throw std::runtime_error("aim takes X Y");
  const float x = engine::ScriptPlayer::Number(args[0], "x");
  const float y = engine::ScriptPlayer::Number(args[1], "y");
  thePlayer().aimScreenPoint = engine::Vector2(x, y);
  return 0;
}

json Vec(const engine::Vector3& v) { return json::array({v.x, v.y, v.z}); }

json Statuses(const QmGwInfo& r) {
  return {{"isAddAttack", r.isAddAttack}, {"isAddDefend", r.isAddDefend}, {"isAddGenHp", r.isAddGenHp},
          {"isAddGenMp", r.isAddGenMp},   {"isPoison", r.isPoison},       {"isFire", r.isFire},
          {"isBing", r.isBing},           {"isLei", r.isLei},             {"fireAttack", r.fireAttack},
          {"poisonAttack", r.poisonAttack}, {"bingAttack", r.bingAttack}};
}

// The order decides: a buff that also has a target is reported as follow, and homing is reached
// only when neither flag is set.
const char* ModeOf(const QmBulletComponent& b) {
  if (b.m_IsBuff) return "follow";
  if (b.m_IsRange) return "fixed";
  if (b.target) return "homing";
  return "straight";
}

json PlayerSection() {
  auto* player = engine::FindObjectOfType<PlayerControl>();
  if (!player) return nullptr;
  json out = {{"ready", player->isInit},
              {"position", Vec(player->transform()->position())},
              {"aimPoint", Vec(player->target)},
              {"isDead", player->isDeadBool},
              {"isDaZuo", player->isDaZuo},
              {"fallTicks", player->zuiluoCountSec}};
  if (const auto& base = player->qmPlayerInfo)
    out["base"] = {{"name", base->name},       {"level", base->level},         {"hp", base->hp},
                   {"mp", base->mp},           {"curXiuwei", base->curXiuwei}, {"jinjieXiuwei", base->jinjieXiuwei},
                   {"attack", base->attack},   {"defend", base->defend}};
  if (const auto& live = player->useZbplayerInfo)
    out["live"] = {{"curHp", live->curHp},   {"hp", live->hp},          {"curMp", live->curMp},
                   {"mp", live->mp},         {"level", live->level},    {"attack", live->attack},
                   {"defend", live->defend}, {"statuses", Statuses(*live)}};
  json cooldowns = json::array();
  auto pd = GlobalData::GetInstance().playerData;
  ScriptSlots& s = slotsFor(*player);
  const float now = engine::Time::time();
  // Without a current character each slot still gets an entry, with an empty name. With one, at()
  // throws if useActionArray has fewer entries than there are slots.
  for (size_t i = 0; i < s.slots.size(); ++i)
    cooldowns.push_back({{"slot", i + 1},
                         {"holds", pd ? pd->useActionArray.at(i) : std::string()},
                         {"remaining", s.slots[i].remaining(now)}});
  out["cooldowns"] = cooldowns;
  json bullets = json::array();
  for (auto* b : engine::FindObjectsOfType<QmBulletComponent>()) {
    // Objects already marked for destruction may still be found; skipping them keeps the list to
    // live projectiles.
    if (b->IsDestroyRequested() || b->gameObject()->IsDestroyRequested()) continue;
    json one = {{"object", b->gameObject()->name()}, {"position", Vec(b->transform()->position())},
                {"armed", b->armed()}};
    // The skill and fighter records are dereferenced only for an armed projectile; an unarmed one
    // is listed with object, position and armed alone.
    if (b->armed()) {
      one["skill"] = b->qmSkillInfo->name;
      one["mode"] = ModeOf(*b);
      one["attack"] = b->qmGwInfo->attack;
    }
    bullets.push_back(one);
  }
  out["projectiles"] = bullets;
  json potions = json::array();
  if (pd)
    for (const auto& p : pd->yaopingArray)
      if (p) potions.push_back({{"name", p->name}, {"count", p->count}});
  out["potions"] = potions;
  return out;
}

json TargetsSection() {
  // Starts as an array so that a scene without dummies dumps [] and not null.
  json out = json::array();
  for (auto* d : engine::FindObjectsOfType<TrainingDummy>())
    out.push_back({{"name", d->gameObject()->name()},
                   {"position", Vec(d->transform()->position())},
                   {"curHp", d->record.curHp},
                   {"hp", d->record.hp},
                   {"hits", d->hits}});
  return out;
}

}  // namespace

void InstallPlayerScript() {
  engine::ScriptPlayer::RegisterAction("cast", "cast SLOT (1-6, or melee)", Cast);
  engine::ScriptPlayer::RegisterAction("aim", "aim X Y (screen pixels, bottom-left origin)", Aim);
  engine::DumpSections::Add("player", PlayerSection);
  engine::DumpSections::Add("targets", TargetsSection);
}

}  // namespace qmgame
