#pragma once
// QmItemDiaoLuo: a pick-up placed in a scene that spins about its own
// vertical axis (speed degrees a second) and is taken when an object tagged
// "Player" enters its trigger volume; otherwise as QmItemWuping (the same
// grant, toasts, single payment, save and destruction).
//
//   { "type": "QmItemDiaoLuo", "speed": 100, "kind": 3, "itemName": "地黄丸", "count": 2 }
//
// Scene fields: "speed"; "kind" (QmDiaoType number), "itemName", "count":
// when "kind" is given the pick-up fills itself when it starts.
#include <string>

#include "world/pickups/QmItemWuping.h"

namespace qmgame {

class QmItemDiaoLuo : public QmItemWuping {
 public:
  float speed = 100;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision&) override {}
  void OnTriggerEnter(engine::Collider* other) override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  int sceneKind_ = 0;
  std::string sceneName_;
  int sceneCount_ = 1;
};

// Turns `t` about its own up axis by dt x speed degrees.
void SpinAboutUp(engine::Transform& t, float dt, float speed);

}  // namespace qmgame
