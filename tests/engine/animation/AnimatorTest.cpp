// The animator: parameters, the states they pick, the callbacks of state
// behaviours, and controllers read from files.
#include <gtest/gtest.h>
#include <utility>
#include <functional>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// The tests' own controllers. "Walker": five flags, falling first.
std::shared_ptr<AnimatorController> WalkerController() {
  // The order of the AddState calls is the rank: with isRun and isWalk both up the animator shows
  // Run, because Run is added before Walk. Idle has no condition and stands last, so it takes over
  // when none of the flags above it is up.
  auto c = std::make_shared<AnimatorController>("Walker");
  c->AddState("Fallen", {"isFallen"}, 2, false);
  c->AddState("Wave", {"isWaving"}, 0.5f, false, true);
  c->AddState("Dance", {"isDancing"});
  c->AddState("Run", {"isRun"});
  c->AddState("Walk", {"isWalk"});
  c->AddState("Idle");
  return c;
}

// "Hero": gestures that play out while their flags are up, then swimming,
// falling, running, standing.
std::shared_ptr<AnimatorController> HeroController() {
  auto c = std::make_shared<AnimatorController>("Hero");
  engine::AnimatorParameter grounded;
  grounded.name = "Grounded";
  // Fall asks for "!Grounded", so the default must be true. With false, a fresh animator would
  // show Fall where the tests expect Idle.
  grounded.defaultBool = true;
  c->AddParameter(grounded);
  c->AddParameter({"Speed", engine::AnimatorParameterType::Float});
  c->AddState("Fallen", {"IsDown"}, 2, false);
  // Swim has to stay ahead of Fall and Run: LocomotionFollowsSpeedAndGround raises IsInWater while
  // Grounded is still false and Speed is still 1, and expects Swim.
  c->AddState("Swim", {"IsInWater"});
  // The last argument lets Wave run for its full 1 s after IsWaving has dropped. It does not
  // shield Wave from states added before it: Fallen still cuts in.
  c->AddState("Wave", {"IsWaving"}, 1, false, true);
  c->AddState("Fall", {"!Grounded"});
  c->AddState("Run", {"Speed>0.1"});
  c->AddState("Idle");
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first so that a test starts without objects left by the one before.
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::InstallAnimation();
    // Make looks controllers up by name, so both have to be registered before a test body runs. A
    // name not registered gives a null controller and a log line.
    AnimatorController::Register(WalkerController());
    AnimatorController::Register(HeroController());
  }
  void TearDown() override { engine::Engine::Reset(); }
  // The default step is 0.02 s, so 50 frames make one second; the frame counts in the tests are
  // worked out from that.
  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
  // Returns before the animator has taken a step. A behaviour added between Make and the first
  // Frames call therefore still sees the first state being entered.
  static Animator* Make(const std::string& controller) {
    auto* a = engine::GameObject::Create("Body")->AddComponent<Animator>();
    a->SetController(AnimatorController::Find(controller));
    return a;
  }
  static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo().name; }
};

// Writes "enter:State" and "exit:State".
class Journal : public engine::StateMachineBehaviour {
 public:
  std::vector<std::string> lines;
  void OnStateEnter(Animator&, const engine::AnimatorStateInfo& s, int) override { lines.push_back("enter:" + s.name); }
  void OnStateExit(Animator&, const engine::AnimatorStateInfo& s, int) override { lines.push_back("exit:" + s.name); }
};

