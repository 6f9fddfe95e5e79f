// The player's movement behaviours, swimming and the orbit camera on a small
// test map: a floor with its top at y = 0 for x < 20, a deep pool beyond it
// (bottom at -4) with a shelf at -1.85 for x > 35, the water volume over the
// pool (its surface at -0.2), the camera behind the player. Beyond z = 40 the
// pool has a sloping shore instead of its edge, 4 down over x = 20 to 28, as
// the first map's basin has.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/AnimationModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "gamedata/PlayerData.h"
#include "tests/world/scenes/SceneTestSupport.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/MoveBehaviour.h"
#include "world/player/PlayerControl.h"
#include "world/player/SwimBehaviour.h"
#include "world/player/ThirdPersonOrbitCamBasic.h"

namespace qmgame {
namespace {

using engine::Vector3;

constexpr const char* kPool = R"({"objects":[
  {"name":"Main Camera","tag":"MainCamera","components":[{"type":"Camera","fieldOfView":60},
     {"type":"ThirdPersonOrbitCamBasic","player":"Player","verticalAimingSpeed":2}]},
  {"name":"Player","tag":"Player","position":[0,0.02,0],"components":[
     {"type":"Rigidbody","freezeRotation":true},
     {"type":"CapsuleCollider","radius":0.4,"height":2,"center":[0,1,0]},
     {"type":"Animator","controller":"Player"},
     {"type":"BasicBehaviour","playerCamera":"Main Camera"},
     {"type":"MoveBehaviour","jumpHeight":2},
     {"type":"SwimBehaviour"},
     {"type":"PlayerControl"}]},
  {"name":"Floor","position":[-30,-0.5,0],"components":[{"type":"BoxCollider","size":[100,1,200]}]},
  {"name":"PoolBottom","position":[30,-4.5,0],"components":[{"type":"BoxCollider","size":[20,1,200]}]},
  {"name":"Shelf","position":[38,-2.1,0],"components":[{"type":"BoxCollider","size":[4,0.5,200]}]},
  {"name":"Shore","position":[24,-2.224,70],"rotation":[0,0,-26.565],"components":[{"type":"BoxCollider","size":[8.944,0.5,60]}]},
  {"name":"Water","layer":4,"position":[30,-2.1,0],"components":[
     {"type":"BoxCollider","size":[20,3.8,200],"isTrigger":true},{"type":"QmWaterSwimControl"}]}]})";

// The accessors look the objects up on every call and dereference the result, so they work only
// while the scene with its player and camera is loaded.
class MovementTest : public scenetest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::InstallInput();
    engine::InstallAnimation();
    // Set before the scene loads, so that its components find the data from their first frame.
    auto p = std::make_shared<PlayerData>();
    p->xiuType = 2;
    GlobalData::GetInstance().playerData = p;
    // Each box is centred on its position. The floor spans x from -80 to 20, the pool bottom 20 to
    // 40 and the shelf 36 to 40. The water reaches from y = -4 up to -0.2, which keeps a player
    // standing on the floor out of it.
    Write("scenes/Pool.json", kPool);
    engine::Engine::Get().scenes().LoadScene("Pool");
    Frames(30);  // settle on the floor
  }
  static engine::GameObject* player() { return engine::GameObject::FindWithTag("Player"); }
  static BasicBehaviour& manager() { return *player()->GetComponent<BasicBehaviour>(); }
  static MoveBehaviour& move() { return *player()->GetComponent<MoveBehaviour>(); }
  static SwimBehaviour& swim() { return *player()->GetComponent<SwimBehaviour>(); }
  static engine::Rigidbody& body() { return *player()->GetComponent<engine::Rigidbody>(); }
  static ThirdPersonOrbitCamBasic& camera() {
    return *engine::GameObject::FindWithTag("MainCamera")->GetComponent<ThirdPersonOrbitCamBasic>();
  }
  // Leaves out the vertical part, so falling or jumping does not count as walking.
  static float HorizontalSpeed() {
    const Vector3 v = body().velocity();
    return std::sqrt(v.x * v.x + v.z * v.z);
  }
  // Holds the stick for `seconds` (frames of 1/60 s).
  static void Stick(float x, float y, float seconds) {
    // Rounds instead of truncating, so a float product slightly below 12 still gives 12 frames for
    // 0.2 s. With x and y at 0 the call just lets time pass with the stick released.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      engine::Input::InjectJoystick({x, y});
      Frames(1);
    }
  }
};

