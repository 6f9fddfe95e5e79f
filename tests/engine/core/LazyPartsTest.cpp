// Lazy template parts: made when a path names them or a lazy reference is
// read, in their place among their siblings, with the ids an eager build
// gives, their references resolved inside their own instance; gone with
// their parent; made before a live tree is copied.
#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Guid.h"
#include "engine/core/LazyParts.h"
#include "engine/core/LazyRef.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Sits in lazy parts: a reference out of its part, and when it woke.
struct Probe : Behaviour {
  Ref<GameObject> back;
  bool backAtAwake = false;
  static int awakes;
  void ReadFields(const FieldReader& f) override { f.ReadRef("back", back); }
  void Awake() override {
    ++awakes;
    backAtAwake = static_cast<bool>(back);
  }
};
int Probe::awakes = 0;

// Points into the lazy parts from outside them.
struct Holder : Behaviour {
  LazyRef<GameObject> icon;
  LazyRef<Probe> far;
  Ref<GameObject> plain;
  void ReadFields(const FieldReader& f) override {
    f.ReadRef("icon", icon);
    f.ReadRef("far", far);
    f.ReadRef("plain", plain);
  }
};

constexpr const char* kRig = R"({"name":"Rig",
  "components":[{"type":"Holder","icon":"Badges/Fire","plain":"Badges/Ice","far":"Deep/Inner/Leaf"}],
  "children":[
    {"name":"Head"},
    {"name":"Badges","children":[
      {"name":"Ice","lazy":true,"active":false,"components":[{"type":"Probe","back":"Head"}]},
      {"name":"Fire","lazy":true,"active":false,"components":[{"type":"Probe","back":"Badges/Ice"}]}]},
    {"name":"Deep","lazy":true,"position":[0,3,0],"children":[
      {"name":"Inner","lazy":true,"children":[{"name":"Leaf","components":[{"type":"Probe","back":"Head"}]}]}]},
    {"name":"Tail"},
    {"name":"Weapons","children":[{"name":"A","lazy":true},{"name":"B","lazy":true},{"name":"C","lazy":true}]},
    {"template":"Prefabs/Orb","lazy":true,"position":[0,2,0]}]})";

class LazyPartsTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root_ = std::filesystem::temp_directory_path() / ("qm-lazy-" + NewGuid());
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "Resources" / "Prefabs");
    Resources::SetAssetRoot(root_);
    ComponentRegistry::Register<Probe>("Probe");
    ComponentRegistry::Register<Holder>("Holder");
    Probe::awakes = 0;
    Write("Resources/Prefabs/Orb.json",
          R"({"name":"Orb","components":[{"type":"Probe","back":"Core"}],"children":[{"name":"Core"}]})");
    Write("Resources/Prefabs/Rig.json", kRig);
    // The same file with every part eager.
    auto eager = nlohmann::json::parse(kRig);
    std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& d) {
      d.erase("lazy");
      if (d.contains("children"))
        for (auto& c : d["children"]) strip(c);
    };
    strip(eager);
    Write("Resources/Prefabs/RigEager.json", eager.dump());
  }
  void TearDown() override {
    EngineTest::TearDown();
    Resources::SetAssetRoot({});
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
  static GameObject* Rig(const char* path = "Prefabs/Rig") {
    auto t = Resources::LoadTemplate(path);
    return t ? Instantiate(*t) : nullptr;
  }
  static std::vector<std::string> Names(const Transform* t) {
    std::vector<std::string> out;
    for (Transform* c : t->children()) out.push_back(c->gameObject()->name());
    return out;
  }
  using Names_ = std::vector<std::string>;
  std::filesystem::path root_;
};

