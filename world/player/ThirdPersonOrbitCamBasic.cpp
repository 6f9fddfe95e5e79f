/*
 * Turns the drag and stick axes into a yaw and a pitch each frame and places the camera around the
 * player from them. Awake seeds the targets, the eased values and the yaw, so the scene fields
 * must be filled in before it runs. The setters only store targets; Update moves the eased values
 * toward them, so a new offset or field of view shows over several frames.
 */
#include "world/player/ThirdPersonOrbitCamBasic.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gamedata/GlobalData.h"

namespace qmgame {

using engine::Vector3;

void ThirdPersonOrbitCamBasic::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("player", player);
  f.Read("pivotOffset", pivotOffset);
  f.Read("camOffset", camOffset);
  f.Read("smooth", smooth);
  f.Read("horizontalAimingSpeed", horizontalAimingSpeed);
  f.Read("verticalAimingSpeed", verticalAimingSpeed);
  f.Read("maxVerticalAngle", maxVerticalAngle);
  f.Read("minVerticalAngle", minVerticalAngle);
  f.Read("angleV", angleV);
}

void ThirdPersonOrbitCamBasic::Awake() {
  if (!player) player = engine::GameObject::FindWithTag("Player");
  cam = gameObject()->GetComponent<engine::Camera>();
  const Vector3 base = player ? player->transform()->position() : Vector3(0, 0, 0);
  transform()->SetPosition(base + pivotOffset + camOffset);
  transform()->SetRotation(engine::math::Identity());
  // Eased and target offsets start equal, so the camera does not glide in from zero.
  smoothPivotOffset = targetPivotOffset = pivotOffset;
  smoothCamOffset = targetCamOffset = camOffset;
  defaultFOV = cam ? cam->fieldOfView() : 60;
  angleH = player ? player->transform()->eulerAngles().y : 0;
  targetFOV = defaultFOV;
  targetMaxVerticalAngle = maxVerticalAngle;
  isCustomOffset = false;
}

void ThirdPersonOrbitCamBasic::SetTargetOffsets(const Vector3& pivot, const Vector3& offset) {
  targetPivotOffset = pivot;
  targetCamOffset = offset;
  isCustomOffset = true;
}

void ThirdPersonOrbitCamBasic::ResetTargetOffsets() {
  targetPivotOffset = pivotOffset;
  targetCamOffset = camOffset;
  isCustomOffset = false;
}

void ThirdPersonOrbitCamBasic::Update() {
  if (GlobalData::GetInstance().showUI) return;
  using engine::math::Clamp;
  const float dt = engine::Time::deltaTime();
  angleH += Clamp(engine::Input::GetAxis("Mouse X"), -1, 1) * horizontalAimingSpeed;
  angleV += Clamp(engine::Input::GetAxis("Mouse Y"), -1, 1) * verticalAimingSpeed;
  // A held stick is scaled by frame time: 60 * dt is 1 at 60 frames a second, where a full stick
  // at speed 6 turns 6 degrees a frame, as much as a full drag step.
  angleH += Clamp(engine::Input::GetAxis(XAxis), -1, 1) * 60 * horizontalAimingSpeed * dt;
  angleV += Clamp(engine::Input::GetAxis(YAxis), -1, 1) * 60 * verticalAimingSpeed * dt;
  angleV = Clamp(angleV, minVerticalAngle, targetMaxVerticalAngle);

  const engine::Quaternion yaw = engine::math::Euler(0, angleH, 0);
  const engine::Quaternion aim = engine::math::Euler(-angleV, angleH, 0);
  transform()->SetRotation(aim);
  if (cam) cam->SetFieldOfView(engine::math::Lerp(cam->fieldOfView(), targetFOV, std::min(dt, 1.0f)));
  // Capped at 1 so a long frame cannot overshoot: smooth 10 and 0.02 s give 0.2, while 0.5 s would
  // give 5.
  const float t = std::min(smooth * dt, 1.0f);
  smoothPivotOffset = glm::mix(smoothPivotOffset, targetPivotOffset, t);
  smoothCamOffset = glm::mix(smoothCamOffset, targetCamOffset, t);
  const Vector3 base = player ? player->transform()->position() : transform()->position();
  // Only yaw turns the pivot, so its height is the same at every pitch; the camera's arm swings
  // with the pitch too.
  transform()->SetPosition(base + yaw * smoothPivotOffset + aim * smoothCamOffset);
}

}  // namespace qmgame
