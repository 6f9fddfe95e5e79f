/*
 * Flies a creature along planned paths by setting its transform directly. Move asks the planner
 * for a path and OnPath tests the answer: a blocked path goes to RetryNextFrame, a clear one
 * starts the flight. StartSegment then sets the time window for moving and PickRotationTarget the
 * one for turning, and Update interpolates within both until the last segment ends. Callbacks
 * given to others hold a Ref to the navigator, as they may outlive it.
 */
#include "creature_ai/flight/FlightNavigator.h"

#include <cmath>
#include <limits>

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/flight/FlightNavigation.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace CreatureMind {

void FlightNavigator::ReadFields(const engine::FieldReader& f) {
  f.Read("speed", speed);
  f.Read("rotationSpeed", rotationSpeed);
  f.Read("radius", radius);
  f.Read("height", height);
  f.Read("center", center);
  f.Read("stoppingDistance", stoppingDistance);
  f.Read("maxFailureCount", maxFailureCount);
  std::string a;
  // Any text other than "x" or "z" selects y; a missing field leaves the axis unchanged.
  if (f.Read("axis", a)) axis = a == "x" ? Axis::x : a == "z" ? Axis::z : Axis::y;
}

void FlightNavigator::Awake() {
  checkTransform = engine::GameObject::Create("CheckTransform");
  // Starting from the creature's own position means that a first request for the spot it stands on
  // plans nothing.
  previousDestination = transform()->position();
  ai = gameObject()->GetComponent<qmgame::CreatureMinds>();
  navigation = engine::FindObjectOfType<FlightNavigation>();
  // The controller's externalMove is taken over only when both parts are found; otherwise it is
  // left as it was.
  if (ai && navigation) {
    engine::Ref<FlightNavigator> self = this;
    ai->extras().externalMove = [self](const engine::Vector3& p, float s, float r) {
      if (FlightNavigator* n = self.get()) n->Move(p, s, r);
    };
  }
}

void FlightNavigator::OnDestroy() {
  if (engine::GameObject* c = checkTransform.get()) engine::Destroy(c);
}

void FlightNavigator::Move(const engine::Vector3& point, float moveSpeed, float turnSpeed) {
  // Zero or negative speeds keep the current values. They are taken even when the point is
  // unchanged, and apply from the next segment on, since the running one has its times fixed.
  if (moveSpeed > 0) speed = moveSpeed;
  if (turnSpeed > 0) rotationSpeed = turnSpeed;
  if (glm::length(point - previousDestination) <= std::numeric_limits<float>::epsilon()) return;
  previousDestination = point;
  if (FlightNavigation* nav = navigation.get()) {
    engine::Ref<FlightNavigator> self = this;
    nav->GetPath(
        transform()->position(), point,
        [self, point](std::vector<engine::Vector3> p) {
          if (FlightNavigator* n = self.get()) n->OnPath(std::move(p), point);
        },
        [] {});
  }
}

bool FlightNavigator::PathIsClear(const std::vector<engine::Vector3>& points) const {
  engine::Vector3 along{0, 0, 0};
  // Axis values double as vector indices, so this offset runs from the capsule's centre to either
  // cap along the chosen axis.
  along[static_cast<int>(axis)] = height / 2;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const engine::Vector3 from = points[i] + center;
    const engine::Vector3 dir = points[i + 1] - points[i];
    const float length = glm::length(dir);
    // Two equal points give no direction to cast in, so the segment is skipped.
    if (length <= 0) continue;
    if (engine::Physics::CapsuleCast(from - along, from + along, radius, dir, nullptr, length,
                                     engine::Physics::kDefaultRaycastLayers, gameObject()))
      return false;
  }
  return true;
}