TEST_F(AnimatorTest, FlagsPickTheStateByPriority) {
  Animator* a = Make("Walker");
  auto journal = std::make_shared<Journal>();
  // The empty state name attaches the journal to every state, so a single list holds all the
  // enters and exits in order.
  a->AddStateBehaviour("", journal);
  Frames(1);
  EXPECT_EQ(State(a), "Idle");
  struct Step {
    const char* flag;
    bool on;
    const char* state;
  };
  // Flags pile up from row to row, since each row changes one and leaves the rest. Dropping isRun
  // in the third row gives Walk, not Idle, because isWalk is still up from the first.
  const Step steps[] = {{"isWalk", true, "Walk"},  {"isRun", true, "Run"},         {"isRun", false, "Walk"},
                        {"isWalk", false, "Idle"}, {"isDancing", true, "Dance"}, {"isFallen", true, "Fallen"},
                        {"isDancing", false, "Fallen"}};
  for (const Step& s : steps) {
    a->SetBool(s.flag, s.on);
    Frames(1);
    EXPECT_EQ(State(a), s.state) << s.flag << " " << s.on;
  }
  // The old state's exit is written before the new state's enter. The last table row clears
  // isDancing while Fallen is showing, which changes no state, so "enter:Fallen" stays the last
  // line.
  EXPECT_EQ(journal->lines.front(), "enter:Idle");
  EXPECT_EQ(journal->lines[1], "exit:Idle");
  EXPECT_EQ(journal->lines[2], "enter:Walk");
  EXPECT_EQ(journal->lines.back(), "enter:Fallen");
}

TEST_F(AnimatorTest, AGesturePlaysOutAfterItsFlagIsCleared) {
  // As a gesture's behaviour may do: clear the flag on entering.
  Animator* a = Make("Hero");
  // The hash and the plain name reach the same parameter: the flag is set through the hash here
  // and read back as "IsWaving" below.
  static const int kIsWaving = Animator::StringToHash("IsWaving");
  int entered = 0;
  a->AddStateBehaviour("Wave", std::make_shared<engine::StateCallbacks>(
                                     [&](Animator& an, const engine::AnimatorStateInfo&) {
                                       ++entered;
                                       an.SetBool(kIsWaving, false);
                                     },
                                     nullptr));
  Frames(1);
  a->SetBool(kIsWaving, true);
  Frames(1);
  EXPECT_EQ(State(a), "Wave");
  EXPECT_FALSE(a->GetBool("IsWaving"));
  // 45 frames of 0.02 s are 0.9 s, short of the end. The next ten bring it to 1.1 s, past the end,
  // and with the flag already down Idle follows.
  Frames(45);  // under its 1 s length
  EXPECT_EQ(State(a), "Wave");
  Frames(10);
  EXPECT_EQ(State(a), "Idle");
  // One entry shows that the wave was neither restarted while it played nor entered again when it
  // ended.
  EXPECT_EQ(entered, 1);

  // A fall cuts it short.
  a->SetBool(kIsWaving, true);
  // Two frames put the animator well inside the second wave, so Fallen has to interrupt a state
  // that is still playing out.
  Frames(2);
  a->SetBool("IsDown", true);
  Frames(1);
  EXPECT_EQ(State(a), "Fallen");
}

// Nothing is switched back between the steps: Speed stays 1 and Grounded stays false, so each new
// state wins by its rank over conditions that still hold.
TEST_F(AnimatorTest, LocomotionFollowsSpeedAndGround) {
  Animator* a = Make("Hero");
  Frames(1);
  EXPECT_EQ(State(a), "Idle");
  a->SetFloat("Speed", 1);
  Frames(1);
  EXPECT_EQ(State(a), "Run");
  a->SetBool("Grounded", false);
  Frames(1);
  EXPECT_EQ(State(a), "Fall");
  a->SetBool("IsInWater", true);
  Frames(1);
  EXPECT_EQ(State(a), "Swim");
}

TEST_F(AnimatorTest, DampedFloatsApproachTheirTarget) {
  Animator* a = Make("Hero");
  const int speed = Animator::StringToHash("Speed");
  // The third argument is the damping time and the fourth the time passed. One 0.02 s step at 0.1
  // s damping must move the value off 0 but less than halfway to 1.
  a->SetFloat(speed, 1, 0.1f, 0.02f);
  const float first = a->GetFloat(speed);
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 0.5f);
  // 100 steps cover 2 s, twenty times the damping time, which is ample to settle within 0.001 of
  // the target.
  for (int i = 0; i < 100; ++i) a->SetFloat(speed, 1, 0.1f, 0.02f);
  EXPECT_NEAR(a->GetFloat(speed), 1.0f, 1e-3f);
  a->SetFloat(speed, 0.25f, 0, 0.02f);  // no damping: at once
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.25f);
  a->SetFloat(speed, 5, 0.1f, 0);  // no time passed: unchanged
  EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.25f);
}