TEST_F(LazyPartsTest, APartIsMadeWhenAPathNamesItAndTakesItsPlaceAmongItsSiblings) {
  GameObject* rig = Rig();
  ASSERT_TRUE(rig);
  Transform* t = rig->transform();
  Transform* weapons = t->Find("Weapons");
  ASSERT_TRUE(weapons);
  EXPECT_EQ(Names(t), (Names_{"Head", "Badges", "Tail", "Weapons"}));
  EXPECT_EQ(weapons->childCount(), 0);
  EXPECT_EQ(LazyParts::CountUnmade(weapons), 3);

  Transform* b = weapons->Find("B");
  ASSERT_TRUE(b);
  EXPECT_EQ(Names(weapons), (Names_{"B"}));
  EXPECT_EQ(weapons->Find("B"), b) << "made once";
  ASSERT_TRUE(t->Find("Weapons/C"));
  ASSERT_TRUE(t->Find("Weapons/A"));
  EXPECT_EQ(Names(weapons), (Names_{"A", "B", "C"})) << "each in the place the file gives it";
  EXPECT_EQ(weapons->Find("D"), nullptr);
  EXPECT_EQ(LazyParts::CountUnmade(weapons), 0);

  // A part whose name comes from its template, posed by its description.
  Transform* orb = t->Find("Orb");
  ASSERT_TRUE(orb);
  EXPECT_EQ(orb->localPosition(), Vector3(0, 2, 0));
  auto* orbProbe = orb->gameObject()->GetComponent<Probe>();
  ASSERT_TRUE(orbProbe);
  EXPECT_EQ(orbProbe->back.get(), orb->Find("Core")->gameObject()) << "the template's own references";

  // A part inside a part: a path through both makes both.
  Transform* leaf = t->Find("Deep/Inner/Leaf");
  ASSERT_TRUE(leaf);
  EXPECT_EQ(Names(t), (Names_{"Head", "Badges", "Deep", "Tail", "Weapons", "Orb"}));
  EXPECT_EQ(leaf->position(), Vector3(0, 3, 0));
  EXPECT_TRUE(leaf->gameObject()->activeInHierarchy());
}

TEST_F(LazyPartsTest, MadePartsTakeTheIdsAnEagerBuildGivesThem) {
  // Every object and component of the tree, pre-order, by id from the root's.
  auto ids = [](GameObject* root) {
    std::vector<std::pair<std::string, int>> out;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
      for (Component* c : go->components())
        out.emplace_back(go->name() + ":" + ComponentRegistry::NameOf(*c), c->GetInstanceID() - root->GetInstanceID());
      out.emplace_back(go->name(), go->GetInstanceID() - root->GetInstanceID());
      for (Transform* k : go->transform()->children()) walk(k->gameObject());
    };
    walk(root);
    return out;
  };
  const auto eager = ids(Rig("Prefabs/RigEager"));
  GameObject* lazy = Rig();
  GameObject* after = GameObject::Create("After");
  LazyParts::MakeAll(lazy->transform());
  const auto made = ids(lazy);
  EXPECT_EQ(made, eager);
  int highest = 0;
  for (const auto& [name, id] : made) highest = std::max(highest, id + lazy->GetInstanceID());
  EXPECT_LT(highest, after->GetInstanceID()) << "made later, numbered in their place";
}

TEST_F(LazyPartsTest, ReferencesIntoAPartWaitForItAndResolveInsideTheirOwnInstance) {
  GameObject* other = Rig();
  GameObject* rig = Rig();
  auto* holder = rig->GetComponent<Holder>();
  ASSERT_TRUE(holder);
  Transform* badges = rig->transform()->Find("Badges");

  // A plain reference makes the part it names at once.
  ASSERT_TRUE(holder->plain);
  EXPECT_EQ(holder->plain->transform()->parent(), badges);
  EXPECT_FALSE(holder->plain->activeSelf());
  // A lazy one waits.
  EXPECT_TRUE(holder->icon.pending());
  EXPECT_TRUE(holder->icon);
  EXPECT_EQ(holder->icon.peek(), nullptr);
  EXPECT_EQ(LazyParts::CountUnmade(badges), 1);
  EXPECT_EQ(Probe::awakes, 0) << "only the two inactive Ice parts are made";

  GameObject* fire = holder->icon.get();
  ASSERT_TRUE(fire);
  EXPECT_EQ(fire->transform()->parent(), badges);
  EXPECT_EQ(Names(badges), (Names_{"Ice", "Fire"}));
  EXPECT_FALSE(fire->activeSelf()) << "made as described: inactive";
  EXPECT_FALSE(holder->icon.pending());
  EXPECT_EQ(holder->icon.peek(), fire);
  auto* probe = fire->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->back.get(), badges->Find("Ice")->gameObject()) << "its own instance, not the other";
  EXPECT_NE(probe->back.get(), other->transform()->Find("Badges/Ice")->gameObject());

  const int before = Probe::awakes;
  fire->SetActive(true);
  EXPECT_EQ(Probe::awakes, before + 1);
  EXPECT_TRUE(probe->backAtAwake);

  // Through two unmade levels to a component.
  Probe* leaf = holder->far.get();
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->gameObject()->name(), "Leaf");
  EXPECT_TRUE(leaf->backAtAwake) << "awake once the whole part was built and resolved";
  EXPECT_EQ(leaf->back.get(), rig->transform()->Find("Head")->gameObject());
}

