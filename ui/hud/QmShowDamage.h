#pragma once
// The floating combat numbers over one fighter (the player or a creature):
// ten text elements on the fighter's overhead canvas and a hit flash.
//
// Rules:
// - Plain damage and free texts share three rotating elements (damageText1,
//   damageText2, damageText, damageText1 ...); a dodge word takes its turn too.
// - Each kind has its own element and text: "-"+n with the hit flash,
//   "暴击-"+n, "毒-"+n, "雷-"+n, "火-"+n, "+"+n for regeneration.
// - Every number pops up (alpha 1 in 0.01 s), rises to local Y 10 in 0.2 s,
//   vanishes (0.01 s) and waits at Y -10; a reused element runs its new
//   sequence beside the old one.
// - The flash shows for 0.2 s ("HideHit"). Missing elements are skipped; the
//   tweens and the delayed hide die with the fighter.
//
//   showDamage->ShowHpTextDamage(35);   // "-35" and the flash
//   showDamage->ShowHpText("躲闪");
//
// Scene fields: "damageText", "damageText1", "damageText2", "duDamageText",
// "leiDamageText", "fireDamageText", "baojiDamageText", "duoShanDamageText",
// "AddHpText", "AddMpText" (paths of Text elements), "hitObj" (path).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "world/combat/FloatingNumbers.h"

namespace qmgame {

class QmShowDamage : public engine::Behaviour, public FloatingNumbers {
 public:
  engine::Ref<engine::Text> damageText;
  engine::Ref<engine::Text> damageText1;
  engine::Ref<engine::Text> damageText2;
  engine::Ref<engine::Text> duDamageText;
  engine::Ref<engine::Text> leiDamageText;
  engine::Ref<engine::Text> fireDamageText;
  engine::Ref<engine::Text> baojiDamageText;
  engine::Ref<engine::Text> duoShanDamageText;
  engine::Ref<engine::GameObject> hitObj;
  engine::Vector3 startPosition{0, 0, 0};
  engine::Ref<engine::Text> AddHpText;
  engine::Ref<engine::Text> AddMpText;
  int32_t lastPos = 0;

  void ShowHpTextDamage(int32_t damage) override;
  void ShowHpText(const std::string& text) override;
  void ShowBaojiDamage(int32_t damage) override;
  void ShowDuDamage(int32_t damage) override;
  void ShowLeiDamage(int32_t damage) override;
  void ShowFireDamage(int32_t damage) override;
  void ShowAddHpDamage(int32_t amount) override;
  void ShowAddMpDamage(int32_t amount) override;
  void HideHit();

  void Awake() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Text* NextRotating();
  // Sets the text and runs the rise-and-vanish sequence on it.
  void Pop(engine::Text* element, const std::string& text);
};

}  // namespace qmgame
