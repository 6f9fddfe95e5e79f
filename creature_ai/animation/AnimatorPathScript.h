#pragma once
// AnimatorPathScript: walks an animator along a navigation path. For each
// new destination it plans a path on the navigation mesh; each frame it
// steers toward the next corner and sets the animator's float parameters
// speedVariable ("Speed", the forward steering v) and directionVariable
// ("Direction", the sideways steering h), turning the object toward the
// corner at rotationSpeed and moving it at movementSpeed x v.
//
//   path->SetDestination({10, 0, 4});
//
// Scene fields: "speedVariable", "directionVariable", "movementSpeed" (3),
// "rotationSpeed" (180), "minDistanceMoveThreshold" (0.2), "rotationLerpRate" (5).
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMesh.h"

namespace CreatureMind {

class AnimatorPathScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> pathAnimator;
  std::string speedVariable = "Speed";
  std::string directionVariable = "Direction";
  float rotationLerpRate = 5;
  float minDistanceMoveThreshold = 0.2f;
  engine::NavMeshPath navMeshPath;
  float movementSpeed = 3;
  float rotationSpeed = 180;
  float h = 0, v = 0;
  int curPoint = 0;

  // Plans a path from where the object stands; false when none is found.
  bool SetDestination(const engine::Vector3& destination);
  bool arrived() const { return navMeshPath.corners.empty() || curPoint >= static_cast<int>(navMeshPath.corners.size()); }

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
  void Update() override;

 private:
  engine::Vector3 destination_{0, 0, 0};
  bool hasDestination_ = false;
};

}  // namespace CreatureMind