TEST_F(LazyPartsTest, AnUnmadePartGoesWithItsParentAndADestroyedPartIsNotMadeAgain) {
  GameObject* rig = Rig();
  auto* holder = rig->GetComponent<Holder>();
  Transform* weapons = rig->transform()->Find("Weapons");
  Transform* a = weapons->Find("A");
  ASSERT_TRUE(a);
  Destroy(a->gameObject());
  Frames(1);
  EXPECT_EQ(weapons->Find("A"), nullptr);
  EXPECT_EQ(LazyParts::CountUnmade(weapons), 2);

  Destroy(rig->transform()->Find("Badges")->gameObject());
  Frames(1);
  EXPECT_FALSE(holder->icon);
  EXPECT_EQ(holder->icon.get(), nullptr);
  EXPECT_EQ(rig->transform()->Find("Badges/Fire"), nullptr);

  engine::Ref<Holder> held = holder;
  Destroy(rig);
  Frames(1);
  EXPECT_FALSE(held);
  // A rig reset away with its parts unmade leaves nothing behind (the
  // sanitizer build checks for leaks).
  Rig();
  Engine::Reset();
}

TEST_F(LazyPartsTest, ACopyOfALiveTreeHoldsItsPartsAndWhatCannotWaitIsBuiltAtOnce) {
  GameObject* rig = Rig();
  GameObject* copy = Instantiate(rig);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->transform()->Find("Weapons")->childCount(), 3);
  EXPECT_TRUE(copy->transform()->Find("Deep/Inner/Leaf"));
  EXPECT_EQ(LazyParts::CountUnmade(copy->transform()->Find("Weapons")), 0);
  EXPECT_EQ(rig->transform()->Find("Weapons")->childCount(), 3) << "the original's parts were made to copy them";

  Write("scenes/Lazy.json", R"({"objects":[{"name":"Shelf","children":[{"name":"Box","lazy":true}]}]})");
  Engine::Get().scenes().LoadScene("Lazy");
  Frames(1);
  GameObject* shelf = GameObject::Find("Shelf");
  ASSERT_TRUE(shelf);
  EXPECT_EQ(shelf->transform()->childCount(), 1);

  // A template not held by a shared_ptr builds its parts at once too.
  Template local("Local", nlohmann::json::parse(R"({"name":"L","children":[{"name":"K","lazy":true}]})"));
  EXPECT_EQ(Instantiate(local)->transform()->childCount(), 1);

  // One parent keeps the parts of one description: a template's own lazy
  // child waits, those the including description adds are built at once,
  // and the waiting one still takes its place before them.
  Write("Resources/Prefabs/Inner.json", R"({"name":"Inner","children":[{"name":"Own","lazy":true}]})");
  Write("Resources/Prefabs/Outer.json",
        R"({"template":"Prefabs/Inner","children":[{"name":"Added","lazy":true},{"name":"Plain"}]})");
  GameObject* outer = Rig("Prefabs/Outer");
  ASSERT_TRUE(outer);
  EXPECT_EQ(Names(outer->transform()), (Names_{"Added", "Plain"}));
  ASSERT_TRUE(outer->transform()->Find("Own"));
  EXPECT_EQ(Names(outer->transform()), (Names_{"Own", "Added", "Plain"}));

  // Up to 64 children of one description wait; the rest are built.
  nlohmann::json many = {{"name", "Many"}, {"children", nlohmann::json::array()}};
  for (int i = 0; i < 70; ++i) many["children"].push_back({{"name", "C" + std::to_string(i)}, {"lazy", true}});
  Write("Resources/Prefabs/Many.json", many.dump());
  GameObject* m = Rig("Prefabs/Many");
  EXPECT_EQ(m->transform()->childCount(), 6);
  EXPECT_EQ(LazyParts::CountUnmade(m->transform()), 64);
  LazyParts::MakeAll(m->transform());
  ASSERT_EQ(m->transform()->childCount(), 70);
  for (int i = 0; i < 70; ++i) EXPECT_EQ(m->transform()->GetChild(i)->gameObject()->name(), "C" + std::to_string(i));
}

}  // namespace
