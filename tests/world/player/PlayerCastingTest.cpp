// Casting the five kinds of skill, the melee gate, the barrage, buffs, the
// slot checks and potions.
#include "tests/world/WorldTestSupport.h"

#include "engine/core/Resources.h"
#include "engine/audio/AudioClip.h"
#include "foundation/AudioManager.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "world/combat/QmBulletComponent.h"
#include "world/player/ActionSlotUse.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace worldtest {
namespace {

using qmgame::PlayerControl;
using qmgame::QmBulletComponent;

// Casts skills and drinks potions through PlayerControl, then reads what changed: mana, life,
// flags, timers and the projectiles now in the scene. MakeCharacter comes before MakePlayer, since
// the player is built on the character's data. The timed calls set a flag and start a timer that
// casts half a second later, while the direct calls cast at once. Live lists the armed projectiles
// of one skill, which lets a test count casts without holding on to objects that may vanish.
class PlayerCastingTest : public WorldTest {
 protected:
  static std::vector<QmBulletComponent*> Live(const std::string& skill) {
    std::vector<QmBulletComponent*> out;
    // Armed is checked first because the skill row is read straight after it. Objects already
    // marked for destruction are skipped, as the search may still return them.
    for (auto* b : engine::FindObjectsOfType<QmBulletComponent>())
      if (b->armed() && b->qmSkillInfo->name == skill && !b->gameObject()->IsDestroyRequested()) out.push_back(b);
    return out;
  }
  static int CurMp(PlayerControl* p) { return p->useZbplayerInfo->curMp; }
};

TEST_F(PlayerCastingTest, EachUseSetsItsFlagAndTimer) {
  MakeCharacter();
  auto* p = MakePlayer();
  // Member pointers let one loop drive all four calls. The timer's name is the kind followed by
  // the slot number, so slot 4 gives skillone4.
  struct Case {
    void (PlayerControl::*use)(const std::string&, int32_t);
    const char* skill;
    const char* timer;
    const char* flag;
    float clearedAfter;  // the barrage's bolts each restart the clearing
  } cases[] = {
      {&PlayerControl::SkillOneTime, "火球术", "skillone4", PlayerControl::kIsSkillBall, 1.1f},
      {&PlayerControl::SkillRangeTime, "烈焰阵", "skillRange4", PlayerControl::kIsSkillRange, 1.1f},
      {&PlayerControl::SkillBuffTime, "灵盾护决", "skillBuff4", PlayerControl::kIsBuff, 1.1f},
      {&PlayerControl::SkillKongDaTime, "红莲天火", "skillKongda4", PlayerControl::kIsKongda, 3.0f},
  };
  auto* timers = p->gameObject()->GetComponent<qmgame::TimerManager>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    (p->*c.use)(c.skill, 4);
    EXPECT_TRUE(timers->HasTimer(c.timer));
    EXPECT_TRUE(p->animator->GetBool(c.flag));
    // Just past the half second delay, so the timer must have fired and removed itself.
    Seconds(0.52f);
    EXPECT_FALSE(timers->HasTimer(c.timer)) << "fired once, 0.5 s later";
    Seconds(c.clearedAfter);
    EXPECT_FALSE(p->animator->GetBool(c.flag)) << "cleared about a second after the cast";
  }
}

TEST_F(PlayerCastingTest, ManaAndWhereEachKindAppears) {
  MakeCharacter();
  auto* p = MakePlayer();
  auto* wolf = MakeMonster("Wolf", {1, 1.5f, 8});
  p->SkillOneTime("火球术", 1);
  Seconds(0.55f);
  // The cost is the skill's price times the level: 100 x 10 = 1000, which leaves 4000.
  EXPECT_EQ(CurMp(p), 5000 - 100 * 10);
  ASSERT_EQ(Live("火球术").size(), 1u);
  EXPECT_EQ(Live("火球术")[0]->target.get(), wolf->transform()) << "a monster within 20: homing";

  // The area costs more than is left and still appears. These calls do not refuse for lack of
  // mana; that check belongs to ActionSlotUse.
  p->SkillRangeTime("烈焰阵", 2);
  Seconds(0.55f);
  EXPECT_EQ(CurMp(p), 0) << "4000 - 5000 is shown at 0, never below";
  ASSERT_EQ(Live("烈焰阵").size(), 1u);
  EXPECT_TRUE(Live("烈焰阵")[0]->m_IsRange);
  EXPECT_EQ(Live("烈焰阵")[0]->transform()->position(), p->transform()->position());

  // Refilled so that a charge for the strike would show.
  p->useZbplayerInfo->curMp = 5000;
  p->SkillAttackTime("近战");
  p->SkillAttackTime("近战");  // within the second: refused
  Seconds(1.02f);
  EXPECT_EQ(Live("近战").size(), 1u) << "one strike";
  // The hand is at (1, 1.5, 1.5), and the strike appears at height 1.
  EXPECT_EQ(Live("近战")[0]->transform()->position(), Vector3(1, 1.0f, 1.5f)) << "half a unit below the hand";
  EXPECT_EQ(CurMp(p), 5000) << "the strike is free";
}

