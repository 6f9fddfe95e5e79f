// Floating combat numbers over a fighter, on the overhead canvas template.
#include <functional>
#include <vector>

#include "HudTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/hud/QmShowDamage.h"

namespace hudtest {
namespace {

using qmgame::QmShowDamage;

// Each case gets its own fighter with the overhead canvas instantiated as a child of its
// transform. The raw pointers stay valid only while that fighter lives, so a case that destroys it
// must hold a Ref instead.
class ShowDamageTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    fighter = engine::GameObject::Create("Wolf");
    auto t = engine::Resources::LoadTemplate("Prefabs/UI/ShowDamage");
    ASSERT_NE(t, nullptr);
    overhead = engine::Instantiate(*t, fighter->transform());
    numbers = overhead->GetComponent<QmShowDamage>();
    ASSERT_NE(numbers, nullptr);
    Frames(1);
  }
  std::string TextOf(const char* name) { return Get<engine::Text>(overhead, name)->text(); }
  engine::GameObject* fighter = nullptr;
  engine::GameObject* overhead = nullptr;
  QmShowDamage* numbers = nullptr;
};

// Plain hits share three elements in the order DamageText1, DamageText2, DamageText, and then
// start over. The dodge is the fourth call, so it lands on DamageText1 again and pushes the hit of
// 13 on to DamageText2.
TEST_F(ShowDamageTest, PlainHitsRotateAndADodgeTakesItsTurn) {
  numbers->ShowHpTextDamage(10);
  EXPECT_EQ(TextOf("DamageText1"), "-10");
  numbers->ShowHpTextDamage(11);
  EXPECT_EQ(TextOf("DamageText2"), "-11");
  numbers->ShowHpTextDamage(12);
  EXPECT_EQ(TextOf("DamageText"), "-12");
  numbers->ShowHpText("躲闪");
  EXPECT_EQ(TextOf("DamageText1"), "躲闪");
  numbers->ShowHpTextDamage(13);
  EXPECT_EQ(TextOf("DamageText2"), "-13") << "the dodge shifted the next hit by one";
}

TEST_F(ShowDamageTest, EachKindShowsItsOwnText) {
  struct Case {
    std::function<void(QmShowDamage&, int32_t)> show;
    const char* element;
    const char* text;
  };
  const Case cases[] = {
      {[](QmShowDamage& d, int32_t v) { d.ShowBaojiDamage(v); }, "BaojiDamageText", "暴击-120"},
      {[](QmShowDamage& d, int32_t v) { d.ShowDuDamage(v); }, "DuDamageText", "毒-120"},
      {[](QmShowDamage& d, int32_t v) { d.ShowLeiDamage(v); }, "LeiDamageText", "雷-120"},
      {[](QmShowDamage& d, int32_t v) { d.ShowFireDamage(v); }, "FireDamageText", "火-120"},
      {[](QmShowDamage& d, int32_t v) { d.ShowAddHpDamage(v); }, "AddHpText", "+120"},
      {[](QmShowDamage& d, int32_t v) { d.ShowAddMpDamage(v); }, "AddMpText", "+120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.show(*numbers, 120);
    EXPECT_EQ(TextOf(c.element), c.text);
  }
  numbers->ShowHpText("冰-7");
  EXPECT_EQ(TextOf("DamageText1"), "冰-7");
  // Six numbers from the table plus the ice text make seven, so the history has to be empty when
  // the case begins.
  EXPECT_EQ(qmgame::HudHistory::numbers().size(), 7u);
}

TEST_F(ShowDamageTest, ANumberPopsRisesAndWaitsBelow) {
  auto* text = Get<engine::Text>(overhead, "DamageText1");
  EXPECT_LT(text->alpha(), 0.02f) << "every number starts nearly invisible";
  numbers->ShowHpTextDamage(5);
  Frames(1, 0.01f);
  EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
  // With the frame above this makes 21 steps of 0.01 s. Small steps are needed because the rise
  // and the disappearance are only a few hundredths of a second apart.
  Frames(20, 0.01f);  // 0.21 s: risen to 10
  EXPECT_FLOAT_EQ(text->transform()->localPosition().y, 10.0f);
  Frames(3, 0.01f);  // vanished and moved down
  EXPECT_LT(text->alpha(), 0.02f);
  EXPECT_FLOAT_EQ(text->transform()->localPosition().y, -10.0f);
}

TEST_F(ShowDamageTest, OnlyAPlainHitFlashesForAFifthOfASecond) {
  auto* flash = Child(overhead, "HitObj");
  numbers->ShowBaojiDamage(50);
  EXPECT_FALSE(flash->activeSelf()) << "a critical hit shows no flash";
  numbers->ShowHpTextDamage(50);
  EXPECT_TRUE(flash->activeSelf());
  // Nine steps reach 0.18 s, just short of the fifth of a second. The two below reach 0.22 s, just
  // past it.
  Frames(9, 0.02f);
  EXPECT_TRUE(flash->activeSelf());
  Frames(2, 0.02f);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(ShowDamageTest, AFighterDestroyedMidRiseTakesItsNumbersAlong) {
  numbers->ShowHpTextDamage(99);
  numbers->ShowFireDamage(3);
  // The Ref turns empty once its component is destroyed, which the raw pointer in the fixture
  // could not show.
  engine::Ref<QmShowDamage> held = numbers;
  Frames(2, 0.02f);
  engine::Destroy(fighter);
  // 0.6 s is longer than both the flash and the whole course of a number, so a callback that
  // outlived the fighter would come due here.
  Frames(30, 0.02f);  // the tweens and the pending "HideHit" die with it
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace hudtest