TEST_F(AnimatorTest, TriggersAreUsedUpByTheirTransition) {
  auto c = std::make_shared<AnimatorController>("Hopper");
  c->AddParameter({"Hop", engine::AnimatorParameterType::Trigger});
  // The trigger is used up on entering, so its condition no longer holds a frame later. Playing
  // out is what keeps Hop showing for its 0.5 s; the 30 frames below are 0.6 s.
  c->AddState("Hop", {"Hop"}, 0.5f, false, true);
  c->AddState("Idle");
  Animator* a = engine::GameObject::Create("Frog")->AddComponent<Animator>();
  a->SetController(c);
  Frames(1);
  a->SetTrigger("Hop");
  Frames(1);
  EXPECT_EQ(State(a), "Hop");
  EXPECT_FALSE(a->GetBool("Hop"));
  Frames(30);
  EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimatorTest, UnknownParametersAreMadeAndAvatarSwitches) {
  Animator* a = Make("Walker");
  // Reading a parameter that does not exist gives false or 0 and does not fail. Setting one, as
  // with "Mode" below, creates it with the kind of the setter.
  EXPECT_FALSE(a->GetBool("Nothing"));
  EXPECT_EQ(a->GetFloat("Nothing"), 0.0f);
  a->SetInteger("Mode", 3);
  EXPECT_EQ(a->GetInteger("Mode"), 3);
  EXPECT_TRUE(a->HasParameter("Mode"));
  a->SetAvatar("avatarLing");
  EXPECT_EQ(a->avatar(), "avatarLing");
  EXPECT_EQ(Animator::StringToHash("IsWaving"), Animator::StringToHash(std::string("IsWaving")));
  // Parameters are addressed by hash, so two names with the same hash could not be told apart.
  EXPECT_NE(Animator::StringToHash("IsWaving"), Animator::StringToHash("IsDown"));
}