TEST_F(PlayerCastingTest, AutoAimHomesWithin20ElseAimsAtTheScreenCentre) {
  MakeCharacter();
  auto* p = MakePlayer();
  // Behind the player on purpose: the search goes by distance alone and ignores the facing.
  auto* wolf = MakeMonster("Behind", {1, 1, 1 - 19.9f});  // behind the player
  p->SkillOneAuto("火球术");
  ASSERT_EQ(Live("火球术").size(), 1u);
  EXPECT_EQ(Live("火球术")[0]->target.get(), wolf->transform());
  // Removes the first bolt, so the next count sees only the second.
  engine::Destroy(Live("火球术")[0]->gameObject());
  wolf->transform()->SetPosition({1, 1, 1 - 20.0f});  // exactly 20: out of reach
  Frames(1);
  p->SkillOneAuto("火球术");
  ASSERT_EQ(Live("火球术").size(), 1u);
  EXPECT_FALSE(Live("火球术")[0]->target) << "a straight bolt";
  // The player's own target and the bolt's end point are the same place.
  EXPECT_EQ(p->target, Live("火球术")[0]->endPosition);
}

TEST_F(PlayerCastingTest, BarragePaysThenFiresItsBoltsApart) {
  MakeCharacter().level = 12;
  auto* p = MakePlayer();
  MakeMonster("Wolf", {1, 1.5f, 12});
  // Enough for the barrage's 3600 and six bolts at 2400 each, 18000 in all. Mana stops at 0, so a
  // smaller pool would spoil the count of bolts below.
  p->useZbplayerInfo->curMp = 50000;
  p->SkillKongDa("真灵波术");
  EXPECT_EQ(CurMp(p), 50000 - 12 * 300) << "the barrage's own price";
  EXPECT_EQ(Live("真灵波术").size(), 0u) << "its look is not armed";
  int fired = 0;
  for (int k = 1; k <= 8; ++k) {
    // Three frames of 0.1 s cover one gap between bolts. Eight rounds go two past the sixth bolt
    // to show that no seventh follows.
    Frames(3, 0.1f);
    // Counts the bolts by the mana spent after the barrage's own price, which still works when a
    // bolt has already hit something and gone.
    fired = (50000 - 12 * 300 - CurMp(p)) / (200 * 12);
    EXPECT_EQ(fired, std::min(k, 6)) << "one bolt of 灵气波 each 0.3 s, six in all";
  }
}

TEST_F(PlayerCastingTest, ABarrageOfNoBoltsFiresNone) {
  MakeCharacter();
  auto* p = MakePlayer();
  SkillRowPatch row("红莲天火");
  row->subSkillCount = 0;  // a repeat count of 0 would fire for ever
  p->SkillKongDa("红莲天火");
  // Ten gaps of 0.3 s, ample time for a bolt to show itself.
  Seconds(3);
  // Only the barrage's own 3000 is paid; any bolt would have lowered the mana further.
  EXPECT_EQ(CurMp(p), 5000 - 10 * 300);
  EXPECT_TRUE(Live("火球术").empty());
}

TEST_F(PlayerCastingTest, AMissingTemplateCostsNothing) {
  MakeCharacter();
  auto* p = MakePlayer();
  SkillRowPatch row("寒冰弹");
  row->prefabPath = "Skill/SkillPrefab/none-such";
  engine::LogCapture log;
  // The template must be found before the mana is taken, so a failed cast returns null and leaves
  // the 5000 untouched.
  EXPECT_EQ(p->bulletSend({1, 1.5f, 1.5f}, {1, 1.5f, 9}, "寒冰弹"), nullptr);
  EXPECT_EQ(CurMp(p), 5000);
  EXPECT_TRUE(log.Contains("skill template not found"));
}

