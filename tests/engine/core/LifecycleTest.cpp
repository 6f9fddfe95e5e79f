#include <algorithm>
#include <functional>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;

namespace {
// Keeps the entries that start with prefix, in their order. rfind with position 0 can match only
// at the start of the string, so "a.Update" does not pick up "a.LateUpdate".
std::vector<std::string> Only(const std::vector<std::string>& j, const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& s : j)
    if (s.rfind(prefix, 0) == 0) out.push_back(s);
  return out;
}
}  // namespace

TEST_F(EngineTest, FirstFrameRunsCallbacksInTheEnginesOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(&j, "a");
  EXPECT_EQ(j, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  j.clear();
  // The frame is as long as one fixed step, 0.02 s, so exactly one FixedUpdate is due. A longer
  // frame could put several into the journal.
  Frames(1, 0.02f);
  EXPECT_EQ(j, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, ObjectsRunInCreationOrderWithinEachPhase) {
  GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
  GameObject::Create("b")->AddComponent<Recorder>(&j, "b");
  j.clear();
  Frames(1);
  EXPECT_EQ(Only(j, "a.Update").size(), 1u);
  // find returns the first match, and with a single frame there is just one entry per callback, so
  // comparing iterators compares the order of the calls.
  auto ua = std::find(j.begin(), j.end(), "a.Update");
  auto ub = std::find(j.begin(), j.end(), "b.Update");
  auto la = std::find(j.begin(), j.end(), "a.LateUpdate");
  EXPECT_LT(ua, ub);
  EXPECT_LT(ub, la);  // every Update before any LateUpdate
}

namespace {
// Only Update is its own; LateUpdate is the default (unused).
struct UpdateOnly : Component {
  UpdateOnly(std::vector<std::string>* j, std::string label) : j(j), label(std::move(label)) {}
  void Update() override { j->push_back(label + ".Update"); }
  std::vector<std::string>* j;
  std::string label;
};
}  // namespace

// The run lists follow components coming and going between frames: each
// frame's Updates run in the order of the objects' creation (and of the
// components on one object), whatever order the components were added in.
TEST_F(EngineTest, UpdatesKeepCreationOrderAsComponentsComeAndGo) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->AddComponent<UpdateOnly>(&j, "a1");
  b->AddComponent<UpdateOnly>(&j, "b1");
  Frames(1);
  auto updates = [&] {
    j.clear();
    Frames(1);
    return Only(j, "");
  };
  EXPECT_EQ(updates(), (std::vector<std::string>{"a1.Update", "b1.Update"}));
  GameObject* c = GameObject::Create("c");
  c->AddComponent<UpdateOnly>(&j, "c1");        // the newest object
  auto* a2 = a->AddComponent<UpdateOnly>(&j, "a2");  // an older one
  b->AddComponent<UpdateOnly>(&j, "b2");
  EXPECT_EQ(updates(), (std::vector<std::string>{"a1.Update", "a2.Update", "b1.Update", "b2.Update", "c1.Update"}));
  Destroy(a2);
  Frames(1);  // its last Update, then it goes
  GameObject* d = GameObject::Create("d");
  d->AddComponent<UpdateOnly>(&j, "d1");
  d->AddComponent<UpdateOnly>(&j, "d2");
  EXPECT_EQ(updates(), (std::vector<std::string>{"a1.Update", "b1.Update", "b2.Update", "c1.Update", "d1.Update",
                                                 "d2.Update"}))
      << "d's were appended in place";
  DestroyImmediate(b);
  c->AddComponent<UpdateOnly>(&j, "c2");
  EXPECT_EQ(updates(), (std::vector<std::string>{"a1.Update", "c1.Update", "c2.Update", "d1.Update", "d2.Update"}));
}

namespace {
// Uses no per-frame phase; the class below derives from it and uses two.
struct Quiet : Component {};
struct LoudQuiet : Quiet {
  LoudQuiet(std::vector<std::string>* j, std::string label) : j(j), label(std::move(label)) {}
  void Update() override { j->push_back(label + ".Update"); }
  void OnGUI() override { j->push_back(label + ".OnGUI"); }
  std::vector<std::string>* j;
  std::string label;
};
}  // namespace

// What one type's components found unused is remembered for that type only:
// a class derived from it, or another class, made later on an older or a
// newer object still has every phase it overrides called, in creation order.
TEST_F(EngineTest, PhasesOneTypeLeavesUnusedStayCalledForOtherTypes) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Quiet>();
  Frames(2);  // Quiet found every phase unused
  GameObject* b = GameObject::Create("b");
  b->AddComponent<LoudQuiet>(&j, "b");
  a->AddComponent<LoudQuiet>(&j, "a");  // an older object: the lists are rebuilt
  a->AddComponent<Quiet>();
  GameObject::Create("c")->AddComponent<LoudQuiet>(&j, "c");  // appended
  Frames(1);
  j.clear();
  Frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.OnGUI", "b.OnGUI", "c.OnGUI"}));
}

