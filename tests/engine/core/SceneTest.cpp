/*
 * Checks scene loading, additive loading, unloading and template instancing against JSON files in
 * a temporary asset folder. The fixture writes those files, points Resources at the folder and
 * registers Spinner, the component whose fields and reference the tests inspect. A test asks the
 * scene manager for a load or unload, runs one or two frames for it to take effect, and then looks
 * objects up by name. Where messages matter, a LogCapture is opened before the call that should,
 * or should not, produce them. Spinner's Awake count is static, so the fixture clears it for each
 * test.
 */
#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Guid.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// A scene component with fields and a reference to another object.
struct Spinner : Behaviour {
  float speed = 1;
  int count = 0;
  std::vector<int> steps;
  std::string label;
  Ref<GameObject> target;
  // Records whether target was already resolved when Awake ran; looking at target after the load
  // could not tell the two orders apart.
  bool targetSetAtAwake = false;
  // Counts Awake calls over all instances, so a test can tell how many Spinners came to life
  // without finding them.
  static int awakes;
  void ReadFields(const FieldReader& f) override {
    f.Read("speed", speed);
    f.Read("count", count);
    f.Read("steps", steps);
    f.Read("label", label);
    // The JSON value is an object's name, such as "Ground", which ends up as a reference to that
    // object.
    f.ReadRef("target", target);
  }
  void Awake() override {
    ++awakes;
    targetSetAtAwake = static_cast<bool>(target);
  }
};
int Spinner::awakes = 0;

class SceneTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fresh identifier gives each test a folder of its own, so files left by another run
    // cannot be picked up.
    root_ = std::filesystem::temp_directory_path() / ("qm-scenes-" + NewGuid());
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "Resources" / "Prefabs");
    Resources::SetAssetRoot(root_);
    // Registration ties the "type" string in the JSON to the C++ class; it has to come before the
    // first load that names Spinner.
    ComponentRegistry::Register<Spinner>("Spinner");
    Spinner::awakes = 0;
    Write("scenes/Host.json", R"({"objects":[{"name":"Manager","components":[{"type":"Spinner","speed":3}]}]})");
    // Mover refers to Ground by name and has a child, Eye. Odd carries one unregistered type and
    // one Spinner whose speed is a string, so a single load covers both kinds of bad entry. The
    // "navigation" block belongs to no object.
    Write("scenes/MapA.json", R"({"objects":[
        {"name":"Ground","tag":"Map","position":[0,0.5,0]},
        {"name":"Mover","components":[{"type":"Spinner","label":"地图","target":"Ground"}],
         "children":[{"name":"Eye","position":[0,1,0]}]},
        {"name":"Odd","components":[{"type":"NoSuchThing"},{"type":"Spinner","speed":"fast"}]}],
        "navigation":{"walkable":["Ground"]}})");
    Write("scenes/MapB.json", R"({"objects":[{"name":"Hill"}]})");
    // The target "Core" is the template's own child, which lets a test check that each instance
    // refers to its own copy.
    Write("Resources/Prefabs/Orb.json",
          R"({"name":"Orb","tag":"Gw","components":[{"type":"Spinner","speed":9,"target":"Core"}],
              "children":[{"name":"Core"}]})");
  }
  void TearDown() override {
    // The engine is torn down while the asset root and the files still exist; only then is the
    // root cleared and the folder deleted.
    EngineTest::TearDown();
    Resources::SetAssetRoot({});
    std::filesystem::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it. An existing file is overwritten, and the parent folder must already exist.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
  // Asked for afresh on each call, so no reference to a manager is kept across Engine::Reset().
  SceneManager& sm() { return Engine::Get().scenes(); }
  std::filesystem::path root_;
};