TEST_F(PlayerCastingTest, ABuffRaisesTheStatForItsTimeThenRestoresIt) {
  MakeCharacter();
  auto* p = MakePlayer();
  p->SkillBuff("战神附体");
  EXPECT_EQ(panel->states.back(), (std::pair<int, float>{1, 30.0f}));
  ASSERT_EQ(Live("战神附体").size(), 1u);
  EXPECT_TRUE(Live("战神附体")[0]->m_IsBuff);
  auto* raised = p->bulletSend({1, 1.5f, 1.5f}, {1, 1.5f, 9}, "火球术");
  // A third more with the fraction dropped: 1000 + 333.
  EXPECT_EQ(raised->GetComponent<QmBulletComponent>()->qmGwInfo->attack, 1333);
  p->transform()->SetPosition({5, 1, 5});
  Seconds(0.1f);
  EXPECT_EQ(Live("战神附体")[0]->transform()->position(), Vector3(5, 1, 5)) << "the buff sits on the player";
  // With the 0.1 s before, this passes the end of the 30 s buff. The flag is back at 0 and the
  // next bolt carries the plain 1000.
  Seconds(30);
  EXPECT_EQ(p->useZbplayerInfo->isAddAttack, 0);
  auto* plain = p->bulletSend({1, 1.5f, 1.5f}, {1, 1.5f, 9}, "火球术");
  EXPECT_EQ(plain->GetComponent<QmBulletComponent>()->qmGwInfo->attack, 1000);
}

TEST_F(PlayerCastingTest, TheSlotChecksLifeCooldownAndMana) {
  MakeCharacter();
  auto* p = MakePlayer();
  // Installed before the first use, so that it collects every tip in order.
  auto outlet = std::make_shared<OutletStandIn>();
  qmgame::MessageOutlet::Install(outlet);
  const auto fire = qmgame::QmSkillInfoArray::GetInstance().getSkillInfo("火球术");
  using R = qmgame::ActionSlotUse::Result;
  qmgame::ActionSlotUse slot(0);
  EXPECT_EQ(slot.UseSkill(*p, fire.get(), 1, 0.5f), R::cooling) << "a new slot cools for a second";
  p->useZbplayerInfo->curMp = 999;  // the cost is 100 x level 10
  // The last argument is the clock in seconds. A refusal for mana starts no cooldown, which is why
  // the same time of 2.0 succeeds once the mana is there.
  EXPECT_EQ(slot.UseSkill(*p, fire.get(), 1, 2.0f), R::noMana);
  EXPECT_EQ(outlet->tips, (std::vector<std::string>{"技能在CD中!!", "灵力不足!!"}));
  p->useZbplayerInfo->curMp = 1000;  // exactly the cost is enough
  EXPECT_EQ(slot.UseSkill(*p, fire.get(), 1, 2.0f), R::used);
  // Used at 2.0 with 3 s of cooling, the slot is ready again at 5.0, so 4.9 is refused and 5.1
  // accepted. No frames run in between, and the mana still covers the second use.
  EXPECT_EQ(slot.UseSkill(*p, fire.get(), 1, 4.9f), R::cooling) << "火球术 cools 3 s";
  EXPECT_EQ(slot.UseSkill(*p, fire.get(), 1, 5.1f), R::used);
  qmgame::QmYpInfo potion;
  potion.name = "地黄丸";
  potion.cdTime = 2;
  qmgame::ActionSlotUse potionSlot(0);
  EXPECT_EQ(potionSlot.UseYaoping(*p, &potion, 1.5f), R::used);
  // Used at 1.5 with a cooldown of 2 s, the potion is not ready before 3.5.
  EXPECT_EQ(potionSlot.UseYaoping(*p, &potion, 3.0f), R::cooling);
  p->useZbplayerInfo->curHp = 0;
  // By 9.0 both cooldowns are over, so death alone is the reason. The list below shows that it
  // gives no tip.
  EXPECT_EQ(slot.UseSkill(*p, fire.get(), 1, 9.0f), R::dead);
  EXPECT_EQ(potionSlot.UseYaoping(*p, &potion, 9.0f), R::dead);
  EXPECT_EQ(outlet->tips, (std::vector<std::string>{"技能在CD中!!", "灵力不足!!", "技能在CD中!!", "丹药在CD中!!"}));
}