namespace {
// Updates, and on a chosen frame ends what it was given.
struct Ender : Component {
  Ender(std::vector<std::string>* j, std::string label) : j(j), label(std::move(label)) {}
  void Update() override {
    j->push_back(label + ".Update");
    if (++frames == 2)
      for (auto& end : ends) end();
  }
  std::vector<std::string>* j;
  std::string label;
  int frames = 0;
  std::vector<std::function<void()>> ends;
};
}  // namespace

// Components leave the run lists however they end (destroyed at the end of
// the frame or at once, alone or with their object and its children, during
// a walk or between frames), also in a frame where others find a phase
// unused; the rest keep running in creation order.
TEST_F(EngineTest, RunListsLoseEndedComponentsAndKeepTheRestInOrder) {
  std::vector<GameObject*> go;
  for (int i = 0; i < 6; ++i) go.push_back(GameObject::Create("o" + std::to_string(i)));
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(go[4]->transform());
  auto* ender = go[0]->AddComponent<Ender>(&j, "e");
  auto* u1 = go[1]->AddComponent<UpdateOnly>(&j, "u1");
  go[2]->AddComponent<UpdateOnly>(&j, "u2");
  auto* u3 = go[3]->AddComponent<UpdateOnly>(&j, "u3");
  go[4]->AddComponent<UpdateOnly>(&j, "u4");
  child->AddComponent<UpdateOnly>(&j, "kid");
  go[5]->AddComponent<UpdateOnly>(&j, "u5");
  ender->ends = {[&] { Destroy(u1); },                // after this frame
                 [&] { DestroyImmediate(u3); },       // at once, later in this walk
                 [&] { DestroyImmediate(go[4]); },    // with its child
                 [&] { go[5]->AddComponent<Quiet>(); }};  // finds its phases unused next frame
  auto frame = [&] {
    j.clear();
    Frames(1);
    return j;
  };
  EXPECT_EQ(frame(), (std::vector<std::string>{"e.Update", "u1.Update", "u2.Update", "u3.Update", "u4.Update",
                                               "u5.Update", "kid.Update"}));
  EXPECT_EQ(frame(), (std::vector<std::string>{"e.Update", "u1.Update", "u2.Update", "u5.Update"}));
  Destroy(ender);
  auto* late = go[2]->AddComponent<LoudQuiet>(&j, "l");
  EXPECT_EQ(frame(), (std::vector<std::string>{"e.Update", "u2.Update", "l.Update", "u5.Update", "l.OnGUI"}));
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(frame(), (std::vector<std::string>{"u2.Update", "l.Update", "u5.Update", "l.OnGUI"}));
  DestroyImmediate(late);
  EXPECT_EQ(frame(), (std::vector<std::string>{"u2.Update", "u5.Update"}));
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
  GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
  Frames(1, 0.05f);  // 2 steps, 0.01 carried over
  EXPECT_EQ(Only(j, "a.FixedUpdate").size(), 2u);
  j.clear();
  Frames(1, 0.01f);  // the carried 0.01 completes a step
  EXPECT_EQ(Only(j, "a.FixedUpdate").size(), 1u);
  j.clear();
  Time::SetTimeScale(0);
  // With a time scale of 0 the frames add no scaled time, so 0.15 s of real time completes no step
  // and deltaTime reads 0.
  Frames(3, 0.05f);
  EXPECT_TRUE(Only(j, "a.FixedUpdate").empty());
  EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(EngineTest, InactiveObjectsWaitForAwakeAndDeactivationDisables) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  // The parent is switched off before the component is added, so the child is inactive through its
  // parent while its own flag stays true.
  parent->SetActive(false);
  child->AddComponent<Recorder>(&j, "c");
  EXPECT_TRUE(j.empty());  // not active in the hierarchy: no Awake yet
  Frames(1);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  j.clear();
  parent->SetActive(false);
  EXPECT_EQ(j, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

namespace {
// Notes what isActiveAndEnabled and transform answer inside each callback.
struct ActiveProbe : Component {
  explicit ActiveProbe(std::vector<std::string>* j) : j(j) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const char* what) {
    const bool ownTransform = gameObject() && transform() == gameObject()->transform();
    j->push_back(std::string(what) + (isActiveAndEnabled() ? " on" : " off") + (ownTransform ? "" : " lost"));
  }
  std::vector<std::string>* j;
};
}  // namespace

// isActiveAndEnabled holds exactly while the component is enabled, not
// destroyed and its object active in the hierarchy (itself, its parents,
// built), whatever changed it, and inside the callbacks of the change too.
TEST_F(EngineTest, ActiveAndEnabledFollowsTheComponentItsObjectAndItsParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid");
  GameObject* leaf = GameObject::Create("leaf");
  mid->transform()->SetParent(root->transform());
  leaf->transform()->SetParent(mid->transform());
  auto* probe = leaf->AddComponent<ActiveProbe>(&j);
  auto* other = leaf->AddComponent<ActiveProbe>(&j);
  Component* loose = nullptr;
  auto holds = [](Component* c) {
    return c->enabled() && c->gameObject() && c->gameObject()->activeInHierarchy() && c->IsAlive();
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool probeOn;
    std::vector<std::string> calls;  // the probes' callbacks the step ran
  };
  const std::vector<Step> steps = {
      {"made", [] {}, true, {}},
      {"root off", [&] { root->SetActive(false); }, false, {"OnDisable off", "OnDisable off"}},
      {"added while off", [&] { loose = mid->AddComponent<ActiveProbe>(&j); }, false, {}},
      {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, {}},
      {"root on, leaf still off", [&] { root->SetActive(true); }, false, {"Awake on", "OnEnable on"}},
      {"disabled while off", [&] { probe->SetEnabled(false); }, false, {}},
      {"leaf on, probe disabled", [&] { leaf->SetActive(true); }, false, {"OnEnable on"}},
      {"probe enabled", [&] { probe->SetEnabled(true); }, true, {"OnEnable on"}},
      {"probe disabled", [&] { probe->SetEnabled(false); }, false, {"OnDisable off"}},
      {"probe enabled again", [&] { probe->SetEnabled(true); }, true, {"OnEnable on"}},
      {"leaf moved under an inactive parent",
       [&] {
         mid->SetActive(false);
         leaf->transform()->SetParent(nullptr);
         leaf->transform()->SetParent(mid->transform());
       },
       false,
       {"OnDisable off", "OnDisable off", "OnDisable off", "OnEnable on", "OnEnable on", "OnDisable off",
        "OnDisable off"}},
      {"mid on", [&] { mid->SetActive(true); }, true, {"OnEnable on", "OnEnable on", "OnEnable on"}},
      {"other destroyed at once", [&] { DestroyImmediate(other); }, true, {"OnDisable on", "OnDestroy off"}},
      {"leaf destroyed at once", [&] { DestroyImmediate(leaf); }, false, {"OnDisable off", "OnDestroy off"}},
  };
  j.clear();
  for (const Step& s : steps) {
    j.clear();
    s.act();
    EXPECT_EQ(j, s.calls) << s.what;
    EXPECT_EQ(probe->isActiveAndEnabled(), s.probeOn) << s.what;
    for (GameObject* go : {root, mid}) {
      for (Component* c : go->components()) EXPECT_EQ(c->isActiveAndEnabled(), holds(c)) << s.what;
      EXPECT_EQ(go->transform()->transform(), go->transform()) << s.what;
    }
    if (leaf->IsAlive())
      for (Component* c : leaf->components()) {
        EXPECT_EQ(c->isActiveAndEnabled(), holds(c)) << s.what;
        EXPECT_EQ(c->transform(), leaf->transform()) << s.what;
      }
  }
  ASSERT_NE(loose, nullptr);
  EXPECT_TRUE(loose->isActiveAndEnabled());
  ActiveProbe unattached(&j);
  EXPECT_FALSE(unattached.isActiveAndEnabled());
  EXPECT_EQ(unattached.transform(), nullptr);
}

TEST_F(EngineTest, DisabledComponentSkipsUpdatesButKeepsItsObject) {
  auto* r = GameObject::Create("a")->AddComponent<Recorder>(&j, "a");
  Frames(1);
  j.clear();
  r->SetEnabled(false);
  Frames(2);
  // The two disabled frames add nothing after OnDisable. Enabling again calls OnEnable at once,
  // without waiting for a frame.
  EXPECT_EQ(j, (std::vector<std::string>{"a.OnDisable"}));
  r->SetEnabled(true);
  EXPECT_EQ(j.back(), "a.OnEnable");
}

TEST_F(EngineTest, GetComponentLooksAtSelfChildrenAndParents) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid");
  GameObject* leaf = GameObject::Create("leaf");
  mid->transform()->SetParent(root->transform());
  leaf->transform()->SetParent(mid->transform());
  auto* r = leaf->AddComponent<Recorder>();
  // The search reaches the leaf two levels down, through mid, which has no Recorder of its own.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
  EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
  auto* top = root->AddComponent<Recorder>();
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);  // self first
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), top);
  mid->SetActive(false);
  // With mid off, the leaf below it is inactive too, so only the Recorder on root itself counts;
  // passing true adds the leaf's and gives 2.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The path lookup still goes through mid although it is inactive, unlike the component search
  // without the flag.
  EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
}

