// The flight navigator and the animation adapters on creatures.
#include "CreatureTestSupport.h"
#include "creature_ai/ComponentHelper.h"
#include "creature_ai/animation/AIAnimationStates.h"
#include "creature_ai/animation/AnimatorAnimation.h"
#include "creature_ai/animation/AnimatorPathScript.h"
#include "creature_ai/animation/CharacterAnimator.h"
#include "creature_ai/flight/FlightArea.h"
#include "creature_ai/flight/FlightNavigation.h"
#include "creature_ai/flight/FlightNavigator.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/states/StateSkeleton.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/ComponentRegistry.h"

namespace creaturetest {
namespace {

using namespace CreatureMind;

class FlightAndAnimationTest : public CreatureTest {
 protected:
  // The bird carries both the minds and the navigator, and the navigator serves as the minds'
  // externalMove. That is why tests ask for a flight through MoveAgent, as a state does, and then
  // read the progress from flyer.
  CreatureMinds* Flyer(Vector3 at) {
    engine::GameObject::Create("Sky")->AddComponent<FlightNavigation>();
    auto* go = engine::GameObject::Create("Bird");
    go->transform()->SetPosition(at);
    auto* minds = go->AddComponent<CreatureMinds>();
    flyer = go->AddComponent<FlightNavigator>();
    return minds;
  }
  FlightNavigator* flyer = nullptr;
};

TEST_F(FlightAndAnimationTest, AFlyingCreatureFollowsItsPath) {
  CreatureMinds* minds = Flyer({0, 5, 0});
  ASSERT_TRUE(minds->peekExtras() && minds->peekExtras()->externalMove);
  EXPECT_TRUE(engine::GameObject::Find("CheckTransform"));
  EXPECT_FLOAT_EQ(flyer->GetFlightProgress(), 0);
  // Ten units at 5 a second take 2 s, so one second of ticks ends near x = 5 and another 1.2 s
  // runs past the end.
  minds->MoveAgent(Vector3(10, 5, 0), 5, 180, nullptr);  // a state's move request
  ASSERT_TRUE(flyer->flying);
  EXPECT_EQ(flyer->path, (std::vector<Vector3>{{0, 5, 0}, {10, 5, 0}}));
  Seconds(1);
  EXPECT_NEAR(minds->transform()->position().x, 5, 0.15f);  // halfway at 5 a second
  EXPECT_NEAR(minds->transform()->position().y, 5, 1e-4f);
  Seconds(1.2f);
  EXPECT_FALSE(flyer->flying);
  EXPECT_NEAR(minds->transform()->position().x, 10, 1e-4f);
  EXPECT_FLOAT_EQ(flyer->GetFlightProgress(), 1);
  EXPECT_GT(minds->transform()->forward().x, 0.99f);  // turned toward the end
  // States may repeat a request on every frame. A finished flight must not start again for the
  // destination it has already reached.
  minds->MoveAgent(Vector3(10, 5, 0), 5, 180, nullptr);  // the same destination: nothing new
  EXPECT_FALSE(flyer->flying);
}

TEST_F(FlightAndAnimationTest, ABlockedPathIsAskedAgainHigherUp) {
  CreatureMinds* minds = Flyer({0, 1, 0});
  auto* wall = engine::GameObject::Create("Wall");
  wall->transform()->SetPosition({5, 1, 0});
  // Centred at height 1 and 4 high, the wall spans y from -1 to 3 and x from 4.5 to 5.5. The
  // straight path at height 1 runs into it, and one at height 6 passes well above.
  wall->AddComponent<engine::BoxCollider>()->SetSize({1, 4, 4});
  Frames(2);
  minds->MoveAgent(Vector3(10, 1, 0), 5, 90, nullptr);
  EXPECT_FALSE(flyer->flying);
  EXPECT_EQ(flyer->failureCount, 1);
  Frames(3);
  EXPECT_FALSE(flyer->flying);
  EXPECT_GE(flyer->failureCount, 2);
  // The request was at height 1, so a single retry already gives 2. While the path stays blocked
  // the bird keeps its place.
  EXPECT_GT(flyer->previousDestination.y, 1.5f);  // raised by 1 each retry
  EXPECT_NEAR(minds->transform()->position().x, 0, 1e-4f);
  EXPECT_FALSE(flyer->PathIsClear({{0, 1, 0}, {10, 1, 0}}));
  EXPECT_TRUE(flyer->PathIsClear({{0, 6, 0}, {10, 6, 0}}));
}

TEST_F(FlightAndAnimationTest, FlightAreasHoldTheirBox) {
  auto* go = engine::GameObject::Create("Air");
  go->transform()->SetPosition({0, 10, 0});
  auto* area = go->AddComponent<FlightArea>();
  EXPECT_EQ(area->size, Vector3(10, 10, 10));
  // The size is the full edge and the box is centred on the object, so it reaches 5 each way: x
  // and z from -5 to 5, y from 5 to 15. The next point fails on x = 6 alone.
  EXPECT_TRUE(area->Contains({4, 14, -4}));
  EXPECT_FALSE(area->Contains({6, 10, 0}));
}

// Holds while `on`; plays the record named by its first animation name.
struct RunState : StateSkeleton {
  // Borrowed, not owned: it points at the fixture's running flag. The trigger holds the same
  // pointer, so flipping the flag changes the next evaluation without touching the state.
  bool* on;
  struct If : BaseTrigger {
    bool* on;
    explicit If(bool* o) : on(o) {}
    bool Evaluate(CreatureMinds&) override { return *on; }
  };
  explicit RunState(bool* o) : on(o) { extras().animationStates = {"Run"}; }
  void Init(CreatureMinds&) override { triggers.push_back(std::make_unique<If>(on)); }
};

// A test calls Walker for the object and its records, adds the animator and adapter it is about,
// and then calls Start. Keeping that order means the adapter is already there when the state list
// begins to run.
class AdapterTest : public CreatureTest {
 protected:
  // A creature whose list is [Run] with the idle fallback, and its records.
  CreatureMinds* Walker(engine::GameObject** object) {
    auto* go = engine::GameObject::Create("Walker");
    auto* records = go->AddComponent<AIAnimationStates>();
    AIAnimationState idle, run;
    idle.name = "IdleState";
    idle.crossFadeOut = false;
    run.name = "Run";
    // A fade on either side of a change is enough. Going from idle to Run fades because of this
    // flag, while going back finds no fade out on Run and no fade in on idle, so it switches at
    // once.
    run.crossFadeIn = true;
    run.transitionTime = 0.3f;
    run.speed = 1.5f;
    run.animationWrapMode = engine::WrapMode::Loop;
    records->states = {idle, run};
    auto* minds = go->AddComponent<CreatureMinds>();
    *object = go;
    return minds;
  }
  // Adopt hands each state to the creature and returns a plain pointer for the list. The states
  // are initialised before StartStates sees them, and idle goes in separately as the fallback.
  void Start(CreatureMinds* minds) {
    auto* idle = minds->Adopt(std::make_unique<IdleState>());
    idle->InitState(*minds);
    auto* run = minds->Adopt(std::make_unique<RunState>(&running));
    run->InitState(*minds);
    minds->StartStates(idle, {run});
  }
  bool running = false;
};

TEST_F(AdapterTest, TheAnimatorCrossFadesOnAStateChange) {
  engine::GameObject* go = nullptr;
  CreatureMinds* minds = Walker(&go);
  auto* animator = go->AddComponent<engine::Animator>();
  // Run waits on a condition that the test never sets, so the animator does not go there by
  // itself. Finding it in Run at the end therefore shows that the adapter put it there.
  animator->SetController(engine::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"states": [{"name": "Run", "when": ["Never"]}, {"name": "IdleState"}]})")));
  auto* adapter = go->AddComponent<AnimatorAnimation>();
  Start(minds);
  Frames(2);
  EXPECT_FALSE(adapter->prevAnim);  // idle from the start: no change yet
  running = true;
  Frames(1);
  ASSERT_TRUE(adapter->prevAnim);
  EXPECT_EQ(adapter->prevAnim->name, "Run");
  EXPECT_TRUE(adapter->lastWasCrossFade);  // the record fades in
  EXPECT_FLOAT_EQ(adapter->lastFadeTime, 0.3f);
  running = false;
  Frames(1);
  EXPECT_EQ(adapter->prevAnim->name, "IdleState");
  EXPECT_FALSE(adapter->lastWasCrossFade);  // neither fades: a switch
  // the same record again changes nothing
  adapter->OnAnimationState(*go->GetComponent<AIAnimationStates>()->GetStateWithName("IdleState"));
  EXPECT_EQ(adapter->prevAnim->name, "IdleState");
  // the animator enters the record's state at once (its conditions take over at its next step)
  adapter->OnAnimationState(*go->GetComponent<AIAnimationStates>()->GetStateWithName("Run"));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Run");
}

TEST_F(AdapterTest, TheClipPlayerBlendsToTheRecordsClip) {
  engine::GameObject* go = nullptr;
  CreatureMinds* minds = Walker(&go);
  auto* clips = go->AddComponent<engine::Animation>();
  clips->AddClip("IdleState", 1);
  clips->AddClip("Run", 0.8f);
  auto* adapter = go->AddComponent<CharacterAnimator>();
  EXPECT_TRUE(adapter->hasAnimationComponent);
  Start(minds);
  Frames(2);
  EXPECT_EQ(clips->current(), "IdleState");  // played automatically
  running = true;
  Frames(1);
  EXPECT_EQ(clips->current(), "Run");
  EXPECT_FLOAT_EQ(clips->GetState("Run")->speed, 1.5f);
  // One frame of 0.02 s into a 0.3 s fade gives a weight of about 0.07, well under a half. After
  // another 0.4 s the fade is over and the weights must be exactly 1 and 0.
  const float early = clips->GetState("Run")->weight;
  Seconds(0.4f);
  EXPECT_LT(early, 0.5f);
  EXPECT_FLOAT_EQ(clips->GetState("Run")->weight, 1);
  EXPECT_FLOAT_EQ(clips->GetState("IdleState")->weight, 0);

  // A record without a matching clip, and an object without any clip player, are reported in the
  // log and nothing else, so the log is what gets checked.
  engine::LogCapture log;
  AIAnimationState missing;
  missing.name = "Fly";
  adapter->OnAnimationState(missing);
  EXPECT_TRUE(log.Contains("The animation state \"Fly\" couldn't be found."));
  auto* bare = engine::GameObject::Create("Statue");
  bare->AddComponent<CharacterAnimator>();
  EXPECT_TRUE(log.Contains("No animation component found for the 'Statue' object or child objects"));
}

TEST_F(AdapterTest, ThePathScriptSteersTheAnimatorAlongTheMesh) {
  Floor();
  auto* go = engine::GameObject::Create("Walker");
  auto* animator = go->AddComponent<engine::Animator>();
  auto* path = go->AddComponent<AnimatorPathScript>();
  ASSERT_TRUE(path->SetDestination({8, 0, 0}));
  Frames(1);
  // The absolute value is taken because only the need to turn matters here, not which way the sign
  // counts.
  EXPECT_GT(std::abs(animator->GetFloat("Direction")), 0.5f);  // the corner lies to the side: turning first
  Seconds(0.5f);
  EXPECT_GT(animator->GetFloat("Speed"), 0.5f);
  Seconds(5);
  EXPECT_TRUE(path->arrived());
  // The test never moves the object itself, so coming this close shows that the steering carried
  // it there. Speed must also fall back to 0 on arrival.
  EXPECT_LT(glm::length(go->transform()->position() - Vector3(8, 0, 0)), 0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
}

// The two types are empty and differ only in identity, so a dynamic_cast tells which registration
// answered.
struct Plain : engine::Behaviour {};
struct Spaced : engine::Behaviour {};

TEST_F(AdapterTest, ComponentsAreAddedByNameNamespaceFirst) {
  engine::ComponentRegistry::Register<Plain>("KitProbe");
  engine::ComponentRegistry::Register<Spaced>("CreatureMind.KitProbe");
  auto* go = engine::GameObject::Create("Holder");
  // The namespace is joined to the name with a dot and tried first, so "CreatureMind.KitProbe"
  // gives Spaced. "Elsewhere.KitProbe" is not registered, so the next call falls back to the bare
  // name and gives Plain.
  EXPECT_TRUE(dynamic_cast<Spaced*>(ComponentHelper::AddComponentByName(go, "KitProbe", "CreatureMind")));
  EXPECT_TRUE(dynamic_cast<Plain*>(ComponentHelper::AddComponentByName(go, "KitProbe", "Elsewhere")));
  // An unknown name and a null object both give a null result, so a caller has to check what it
  // gets.
  EXPECT_EQ(ComponentHelper::AddComponentByName(go, "NoSuchThing", "CreatureMind"), nullptr);
  EXPECT_EQ(ComponentHelper::AddComponentByName(nullptr, "KitProbe", "CreatureMind"), nullptr);
}

}  // namespace
}  // namespace creaturetest
