#pragma once
// Shared by the world tests: a fresh engine and game state per case, a
// character of our own, the player object as "mapUI" carries it, and
// stand-ins for the views and fighters the player talks to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/FoundationModule.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/WorldModule.h"
#include "world/combat/DamageRules.h"
#include "world/combat/DamageTarget.h"
#include "world/combat/FloatingNumbers.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"
#include "world/player/PlayerMotion.h"
#include "world/player/PlayerViews.h"

namespace worldtest {

using engine::Vector3;
using qmgame::QmGwInfo;

// Writes down every number shown over a fighter.
class NumbersStandIn : public engine::Behaviour, public qmgame::FloatingNumbers {
 public:
  std::vector<std::string> shown;
  void ShowHpTextDamage(int32_t d) override { shown.push_back("-" + std::to_string(d)); }
  void ShowHpText(const std::string& t) override { shown.push_back(t); }
  void ShowBaojiDamage(int32_t d) override { shown.push_back("暴击-" + std::to_string(d)); }
  void ShowDuDamage(int32_t d) override { shown.push_back("毒-" + std::to_string(d)); }
  void ShowLeiDamage(int32_t d) override { shown.push_back("雷-" + std::to_string(d)); }
  void ShowFireDamage(int32_t d) override { shown.push_back("火-" + std::to_string(d)); }
  void ShowAddHpDamage(int32_t a) override { shown.push_back("+" + std::to_string(a)); }
  void ShowAddMpDamage(int32_t a) override { shown.push_back("mp+" + std::to_string(a)); }
};

// The status panel as the HUD builds it: a status sets its flag on the
// record last shown and clears it when its seconds have run.
class StatusPanelStandIn : public engine::Behaviour, public qmgame::PlayerStatusPanel {
 public:
  std::shared_ptr<QmGwInfo> record;
  int shows = 0;
  std::vector<std::pair<int, float>> states;
  void showPlayerInfo(const std::shared_ptr<QmGwInfo>& r) override {
    record = r;
    ++shows;
  }
  void setCurXw(int64_t, int64_t) override {}
  void showState(int type, float seconds) override {
    states.emplace_back(type, seconds);
    SetFlag(type, 1);
    auto* timers = gameObject()->GetComponent<qmgame::TimerManager>();
    engine::Ref<StatusPanelStandIn> self = this;
    timers->AddTimer(std::make_shared<qmgame::Timer>("stateType" + std::to_string(type), seconds, 1, [self, type] {
      if (self) self->SetFlag(type, 0);
    }));
  }
  void hideAllState() override {
    for (int t = 1; t <= 8; ++t) SetFlag(t, 0);
  }

 private:
  void SetFlag(int type, int32_t on) {
    if (!record) return;
    int32_t* flags[] = {&record->isAddAttack, &record->isAddDefend, &record->isAddGenHp, &record->isAddGenMp,
                        &record->isPoison,    &record->isFire,      &record->isBing,     &record->isLei};
    if (type >= 1 && type <= 8) *flags[type - 1] = on;
  }
};

// The behaviour manager's ground test and the walk behaviour's speed.
class MotionStandIn : public engine::Behaviour, public qmgame::PlayerGround, public qmgame::PlayerSpeed {
 public:
  bool grounded = true;
  bool swimming = false;
  float speedSeeker = 1;
  bool IsGrounded() override { return grounded; }
  bool IsSwimming() const override { return swimming; }
  void StopSwimming() override { swimming = false; }
  void SetSpeedSeeker(float f) override { speedSeeker = f; }
};

// A monster as the projectiles see it: tagged "Gw", a kinematic body with a
// collider, and its own record hurt by the shared damage rule.
class CreatureStandIn : public engine::Behaviour, public qmgame::DamageTarget {
 public:
  QmGwInfo record;
  int hits = 0;
  int roll = 50;  // every roll of the rule: no dodge, no critical, no element
  void Damage(const QmGwInfo& attacker, const qmgame::QmSkillInfo& skill,
              engine::Ref<qmgame::CreatureMinds>) override {
    ++hits;
    lastAttacker = attacker;
    const auto hit = qmgame::combat::resolveHit(attacker, skill, record, [this] { return roll; });
    qmgame::combat::applyHit(hit, record, qmgame::combat::HpFloor::none);
  }
  QmGwInfo lastAttacker;
};

// Messages that reached the HUD.
class OutletStandIn : public qmgame::MessageOutlet {
 public:
  std::vector<std::string> tips, bigTips, boxes;
  Result lastResult;
  void showMessageTip(const std::string& t) override { tips.push_back(t); }
  void showBigMessageTip(const std::string& t) override { bigTips.push_back(t); }
  void showInfoBox(const std::string& title, const std::string& text, Result r) override {
    boxes.push_back(title + "/" + text);
    lastResult = std::move(r);
  }
};

// Changes a row of the skill table for one case (the game reads the rows
// only; the latent faults need rows the table does not have).
class SkillRowPatch {
 public:
  explicit SkillRowPatch(const char* name)
      : row_(const_cast<qmgame::QmSkillInfo*>(qmgame::QmSkillInfoArray::GetInstance().getSkillInfo(name).get())),
        saved_(*row_) {}
  ~SkillRowPatch() { *row_ = saved_; }
  SkillRowPatch(const SkillRowPatch&) = delete;
  SkillRowPatch& operator=(const SkillRowPatch&) = delete;
  qmgame::QmSkillInfo* operator->() { return row_; }