TEST_F(SceneTest, SingleLoadBuildsObjectsWithFieldsAndReferences) {
  LogCapture log;
  sm().LoadScene("MapA");
  Frames(1);
  ASSERT_NE(sm().GetSceneByName("MapA"), nullptr);
  EXPECT_EQ(sm().GetActiveScene()->name(), "MapA");
  GameObject* mover = GameObject::Find("Mover");
  ASSERT_NE(mover, nullptr);
  auto* s = mover->GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->label, "地图");
  EXPECT_TRUE(s->targetSetAtAwake);  // references resolve before Awake
  EXPECT_EQ(s->target.get(), GameObject::Find("Ground"));
  EXPECT_EQ(mover->transform()->Find("Eye")->position().y, 1.0f);
  // Top-level keys other than "objects" stay readable through the scene's data.
  EXPECT_TRUE(sm().GetActiveScene()->data().contains("navigation"));
  // Bad entries are logged and skipped; the rest of the object stands.
  EXPECT_TRUE(log.Contains("unknown component type 'NoSuchThing'"));
  EXPECT_TRUE(log.Contains("field 'speed' should be a number"));
  EXPECT_NE(GameObject::Find("Odd")->GetComponent<Spinner>(), nullptr);
}

TEST_F(SceneTest, AdditiveLoadReportsProgressAndKeepsTheHost) {
  sm().LoadScene("Host");
  Frames(1);
  std::vector<std::string> loaded;
  // Added after Host has loaded, so the list can hold MapA alone.
  sm().AddSceneLoaded([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  auto op = sm().LoadSceneAsync("MapA", LoadSceneMode::Additive);
  ASSERT_NE(op, nullptr);
  // The asynchronous load is spread over two frames: nothing is done on return, the first frame
  // shows some progress, and the second completes it and calls the listener.
  EXPECT_FALSE(op->isDone());
  Frames(1);
  EXPECT_GT(op->progress(), 0.0f);
  EXPECT_FALSE(op->isDone());
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(loaded, (std::vector<std::string>{"MapA"}));
  EXPECT_EQ(sm().sceneCount(), 2);
  EXPECT_EQ(sm().GetActiveScene()->name(), "Host");  // additive loads leave the active scene
  // Run-time objects go to the active scene, so unloading the map spares them.
  GameObject* bullet = GameObject::Create("bullet");
  EXPECT_EQ(bullet->scene()->name(), "Host");
  auto un = sm().UnloadSceneAsync("MapA");
  Frames(1);
  EXPECT_TRUE(un->isDone());
  EXPECT_EQ(GameObject::Find("Mover"), nullptr);
  EXPECT_NE(GameObject::Find("bullet"), nullptr);
  EXPECT_NE(GameObject::Find("Manager"), nullptr);
  // A name without a scene file and a name that climbs out of the folder both give a null
  // operation, so callers must check before using it.
  EXPECT_EQ(sm().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(sm().LoadSceneAsync("../etc"), nullptr);
}

TEST_F(SceneTest, SingleLoadKeepsOnlyDontDestroyOnLoadObjects) {
  sm().LoadScene("Host");
  Frames(1);
  GameObject* keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  // Created in the same way as keeper but not marked, so the mark is the only difference between
  // the one that stays and the one that goes.
  GameObject::Create("loser");
  sm().LoadScene("MapB");
  Frames(1);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("loser"), nullptr);
  EXPECT_EQ(GameObject::Find("Manager"), nullptr);
  EXPECT_NE(GameObject::Find("Hill"), nullptr);
  // The surviving keeper does not make an extra scene show up in the count.
  EXPECT_EQ(sm().sceneCount(), 1);
}

TEST_F(SceneTest, TemplatesInstantiateWholeAndLiveObjectsCopy) {
  auto t = Resources::LoadTemplate("Prefabs/Orb");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Orb"), t);  // parsed once
  GameObject* a = Instantiate(*t, Vector3(1, 2, 3), math::Identity());
  EXPECT_EQ(a->name(), "Orb(Clone)");
  EXPECT_EQ(a->tag(), "Gw");
  EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
  auto* s = a->GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->speed, 9);
  // The name "Core" resolves inside the new instance, to the child that was cloned along with it.
  EXPECT_EQ(s->target.get(), a->transform()->Find("Core")->gameObject());
  // Two template loads and one Instantiate give one Awake, so parsing a template wakes no
  // component.
  EXPECT_EQ(Spinner::awakes, 1);

  // Changed from the template's 9 to 4, so the copy shows whether it was taken from the live
  // object or from the template.
  s->speed = 4;
  GameObject* b = Instantiate(a);
  EXPECT_EQ(b->GetComponent<Spinner>()->speed, 4);
  EXPECT_NE(b->GetComponent<Spinner>(), s);
  EXPECT_NE(b->transform()->Find("Core"), nullptr);
  EXPECT_EQ(Spinner::awakes, 2);

  LogCapture log;
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("no template at 'Prefabs/Missing'"));
  // Drops the message from LoadTemplate, so the final check on an empty log covers the
  // FindTemplate calls alone.
  log.Clear();
  // The quiet form, for caches, says nothing about a path that names nothing.
  EXPECT_EQ(Resources::FindTemplate("Prefabs/Missing"), nullptr);
  EXPECT_NE(Resources::FindTemplate("Prefabs/Orb"), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SceneTest, ARemovedListenerHearsNoMoreAndTheOthersStillDo) {
  std::vector<std::string> heard;
  auto loaded = [&](const char* who) {
    // The lambda holds a reference to the local list, so every listener has to be removed before
    // the test returns.
    return sm().AddSceneLoaded([&heard, who](Scene& s, LoadSceneMode) { heard.push_back(std::string(who) + "+" + s.name()); });
  };
  auto unloaded = [&](const char* who) {
    return sm().AddSceneUnloaded([&heard, who](Scene& s) { heard.push_back(std::string(who) + "-" + s.name()); });
  };
  const int a = loaded("a"), b = loaded("b"), c = loaded("c");
  const int x = unloaded("x"), y = unloaded("y");
  sm().RemoveSceneLoaded(b);
  sm().RemoveSceneUnloaded(x);
  sm().RemoveSceneLoaded(9999);  // no such listener
  sm().LoadScene("Host");
  Frames(1);
  sm().LoadScene("MapB");
  Frames(1);
  // Listeners run in the order they were added, without the removed b and x. Going from Host to
  // MapB reports the unload of Host first and the load of MapB after it.
  EXPECT_EQ(heard, (std::vector<std::string>{"a+Host", "c+Host", "y-Host", "a+MapB", "c+MapB"}));
  heard.clear();
  sm().RemoveSceneLoaded(a);
  sm().RemoveSceneLoaded(c);
  sm().RemoveSceneUnloaded(y);
  sm().LoadScene("Host");
  Frames(1);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SceneTest, UnloadingTheActiveSceneHandsOverAndTheLastOneLeavesAnEmptyScene) {
  sm().LoadScene("Host");
  Frames(1);
  // Two frames finish one asynchronous load before the next begins, which makes MapA older than
  // MapB and so the heir when Host goes.
  for (const char* map : {"MapA", "MapB"}) {
    sm().LoadSceneAsync(map, LoadSceneMode::Additive);
    Frames(2);
  }
  ASSERT_EQ(sm().sceneCount(), 3);
  ASSERT_EQ(sm().GetActiveScene()->name(), "Host");

  // The oldest scene left takes over, and run-time objects go there.
  sm().UnloadSceneAsync("Host");
  Frames(1);
  EXPECT_EQ(sm().sceneCount(), 2);
  EXPECT_EQ(sm().GetActiveScene()->name(), "MapA");
  EXPECT_TRUE(sm().GetActiveScene()->isLoaded());
  // The new object belongs to MapA, which is why it must be gone once MapA is unloaded below.
  EXPECT_EQ(GameObject::Create("spark")->scene()->name(), "MapA");
  EXPECT_EQ(GameObject::Find("Manager"), nullptr);

  // An inactive scene goes without touching the active one.
  sm().UnloadSceneAsync("MapB");
  Frames(1);
  EXPECT_EQ(sm().GetActiveScene()->name(), "MapA");
  EXPECT_EQ(GameObject::Find("Hill"), nullptr);

  // The last one: no scene is left, and the next object goes to a new empty
  // scene rather than into the unloaded one.
  sm().UnloadSceneAsync("MapA");
  Frames(1);
  EXPECT_EQ(GameObject::Find("spark"), nullptr);
  EXPECT_EQ(GameObject::Find("Mover"), nullptr);
  EXPECT_EQ(sm().GetSceneByName("MapA"), nullptr);
  GameObject* late = GameObject::Create("late");
  Scene* active = sm().GetActiveScene();
  EXPECT_EQ(active->name(), "Untitled");
  EXPECT_TRUE(active->isLoaded());
  EXPECT_EQ(late->scene(), active);
  EXPECT_EQ(sm().sceneCount(), 1);
  // MapA is already gone, so there is nothing to unload and the result is null.
  EXPECT_EQ(sm().UnloadSceneAsync("MapA"), nullptr);
  // One more frame shows that the finished unload does not reach the object in the new scene.
  Frames(1);
  EXPECT_NE(GameObject::Find("late"), nullptr);
}

TEST_F(SceneTest, NumbersThatDoNotFitTheirFieldAreLoadErrorsNamingIt) {
  struct Case {
    const char* members;  // of one object
    const char* error;    // in the load's error line; null: none
    int layer = 0;        // the object's layer after the load
  };
  // Several values are picked because a plain 32-bit cast would turn them into believable numbers:
  // 4294967301 is 2^32 + 5 and would become layer 5, and -2147483649 would become 2147483647. The
  // limit itself, -2147483648, must be accepted. For floats, 1e300 and -1e39 lie beyond the
  // largest finite value, about 3.4e38.
  const Case cases[] = {
      {R"("layer":1e30)", "field 'layer' is out of range"},
      {R"("layer":-1e30)", "field 'layer' is out of range"},
      {R"("layer":4294967301)", "field 'layer' is out of range"},
      {R"("layer":18446744073709551615)", "field 'layer' is out of range"},
      {R"("layer":-2147483649)", "field 'layer' is out of range"},
      {R"("layer":2.9)", nullptr, 2},  // cut toward zero
      {R"("position":[0,1e300,0])", "field 'position' is out of range"},
      {R"("components":[{"type":"Spinner","count":1e30}])", "field 'count' is out of range"},
      {R"("components":[{"type":"Spinner","count":2147483648}])", "field 'count' is out of range"},
      {R"("components":[{"type":"Spinner","count":-2147483648,"steps":[1,2]}])", nullptr},
      {R"("components":[{"type":"Spinner","steps":[1,-1e20]}])", "field 'steps' is out of range"},
      {R"("components":[{"type":"Spinner","speed":-1e39}])", "field 'speed' is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    // Each case starts from a reset engine, so Find("Odd") cannot return the object of the case
    // before.
    Engine::Reset();
    Write("scenes/Numbers.json", std::string(R"({"objects":[{"name":"Odd",)") + c.members + "}]}");
    LogCapture log;
    sm().LoadScene("Numbers");
    Frames(1);
    GameObject* odd = GameObject::Find("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->layer(), c.layer);
    if (!c.error) {
      // The streamed text is evaluated only when the expectation fails, and then there is a first
      // line to index.
      EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
      continue;
    }
    // Exactly one line: a refused number is reported once and brings no follow-up errors.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("scenes/Numbers.json"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(c.error), std::string::npos) << log.lines()[0].text;
    // The layer and position cases have no Spinner. In the others a refused count must leave the
    // default 0, not a clamped or wrapped value.
    if (auto* s = odd->GetComponent<Spinner>()) {
      EXPECT_EQ(s->count, 0);
    }
  }
}

TEST_F(SceneTest, ResourcePathsOutOfTheAssetFolderAreRefused) {
  // Placed in the asset root, one level above Resources. The file exists, so a null result cannot
  // be put down to a missing file.
  Write("secret.json", R"({"name":"Secret"})");
  const std::string absolute = (root_ / "Resources" / "Prefabs" / "Orb").string();
  const std::string outside = (root_ / "secret").string();
  // Joining an absolute path with std::filesystem drops the left side, so such a path would ignore
  // the asset folder. "Prefabs/../../secret" starts inside Resources but resolves to the secret
  // file above it.
  for (const std::string& path : {absolute, outside, std::string("../secret"), std::string("Prefabs/../../secret")}) {
    SCOPED_TRACE(path);
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate(path), nullptr);
    EXPECT_EQ(Resources::FindTemplate(path), nullptr);
    EXPECT_FALSE(Resources::LoadJson(path).has_value());
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_TRUE(log.Contains("refusing resource path"));
  }
  // A scene object built on an absolute template path is a plain object.
  Write("scenes/Absolute.json", R"({"objects":[{"template":")" + absolute + R"("}]})");
  LogCapture log;
  sm().LoadScene("Absolute");
  Frames(1);
  EXPECT_TRUE(log.Contains("refusing resource path"));
  EXPECT_EQ(GameObject::Find("Orb"), nullptr);
  // The Orb template carries a Spinner, so a count of zero shows that none of it was built.
  EXPECT_EQ(Spinner::awakes, 0);
}
}  // namespace