TEST_F(MovementTest, StandsOnTheFloorAtRest) {
  // The player starts 0.02 above the floor and has had SetUp's 30 frames to come down.
  EXPECT_TRUE(manager().IsGrounded());
  EXPECT_NEAR(player()->transform()->position().y, 0, 0.05f);
  EXPECT_NEAR(HorizontalSpeed(), 0, 1e-3f);
}

TEST_F(MovementTest, WalkRunAndSprintMoveTheBodyAtTheirSpeeds) {
  struct Case {
    const char* what;
    float stick;
    float seeker;
    bool sprint;
    float speed;  // the animator's "Speed"
  };
  // Without sprint the speed is the stick times the seeker, as in 0.5 x 0.6 = 0.3. Sprint ignores
  // the seeker and gives 1.
  const Case cases[] = {
      {"full stick runs", 1, 1, false, 1.0f},
      {"half stick", 0.5f, 1, false, 0.5f},
      {"under ice", 1, 0.6f, false, 0.6f},
      {"half stick under ice", 0.5f, 0.6f, false, 0.3f},
      {"sprint is the full run, even under ice", 1, 0.6f, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row starts from the same place with room to run, as the floor reaches from z = -100 to
    // 100. The released stick then lets the body come to rest before the row's settings apply.
    body().Teleport({0, 0.02f, -60});
    Stick(0, 0, 0.5f);
    move().SetSpeedSeeker(c.seeker);
    manager().sprint = c.sprint;
    Stick(0, c.stick, 1.5f);
    EXPECT_NEAR(move().speed, c.speed, 1e-4f);
    EXPECT_NEAR(manager().anim->GetFloat("Speed"), c.speed, 0.01f);
    // The floor's friction takes one physics step's worth (0.6 x 9.81 x 0.02).
    EXPECT_NEAR(HorizontalSpeed(), c.speed * move().groundMoveSpeed, 0.15f);
    EXPECT_GT(body().velocity().z, 0);  // straight ahead of the camera
    manager().sprint = false;
  }
}

TEST_F(MovementTest, SprintWidensTheCameraEvenAtRest) {
  // The call is a toggle: the first widens the view to 100, the second returns it to the scene's
  // 60. No stick is pushed in between.
  manager().setSprint();
  Frames(1);
  EXPECT_FLOAT_EQ(camera().targetFOV, 100);
  manager().setSprint();
  Frames(1);
  EXPECT_FLOAT_EQ(camera().targetFOV, 60);
}

TEST_F(MovementTest, JumpRisesAtMostOneAndAHalfAndHoldingTheButtonJumpsAgain) {
  auto* capsule = player()->GetComponent<engine::CapsuleCollider>();
  // The button counts as held until PhoneJumpEnd.
  move().PhoneJump();
  float peak = 0;
  int landings = 0;
  bool wasJumping = true;
  // Under gravity of 9.81, rising 1.5 and falling back takes about 1.1 s, so these 2.5 s have room
  // for two landings.
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    peak = std::fmax(peak, player()->transform()->position().y);
    const bool jumping = manager().anim->GetBool("Jump");
    // A landing is the frame where Jump goes from true to false. Starting from true treats the
    // press above as a jump already under way.
    if (wasJumping && !jumping) ++landings;
    wasJumping = jumping;
  }
  // A jumpHeight of 2 jumps as 1.5.
  EXPECT_NEAR(peak, 1.5f, 0.15f);
  // The scene's value of 2 is itself lowered, not just the height reached.
  EXPECT_FLOAT_EQ(move().jumpHeight, 1.5f);
  EXPECT_GE(landings, 2);  // held: a new jump after each landing
  move().PhoneJumpEnd();
  // One and a half seconds, enough for a jump still in the air at release to finish.
  Frames(90);
  EXPECT_FALSE(manager().anim->GetBool("Jump"));
  // The capsule must have its normal friction again once the jumping is over.
  EXPECT_FLOAT_EQ(capsule->dynamicFriction(), 0.6f);
  EXPECT_TRUE(manager().IsGrounded());
}

