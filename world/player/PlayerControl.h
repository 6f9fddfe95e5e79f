#pragma once
// PlayerControl: the player character in the host scene "mapUI". It owns the
// character's two stat records (the saved base record and the live combat
// record), runs the one-second tick (fall count, burn, poison, chill,
// regeneration, buffs, death check, meditation gain), takes hits, casts the
// skills and drinks the potions, and is the message outlet every subsystem
// raises its toasts and confirm boxes through.
//
//   auto* player = engine::FindObjectOfType<PlayerControl>();
//   player->showMessageTip("灵力不足");
//   player->SkillOneTime("火球术", 1);          // the action bar's slot 1
//
// Rules:
// - It waits for the first map ("CheckMapLoad" polls GlobalData.mapLoadSuccess
//   every 0.1 s) and then initialises once; before that the records are none
//   and every operation that needs them does nothing.
// - qmPlayerInfo is the very record PlayerData.playerInfo of the current
//   character; useZbplayerInfo is the live record rebuilt from it with the
//   worn equipment. A rebuild keeps the running statuses (buffs, burn,
//   poison, chill) and keeps hit points and mana within the new maxima.
// - Views (status panel, target panel, bags, badges, floating numbers) are
//   reached through the interfaces of PlayerViews.h and FloatingNumbers.h;
//   a missing one is skipped.
//
// Scene fields: "bodyRen", "bodyLing", "bodyMo", "wuqiObject", "mianjuObject",
// "wuqiObjectRen", "mianjuObjectRen", "wuqiObjectLing", "mianjuObjectLing",
// "sendbody", "bgBody" (object paths), "paycamera" (a Camera's object path),
// "avatarRen", "avatarLing", "avatarMo" (avatar names), "rangeDistance".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/tables/MapData.h"
#include "world/InterfaceRef.h"
#include "world/combat/DamageTarget.h"
#include "world/combat/FloatingNumbers.h"
#include "world/combat/QmFinderRange.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerMotion.h"
#include "world/player/PlayerViews.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class RandomSource;
class Transform;
}  // namespace engine

namespace qmgame {

class PlayerData;
class TimerManager;

class PlayerControl : public engine::Behaviour, public DamageTarget {
 public:
  // Names of the animator booleans.
  static constexpr const char* kIsAttack = "IsAttack";
  static constexpr const char* kIsSkillBall = "IsSkillBall";
  static constexpr const char* kIsSkillRange = "IsSkillRange";
  static constexpr const char* kIsDazuo = "IsDazuo";
  static constexpr const char* kIsBuff = "IsBuff";
  static constexpr const char* kIsGet = "IsGet";
  static constexpr const char* kIsDrink = "IsDrink";
  static constexpr const char* kIsDead = "IsDead";
  static constexpr const char* kIsKongda = "IsKongda";
  // Layers the aim rays pass through: the player's own colliders.
  static constexpr int kAimIgnoreSkillOne = ~((1 << 3) | (1 << 8));
  static constexpr int kAimIgnoreShoot = ~(1 << 3);
  static constexpr float kAimDistance = 2000;
  static constexpr int kFallDeathTicks = 6;

  PlayerControl();
  PlayerControl(const PlayerControl& other);

  // ---- views (found at initialisation) ----
  InterfaceRef<PlayerStatusPanel> playerStateView;
  InterfaceRef<TargetPanel> gwStateView;
  InterfaceRef<PlayerBadges> qmLizhiStateView;
  InterfaceRef<ActionBarPanel> qmActionBarView;
  InterfaceRef<PotionBagPanel> qmYaopBaoView;
  InterfaceRef<FloatingNumbers> qmShowDamage;
  InterfaceRef<PlayerSpeed> moveBehaviour;
  InterfaceRef<PlayerGround> basicBehaviour;
  InterfaceRef<EquipmentBagPanel> qmZBBeiBaoView;
  InterfaceRef<ToolPanel> qmToolView;
  engine::Ref<engine::Animator> animator;

  // Animator boolean ids.
  int attackBool = 0, skillBallBool = 0, skillRangeBool = 0, dazuoBool = 0, IsBuff = 0, IsGet = 0,
      IsDrink = 0, IsDead = 0, IsKongda = 0;

  bool isDaZuo = false;    // meditating
  bool isDeadBool = false;  // between a death and the respawn

  // ---- scene ----
  std::string avatarMo, avatarRen, avatarLing;
  engine::Ref<engine::GameObject> bodyMo, bodyRen, bodyLing;
  engine::Ref<engine::GameObject> wuqiObject, mianjuObject;
  engine::Ref<engine::GameObject> wuqiObjectRen, mianjuObjectRen, wuqiObjectLing, mianjuObjectLing;
  engine::Ref<engine::Camera> paycamera;
  engine::Ref<engine::GameObject> sendbody;  // the hand point
  engine::Ref<engine::GameObject> bgBody;    // where the barrage effect shows
  float rangeDistance = 20;

  engine::Vector3 target{0, 0, 0};  // the last aim point
  // The screen point (pixels, bottom-left origin) the aim rays pass through;
  // none: the screen centre raised by 50. Set by the script action "aim".
  std::optional<engine::Vector2> aimScreenPoint;