TEST_F(PlayerCastingTest, DrinkingHealsCapsPlaysAndEmptiesTheStack) {
  MakeCharacter();
  auto* p = MakePlayer();
  auto* audio = engine::GameObject::Create("Audio");
  audio->AddComponent<engine::AudioSource>()->SetLoop(true);
  // The second source plays the effects; the first one loops.
  auto* sfx = audio->AddComponent<engine::AudioSource>();
  auto* sounds = audio->AddComponent<AudioManager>();
  sounds->sounds.push_back({"drink", engine::AudioClip::Load("drink"), nullptr});
  sounds->Awake();
  // A reference, so the removal of the potion is seen in the player's own list.
  auto& bag = game().playerData->yaopingArray;
  auto potion = std::make_shared<qmgame::QmYpInfo>();
  potion->name = "回血丹";
  potion->hp = 500;
  potion->hpAdd = 10;
  potion->audioPath = "drink";
  // Two in the stack: the first drink lowers the count to 1, the second removes the entry.
  potion->count = 2;
  bag.push_back(potion);
  p->useZbplayerInfo->curHp = 2900;
  engine::LogCapture log;
  p->DrinkPro("回血丹");
  EXPECT_EQ(p->useZbplayerInfo->curHp, 3000) << "2900 + 500 + 300, lowered to the maximum";
  EXPECT_TRUE(log.Contains("audio name is drink"));
  ASSERT_TRUE(sfx->clip());
  EXPECT_EQ(sfx->clip()->name(), "drink");
  EXPECT_TRUE(sfx->isPlaying()) << "on the effects source";
  EXPECT_EQ(potion->count, 1);
  p->DrinkPro("回血丹");
  EXPECT_TRUE(bag.empty()) << "the last one leaves the bag";

  // With the bag empty the call finds no such potion and only logs it.
  p->DrinkPro("回血丹");
  EXPECT_TRUE(log.Contains("yao not have find"));
}

TEST_F(PlayerCastingTest, PotionFaultsOfDamagedSavesAndHugeNumbers) {
  MakeCharacter();
  auto* p = MakePlayer();
  QmGwInfo& me = *p->useZbplayerInfo;
  // 50000000 x 100 is 5000000000, above the 4294967295 that 32 unsigned bits can hold, so the
  // percentage needs a wider type.
  me.hp = 50000000;  // 100% of it overflows 32 bits
  me.curHp = 1;
  auto potion = std::make_shared<qmgame::QmYpInfo>();
  potion->name = "仙丹";
  potion->hpAdd = 100;
  // Fits an unsigned 32 bit number but not a signed one. The sum has to be formed wide and only
  // then lowered to the maximum, or the player would end with a meaningless life.
  potion->hp = 4000000000u;
  potion->count = 0;  // stored as none left: still the last one
  game().playerData->yaopingArray.push_back(potion);
  p->DrinkPro("仙丹");
  EXPECT_EQ(me.curHp, 50000000);
  EXPECT_TRUE(game().playerData->yaopingArray.empty());
}

TEST_F(PlayerCastingTest, DamageTakenShowsNumbersStartsStatusesAndKills) {
  MakeCharacter();
  auto* p = MakePlayer();
  QmGwInfo wolf;
  wolf.gwType = qmgame::GwType::gw;
  wolf.attack = 3000;
  wolf.mingzhongHit = 1000;
  wolf.baseBingAttack = 50;
  qmgame::QmSkillInfo bite;
  bite.attackAdd = 100;
  bite.bingHit = 100;  // always chills
  p->Damage(wolf, bite, nullptr);
  // 3000 less defence 100; then the ice: 3000 x 30% + 50 = 950 at amplifier 100.
  // The main damage stops at 0, the element's does not.
  EXPECT_EQ(p->useZbplayerInfo->curHp, 3000 - 2900 - 950);
  // The main damage is shown first and the element's last.
  EXPECT_EQ(numbers->shown.front(), "-2900");
  EXPECT_EQ(numbers->shown.back(), "冰-950");
  EXPECT_EQ(panel->states.back(), (std::pair<int, float>{7, 3.0f}));
  EXPECT_EQ(p->useZbplayerInfo->isBing, 1);
  // The player dies even though the blow that killed came from the element and not from the main
  // damage.
  EXPECT_TRUE(p->isDeadBool);
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

class PlayerAimTest : public WorldTest {
 protected:
  // The player with a camera behind it at (1, 3, -4) looking along +z.
  PlayerControl* AimingPlayer() {
    MakeCharacter();
    auto* p = MakePlayer();
    // Makes (640, 360) the exact centre of the screen, so an aim there runs straight along the
    // camera's view.
    engine::Screen::SetSize(1280, 720);
    auto* cam = engine::GameObject::Create("Cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({1, 3, -4});
    cam->AddComponent<engine::Camera>();
    return p;
  }
  // The box is 1 thick, so its near face, where a ray hits, lies half a unit before z: a wall at
  // 10 is hit at 9.5.
  static engine::GameObject* Wall(const char* name, float z, int layer) {
    auto* w = engine::GameObject::Create(name);
    w->SetTag("Map");
    w->SetLayer(layer);
    w->transform()->SetPosition({1, 2, z});
    w->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 1});
    return w;
  }
};