TEST_F(MovementTest, DeepWaterStartsSwimmingAndTheShoreEndsIt) {
  body().Teleport({18, 0.02f, 0}, engine::math::Euler(0, 90, 0));
  camera().angleH = 90;  // looking along +x
  Stick(0, 1, 1.5f);
  ASSERT_TRUE(swim().swim);
  EXPECT_TRUE(manager().IsCurrentBehaviour(swim().GetBehaviourCode()));
  EXPECT_NEAR(player()->transform()->position().y, -1.75f, 1e-3f);
  // 0.1 a physics step toward the shelf.
  const float x0 = player()->transform()->position().x;
  Stick(0, 1, 0.2f);
  EXPECT_NEAR(player()->transform()->position().x - x0, 0.1f * 10, 0.15f);
  Stick(0, 1, 6);
  EXPECT_FALSE(swim().swim);
  EXPECT_GT(player()->transform()->position().x, 35);
  EXPECT_TRUE(manager().IsCurrentBehaviour(move().GetBehaviourCode()));
  // The raised pitch limit is given back.
  EXPECT_FLOAT_EQ(camera().targetMaxVerticalAngle, 30);
}

// Walks down the sloping shore into the pool, floats a while, walks back out
// and up the slope; returns how often the swim switched on and off, and the
// lowest the feet came while not swimming.
struct ShoreTrip {
  int starts = 0, ends = 0;
  float lowestWading = 0;
  float lowestSwimming = 0;
};

TEST_F(MovementTest, ASlopingShoreIsWadedUntilTheWaterIsDeepThenSwumAndWalkedOutWithoutFlicker) {
  body().Teleport({16, 0.02f, 70}, engine::math::Euler(0, 90, 0));
  ShoreTrip trip;
  bool was = false;
  auto Watch = [&](float x, float y, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      engine::Input::InjectJoystick({x, y});
      Frames(1);
      const bool now = swim().swim;
      const float feet = player()->transform()->position().y;
      if (now && was)  // the step after the start floats the body up
        trip.lowestSwimming = std::fmin(trip.lowestSwimming, feet);
      else if (!now)
        trip.lowestWading = std::fmin(trip.lowestWading, feet);
      trip.starts += now && !was;
      trip.ends += was && !now;
      was = now;
    }
  };
  camera().angleH = 90;  // looking along +x, down the slope
  Watch(0, 1, 3.5f);
  ASSERT_TRUE(swim().swim) << "x = " << player()->transform()->position().x;
  EXPECT_GT(player()->transform()->position().x, 24.5f) << "deeper than the swimming height";
  Watch(0, 0, 2);  // floating still
  EXPECT_NEAR(player()->transform()->position().y, -1.75f, 1e-3f);
  EXPECT_EQ(trip.starts, 1);
  EXPECT_EQ(trip.ends, 0);

  camera().angleH = -90;  // back toward the shore
  Watch(0, 1, 0.6f);
  for (int i = 0; i < 180 && swim().swim; ++i) Watch(0, 1, 1 / 60.0f);
  ASSERT_FALSE(swim().swim) << player()->transform()->position().x << "," << player()->transform()->position().y;
  Watch(0, 0, 2);  // standing where the swim ended
  EXPECT_EQ(trip.ends, 1) << "no start-stop at the shore's edge";
  EXPECT_EQ(trip.starts, 1);
  Watch(0, 1, 3);  // up the slope and out
  EXPECT_LT(player()->transform()->position().x, 20);
  EXPECT_NEAR(player()->transform()->position().y, 0, 0.05f);
  EXPECT_FALSE(manager().isInWater);
  EXPECT_TRUE(manager().IsCurrentBehaviour(move().GetBehaviourCode()));
  EXPECT_EQ(trip.starts, 1);
  EXPECT_EQ(trip.ends, 1);
  // Wading only where the ground test reaches from the swimming height (and
  // the margin); never down on the pool's bottom.
  EXPECT_GT(trip.lowestWading, -1.75f - 0.2f - SwimBehaviour::kShoreMargin - 0.1f);
  EXPECT_NEAR(trip.lowestSwimming, -1.75f, 1e-3f);
}

