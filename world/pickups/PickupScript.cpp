/*
 * Adds a script action that walks the player to pick-ups by feeding the joystick instead of moving
 * the body. WalkTo checks its arguments and puts a PickupWalker on the player's object. From then
 * on the walker steers by itself each frame, choosing its target afresh, while WalkTo has already
 * returned its duration to the script.
 */
#include "world/pickups/PickupScript.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "world/pickups/QmItemWuping.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

namespace {

// Steers the stick towards a pick-up each frame; removes itself at the end.
class PickupWalker : public engine::Behaviour {
 public:
  std::string what;
  float seconds = 0;

  void Update() override {
    elapsed_ += engine::Time::deltaTime();
    QmItemWuping* target = Nearest();
    // The target is looked up again every frame, so when one pick-up is taken the walk turns to
    // the next with no state to reset.
    if (!target || elapsed_ >= seconds) return Stop();
    engine::Vector3 d = target->transform()->position() - transform()->position();
    // Height is dropped so that a pick-up above or below the player neither adds to the distance
    // nor shortens the stick's push.
    d.y = 0;
    const float distance = glm::length(d);
    // Closer than 0.05 the walk ends, which also keeps the division below away from a zero length.
    if (distance < 0.05f) return Stop();
    d = d / distance;
    engine::Vector3 forward = transform()->forward();
    if (auto* body = gameObject()->GetComponent<BasicBehaviour>())
      if (engine::Transform* cam = body->cameraTransform()) forward = cam->forward();
    forward.y = 0;
    forward = engine::math::Normalized(forward);
    // The ground vector a quarter turn to the right of forward. Facing (0, 0, 1) it is (1, 0, 0),
    // so a pick-up straight along +x gives the stick (1, 0); facing (1, 0, 0) it is (0, 0, -1), so
    // one along +z gives (-1, 0), full left.
    const engine::Vector3 right(forward.z, 0, -forward.x);
    engine::Input::InjectJoystick({glm::dot(d, right), glm::dot(d, forward)});
  }

 private:
  QmItemWuping* Nearest() const {
    QmItemWuping* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (QmItemWuping* p : engine::FindObjectsOfType<QmItemWuping>()) {
      if (p->taken() || p->gameObject()->IsDestroyRequested()) continue;
      if (what != "any" && p->grant().name() != what) continue;
      const float dist = engine::math::Distance(p->transform()->position(), transform()->position());
      if (dist < bestDistance) {
        bestDistance = dist;
        best = p;
      }
    }
    return best;
  }
  void Stop() {
    engine::Input::ClearInjectedJoystick();
    engine::Destroy(this);
  }
  float elapsed_ = 0;
};

// Both checks throw before the walker is added, so a refused line leaves nothing on the player.
float WalkTo(const std::vector<std::string>& args) {
  if (args.size() != 2) throw std::runtime_error("usage: walkto NAME|any SECONDS");
  const float seconds = engine::ScriptPlayer::Seconds(args[1]);
  auto* player = engine::FindObjectOfType<PlayerControl>();
  if (!player) throw std::runtime_error("no player in the scene");
  auto* walker = player->gameObject()->AddComponent<PickupWalker>();
  walker->what = args[0];
  walker->seconds = seconds;
  return seconds;
}

}  // namespace

void InstallPickupScript() {
  engine::ScriptPlayer::RegisterAction("walkto", "walkto NAME|any SECONDS   (to the nearest pick-up holding NAME)",
                                       WalkTo);
}

}  // namespace qmgame