void FlightNavigator::OnPath(std::vector<engine::Vector3> points, engine::Vector3 target) {
  // A blocked answer leaves a flight already under way untouched.
  if (points.size() < 2 || !PathIsClear(points)) {
    ++failureCount;
    StartCoroutine(RetryNextFrame(target));
    return;
  }
  failureCount = 0;
  path = std::move(points);
  const size_t n = path.size();
  // Halves round to the even number: 2 points give index 1, 3 points give 2 (from 1.5), 5 points
  // give 2 (from 2.5). The index stays below n because n is at least 2. PickRotationTarget relies
  // on these three entries being present.
  rotationTargetPoints = {path.front(), path[static_cast<size_t>(std::nearbyint(n / 2.0))], path.back()};
  pathIndex = 0;
  flying = true;
  StartSegment();
}

engine::Coroutine FlightNavigator::RetryNextFrame(engine::Vector3 target) {
  if (failureCount > maxFailureCount) failureCount = 0;
  // The planner can answer within the call, so without this wait a blocked path would recurse
  // through OnPath in the same frame.
  co_await engine::NextFrame{};
  // Another request may have started a flight during the wait; the retry then gives way to it.
  if (flying) co_return;
  previousDestination.y += 1;
  if (FlightNavigation* nav = navigation.get()) {
    engine::Ref<FlightNavigator> self = this;
    nav->GetPath(
        transform()->position(), target,
        [self, target](std::vector<engine::Vector3> p) {
          if (FlightNavigator* n = self.get()) n->OnPath(std::move(p), target);
        },
        [] {});
  }
}

void FlightNavigator::PickRotationTarget() {
  // The choice is made once per segment. With 4 points the segments start at progress 0, 0.25 and
  // 0.5, so only the last one turns toward the end point.
  currentRotationTarget = GetFlightProgress() < 0.5f || rotationTargetPoints.size() < 3 ? rotationTargetPoints[1]
                                                                                        : rotationTargetPoints[2];
  engine::Vector3 look = currentRotationTarget - transform()->position();
  rotationFrom_ = transform()->rotation();
  // A target at the creature's own position gives no direction, so the facing is kept.
  rotationTo_ = glm::length(look) > 1e-5f ? engine::math::LookRotation(look) : rotationFrom_;
  const float angle = engine::math::Angle(rotationFrom_, rotationTo_);
  rotationStartTime = engine::Time::time();
  // A turn of 45 degrees at rotationSpeed 90 takes 0.5 seconds, independent of how long the
  // segment takes.
  rotationEndTime = rotationStartTime + (rotationSpeed > 0 ? angle / rotationSpeed : 0);
}

void FlightNavigator::StartSegment() {
  const float length = glm::length(path[static_cast<size_t>(pathIndex) + 1] - path[static_cast<size_t>(pathIndex)]);
  moveStartTime = engine::Time::time();
  moveEndTime = moveStartTime + (speed > 0 ? length / speed : 0);
  PickRotationTarget();
}

float FlightNavigator::GetFlightProgress() const {
  return path.empty() ? 0.0f : static_cast<float>(pathIndex) / static_cast<float>(path.size());
}

void FlightNavigator::Update() {
  if (!flying || path.size() < 2) return;
  const float now = engine::Time::time();
  const size_t i = static_cast<size_t>(pathIndex);
  const float span = moveEndTime - moveStartTime;
  // A segment of length 8 at speed 4 spans 2 seconds, so t is 0.5 after one second. The min keeps
  // a late frame from passing the segment's end, and an empty span counts as finished.
  const float t = span > 0 ? std::min(1.0f, (now - moveStartTime) / span) : 1.0f;
  transform()->SetPosition(path[i] + (path[i + 1] - path[i]) * t);
  const float rspan = rotationEndTime - rotationStartTime;
  const float r = rspan > 0 ? std::min(1.0f, (now - rotationStartTime) / rspan) : 1.0f;
  transform()->SetRotation(glm::slerp(rotationFrom_, rotationTo_, r));
  if (t < 1) return;
  ++pathIndex;
  if (static_cast<size_t>(pathIndex) + 1 >= path.size()) {
    // Setting the index to the point count makes GetFlightProgress return 1 once the flight is
    // over.
    pathIndex = static_cast<int>(path.size());
    flying = false;
    return;
  }
  StartSegment();
}

}  // namespace CreatureMind