TEST_F(MovementTest, InTheWaterTheCameraStaysAboveTheSurface) {
  body().Teleport({18, 0.02f, 0}, engine::math::Euler(0, 90, 0));
  camera().angleH = 90;
  Stick(0, 1, 1.5f);
  Stick(0, 0, 0.1f);
  ASSERT_TRUE(swim().swim);
  constexpr float kSurface = -0.2f;
  // Looking up as far as it goes, and down as far as it goes.
  for (float pitch : {1.0f, -1.0f}) {
    SCOPED_TRACE(pitch);
    for (int i = 0; i < 240; ++i) {
      engine::Input::InjectAnalog({0, pitch});
      Frames(1);
      EXPECT_GT(camera().transform()->position().y, kSurface) << "frame " << i;
    }
    EXPECT_GT(camera().transform()->position().y, kSurface + SwimBehaviour::kCameraClearance - 0.05f);
  }
  EXPECT_FLOAT_EQ(camera().angleV, -60);
  EXPECT_GT(camera().targetMaxVerticalAngle, 10) << "some look upwards is left";
  EXPECT_LT(camera().targetMaxVerticalAngle, 60);
  engine::Input::InjectAnalog({0, 0});
}

TEST_F(MovementTest, AnotherBodyTaggedPlayerInTheWaterLeavesThePlayerDry) {
  auto* beast = engine::GameObject::Create("Beast");
  beast->SetTag("Player");
  beast->transform()->SetPosition({30, -1.5f, 0});
  // Without gravity the beast hangs inside the water volume, between -4 and -0.2. The accessors
  // search by the same tag, so they rely on getting the scene's player, which was created first.
  beast->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
  beast->AddComponent<engine::SphereCollider>();
  Frames(20);
  EXPECT_FALSE(swim().swim);
  EXPECT_FALSE(manager().isInWater);
  EXPECT_NEAR(player()->transform()->position().y, 0, 0.05f);
}

TEST_F(MovementTest, ArrivalOnAMapEndsASwimAndStopsTheBody) {
  GlobalData::GetInstance().mapLoadSuccess = true;  // the controller sets itself up
  Frames(12);
  body().Teleport({18, 0.02f, 0}, engine::math::Euler(0, 90, 0));
  camera().angleH = 90;
  Stick(0, 1, 1.5f);
  ASSERT_TRUE(swim().swim);
  // No frame runs between this call and the checks, so the arrival must end the swim and stop the
  // body at once.
  player()->GetComponent<PlayerControl>()->SetPlayerStart("mapThxg");
  EXPECT_FALSE(swim().swim);
  EXPECT_FALSE(manager().isInWater);
  EXPECT_EQ(player()->transform()->position(), Vector3(1, 1, 1));
  EXPECT_EQ(body().velocity(), Vector3(0, 0, 0));
  // Without gravity the player would hang in the air at the arrival height of 1.
  EXPECT_TRUE(body().useGravity());
  EXPECT_FLOAT_EQ(camera().targetMaxVerticalAngle, 30);
}

TEST_F(MovementTest, CameraPitchStaysWithinItsLimitsAndFollowsThePlayer) {
  // The stick is held well past the point where the limit is reached, so the result is the limit
  // itself and not a passing value.
  for (int i = 0; i < 120; ++i) {
    engine::Input::InjectAnalog({0, 1});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera().angleV, 30);
  for (int i = 0; i < 240; ++i) {
    engine::Input::InjectAnalog({0, -1});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera().angleV, -60);
  // Behind and above the player: pivot 1.7 up, 3 back along the aim.
  engine::Input::InjectAnalog({0, 0});
  camera().angleV = 0;
  // Two seconds for the camera to catch up. At pitch 0 the offset is level, so a player at the
  // origin puts the camera at (0, 1.7, -3).
  Frames(120);
  const Vector3 p = player()->transform()->position();
  const Vector3 c = camera().transform()->position();
  EXPECT_NEAR(c.x, p.x, 0.05f);
  EXPECT_NEAR(c.y, p.y + 1.7f, 0.05f);
  EXPECT_NEAR(c.z, p.z - 3, 0.05f);
}

TEST_F(MovementTest, CameraStandsStillWhileTheSettingsPanelIsOpen) {
  GlobalData::GetInstance().showUI = true;
  const Vector3 before = camera().transform()->position();
  // The player moves and the stick is pushed, so both following and turning are put to the test.
  body().Teleport({5, 0.02f, 5});
  for (int i = 0; i < 30; ++i) {
    engine::Input::InjectAnalog({1, 1});
    Frames(1);
  }
  EXPECT_EQ(camera().transform()->position(), before);
  EXPECT_FLOAT_EQ(camera().angleV, 0);
  // GlobalData is a singleton, so the flag is lowered again to keep it from outlasting this test.
  GlobalData::GetInstance().showUI = false;
}

}  // namespace
}  // namespace qmgame
