#pragma once
// Scene queries and world settings.
//
// Every cast and overlap takes a layer mask (bit n = layer n) and:
//   - ignores trigger colliders,
//   - ignores colliders that already overlap the cast's start shape (a body
//     casting from inside its own capsule does not hit itself),
//   - ignores the colliders of `ignore` and its children (and of the body
//     they belong to), when given.
// Directions need not be normalised; a zero direction hits nothing.
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;

  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = ~0;
  // Everything but the ignore-raycast layer.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
                      float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                      const GameObject* ignore = nullptr);
  static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                       int layerMask = kDefaultRaycastLayers, const GameObject* ignore = nullptr);
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit = nullptr,
                         float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                         const GameObject* ignore = nullptr);
  // A capsule whose cap centres are point1 and point2, swept along direction.
  static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                          RaycastHit* hit = nullptr, float maxDistance = kInfinity,
                          int layerMask = kDefaultRaycastLayers, const GameObject* ignore = nullptr);
  // Colliders touching the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                              bool includeTriggers = false);

  // World gravity (0, -9.81, 0) by default.
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);

  // The collision matrix: two layers that ignore each other never collide
  // nor report triggers.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Two colliders that never touch: no contact response between them and no
  // trigger or collision events (a pair touching now ends with its Exit at
  // the next step); every other pair of theirs, a sibling collider of the
  // same body included, is untouched, and casts still see both. The setting
  // lasts through disabling and deactivation and goes when either collider is
  // destroyed. Nothing happens for a null collider or the same one twice.
  //   Physics::IgnoreCollision(arrow, shooterCapsule);
  //   Physics::IgnoreCollision(arrow, shooterCapsule, false);  // touch again
  static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
  static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);
};

}  // namespace engine