namespace {
struct Marker {
  virtual ~Marker() = default;
};
struct Plain : Component {};
struct Marked : Component, Marker {};
// Writes down, as it is destroyed, which of its object's parts it still finds.
struct Witness : Component {
  explicit Witness(std::vector<std::string>* seen) : seen(seen) {}
  void OnDestroy() override {
    seen->push_back(std::string(gameObject()->GetComponent<Plain>() ? "plain" : "-") + "/" +
                    (gameObject()->GetComponent<Marker>() ? "marked" : "-"));
  }
  std::vector<std::string>* seen;
};
}  // namespace

// GetComponent remembers its answers: each change below is seen at once,
// for classes and for interfaces, for types once missing and once found.
TEST_F(EngineTest, GetComponentFollowsComponentsComingAndGoing) {
  GameObject* go = GameObject::Create("a");
  EXPECT_EQ(go->GetComponent<Plain>(), nullptr);
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  auto* first = go->AddComponent<Marked>();
  EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(first)) << "an interface, once missing";
  EXPECT_EQ(go->GetComponent<Component>(), go->transform()) << "the Transform comes first";
  auto* second = go->AddComponent<Marked>();
  EXPECT_EQ(go->GetComponent<Marked>(), first);
  DestroyImmediate(first);
  EXPECT_EQ(go->GetComponent<Marked>(), second);
  EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(second));
  auto* plain = go->AddComponent<Plain>();
  EXPECT_EQ(go->GetComponent<Plain>(), plain);
  Destroy(plain);
  EXPECT_EQ(go->GetComponent<Plain>(), plain) << "until the frame's destruction";
  Frames(1);
  EXPECT_EQ(go->GetComponent<Plain>(), nullptr);

  // Destroyed whole: each component's OnDestroy sees those not yet destroyed.
  std::vector<std::string> seen;
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Plain>();
  b->AddComponent<Witness>(&seen);
  b->AddComponent<Marked>();
  b->AddComponent<Witness>(&seen);
  EXPECT_NE(b->GetComponent<Plain>(), nullptr);
  EXPECT_NE(b->GetComponent<Marker>(), nullptr);
  DestroyImmediate(b);
  EXPECT_EQ(seen, (std::vector<std::string>{"-/marked", "-/-"}));
}