TEST_F(PlayerAimTest, ScreenRaysPassThePlayersOwnLayersAndAimTheBolt) {
  auto* p = AimingPlayer();
  p->aimScreenPoint = engine::Vector2(640, 360);  // straight ahead along +z
  Wall("Far", 10, 0);
  Wall("Shield", 5, 8);  // layer 8: only the bolt's aim passes it
  // Lets the new walls take part in the physics before any ray is cast.
  Frames(2);

  p->Shoot();
  // Shoot meets the near face of the wall at 5, while SkillOne passes it and takes the wall at 10.
  EXPECT_NEAR(p->target.z, 4.5f, 1e-3f) << "the aim refresh stops at layer 8";
  p->SkillOne("火球术");
  auto* bolt = engine::FindObjectOfType<qmgame::QmBulletComponent>();
  ASSERT_NE(bolt, nullptr);
  const Vector3 hand(1, 1.5f, 1.5f), hit(1, 3, 9.5f);
  // The direction runs from the hand to the hit point, here along (0, 1.5, 8), and 500 units of it
  // are laid off from the camera's position.
  const Vector3 expected = Vector3(1, 3, -4) + 500.0f * glm::normalize(hit - hand);
  EXPECT_NEAR(glm::length(bolt->endPosition - expected), 0, 1e-2f) << "from the hand towards the wall's hit point";
  EXPECT_EQ(p->target, bolt->endPosition);
}

TEST_F(PlayerAimTest, AnAimedAreaLandsOnTheHitPointOrAtMostTwentyAway) {
  auto* p = AimingPlayer();
  p->aimScreenPoint = engine::Vector2(640, 360);
  auto* wall = Wall("Near", 10, 0);
  Frames(2);
  const Vector3 hand(1, 1.5f, 1.5f);
  // Casts one area and returns where it appeared. The mana is refilled, so both casts start alike,
  // and all projectiles are destroyed afterwards so the next call sees only its own. If nothing
  // appears the result stays at the origin, which matches neither expected point.
  auto areaAt = [&] {
    p->useZbplayerInfo->curMp = 5000;
    p->SkillRange("烈焰阵");
    Vector3 at(0);
    for (auto* b : engine::FindObjectsOfType<qmgame::QmBulletComponent>())
      if (!b->gameObject()->IsDestroyRequested()) at = b->transform()->position();
    for (auto* b : engine::FindObjectsOfType<qmgame::QmBulletComponent>()) engine::Destroy(b->gameObject());
    Frames(1);
    return at;
  };
  // The hit point is about 8.1 from the hand, well under 20.
  EXPECT_NEAR(glm::length(areaAt() - Vector3(1, 3, 9.5f)), 0, 1e-3f) << "within reach: on the hit point";
  wall->transform()->SetPosition({1, 2, 40});
  Frames(2);
  // The hit point is now about 38 away, so the area is pulled back along the same line to roughly
  // (1, 2.29, 21.48).
  const Vector3 far = hand + 20.0f * glm::normalize(Vector3(1, 3, 39.5f) - hand);
  EXPECT_NEAR(glm::length(areaAt() - far), 0, 1e-3f) << "beyond reach: 20 from the hand towards it";
}

TEST_F(PlayerAimTest, ArrivalPlacesThePlayerOutOfTheWaterAndFindsTheMap) {
  MakeCharacter();
  auto* p = MakePlayer();
  // Sets the swim by hand, so arrival is checked without any water in the scene.
  motion->swimming = true;
  p->transform()->SetPosition({10, -1.75f, 10});
  p->SetPlayerStart("mapThxg");
  EXPECT_EQ(p->transform()->position(), Vector3(1, 1, 1));
  EXPECT_FALSE(motion->swimming);
  ASSERT_TRUE(p->curMapData);
  EXPECT_EQ(p->curMapData->gameMapName, "mapThxg");
  // An unknown scene clears the map data found before, so the player does not keep the data of the
  // map it has left.
  p->SetPlayerStart("practiceGround");
  EXPECT_FALSE(p->curMapData) << "a scene the map table lacks";
}

}  // namespace
}  // namespace worldtest