// Parameters of every kind, declared and made on first use, keep their own
// values however many there are; a copy of the object holds its own set; a
// new controller brings back its defaults and drops the rest.
TEST_F(AnimatorTest, ParametersKeepTheirValuesThroughGrowthCopiesAndANewController) {
  Animator* a = Make("Hero");
  EXPECT_TRUE(a->GetBool("Grounded"));  // the declared default
  // Moved off its default on purpose, so that the return to true under the new controller at the
  // end can be seen.
  a->SetBool("Grounded", false);
  a->SetFloat("Speed", 2.5f);
  // Each value is n * 7, so a value that ended up under the wrong name shows: Extra5 must read 35
  // and Extra11 must read 77.
  for (int n = 0; n < 12; ++n) a->SetInteger("Extra" + std::to_string(n), n * 7);
  // No frame is run in this test, so no transition can use the trigger up and Jump still reads
  // true in the table.
  a->SetTrigger("Jump");
  a->SetFloat("Lean", 0.5f, 0.2f, 0.02f);
  struct Row {
    const char* name;
    bool b;
    float f;
    int i;
  };
  // A getter of another kind gives 0 and converts nothing: Speed holds 2.5 as a float yet reads 0
  // as an integer, and Extra11 holds 77 yet reads 0 as a float.
  const Row rows[] = {{"Grounded", false, 0, 0}, {"Speed", false, 2.5f, 0}, {"Extra0", false, 0, 0},
                      {"Extra11", false, 0, 77}, {"Jump", true, 0, 0},       {"Nothing", false, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(a->GetBool(r.name), r.b);
    EXPECT_FLOAT_EQ(a->GetFloat(r.name), r.f);
    EXPECT_EQ(a->GetInteger(r.name), r.i);
  }
  for (int n = 0; n < 12; ++n) EXPECT_EQ(a->GetInteger("Extra" + std::to_string(n)), n * 7);
  const float lean = a->GetFloat("Lean");
  EXPECT_GT(lean, 0.0f);
  EXPECT_LT(lean, 0.5f);

  // The copy is taken after all the values are set and must start with them. From then on the sets
  // are separate: writing -1 to the copy's Extra3 leaves the original's at 21.
  auto* copy = engine::Instantiate(a->gameObject())->GetComponent<Animator>();
  ASSERT_NE(copy, nullptr);
  copy->SetInteger("Extra3", -1);
  copy->SetBool("Grounded", true);
  EXPECT_EQ(copy->GetInteger("Extra5"), 35);
  EXPECT_FLOAT_EQ(copy->GetFloat("Lean"), lean);
  EXPECT_EQ(a->GetInteger("Extra3"), 21);
  EXPECT_FALSE(a->GetBool("Grounded"));
  // Both hold the same Lean value, so an identical step lands on the same result only if the copy
  // also took over the damping velocity.
  a->SetFloat("Lean", 0.5f, 0.2f, 0.02f);  // each damps from its own velocity
  copy->SetFloat("Lean", 0.5f, 0.2f, 0.02f);
  EXPECT_FLOAT_EQ(a->GetFloat("Lean"), copy->GetFloat("Lean"));

  // Setting the same controller again counts as a new one: declared parameters return to their
  // defaults and those made on first use are gone, while the copy keeps its own values.
  a->SetController(AnimatorController::Find("Hero"));
  EXPECT_TRUE(a->GetBool("Grounded"));
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
  EXPECT_TRUE(a->HasParameter("Speed"));
  EXPECT_FALSE(a->HasParameter("Extra0"));
  EXPECT_FALSE(a->HasParameter("Jump"));
  EXPECT_EQ(copy->GetInteger("Extra3"), -1);
}

TEST_F(AnimatorTest, ControllerAndBehavioursFromSceneFields) {
  // The fields name behaviours by text, so the type has to be registered before ReadFields looks
  // it up.
  engine::StateMachineBehaviourRegistry::Register<Journal>("Journal");
  const auto fields = nlohmann::json::parse(R"({
    "controller": { "parameters": { "Power": "int" },
                    "states": [ { "name": "Strong", "when": ["Power>=3"] }, { "name": "Weak" } ] },
    "avatar": "avatarRen",
    "stateBehaviours": { "Strong": ["Journal"], "Weak": ["NoSuchType"] } })");
  // The capture has to exist before ReadFields runs, as the complaint about the unknown type is
  // logged during that call.
  engine::LogCapture log;
  Animator* a = engine::GameObject::Create("Body")->AddComponent<Animator>();
  a->ReadFields(engine::FieldReader(fields));
  EXPECT_TRUE(log.Contains("NoSuchType"));
  EXPECT_EQ(a->avatar(), "avatarRen");
  Frames(1);
  EXPECT_EQ(State(a), "Weak");
  // Exactly 3, the edge of "Power>=3", must already count.
  a->SetInteger("Power", 3);
  Frames(1);
  EXPECT_EQ(State(a), "Strong");
  ASSERT_NE(a->GetBehaviour<Journal>(), nullptr);
  // The journal hangs on Strong alone, so the earlier stay in Weak leaves no line.
  EXPECT_EQ(a->GetBehaviour<Journal>()->lines, (std::vector<std::string>{"enter:Strong"}));
}