namespace {
template <int N>
struct Kind : Component {};
// Asks its object for its neighbours as it is destroyed.
struct Asker : Component {
  void OnDestroy() override {
    gameObject()->GetComponent<Plain>();
    gameObject()->GetComponent<Kind<1>>();
  }
};
}  // namespace

// Remembered answers survive the list being compacted under them (a
// component before them destroyed) and more types asked for than the object
// remembers at once.
TEST_F(EngineTest, GetComponentStaysRightAcrossCompactionAndManyTypes) {
  GameObject* go = GameObject::Create("a");
  auto* gone = go->AddComponent<Asker>();  // asks after its own destruction, before the compaction
  auto* plain = go->AddComponent<Plain>();
  auto* k1 = go->AddComponent<Kind<1>>();
  auto* k3 = go->AddComponent<Kind<3>>();
  Destroy(gone);
  EXPECT_EQ(go->GetComponent<Plain>(), plain);
  EXPECT_EQ(go->GetComponent<Kind<1>>(), k1);
  Frames(1);  // gone is destroyed, then freed, and the list closes up
  EXPECT_EQ(go->GetComponent<Plain>(), plain);
  EXPECT_EQ(go->GetComponent<Kind<1>>(), k1);
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(go->GetComponent<Kind<0>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Kind<1>>(), k1);
    EXPECT_EQ(go->GetComponent<Kind<2>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Kind<3>>(), k3);
    EXPECT_EQ(go->GetComponent<Kind<4>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Kind<5>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Kind<6>>(), nullptr);
    EXPECT_EQ(go->GetComponent<Plain>(), plain);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  }
  auto* k6 = go->AddComponent<Kind<6>>();
  EXPECT_EQ(go->GetComponent<Kind<6>>(), k6);
  EXPECT_EQ(go->GetComponent<Kind<3>>(), k3);
}

