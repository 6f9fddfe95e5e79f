/*
 * Brings the player to life once a map is loaded, then lets time and enemy hits work on a live
 * combat record kept apart from the saved one. Start polls until the map flag is set; Init then
 * finds the views, picks the body by race, builds the records and starts the one-second tick. Each
 * rebuild puts a new object in useZbplayerInfo, so a reference to the old one must not be kept
 * across it. SecondTickPro and Damage both change that record, show it through setCurHpMp and call
 * DeadProTime when hit points run out.
 */
#include "world/player/PlayerControl.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/combat/DamageRules.h"

namespace qmgame {

namespace {

// The running statuses of a live record: they outlast a rebuild.
void KeepStatuses(const QmGwInfo& from, QmGwInfo& to) {
  // The clone made by BuildLiveRecord carries the status fields of the base record, so these must
  // be copied over it after each build. A status left out of this list would end whenever the
  // player changes equipment or gains a level.
  to.isAddAttack = from.isAddAttack;
  to.isAddDefend = from.isAddDefend;
  to.isAddGenHp = from.isAddGenHp;
  to.isAddGenMp = from.isAddGenMp;
  to.isPoison = from.isPoison;
  to.isFire = from.isFire;
  to.isBing = from.isBing;
  to.isLei = from.isLei;
  to.fireAttack = from.fireAttack;
  to.poisonAttack = from.poisonAttack;
  to.bingAttack = from.bingAttack;
}

// std::clamp is undefined when the upper bound is below the lower one, so a negative maximum is
// raised to lo first: hi = -5 with lo = 0 gives 0.
int32_t ClampTo(int64_t value, int32_t lo, int32_t hi) {
  if (hi < lo) hi = lo;
  return static_cast<int32_t>(std::clamp<int64_t>(value, lo, hi));
}

}  // namespace

PlayerControl::PlayerControl() = default;
// The records and the random source are shared pointers, so a copy works on the same objects as
// its source, and it takes over isInit too.
PlayerControl::PlayerControl(const PlayerControl& other) = default;

void PlayerControl::ReadFields(const engine::FieldReader& fields) {
  fields.Read("avatarMo", avatarMo);
  fields.Read("avatarRen", avatarRen);
  fields.Read("avatarLing", avatarLing);
  fields.ReadRef("bodyMo", bodyMo);
  fields.ReadRef("bodyRen", bodyRen);
  fields.ReadRef("bodyLing", bodyLing);
  fields.ReadRef("wuqiObject", wuqiObject);
  fields.ReadRef("mianjuObject", mianjuObject);
  fields.ReadRef("wuqiObjectRen", wuqiObjectRen);
  fields.ReadRef("mianjuObjectRen", mianjuObjectRen);
  fields.ReadRef("wuqiObjectLing", wuqiObjectLing);
  fields.ReadRef("mianjuObjectLing", mianjuObjectLing);
  fields.ReadRef("paycamera", paycamera);
  fields.ReadRef("sendbody", sendbody);
  fields.ReadRef("bgBody", bgBody);
  fields.Read("rangeDistance", rangeDistance);
}

void PlayerControl::SetRandom(std::shared_ptr<engine::RandomSource> rng) { rng_ = std::move(rng); }

// With no source set, or after SetRandom was given null, the engine's global stream is used.
engine::RandomSource& PlayerControl::random() { return rng_ ? *rng_ : engine::Random::Global(); }

// Looked up afresh on each call and possibly null, so callers test it before use.
std::shared_ptr<PlayerData> PlayerControl::playerData() const { return GlobalData::GetInstance().playerData; }

// ---------------------------------------------------------------- start-up

void PlayerControl::Start() {
  timerManager = gameObject()->GetComponent<TimerManager>();
  if (!timerManager) {
    QmLog::Warning("PlayerControl: no TimerManager on the player; one is added");
    timerManager = gameObject()->AddComponent<TimerManager>();
  }
  // The timers capture this Ref in place of a raw this and test it on every run. A repeat count of
  // 0 means the timer goes on until it is removed by name.
  engine::Ref<PlayerControl> self = this;
  timerManager->AddTimer(std::make_shared<Timer>(
      "CheckMapLoad", 0.1f, 0,
      [self](const std::string&) {
        if (self) self->CheckMapLoad();
      },
      gameObject()->name()));
}

void PlayerControl::CheckMapLoad() {
  if (!GlobalData::GetInstance().mapLoadSuccess) return;
  // The poll is removed before Init runs, and isInit keeps a late poll from initialising twice.
  if (timerManager) timerManager->RemoveTimer("CheckMapLoad");
  if (!isInit) Init();
}

void PlayerControl::Init() {
  isInit = true;
  // Needed before PickBody, which sets the avatar on it, and before the booleans are cleared;
  // without an animator both steps are skipped.
  animator = gameObject()->GetComponent<engine::Animator>();

  playerStateView = engine::FindObjectOfType<PlayerStatusPanel>();
  gwStateView = engine::FindObjectOfType<TargetPanel>();
  qmActionBarView = engine::FindObjectOfType<ActionBarPanel>();
  qmYaopBaoView = engine::FindObjectOfType<PotionBagPanel>();
  moveBehaviour = engine::FindObjectOfType<PlayerSpeed>();
  basicBehaviour = engine::FindObjectOfType<PlayerGround>();
  qmToolView = engine::FindObjectOfType<ToolPanel>();
  qmZBBeiBaoView = engine::FindObjectOfType<EquipmentBagPanel>();
  qmLizhiStateView = gameObject()->GetComponentInChildren<PlayerBadges>(true);
  qmShowDamage = gameObject()->GetComponentInChildren<FloatingNumbers>(true);

  auto pd = playerData();
  PickBody(pd ? pd->xiuType : 0);

  attackBool = engine::Animator::StringToHash(kIsAttack);
  skillBallBool = engine::Animator::StringToHash(kIsSkillBall);
  skillRangeBool = engine::Animator::StringToHash(kIsSkillRange);
  dazuoBool = engine::Animator::StringToHash(kIsDazuo);
  IsBuff = engine::Animator::StringToHash(kIsBuff);
  IsGet = engine::Animator::StringToHash(kIsGet);
  IsDrink = engine::Animator::StringToHash(kIsDrink);
  IsDead = engine::Animator::StringToHash(kIsDead);
  IsKongda = engine::Animator::StringToHash(kIsKongda);
  // The ids are 0 until the hashing above has run, so the clearing has to follow it.
  for (int id : {attackBool, skillBallBool, skillRangeBool, dazuoBool, IsBuff, IsGet, IsDrink, IsDead, IsKongda})
    SetBool(id, false);

  SetPlayerInfo();
  // Adding nothing still shows the cultivation on the status panel, and still raises a level if
  // the saved amount has already reached the threshold. It must follow SetPlayerInfo, because
  // qmPlayerInfo is null before that and the call would return early.
  addXiuWei(0);

  engine::Ref<PlayerControl> self = this;
  timerManager->AddTimer(std::make_shared<Timer>("SecondTickPro", 1.0f, 0, [self] {
    if (self) self->SecondTickPro();
  }));
  // Runs once, three seconds after initialisation.
  timerManager->AddTimer(std::make_shared<Timer>("TimeoutStart", 3.0f, 1, [self] {
    if (!self) return;
    if (auto* bag = self->qmZBBeiBaoView.get()) bag->ShowUseZbArray();
  }));
}

void PlayerControl::PickBody(int32_t xiuType) {
  // Without player data Init passes 0, which ends up here and shows race 1.
  if (xiuType < 1 || xiuType > 3) {
    QmLog::Warning("PlayerControl: race " + std::to_string(xiuType) + " unknown; the body of race 1 is shown");
    xiuType = 1;
  }
  auto show = [](const engine::Ref<engine::GameObject>& body, bool on) {
    if (body) body->SetActive(on);
  };
  show(bodyRen, xiuType == 1);
  show(bodyLing, xiuType == 2);
  show(bodyMo, xiuType == 3);
  // Race 3 has no branch because it keeps the wuqiObject and mianjuObject that ReadFields took
  // from the scene; the other two races overwrite them.
  if (xiuType == 1) {
    wuqiObject = wuqiObjectRen;
    mianjuObject = mianjuObjectRen;
  } else if (xiuType == 2) {
    wuqiObject = wuqiObjectLing;
    mianjuObject = mianjuObjectLing;
  }
  const std::string& avatar = xiuType == 1 ? avatarRen : xiuType == 2 ? avatarLing : avatarMo;
  if (animator) animator->SetAvatar(avatar);
}

void PlayerControl::SetBool(int id, bool value) {
  if (animator) animator->SetBool(id, value);
}

// ---------------------------------------------------------------- records

std::shared_ptr<QmGwInfo> PlayerControl::BuildLiveRecord() const {
  auto pd = playerData();
  if (!pd || !pd->playerInfo) return nullptr;
  // The equipment is applied to a deep copy, so its bonuses never pile up in the saved base record
  // from one rebuild to the next.
  auto live = QmDeepCopyTool::DeepClone(pd->playerInfo);
  pd->UseZhuangBeiData(*live);
  return live;
}

void PlayerControl::SetPlayerInfo() {
  auto pd = playerData();
  auto live = BuildLiveRecord();
  if (!live) {
    // Warned once per controller, since this can be called again while there is still no
    // character.
    if (!warnedNoRecords_) QmLog::Warning("PlayerControl: no current character; the player has no records");
    warnedNoRecords_ = true;
    return;
  }
  qmPlayerInfo = pd->playerInfo;
  // Refills the live record only; the base record's own curHp and curMp are left alone.
  live->curHp = live->hp;
  live->curMp = live->mp;
  if (useZbplayerInfo) KeepStatuses(*useZbplayerInfo, *live);
  useZbplayerInfo = live;
  if (auto* panel = playerStateView.get()) panel->showPlayerInfo(useZbplayerInfo);
}

void PlayerControl::SetPlayerInfoZb() {
  if (!useZbplayerInfo) {
    SetPlayerInfo();
    return;
  }
  auto live = BuildLiveRecord();
  // With no character to build from, the present live record stays in use.
  if (!live) return;
  qmPlayerInfo = playerData()->playerInfo;
  // With 800 hit points left, a new maximum of 700 cuts them to 700, while a new maximum of 1200
  // leaves them at 800, so putting on equipment does not heal.
  live->curHp = ClampTo(useZbplayerInfo->curHp, 0, live->hp);
  live->curMp = ClampTo(useZbplayerInfo->curMp, 0, live->mp);
  KeepStatuses(*useZbplayerInfo, *live);
  useZbplayerInfo = live;
  if (auto* panel = playerStateView.get()) panel->showPlayerInfo(useZbplayerInfo);
}

void PlayerControl::setCurHpMp(QmGwInfo& record) {
  // Only the lower bound is kept here; an upper bound is the caller's business, as in the gain
  // step of the tick.
  record.curHp = std::max(record.curHp, 0);
  record.curMp = std::max(record.curMp, 0);
  if (auto* panel = playerStateView.get(); panel && useZbplayerInfo) panel->showPlayerInfo(useZbplayerInfo);
}

void PlayerControl::PlaceAtStart() {
  const engine::Vector3 start(1, 1, 1);
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody>())
    body->Teleport(start);
  else
    transform()->SetPosition(start);
  // The map loader places the player before the controller has found its
  // behaviours.
  PlayerGround* ground = basicBehaviour ? basicBehaviour.get() : gameObject()->GetComponent<PlayerGround>();
  if (ground) ground->StopSwimming();
}