  // ---- records ----
  std::shared_ptr<QmGwInfo> qmPlayerInfo;     // PlayerData.playerInfo itself
  std::shared_ptr<QmGwInfo> useZbplayerInfo;  // the live combat record

  engine::Ref<TimerManager> timerManager;
  QmFinderRangeGw qmFinderRangeGw;
  int32_t zuiluoCountSec = 0;  // ticks in a row off the ground
  std::shared_ptr<const MapData> curMapData;
  bool isInit = false;

  // ---- component ----
  void ReadFields(const engine::FieldReader& fields) override;
  void Start() override;

  // ---- records ----
  // Full rebuild: hit points and mana refilled.
  void SetPlayerInfo();
  // Rebuild after an equipment change: hit points and mana kept (within the
  // new maxima). Without a live record yet it is the full rebuild.
  void SetPlayerInfoZb();
  // Clamps the record's hit points and mana at 0 and shows it on the status
  // panel; nothing without a panel.
  void setCurHpMp(QmGwInfo& record);
  // After every map load (the map loader passes the map's scene name): the
  // player at (1, 1, 1), still, out of the water; curMapData is that map's
  // record (none for a scene the map table lacks).
  void SetPlayerStart(const std::string& mapSceneName);

  // ---- message outlet ----
  void showMessageTip(const std::string& text);
  void showBigMessageTip(const std::string& text);
  void showInfoBox(const std::string& title, const std::string& text, MessageOutlet::Result result);

  // ---- the one-second tick ("SecondTickPro") ----
  void SecondTickPro();

  // ---- damage taken ----
  void Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
              engine::Ref<CreatureMinds> attackerMinds) override;

  // ---- casting and potions ----
  void Shoot();
  void SkillOneTime(const std::string& skillName, int32_t skillViewId);
  void SkillRangeTime(const std::string& skillName, int32_t skillViewId);
  void SkillBuffTime(const std::string& skillName, int32_t skillViewId);
  void SkillKongDaTime(const std::string& skillName, int32_t skillViewId);
  void SkillAttackTime(const std::string& skillName);
  void DrinkTime(const std::string& potionName);
  void DrinkPro(const std::string& potionName);
  void GetWp();
  bool getIsAttack() const;
  void StartAnimationEnd();
  void SkillRange(const std::string& skillName);

  // What the cast timers run.
  void SkillOneAuto(const std::string& skillName);
  void SkillOne(const std::string& skillName);
  void SkillRangeSelf(const std::string& skillName);
  void SkillBuff(const std::string& skillName);
  void SkillKongDa(const std::string& skillName);
  void SkillOneRange(const std::string& subSkillName);
  void SkillAttack(const std::string& skillName);
  void DrinkBuff(const std::string& potionName);
  void AnimationEnd();

  // The five spawners; each returns the armed projectile, or none when the
  // skill or its template is missing (then no mana is paid).
  engine::GameObject* bulletSend(const engine::Vector3& start, const engine::Vector3& aimPoint,
                                 const std::string& skillName);
  engine::GameObject* bulletSendTarget(const engine::Vector3& start, engine::Transform* aimTarget,
                                       const std::string& skillName);
  engine::GameObject* bulletRange(const engine::Vector3& point, const std::string& skillName);
  engine::GameObject* bulletBuff(const std::string& skillName);
  engine::GameObject* bulletAttack(const engine::Vector3& point, const std::string& skillName);

  // ---- cultivation, meditation, death and respawn ----
  void addXiuWei(int64_t amount);
  void daZuoFun();
  void DeadProTime();
  void DeadPro();

  // The stream of the damage rolls and the barrage offsets (the engine's by
  // default; tests give a seeded one).
  void SetRandom(std::shared_ptr<engine::RandomSource> rng);
  engine::RandomSource& random();

 private:
  void CheckMapLoad();
  void Init();
  // At (1, 1, 1), at rest, out of the water.
  void PlaceAtStart();
  // The nearest monster closer than GlobalData.fingGwDistance (the first
  // found among equals), or none.
  engine::Transform* NearestMonster();
  void PickBody(int32_t xiuType);
  // Builds a live record from the base record and the worn equipment.
  std::shared_ptr<QmGwInfo> BuildLiveRecord() const;
  std::shared_ptr<PlayerData> playerData() const;
  void SetBool(int id, bool value);
  void AddCastTimer(const std::string& name, float delay, const std::string& payload,
                    void (PlayerControl::*run)(const std::string&));
  // Screen-centre ray: the hit point, or none.
  bool AimRay(int layerMask, engine::Vector3* hitPoint) const;
  engine::Vector3 HandPosition() const;
  engine::Vector3 CameraPosition() const;
  // Loads the skill's template and pays for it; the instance is armed and
  // returned, or none with nothing paid.
  engine::GameObject* SpawnArmed(const std::string& skillName, const engine::Vector3& at, bool pay);

  std::shared_ptr<engine::RandomSource> rng_;
  bool warnedNoRecords_ = false;
};

}  // namespace qmgame