 private:
  qmgame::QmSkillInfo* row_;
  qmgame::QmSkillInfo saved_;
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-world-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Application::SetPersistentDataPath(dir_);
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(true);
    qmgame::QmLog::openLog = true;
    engine::InstallPhysics();
    engine::InstallAnimation();
    qmgame::InstallFoundation();
    qmgame::InstallWorld();
    qmgame::GlobalData::ResetForTests();
    qmgame::MessageOutlet::Install(nullptr);
    engine::Random::InitState(7);
  }
  void TearDown() override {
    qmgame::MessageOutlet::Install(nullptr);
    engine::Engine::Reset();
    qmgame::GlobalData::ResetForTests();
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
  static void Seconds(float s, float dt = 0.02f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

  qmgame::GlobalData& game() { return qmgame::GlobalData::GetInstance(); }

  // The current character: race `xiuType`, a plain record of our own.
  QmGwInfo& MakeCharacter(int32_t xiuType = 1) {
    auto pd = std::make_shared<qmgame::PlayerData>();
    pd->name = "测试";
    pd->xiuType = xiuType;
    auto info = std::make_shared<QmGwInfo>();
    info->gwType = qmgame::GwType::player;
    info->id = 2;  // not the race record of 人族: no race mana bonus unless a case asks
    info->name = "测试";
    info->level = 10;
    info->hp = info->curHp = 3000;
    info->mp = info->curMp = 5000;
    info->attack = 1000;
    info->defend = 100;
    info->genHp = 0;
    info->genMp = 0;
    info->fireAttack = 0;
    info->poisonAttack = 0;
    pd->playerInfo = info;
    game().playerData1 = pd;
    game().playerData = pd;
    game().currentPlayerData = game().playerDataTag1;
    return *info;
  }

  // The player object of "mapUI": body, hand point, timers, animator, the
  // views' stand-ins; initialised (the first map has loaded).
  qmgame::PlayerControl* MakePlayer(bool withViews = true) {
    auto* go = engine::GameObject::Create("Player");
    go->SetTag("Player");
    go->SetLayer(3);
    go->transform()->SetPosition({1, 1, 1});
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    go->AddComponent<engine::CapsuleCollider>();
    go->AddComponent<qmgame::TimerManager>();
    go->AddComponent<engine::Animator>();
    auto* hand = engine::GameObject::Create("Hand");
    hand->transform()->SetParent(go->transform(), false);
    hand->transform()->SetLocalPosition({0, 0.5f, 0.5f});
    auto* player = go->AddComponent<qmgame::PlayerControl>();
    player->sendbody = hand;
    player->SetRandom(std::make_shared<engine::RandomSource>(11));
    if (withViews) {
      numbers = go->AddComponent<NumbersStandIn>();
      auto* ui = engine::GameObject::Create("Ui");
      ui->AddComponent<qmgame::TimerManager>();
      panel = ui->AddComponent<StatusPanelStandIn>();
      motion = ui->AddComponent<MotionStandIn>();
    }
    game().mapLoadSuccess = true;
    Frames(10);  // the 0.1 s poll finds the map
    return player;
  }

  // A monster stand-in at `pos` with `hp` hit points.
  static CreatureStandIn* MakeMonster(const std::string& name, Vector3 pos, int32_t hp = 100000) {
    auto* go = engine::GameObject::Create(name);
    go->SetTag("Gw");
    go->transform()->SetPosition(pos);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    go->AddComponent<engine::BoxCollider>();
    auto* c = go->AddComponent<CreatureStandIn>();
    c->record.gwType = qmgame::GwType::gw;
    c->record.hp = c->record.curHp = hp;
    c->record.defend = 300;
    return c;
  }

  NumbersStandIn* numbers = nullptr;
  StatusPanelStandIn* panel = nullptr;
  MotionStandIn* motion = nullptr;

 private:
  std::filesystem::path dir_;
};

}  // namespace worldtest
