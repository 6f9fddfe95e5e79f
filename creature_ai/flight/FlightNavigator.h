#pragma once
// FlightNavigator: flies its creature along paths through the air in place
// of the navigation agent. When it wakes beside a CreatureMinds, with a
// FlightNavigation in the scene, it becomes the controller's externalMove,
// so every MoveAgent of the states reaches it.
//
//   flyer->AddComponent<CreatureMinds>();  flyer->AddComponent<FlightNavigator>();
//   minds->MoveAgent(point, 4, 90, nullptr);   // plans and flies there
//
// Rules:
// - A request for a point that differs from the last destination asks the
//   planner for a path; each segment is tested with a capsule cast (caps at
//   center +- height / 2 along `axis`, radius `radius`). A blocked path adds
//   to failureCount and is asked again a frame later with the destination
//   raised by 1 (after maxFailureCount failures the count starts over); a
//   clear one starts the flight.
// - Flying, the position moves linearly along each segment over its length
//   / speed seconds; the facing turns at rotationSpeed degrees a second
//   toward the middle point of the path in its first half and the last
//   point after. After the last segment `flying` turns false.
// - A creature that gets no navigation or no controller flies nowhere.
//
// Scene fields: "speed" (1), "rotationSpeed" (90), "radius" (0.5), "height" (1),
// "center" ([0, 0, 0]), "axis" ("x", "y", "z"), "stoppingDistance" (0.25), "maxFailureCount" (10).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace qmgame {
class CreatureMinds;
}

namespace CreatureMind {

class FlightNavigation;

class FlightNavigator : public engine::Behaviour {
 public:
  enum class Axis { x = 0, y = 1, z = 2 };

  engine::Ref<FlightNavigation> navigation;
  engine::Ref<qmgame::CreatureMinds> ai;
  float speed = 1;
  float rotationSpeed = 90;
  engine::Vector3 center{0, 0, 0};
  float height = 1;
  float radius = 0.5f;
  Axis axis = Axis::y;
  float stoppingDistance = 0.25f;
  bool flying = false;
  std::vector<engine::Vector3> path;
  std::vector<engine::Vector3> rotationTargetPoints;
  int pathIndex = 0;
  float moveStartTime = 0, moveEndTime = 0;
  float rotationStartTime = 0, rotationEndTime = 0;
  engine::Vector3 previousDestination{0, 0, 0};
  int failureCount = 0;
  int maxFailureCount = 10;
  engine::Vector3 currentRotationTarget{0, 0, 0};
  engine::Ref<engine::GameObject> checkTransform;

  // A move request (the controller's externalMove).
  void Move(const engine::Vector3& point, float moveSpeed, float turnSpeed);
  // pathIndex / number of points (0 for no path).
  float GetFlightProgress() const;
  // Whether every segment of `points` is free for the capsule.
  bool PathIsClear(const std::vector<engine::Vector3>& points) const;

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnPath(std::vector<engine::Vector3> points, engine::Vector3 target);
  void StartSegment();
  void PickRotationTarget();
  engine::Coroutine RetryNextFrame(engine::Vector3 target);
  engine::Quaternion rotationFrom_ = engine::math::Identity();
  engine::Quaternion rotationTo_ = engine::math::Identity();
};

}  // namespace CreatureMind
