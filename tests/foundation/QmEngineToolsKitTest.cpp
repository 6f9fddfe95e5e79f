// The general kit of QmEngineTools: colours, texts, keys, children, layers,
// vectors and enumeration checks.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "FoundationTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/QmEngineTools.h"
#include "foundation/utility/ArgumentError.h"

// Both is 1 | 2 = 3, so it contains the bits of Fire and of Ice, which the HasFlag checks rely on.
enum class Buff : int32_t { None = 0, Fire = 1, Ice = 2, Both = 3 };
enum class Plain : int32_t { A, B };
// Describes Buff as a flags enumeration. The specialization must stand before the first use that
// would instantiate EnumInfo<Buff>. Plain gets none on purpose of the checks below, which expect
// it to be refused as a flags type.
template <>
struct qmgame::EnumInfo<Buff> {
  static constexpr bool isFlags = true;
  static constexpr std::array<EnumMember<Buff>, 4> members{
      {{Buff::None, "None"}, {Buff::Fire, "Fire"}, {Buff::Ice, "Ice"}, {Buff::Both, "Both"}}};
};

namespace {

using qmgame::QmEngineTools;
using engine::KeyCode;
using engine::Vector3;

class QmEngineToolsKitTest : public foundationtest::FoundationTest {};

TEST_F(QmEngineToolsKitTest, Colours) {
  const engine::Color c = QmEngineTools::HexToColor("#FF000080");
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  // The fourth pair of digits is alpha: 0x80 is 128, so 128/255, a little above one half.
  EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
  // With six digits there is no alpha pair, and the colour comes out opaque. Both the # and the 0x
  // prefix are accepted.
  EXPECT_FLOAT_EQ(QmEngineTools::HexToColor("0x00ff00").a, 1);
  EXPECT_FLOAT_EQ(QmEngineTools::HexToColor("0x00ff00").g, 1);
  for (const char* bad : {"#FFF", "#GG0000", ""}) EXPECT_THROW(QmEngineTools::HexToColor(bad), qmgame::ArgumentError) << bad;
  // The components here are bytes, 16 becoming 10 and 1 becoming 01 with its leading zero. Alpha
  // is left out of the text.
  EXPECT_EQ(QmEngineTools::ColorToHex({255, 16, 1, 0}), "FF1001");
  // 0.5 x 255 = 127.5 goes to the even 128
  EXPECT_EQ(QmEngineTools::ColorString("火", {0.5f, 2, -1, 1}), "<color=#80FF00>火</color>");
  // Packed with red in the top byte and alpha in the lowest. Here 127.5 is cut to 7F, while
  // ColorString above rounds the same half to 80, so the two are not interchangeable.
  EXPECT_EQ(QmEngineTools::ToHex({1, 0.5f, 0, 1}), 0xFF7F00FFu);
  EXPECT_EQ(QmEngineTools::ToHex({2, -1, 0, 0}), 0xFF000000u);  // kept to bytes
  const engine::Color back = QmEngineTools::ToColor(0x80FF0040u);
  EXPECT_FLOAT_EQ(back.r, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(back.a, 64.0f / 255.0f);
}

TEST_F(QmEngineToolsKitTest, TextsAndNumbers) {
  // The search ignores case but replaces only the first match; the second hello stays.
  EXPECT_EQ(QmEngineTools::Replace("Hello hello", "HELLO", "你好"), "你好 hello");
  EXPECT_EQ(QmEngineTools::Replace("abc", "x", "y"), "abc");
  struct Case {
    const char* text;
    bool numeric;
  };
  // Accepted are surrounding spaces, grouping commas, parentheses, a trailing sign and an
  // exponent. An exponent without digits, a leading comma and a doubled sign are refused.
  for (const Case& c : {Case{"12", true}, Case{" -3.5e2 ", true}, Case{"1,000.25", true}, Case{"(42)", true},
                        Case{"7-", true}, Case{"NaN", true}, Case{"Infinity", true}, Case{"1e", false},
                        Case{"abc", false}, Case{"", false}, Case{",5", false}, Case{"--1", false}})
    EXPECT_EQ(QmEngineTools::IsNumeric(c.text), c.numeric) << c.text;
  EXPECT_TRUE(QmEngineTools::IsNumeric(3));
  // A bool does not count as a number, although C++ treats it as an arithmetic type; an empty
  // optional does not either.
  EXPECT_FALSE(QmEngineTools::IsNumeric(true));
  EXPECT_FALSE(QmEngineTools::IsNumeric(std::optional<int>()));
  EXPECT_TRUE(QmEngineTools::IsNumeric(std::optional<int>(4)));
  static_assert(QmEngineTools::IsInteger<int8_t>() && QmEngineTools::IsInteger<uint64_t>());
  static_assert(!QmEngineTools::IsInteger<float>() && !QmEngineTools::IsInteger<bool>());
  static_assert(QmEngineTools::IsFloat<double>() && !QmEngineTools::IsFloat<int>());
  // The length is the share of the second value in the first: 50 / 200 x 100 = 25. A share above
  // one is held at the full length, so 300 of 100 gives 100. With a first value of 0 there is no
  // division: a positive second value gives the full length, and 0 gives 0.
  EXPECT_FLOAT_EQ(QmEngineTools::getUiLength(200, 50, 100), 25);
  EXPECT_FLOAT_EQ(QmEngineTools::getUiLength(100, 300, 100), 100);
  EXPECT_FLOAT_EQ(QmEngineTools::getUiLength(0, 5, 100), 100);
  EXPECT_FLOAT_EQ(QmEngineTools::getUiLength(0, 0, 100), 0);
}

TEST_F(QmEngineToolsKitTest, KeyCaptions) {
  struct Case {
    KeyCode key;
    std::optional<std::string> caption;
  };
  const Case cases[] = {
      {KeyCode::LeftArrow, "LT"},   {KeyCode::A, "A"},          {KeyCode::Alpha7, "7"},    {KeyCode::Keypad3, "K3"},
      {KeyCode::F15, "F15"},        {KeyCode::F1, "F1"},        {KeyCode::Escape, "Esc"},  {KeyCode::KeypadEnter, "NT"},
      {KeyCode::JoystickButton4, "(RB)"}, {KeyCode::JoystickButton12, "J12"}, {KeyCode::Mouse2, "M2"},
      {KeyCode::Mouse0, "Mouse 0"}, {KeyCode::Mouse6, "M6"},    {KeyCode::RightShift, "Shift"}, {KeyCode::AltGr, "Alt"},
      {KeyCode::CapsLock, "Caps Lock"}, {KeyCode::Backslash, "\\"}, {KeyCode::KeypadPlus, "+"}, {KeyCode::None, "None"},
      {KeyCode::Count, std::nullopt},
  };
  // The captions are compared as optionals, so Count, which is no real key, must give no caption
  // at all and not an empty text.
  for (const Case& c : cases) EXPECT_EQ(QmEngineTools::KeyToCaption(c.key), c.caption) << static_cast<int>(c.key);
}

TEST_F(QmEngineToolsKitTest, VectorsAndTheirTexts) {
  // Too few parts or a part that is no number give the zero vector, not an exception, so a caller
  // cannot tell a bad text from a real 0,0,0. A space after a comma is allowed.
  EXPECT_EQ(QmEngineTools::StringToVector3("1,2"), Vector3(0));
  EXPECT_EQ(QmEngineTools::StringToVector3("1, 2.5,-3"), Vector3(1, 2.5f, -3));
  EXPECT_EQ(QmEngineTools::StringToVector3("1,x,3"), Vector3(0));
  EXPECT_EQ(QmEngineTools::Vector3ToString({1, 0.1f, -2}), "1,0.1,-2");
  // 1e-7 covers a value that a text with a few fixed decimals would write as 0.
  EXPECT_EQ(QmEngineTools::StringToVector3(QmEngineTools::Vector3ToString({0.3f, 7, 1e-7f})), Vector3(0.3f, 7, 1e-7f));
  const engine::Quaternion q = QmEngineTools::StringToQuaternion("0.1,0.2,0.3,0.9");
  EXPECT_FLOAT_EQ(q.x, 0.1f);
  EXPECT_FLOAT_EQ(q.w, 0.9f);
  EXPECT_EQ(QmEngineTools::QuaternionToString(q), "0.1,0.2,0.3,0.9");
  // A wrong number of parts gives all zeros, not the identity, whose w is 1. The result is
  // therefore no usable rotation.
  const engine::Quaternion none = QmEngineTools::StringToQuaternion("1,2,3");
  EXPECT_EQ(none.w, 0);
  EXPECT_EQ(none.x, 0);
  // The flat vector holds x and z: y is dropped on the way there, and on the way back it is 0
  // unless a height is passed.
  EXPECT_EQ(QmEngineTools::ToVector2({1, 2, 3}), engine::Vector2(1, 3));
  EXPECT_EQ(QmEngineTools::ToVector3(engine::Vector2(1, 3)), Vector3(1, 0, 3));
  EXPECT_EQ(QmEngineTools::ToVector3(engine::Vector2(1, 3), 2), Vector3(1, 2, 3));

  auto* go = engine::GameObject::Create("Looker");
  // The height of 5 must not matter. The targets are x and z pairs, so from (1, 1) to (1, 9) the
  // direction is (0, 8), and a forward z of 1 shows that the view is not tilted.
  go->transform()->SetPosition({1, 5, 1});
  QmEngineTools::LookAt2D(go->transform(), {1, 9});  // straight ahead on z
  EXPECT_NEAR(go->transform()->forward().z, 1, 1e-5f);
  QmEngineTools::LookAt2D(go->transform(), {5, 1});  // along +x
  EXPECT_NEAR(go->transform()->forward().x, 1, 1e-5f);
  QmEngineTools::LookAt2D(go->transform(), {1, 1});  // no direction: unchanged
  EXPECT_NEAR(go->transform()->forward().x, 1, 1e-5f);
}

TEST_F(QmEngineToolsKitTest, ChildrenLayersAndComponents) {
  // The tree is Root with the children A and B, each holding one object named Target. The one
  // below A is inactive, which lets the searches show whether they visit inactive objects and in
  // which order.
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  auto* deep = engine::GameObject::Create("Target");
  auto* late = engine::GameObject::Create("Target");
  a->transform()->SetParent(root->transform(), false);
  b->transform()->SetParent(root->transform(), false);
  deep->transform()->SetParent(a->transform(), false);
  late->transform()->SetParent(b->transform(), false);
  deep->SetActive(false);
  EXPECT_EQ(QmEngineTools::FindChild(root, "Target", true), deep);   // depth first
  EXPECT_EQ(QmEngineTools::FindChild(root, "Target", false), late);  // inactive skipped
  EXPECT_EQ(QmEngineTools::FindChild(root, "Root", false), root);
  EXPECT_EQ(QmEngineTools::FirstChild(root->transform()), a->transform());
  EXPECT_EQ(QmEngineTools::LastChild(root->transform()), b->transform());
  EXPECT_EQ(QmEngineTools::FirstChild(late->transform()), nullptr);
  EXPECT_THROW(QmEngineTools::FirstChild(nullptr), qmgame::ArgumentError);

  // Inactive objects get the layer too. The static list used as scratch space has to be empty
  // again afterwards, or it would keep pointers to these transforms.
  QmEngineTools::SetLayerRecursively(root, 7);
  for (auto* go : {root, a, b, deep, late}) EXPECT_EQ(go->layer(), 7) << go->name();
  EXPECT_TRUE(QmEngineTools::s_CachedTransforms.empty());

  std::vector<engine::GameObject*> kids;
  // Without a name, only the direct children are listed; the Targets one level deeper are not.
  QmEngineTools::findChildAlls(root->transform(), kids);
  EXPECT_EQ(kids, (std::vector<engine::GameObject*>{a, b}));
  kids.clear();
  // With a name, the result is the children of the object so named, not that object itself.
  QmEngineTools::findChildAlls(root->transform(), "B", kids);
  EXPECT_EQ(kids, (std::vector<engine::GameObject*>{late}));

  auto* r1 = a->AddComponent<engine::RectTransform>();
  auto* r2 = deep->AddComponent<engine::RectTransform>();
  auto* r3 = b->AddComponent<engine::RectTransform>();
  std::vector<engine::RectTransform*> rects;
  // Goes through all levels, parent before child, and includes the inactive deep object. The
  // findChildComponent call below stops at the direct children, so r2 is missing there.
  QmEngineTools::findChildAllsComponent(root->transform(), rects);
  EXPECT_EQ(rects, (std::vector<engine::RectTransform*>{r1, r2, r3}));
  rects.clear();
  QmEngineTools::findChildComponent(root->transform(), rects);
  EXPECT_EQ(rects, (std::vector<engine::RectTransform*>{r1, r3}));
  // The search begins above the given transform: deep has r2 itself, yet r1 on its parent is
  // returned. The text argument has no influence.
  EXPECT_EQ(QmEngineTools::findParentComponent<engine::RectTransform>(deep->transform(), "ignored"), r1);
  EXPECT_EQ(QmEngineTools::GetOrAddComponent<engine::RectTransform>(a), r1);
  EXPECT_NE(QmEngineTools::GetOrAddComponent<engine::RectTransform>(root), nullptr);

  // The order is left, right, top, bottom. The size shrinks by 10 + 20 = 30 and 5 + 15 = 20. With
  // the pivot in the middle, the unequal sides move the centre by (-5, 5), which leaves exactly
  // those margins.
  QmEngineTools::RectOffset pad{10, 20, 5, 15};
  r1->pivot = {0.5f, 0.5f};
  QmEngineTools::Stretch(r1, pad);
  EXPECT_EQ(r1->anchorMin, engine::Vector2(0, 0));
  EXPECT_EQ(r1->anchorMax, engine::Vector2(1, 1));
  EXPECT_EQ(r1->sizeDelta, engine::Vector2(-30, -20));
  EXPECT_EQ(r1->anchoredPosition(), engine::Vector2(-15 + 10, -5 + 10));
  QmEngineTools::Stretch(r3);
  EXPECT_EQ(r3->sizeDelta, engine::Vector2(0, 0));
  EXPECT_TRUE(QmEngineTools::InScene(root));
}

TEST_F(QmEngineToolsKitTest, EnumerationChecks) {
  EXPECT_TRUE(QmEngineTools::HasFlag(Buff::Both, Buff::Ice));
  EXPECT_FALSE(QmEngineTools::HasFlag(Buff::Fire, Buff::Ice));
  // Caught by hand because the message matters too; FAIL() ends the case if nothing was thrown.
  try {
    QmEngineTools::CheckIsEnum<Plain>(true);
    FAIL();
  } catch (const qmgame::ArgumentError& e) {
    EXPECT_NE(std::string(e.what()).find("Type 'Plain' doesn't have the 'Flags' attribute"), std::string::npos) << e.what();
  }
  EXPECT_NO_THROW(QmEngineTools::CheckIsEnum<Plain>(false));
  try {
    QmEngineTools::CheckIsEnum<int>(false);
    FAIL();
  } catch (const qmgame::ArgumentError& e) {
    EXPECT_NE(std::string(e.what()).find("Type 'int' is not an enum"), std::string::npos) << e.what();
  }
}

}  // namespace

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace {

TEST_F(QmEngineToolsKitTest, OneShotsPlayOnTheListenerAndTheSceneIsAsked) {
  auto clip = std::make_shared<engine::AudioClip>("beep", 1, std::vector<float>(4800, 0.1f));
  QmEngineTools::PlaySound(clip, 1, "");  // no listener yet: nothing
  EXPECT_FALSE(QmEngineTools::audioSource);
  auto* cam = engine::GameObject::Create("Main Camera");
  // The camera is found as the main one through this tag, and the source is then placed on its
  // object.
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  QmEngineTools::PlaySound(nullptr, 1, "");  // no clip: nothing
  EXPECT_FALSE(QmEngineTools::audioSource);
  QmEngineTools::PlaySound(clip, 0.5f, "");
  ASSERT_TRUE(QmEngineTools::audioSource);
  EXPECT_EQ(QmEngineTools::audioSource->gameObject(), cam);
  // One source is made on demand and kept in the static slot; without that reuse, each sound would
  // add another component to the camera.
  EXPECT_EQ(cam->GetComponents<engine::AudioSource>().size(), 1u);
  QmEngineTools::PlaySound(clip, 0.5f, "");  // the same source again
  EXPECT_EQ(cam->GetComponents<engine::AudioSource>().size(), 1u);

  EXPECT_FALSE(QmEngineTools::IsPointerOverUI());
  EXPECT_EQ(QmEngineTools::GetGameVersion(), "1.0");
  EXPECT_EQ(QmEngineTools::findSceneRootObject("Main Camera"), cam);
  EXPECT_EQ(QmEngineTools::findSceneRootObject("Nobody"), nullptr);
  EXPECT_TRUE(QmEngineTools::InScene(cam));
  EXPECT_FALSE(QmEngineTools::InScene(nullptr));
}

}  // namespace

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Object 1's colliders, its own and every descendant's (an inactive one and
// a disabled one too), ignore object 2's own collider; others are untouched,
// and an object 2 whose only collider is on a child changes nothing.
TEST_F(QmEngineToolsKitTest, IgnoreCollisionCoversEveryColliderBelowObjectOne) {
  // Positions are local, so the heights add up along the chain: Archer at 3, Bow at 4, Quiver at
  // 5. With a radius of 0.4 the spheres do not touch one another.
  auto make = [](const char* name, engine::GameObject* parent, float y, float x = 0) {
    auto* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition({x, y, 0});
    auto* c = go->AddComponent<engine::SphereCollider>();
    c->SetRadius(0.4f);
    return go;
  };
  auto* archer = make("Archer", nullptr, 3);
  auto* bow = make("Bow", archer, 1);
  auto* quiver = make("Quiver", bow, 1);
  quiver->SetActive(false);
  auto* strap = archer->AddComponent<engine::BoxCollider>();  // a second collider on object 1 itself
  strap->SetEnabled(false);
  auto* bystander = make("Bystander", nullptr, 8, 5);
  auto* ground = engine::GameObject::Create("Ground");
  // A box 1 high centred at -0.5 has its top at y = 0, so a sphere resting on it has its centre at
  // 0.4.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
  auto* holder = engine::GameObject::Create("Holder");  // no collider of its own
  holder->transform()->SetPosition({-5, 0, 0});
  make("Peg", holder, 0);

  auto col = [](engine::GameObject* go) { return go->GetComponent<engine::Collider>(); };
  // Holder has no collider of its own, so even the pairs with its child Peg must stay unchanged.
  QmEngineTools::IgnoreCollision(archer, holder);
  for (auto* go : {archer, bow, quiver, bystander})
    for (auto* other : {archer, bow, quiver, bystander, ground, holder->transform()->GetChild(0)->gameObject()})
      EXPECT_FALSE(engine::Physics::GetIgnoreCollision(col(go), col(other))) << go->name() << " " << other->name();

  QmEngineTools::IgnoreCollision(archer, ground);
  // strap is listed by its pointer, since col() yields just one collider per object and Archer has
  // two.
  for (engine::Collider* c : std::vector<engine::Collider*>{col(archer), strap, col(bow), col(quiver)})
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(c, col(ground))) << c->gameObject()->name();
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(col(bystander), col(ground)));
  // Parts of object 1 go on colliding with each other; only the pairs with object 2 are switched
  // off.
  EXPECT_FALSE(engine::Physics::GetIgnoreCollision(col(archer), col(bow)));

  // In the world: the whole archer, the quiver woken later included, falls
  // through the ground while the bystander lands on it.
  quiver->SetActive(true);
  archer->AddComponent<engine::Rigidbody>();
  bystander->AddComponent<engine::Rigidbody>();
  // 150 steps of 0.02 s are 3 s, time enough for the bystander to drop from 8 and settle and for
  // the archer to be far below the ground.
  Frames(150, 0.02f);
  EXPECT_LT(archer->transform()->position().y, -5.0f);
  EXPECT_NEAR(bystander->transform()->position().y, 0.4f, 0.05f);
  // A null on either side must simply return; an exception here would fail the case.
  QmEngineTools::IgnoreCollision(nullptr, ground);
  QmEngineTools::IgnoreCollision(archer, nullptr);
}

}  // namespace
