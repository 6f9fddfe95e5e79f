#pragma once
// The third-person orbit camera of "mapUI": follows the player from behind
// and above, and turns with pointer drags ("Mouse X", "Mouse Y") or a game
// pad's right stick ("Analog X", "Analog Y"). It stands still (no turning, no
// following) while the settings panel is open (GlobalData::showUI).
//
//   cam->SetFOV(100);  ...  cam->ResetFOV();          // sprint
//   cam->SetMaxVerticalAngle(60); ... cam->ResetMaxVerticalAngle();   // a swim
//
// Rules: the pitch angleV stays within [minVerticalAngle,
// targetMaxVerticalAngle]; a raised limit is given back with
// ResetMaxVerticalAngle. Position = player + yaw x smoothPivotOffset + aim x
// smoothCamOffset; the offsets and the field of view ease toward their
// targets. The camera does not avoid obstacles.
//
// Scene fields: "player" (the player's object path; the object tagged
// "Player" when unset), "pivotOffset", "camOffset", "smooth",
// "horizontalAimingSpeed", "verticalAimingSpeed", "maxVerticalAngle",
// "minVerticalAngle", "angleV" (the pitch it starts with, degrees; below 0
// looks down on the player).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace qmgame {

class ThirdPersonOrbitCamBasic : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;
  engine::Vector3 pivotOffset{0, 1.7f, 0};
  engine::Vector3 camOffset{0, 0, -3};
  float smooth = 10;
  float horizontalAimingSpeed = 6;
  float verticalAimingSpeed = 0;
  float maxVerticalAngle = 30;
  float minVerticalAngle = -60;
  std::string XAxis = "Analog X";
  std::string YAxis = "Analog Y";
  float angleH = 0;
  float angleV = 0;
  engine::Ref<engine::Camera> cam;
  engine::Vector3 smoothPivotOffset{0, 0, 0};
  engine::Vector3 smoothCamOffset{0, 0, 0};
  engine::Vector3 targetPivotOffset{0, 0, 0};
  engine::Vector3 targetCamOffset{0, 0, 0};
  float defaultFOV = 60;
  float targetFOV = 60;
  float targetMaxVerticalAngle = 30;
  bool isCustomOffset = false;

  void SetTargetOffsets(const engine::Vector3& pivot, const engine::Vector3& offset);
  void ResetTargetOffsets();
  void SetFOV(float fov) { targetFOV = fov; }
  void ResetFOV() { targetFOV = defaultFOV; }
  void SetMaxVerticalAngle(float angle) { targetMaxVerticalAngle = angle; }
  void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }

  void Awake() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