void PlayerControl::SetPlayerStart(const std::string& mapSceneName) {
  PlaceAtStart();
  // Death handling reads mapType from this record to decide whether dying ends a fuben run; null
  // is treated like any other map.
  curMapData = QmMapDataArray::GetInstance().getMapInfo(mapSceneName);
}

// ---------------------------------------------------------------- message outlet

void PlayerControl::showMessageTip(const std::string& text) { MessageOutlet::Get().showMessageTip(text); }

void PlayerControl::showBigMessageTip(const std::string& text) { MessageOutlet::Get().showBigMessageTip(text); }

void PlayerControl::showInfoBox(const std::string& title, const std::string& text, MessageOutlet::Result result) {
  MessageOutlet::Get().showInfoBox(title, text, std::move(result));
}

// ---------------------------------------------------------------- the one-second tick

void PlayerControl::SecondTickPro() {
  if (!useZbplayerInfo) return;
  QmGwInfo& me = *useZbplayerInfo;
  // A player at 0 hit points neither burns nor regenerates, and the fall count stands still, until
  // DeadPro refills the record.
  if (me.curHp < 1) return;

  // Swimming and standing in water are no fall.
  bool grounded = true;
  // Without a ground behaviour the player counts as grounded, so no fall death can occur.
  if (auto* ground = basicBehaviour.get()) grounded = ground->IsGrounded() || ground->IsSwimming();
  if (grounded) {
    zuiluoCountSec = 0;
  } else {
    QmLog::Info("basicBehaviour.IsGrounded false");
    ++zuiluoCountSec;
    // One grounded tick resets the count, so this takes six ticks in a row, about six seconds. The
    // fall leaves curHp as it is; later ticks may come here again, and isDeadBool makes the
    // repeated call do nothing.
    if (zuiluoCountSec >= kFallDeathTicks) {
      DeadProTime();
      return;
    }
  }

  FloatingNumbers* numbers = qmShowDamage.get();
  if (me.isFire == 1) {
    QmLog::Info("fire damage " + std::to_string(me.fireAttack));
    // A burn costs at least 10 a tick: fireAttack 3 takes 10, fireAttack 25 takes 25. Poison below
    // follows the same rule and adds to it.
    const int32_t damage = std::max(me.fireAttack, 10);
    if (numbers) numbers->ShowFireDamage(damage);
    me.curHp = stat::sub(me.curHp, damage);
  }
  if (me.isPoison == 1) {
    QmLog::Info("du damage " + std::to_string(me.poisonAttack));
    const int32_t damage = std::max(me.poisonAttack, 10);
    if (numbers) numbers->ShowDuDamage(damage);
    me.curHp = stat::sub(me.curHp, damage);
  }
  // Set on every tick, so the normal speed returns by itself on the first tick after isBing is
  // cleared.
  if (auto* speed = moveBehaviour.get()) speed->SetSpeedSeeker(me.isBing == 1 ? 0.6f : 1.0f);

  int64_t shownHp = 0, shownMp = 0;
  // The sum is made in 64 bits so that a large gain cannot overflow before it is cut to the
  // maximum.
  auto gain = [](int32_t& cur, int64_t amount, int32_t max) {
    cur = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(cur) + amount, max));
  };
  if (me.genHp >= 1) {
    shownHp = me.genHp;
    gain(me.curHp, me.genHp, me.hp);
  }
  if (me.genMp >= 1) {
    shownMp = me.genMp;
    gain(me.curMp, me.genMp, me.mp);
  }
  if (me.id == 1) {  // the race record of 人族
    // A fiftieth, rounded down, so a maximum below 50 gives nothing. The sources stack: mp 1000
    // and genMp 5 with this bonus and isAddGenMp make 5 + 20 + 20 = 45.
    gain(me.curMp, me.mp / 50, me.mp);
    shownMp += me.mp / 50;
  }
  if (me.isAddGenHp == 1) {
    gain(me.curHp, me.hp / 50, me.hp);
    shownHp += me.hp / 50;
  }
  if (me.isAddGenMp == 1) {
    gain(me.curMp, me.mp / 50, me.mp);
    shownMp += me.mp / 50;
  }
  // The number shown is the amount offered, not the amount gained: at 990 of 1000 hit points a
  // gain of 25 shows 25 but adds 10.
  if (numbers && shownHp >= 1) numbers->ShowAddHpDamage(stat::clamp32(shownHp));
  if (numbers && shownMp >= 1) numbers->ShowAddMpDamage(stat::clamp32(shownMp));

  setCurHpMp(me);
  // Death is judged after regeneration, so a gain in the same tick can still outweigh the burn and
  // poison.
  if (me.curHp <= 0) DeadProTime();
  // Kept last because a level-up inside this call replaces useZbplayerInfo, after which me no
  // longer refers to the live record.
  if (isDaZuo) addXiuWei(10000);
}