// An object with more components than the remembered answers can index
// (past the 62nd), asked for each in turn and again: every answer is right,
// remembered or looked for anew, before and after components go.
TEST_F(EngineTest, GetComponentFindsComponentsPastTheRememberedIndex) {
  GameObject* go = GameObject::Create("crowded");
  std::vector<Plain*> plains;
  for (int i = 0; i < 70; ++i) plains.push_back(go->AddComponent<Plain>());
  auto* k1 = go->AddComponent<Kind<1>>();  // index 71
  auto* k2 = go->AddComponent<Kind<2>>();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(go->GetComponent<Kind<1>>(), k1);
    EXPECT_EQ(go->GetComponent<Kind<2>>(), k2);
    EXPECT_EQ(go->GetComponent<Plain>(), plains.front());
    EXPECT_EQ(go->GetComponent<Kind<3>>(), nullptr);
  }
  for (int i = 0; i < 69; ++i) Destroy(plains[static_cast<size_t>(i)]);
  Frames(1);  // the list closes up: Kind<1> now stands third
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(go->GetComponent<Plain>(), plains.back());
    EXPECT_EQ(go->GetComponent<Kind<1>>(), k1);
    EXPECT_EQ(go->GetComponent<Kind<2>>(), k2);
  }
  EXPECT_EQ(go->components().size(), 4u);
}

TEST_F(EngineTest, FindingSeesActiveObjectsOnly) {
  GameObject* a = GameObject::Create("a");
  a->SetTag("Gw");
  a->AddComponent<Recorder>();
  GameObject* b = GameObject::Create("b");
  b->SetTag("Gw");
  b->SetActive(false);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gw").size(), 1u);
  EXPECT_EQ(GameObject::FindWithTag("Gw"), a);
  EXPECT_EQ(FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
  // Now both tagged objects are inactive and no active Recorder is left, so the search finds one
  // only when told to include inactive objects.
  a->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(GameObject::Find("b"), nullptr);
}

namespace {
// The plain answer of a tag search: every object in creation order, active
// ones only.
std::vector<GameObject*> WalkForTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Get().AllObjects())
    if (go->activeInHierarchy() && go->tag() == tag) out.push_back(go);
  return out;
}
}  // namespace