// A copy of an animated object shares its avatar's text, makes its own
// behaviours of the types the file named (behaviours added in code stay
// with the original), and starts its own states anew.
TEST_F(AnimatorTest, ACopyMakesItsOwnNamedBehavioursAndKeepsTheAvatar) {
  engine::StateMachineBehaviourRegistry::Register<Journal>("Journal");
  const auto fields = nlohmann::json::parse(R"({
    "controller": { "parameters": { "Power": "int" },
                    "states": [ { "name": "Strong", "when": ["Power>=3"] }, { "name": "Weak" } ] },
    "avatar": "avatarRen", "stateBehaviours": { "": ["Journal"] } })");
  Animator* a = engine::GameObject::Create("Body")->AddComponent<Animator>();
  a->ReadFields(engine::FieldReader(fields));
  struct Extra : engine::StateMachineBehaviour {};
  // Extra is not registered under a name, so a copy has nothing to make it from; it stays with the
  // original.
  a->AddStateBehaviour("Weak", std::make_shared<Extra>());
  // The original enters Weak before it is copied. If the copy took over the running state, its
  // journal would not begin with "enter:Strong".
  Frames(1);
  Animator* b = engine::Instantiate(a->gameObject())->GetComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->avatar(), "avatarRen");
  ASSERT_NE(b->GetBehaviour<Journal>(), nullptr);
  EXPECT_NE(b->GetBehaviour<Journal>(), a->GetBehaviour<Journal>());
  EXPECT_NE(a->GetBehaviour<Extra>(), nullptr);
  EXPECT_EQ(b->GetBehaviour<Extra>(), nullptr);
  b->SetInteger("Power", 5);
  b->SetAvatar("avatarLing");
  Frames(2);
  EXPECT_EQ(State(a), "Weak");
  EXPECT_EQ(State(b), "Strong");
  EXPECT_EQ(a->avatar(), "avatarRen");
  EXPECT_EQ(a->GetBehaviour<Journal>()->lines, (std::vector<std::string>{"enter:Weak"}));
  EXPECT_EQ(b->GetBehaviour<Journal>()->lines, (std::vector<std::string>{"enter:Strong"}));  // a copy starts anew
}

TEST_F(AnimatorTest, BadControllersAreRefused) {
  // Each text breaks one rule: a state without a name, a comparison with a word, an unknown
  // parameter type, a list as the root, a length beyond the range of a float, a length given as
  // text, a pose that is not a list, a pose part without a path, and a scale holding a word.
  const char* bad[] = {R"({"states": [{"when": ["X"]}]})", R"({"states": [{"name": "A", "when": ["Speed>fast"]}]})",
                       R"({"parameters": {"X": "colour"}})", R"([1, 2])",
                       R"({"states": [{"name": "A", "length": 1e300}]})", R"({"states": [{"name": "A", "length": "long"}]})",
                       R"({"states": [{"name": "A", "pose": {"path": "Body"}}]})",
                       R"({"states": [{"name": "A", "pose": [{"rotation": [90, 0, 0]}]}]})",
                       R"({"states": [{"name": "A", "pose": [{"path": "Body", "scale": [1, "big", 1]}]}]})"};
  for (const char* text : bad) EXPECT_THROW(AnimatorController::FromJson(nlohmann::json::parse(text)), std::runtime_error) << text;
  engine::LogCapture log;
  // Looking up an unknown name is milder than a bad file: it returns null and logs the name, and
  // does not throw.
  EXPECT_EQ(AnimatorController::Find("NoSuchController"), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchController"));
}

TEST_F(AnimatorTest, ExceptionInAStateCallbackIsContained) {
  Animator* a = Make("Walker");
  a->AddStateBehaviour("Run", std::make_shared<engine::StateCallbacks>(
                                  [](Animator&, const engine::AnimatorStateInfo&) { throw std::runtime_error("bad clip"); },
                                  nullptr));
  engine::LogCapture log;
  a->SetBool("isRun", true);
  // The callback throws in the first frame. The second shows that the loop goes on and that the
  // change to Run was kept despite the exception.
  Frames(2);
  EXPECT_TRUE(log.Contains("bad clip"));
  EXPECT_EQ(State(a), "Run");
}

TEST_F(AnimatorTest, DisabledAnimatorsHoldTheirState) {
  Animator* a = Make("Walker");
  Frames(1);
  a->SetEnabled(false);
  // A disabled animator still stores parameters, so the flag set here decides the state in the
  // first frame after it is enabled again.
  a->SetBool("isRun", true);
  Frames(3);
  EXPECT_EQ(State(a), "Idle");
  a->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(State(a), "Run");
}

// Notes its label at each step of the animator it is attached to.
class StepNote : public engine::StateMachineBehaviour {
 public:
  StepNote(std::vector<std::string>* lines, std::string label, std::function<void()> onEnter = nullptr)
      : lines_(lines), label_(std::move(label)), onEnter_(std::move(onEnter)) {}
  void OnStateEnter(Animator&, const engine::AnimatorStateInfo&, int) override {
    lines_->push_back(label_);
    // The exchange empties onEnter_ before the call, so the action runs once even if the state is
    // entered again, and the function being run is a temporary that no longer belongs to this
    // object.
    if (onEnter_) std::exchange(onEnter_, nullptr)();
  }
  void OnStateUpdate(Animator&, const engine::AnimatorStateInfo&, int) override { lines_->push_back(label_); }

 private:
  // Not owned: the vector must outlive every step of the animator that holds this behaviour.
  std::vector<std::string>* lines_;
  std::string label_;
  std::function<void()> onEnter_;
};

// One pass steps the animators in the order they were enabled; an animator
// ended during the pass is not stepped (destroyed on its object, or freed
// outright), and one enabled during it waits for the next frame.
TEST_F(AnimatorTest, APassStepsInOrderAndSkipsAnimatorsEndedDuringIt) {
  std::vector<std::string> lines;
  Animator* first = Make("Walker");
  Animator* second = Make("Walker");
  Animator* third = Make("Walker");
  auto loose = std::make_unique<Animator>();  // on no object: registered, never stepped
  loose->SetController(AnimatorController::Find("Walker"));
  loose->OnEnable();
  Animator* late = nullptr;
  // This runs inside the pass, on first's own step. It ends second, whose turn is next, frees
  // loose, and adds late, so the list of animators changes while it is being walked.
  first->AddStateBehaviour("", std::make_shared<StepNote>(&lines, "first", [&] {
    engine::DestroyImmediate(second->gameObject());
    loose.reset();
    late = Make("Walker");
    late->AddStateBehaviour("", std::make_shared<StepNote>(&lines, "late"));
  }));
  second->AddStateBehaviour("", std::make_shared<StepNote>(&lines, "second"));
  third->AddStateBehaviour("", std::make_shared<StepNote>(&lines, "third"));
  Frames(1);
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "third"}));
  lines.clear();
  Frames(2);
  // A step notes either an enter or an update, so each animator leaves one label per frame. late
  // enters its state in the first of these frames and comes last, having been enabled last.
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "third", "late", "first", "third", "late"}));
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(State(late), "Idle");
}