// ---------------------------------------------------------------- damage taken

void PlayerControl::Damage(const QmGwInfo& attacker, const QmSkillInfo& skill,
                           engine::Ref<CreatureMinds> attackerMinds) {
  if (!useZbplayerInfo) return;
  // Done before the roll, so an attacker whose hit is dodged also appears on the target panel.
  if (auto* panel = gwStateView.get(); panel && attackerMinds) panel->showGwInfo(attackerMinds);
  QmGwInfo& me = *useZbplayerInfo;
  FloatingNumbers* numbers = qmShowDamage.get();

  const combat::HitOutcome hit = combat::resolveHit(attacker, skill, me, random());
  if (hit.dodged) {
    if (numbers) numbers->ShowHpText(combat::kDodgeText);
    return;
  }
  // Logged before the hit is applied, while me still holds the hit points from before it.
  for (const auto& line : combat::playerDamageLogLines(hit, me)) QmLog::Info(line);
  if (numbers) {
    if (hit.critical)
      numbers->ShowBaojiDamage(hit.damage);
    else
      numbers->ShowHpTextDamage(hit.damage);
  }
  // The hit is applied in two parts because each uses a different floor: first the plain damage
  // without elements, then the elements with the plain damage set to 0, so nothing is counted
  // twice. The untouched hit remains for the display loop.
  combat::HitOutcome mainPart = hit;
  mainPart.elements = {};
  combat::applyHit(mainPart, me, combat::HpFloor::zero);
  setCurHpMp(me);

  combat::HitOutcome elementPart = hit;
  elementPart.damage = 0;
  combat::applyHit(elementPart, me, combat::HpFloor::none);
  PlayerStatusPanel* panel = playerStateView.get();
  PlayerBadges* badges = qmLizhiStateView.get();
  for (combat::Element e : combat::kElementOrder) {
    const combat::ElementEffect& fx = hit.effect(e);
    if (!fx.happened) continue;
    const auto seconds = static_cast<float>(fx.seconds);
    switch (e) {
      case combat::Element::thunder:
        if (numbers) numbers->ShowLeiDamage(fx.damage);
        if (badges) badges->showLei(1);
        break;
      case combat::Element::fire:
        if (numbers) numbers->ShowFireDamage(fx.damage);
        // Fire can deal its damage without setting the player alight; with 0 seconds only the
        // number appears.
        if (fx.seconds > 0) {
          if (panel) panel->showState(PlayerStatusPanel::kFire, seconds);
          if (badges) badges->showFire(seconds);
        }
        break;
      case combat::Element::ice:
        if (numbers) numbers->ShowHpText(combat::kIcePrefix + std::to_string(fx.damage));
        if (panel) panel->showState(PlayerStatusPanel::kIce, seconds);
        if (badges) badges->showBing(seconds);
        break;
      case combat::Element::poison:
        if (numbers) numbers->ShowDuDamage(fx.damage);
        if (panel) panel->showState(PlayerStatusPanel::kPoison, seconds);
        if (badges) badges->showDu(seconds);
        break;
    }
  }
  // Checked once after both parts, so an element can also be what kills.
  if (me.curHp <= 0) DeadProTime();
}

}  // namespace qmgame
