/*
 * Routes each kind of combat number to a text element and animates it there. The Show methods all
 * end in Pop, which records the text and then starts the tweens; plain damage and free texts first
 * take an element from NextRotating. Awake has to run before the first hit, since it registers the
 * name that the delayed hide of the flash calls.
 */
#include "ui/hud/QmShowDamage.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Tween.h"
#include "ui/hud/HudHistory.h"

namespace qmgame {

void QmShowDamage::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("damageText", damageText);
  f.ReadRef("damageText1", damageText1);
  f.ReadRef("damageText2", damageText2);
  f.ReadRef("duDamageText", duDamageText);
  f.ReadRef("leiDamageText", leiDamageText);
  f.ReadRef("fireDamageText", fireDamageText);
  f.ReadRef("baojiDamageText", baojiDamageText);
  f.ReadRef("duoShanDamageText", duoShanDamageText);
  f.ReadRef("hitObj", hitObj);
  f.ReadRef("AddHpText", AddHpText);
  f.ReadRef("AddMpText", AddMpText);
}

void QmShowDamage::Awake() {
  RegisterMethod("HideHit", [this] { HideHit(); });
  if (damageText) startPosition = damageText->transform()->localPosition();
  // Nearly invisible at once (they hold no text yet): numbers made at the
  // first hit pop in the same frame exactly as numbers made at load.
  for (auto* t : {damageText.get(), damageText1.get(), damageText2.get(), duDamageText.get(), leiDamageText.get(),
                  fireDamageText.get(), baojiDamageText.get(), duoShanDamageText.get(), AddHpText.get(),
                  AddMpText.get()})
    if (t) t->SetAlpha(0.01f);
}

// The index moves before the choice, so from 0 the turns are 1, 2, 0. A missing element still uses
// up its turn and comes back as null, which Pop accepts.
engine::Text* QmShowDamage::NextRotating() {
  lastPos = lastPos + 1 >= 3 ? 0 : lastPos + 1;
  return lastPos == 0 ? damageText.get() : lastPos == 1 ? damageText1.get() : damageText2.get();
}

void QmShowDamage::Pop(engine::Text* element, const std::string& text) {
  engine::GameObject* fighter = gameObject() ? gameObject()->transform()->root()->gameObject() : nullptr;
  // Noted before the element is tested, so the history also gets numbers that have no element to
  // show them.
  HudHistory::NoteNumber(fighter ? fighter->name() : std::string(), text);
  if (!element) return;
  element->SetText(text);
  engine::Transform* t = element->transform();
  // The last step drops the faded text to Y -10, so a reused element climbs 20 units in its 0.2 s,
  // while the first pop climbs from wherever the scene placed it.
  auto s = engine::tween::Sequence();
  s.Append(engine::tween::Fade(element, 1, 0.01f))
      .Append(engine::tween::MoveLocalY(t, 10, 0.2f))
      .Append(engine::tween::Fade(element, 0.01f, 0.01f))
      .Append(engine::tween::MoveLocalY(t, -10, 0.01f));
}

void QmShowDamage::ShowHpTextDamage(int32_t damage) {
  if (hitObj) {
    hitObj->SetActive(true);
    Invoke("HideHit", 0.2f);
  }
  // The minus is plain text, so damage is expected to be positive: -5 would read "--5".
  Pop(NextRotating(), "-" + std::to_string(damage));
}

void QmShowDamage::ShowHpText(const std::string& text) { Pop(NextRotating(), text); }
void QmShowDamage::ShowBaojiDamage(int32_t damage) { Pop(baojiDamageText.get(), "暴击-" + std::to_string(damage)); }
void QmShowDamage::ShowDuDamage(int32_t damage) { Pop(duDamageText.get(), "毒-" + std::to_string(damage)); }
void QmShowDamage::ShowLeiDamage(int32_t damage) { Pop(leiDamageText.get(), "雷-" + std::to_string(damage)); }
void QmShowDamage::ShowFireDamage(int32_t damage) { Pop(fireDamageText.get(), "火-" + std::to_string(damage)); }
void QmShowDamage::ShowAddHpDamage(int32_t amount) { Pop(AddHpText.get(), "+" + std::to_string(amount)); }
void QmShowDamage::ShowAddMpDamage(int32_t amount) { Pop(AddMpText.get(), "+" + std::to_string(amount)); }

void QmShowDamage::HideHit() {
  if (hitObj) hitObj->SetActive(false);
}

}  // namespace qmgame