// A figure whose "Body" child falls over while "IsDown" is up and whose
// "Body/Head" nods while "IsNodding" is up; the body rests moved and turned.
class PoseTest : public AnimatorTest {
 protected:
  void SetUp() override {
    // The base set-up resets the engine, so it has to run before the figure is built.
    AnimatorTest::SetUp();
    // A pose is relative to the rest the part had: with Body resting at height 1, the position [0,
    // 0.4, 0] leads to 1.4, not 0.4. Paths start below the animator's object, hence "Body/Head".
    auto c = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "states": [
        { "name": "Fallen", "when": ["IsDown"], "loop": false, "poseTime": 0.2,
          "pose": [ { "path": "Body", "position": [0, 0.4, 0], "rotation": [90, 0, 0], "scale": [1, 1, 2] } ] },
        { "name": "Nod", "when": ["IsNodding"], "poseTime": 0,
          "pose": [ { "path": "Body/Head", "rotation": [0, 0, 30] }, { "path": "NoSuchPart", "rotation": [1, 0, 0] } ] },
        { "name": "Stand" } ] })"), "Figure");
    AnimatorController::Register(c);
    auto* root = engine::GameObject::Create("Figure");
    body = engine::GameObject::Create("Body")->transform();
    body->SetParent(root->transform(), false);
    body->SetLocalPosition({0.5f, 1, 0});
    body->SetLocalEulerAngles({0, 90, 0});
    head = engine::GameObject::Create("Head")->transform();
    head->SetParent(body, false);
    head->SetLocalPosition({0, 0.8f, 0});
    animator = root->AddComponent<Animator>();
    animator->SetController(AnimatorController::Find("Figure"));
  }
  static void ExpectRotation(const engine::Transform* t, const engine::Quaternion& q) {
    // A quaternion and its negative stand for the same rotation, so the sign of the dot product is
    // dropped; 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(t->localRotation(), q)), 1.0f, 1e-5f);
  }
  engine::Transform* body = nullptr;
  engine::Transform* head = nullptr;
  Animator* animator = nullptr;
};