// Tag searches read a list per tag; after every kind of change they answer
// as a walk of the whole scene does, in creation order.
TEST_F(EngineTest, FindingByTagAnswersAsAWalkOfTheScene) {
  std::vector<GameObject*> made;
  for (const char* name : {"a", "b", "c", "d", "e"}) made.push_back(GameObject::Create(name));
  GameObject *a = made[0], *b = made[1], *c = made[2], *d = made[3], *e = made[4];
  auto same = [](const char* step) {
    for (const char* tag : {"Gw", "Player", "Untagged", "Never"}) {
      SCOPED_TRACE(std::string(step) + ", tag " + tag);
      const std::vector<GameObject*> walk = WalkForTag(tag);
      EXPECT_EQ(GameObject::FindGameObjectsWithTag(tag), walk);
      EXPECT_EQ(GameObject::FindWithTag(tag), walk.empty() ? nullptr : walk.front());
    }
  };
  d->SetTag("Gw");
  b->SetTag("Gw");
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gw"), (std::vector<GameObject*>{b, d}));
  same("two tagged out of order");

  a->SetTag("Gw");  // the first made, tagged last: still first
  e->SetTag("Player");
  EXPECT_EQ(GameObject::FindWithTag("Gw"), a);
  same("the first object tagged later");

  b->SetTag("Player");  // moves from one list to the other
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{b, e}));
  same("re-tagged");

  a->SetActive(false);
  same("the first one inactive");
  a->SetActive(true);

  Destroy(d);  // pending: still found until it is gone
  same("one destroy pending");
  DestroyImmediate(a);
  Frames(1);
  same("destroyed and freed");
  GameObject* f = GameObject::Create("f");
  f->SetTag("Gw");
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Gw"), (std::vector<GameObject*>{f}));
  same("destroyed and freed, a new one made");

  c->SetTag("Untagged");
  e->SetTag("Untagged");
  same("tags taken off");

  // A search inside a search, after a re-tag the outer one made.
  std::vector<GameObject*> inner;
  Engine::Get().ForEachObjectWithTag("Player", [&](GameObject* go) {
    f->SetTag("Player");
    inner = GameObject::FindGameObjectsWithTag("Player");
    return go != nullptr;
  });
  EXPECT_EQ(inner, WalkForTag("Player"));
  same("after a search inside a search");
}

TEST_F(EngineTest, WorldPoseFollowsTheHierarchy) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c");
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetEulerAngles({0, 90, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  // Passing false keeps the child's local values instead of its world pose, so it takes on the
  // parent's position, turn and scale.
  c->transform()->SetParent(p->transform(), false);
  c->transform()->SetLocalPosition({0, 0, 1});
  // Turned 90 degrees about Y, forward (+Z) becomes +X; scaled by 2.
  const Vector3 w = c->transform()->position();
  // The local point (0,0,1) is scaled to (0,0,2), turned to (2,0,0) and moved by (10,0,0), which
  // gives x = 12 and z = 0.
  EXPECT_NEAR(w.x, 12, 1e-4);
  EXPECT_NEAR(w.z, 0, 1e-4);
  // Re-parenting keeps the world pose by default.
  c->transform()->SetParent(nullptr);
  EXPECT_NEAR(c->transform()->position().x, 12, 1e-4);
  // Without a parent, the world scale of 2 has to be held in the child's own local scale.
  EXPECT_NEAR(c->transform()->localScale().x, 2, 1e-4);
  // Angles to rotation and back must return the same three angles, within rounding.
  const Vector3 e = math::EulerAngles(math::Euler(30, 45, 60));
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
}

// The engine stops calling a phase a type does not override; the phases it
// does override keep running, through deactivation and through a base class
// that overrides them for its subclasses.
TEST_F(EngineTest, UnusedPhasesAreSkippedAndUsedOnesKeepRunning) {
  struct LateOnly : Behaviour {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  struct Base : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  // Derived inherits Update and adds FixedUpdate, so both counters rise only if overrides are
  // found along the whole chain of base classes.
  struct Derived : Base {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  GameObject* go = GameObject::Create("a");
  auto* late = go->AddComponent<LateOnly>();
  auto* derived = go->AddComponent<Derived>();
  Frames(3);
  EXPECT_EQ(late->late, 3);
  EXPECT_EQ(derived->updates, 3);
  EXPECT_EQ(derived->fixed, 3);
  go->SetActive(false);
  Frames(2);
  go->SetActive(true);
  Frames(2);
  // Three frames before the pause and two after it make 5; the two frames spent inactive count for
  // nothing.
  EXPECT_EQ(late->late, 5);
  EXPECT_EQ(derived->updates, 5);
  // A component added later to the same object joins the next frame.
  auto* second = go->AddComponent<LateOnly>();
  Frames(1);
  EXPECT_EQ(second->late, 1);
  EXPECT_EQ(late->late, 6);
}