TEST_F(PoseTest, APartEasesIntoItsStatesPoseAndBackToRestExactly) {
  const engine::Quaternion rest = engine::math::Euler(0, 90, 0);
  Frames(3);
  EXPECT_EQ(State(animator), "Stand");
  EXPECT_EQ(body->localPosition(), engine::Vector3(0.5f, 1, 0)) << "a part at rest is left as it was";

  animator->SetBool("IsDown", true);
  Frames(5);  // half the 0.2 s
  EXPECT_EQ(State(animator), "Fallen");
  // Five frames are 0.1 s. A straight blend would be at 1.2 here; the wide bounds leave room for
  // an eased curve but rule out a jump to 1.4.
  EXPECT_GT(body->localPosition().y, 1.05f);
  EXPECT_LT(body->localPosition().y, 1.35f) << "still on its way down";
  Frames(10);
  EXPECT_NEAR(body->localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(body->localPosition().y, 1.4f, 1e-5f);
  EXPECT_NEAR(body->localScale().z, 2, 1e-5f);
  // The pose's turn is multiplied on the right of the rest rotation, so it acts in the part's own
  // turned axes. Swapping the factors would give another rotation.
  ExpectRotation(body, rest * engine::math::Euler(90, 0, 0));
  EXPECT_EQ(head->localPosition(), engine::Vector3(0, 0.8f, 0)) << "a child moves with its part, untouched";

  // Settled: the animator leaves the part to others.
  body->SetLocalScale({3, 3, 3});
  Frames(5);
  EXPECT_EQ(body->localScale(), engine::Vector3(3, 3, 3));
  // Puts the posed scale back by hand, so that the way back to rest starts from the pose.
  body->SetLocalScale({1, 1, 2});

  animator->SetBool("IsDown", false);
  Frames(15);
  EXPECT_EQ(State(animator), "Stand");
  // Compared exactly, not within a tolerance: the rest values must come back as they were, or a
  // part would drift a little with each pose.
  EXPECT_EQ(body->localPosition(), engine::Vector3(0.5f, 1, 0));
  EXPECT_EQ(body->localScale(), engine::Vector3(1, 1, 1));
  ExpectRotation(body, rest);
}

TEST_F(PoseTest, AnInstantPoseAChangeOfMindMidwayAndMissingOrDestroyedParts) {
  Frames(1);
  animator->SetBool("IsNodding", true);
  Frames(1);
  ExpectRotation(head, engine::math::Euler(0, 0, 30));  // poseTime 0: at once; "NoSuchPart" is skipped
  animator->SetBool("IsNodding", false);
  Frames(15);  // back over the standing state's 0.25 s
  ExpectRotation(head, engine::math::Identity());

  // Down and up again before the fall ends: back from where it got to.
  animator->SetBool("IsDown", true);
  // Four frames are 0.08 s of the 0.2 s blend, so the body is caught partway.
  Frames(4);
  const float midway = body->localPosition().y;
  animator->SetBool("IsDown", false);
  Frames(1);
  // The body must turn back from where it was. Finishing the fall first, or jumping to the full
  // pose, would lift it above midway.
  EXPECT_LT(body->localPosition().y, midway + 1e-4f);
  Frames(15);
  EXPECT_EQ(body->localPosition(), engine::Vector3(0.5f, 1, 0));

  // A part destroyed under a pose is passed over.
  animator->SetBool("IsDown", true);
  Frames(2);
  // This takes Head along with Body, so neither pointer may be used after this line; what is left
  // to check is the animator's state.
  engine::DestroyImmediate(body->gameObject());
  Frames(20);
  EXPECT_EQ(State(animator), "Fallen");
}

TEST_F(PoseTest, APoseForAStateNotAddedIsRefused) {
  auto c = std::make_shared<AnimatorController>("Lonely");
  c->AddState("Stand");
  // A pose can be set only on a state added before. The throw here is std::invalid_argument, while
  // faults in JSON text give std::runtime_error.
  EXPECT_THROW(c->SetPose("Sit", {{"Body", {0, 0, 0}, {0, 0, 0}, {1, 0.5f, 1}}}), std::invalid_argument);
}

}  // namespace
