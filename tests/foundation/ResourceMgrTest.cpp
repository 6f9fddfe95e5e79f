/*
 * Checks the prefab cache: a path is resolved once, the answer is kept even when it is none, and
 * the callback and coroutine forms hand out instances made from the cached template. The fixture
 * points the engine at a temporary asset folder, into which WriteTemplate puts small JSON files.
 * ResourceMgr is a single instance that outlives each test, so it is cleared before and after, and
 * the previous asset root is put back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "FoundationTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Tasks.h"
#include "foundation/ResourceMgr.h"

namespace {

namespace fs = std::filesystem;
using qmgame::ResourceMgr;

class ResourceMgrTest : public foundationtest::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The old root must be read before the new one is set, as TearDown needs it.
    oldRoot = engine::Resources::AssetRoot();
    // The process id keeps test programs running side by side out of each other's folder. The
    // removal that follows clears what an earlier process with the same id may have left.
    root = fs::temp_directory_path() / ("qm_resmgr_" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Resources::SetAssetRoot(root);
    ResourceMgr::GetInstance().Clear();
  }
  void TearDown() override {
    ResourceMgr::GetInstance().Clear();
    engine::Resources::SetAssetRoot(oldRoot);
    fs::remove_all(root);
    FoundationTest::TearDown();
  }
  // The path has no extension, as in LoadRes: "Prefabs/Gw/Wolf" becomes
  // Resources/Prefabs/Gw/Wolf.json under the root. The name goes into the JSON unescaped, so it
  // must not contain quotes or backslashes.
  void WriteTemplate(const std::string& path, const std::string& name) {
    const fs::path file = root / "Resources" / (path + ".json");
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be loaded right after.
    std::ofstream(file) << R"({"name": ")" << name << R"(", "tag": "Gw"})";
  }
  // Waits for background work, then runs a frame so that coroutines can pick up the result. The
  // limit of 50 rounds turns a load that never finishes into a failed check and not a hang.
  void FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 50 && !done(); ++i) {
      engine::Tasks::WaitIdle();
      Frames(1, 0.02f);
    }
  }

  fs::path oldRoot, root;
  ResourceMgr& mgr = ResourceMgr::GetInstance();
};

TEST_F(ResourceMgrTest, OneInstanceForTheWholeRun) { EXPECT_EQ(&ResourceMgr::GetInstance(), &mgr); }

TEST_F(ResourceMgrTest, APathIsLoadedOnceAndKept) {
  WriteTemplate("Prefabs/Skill/FireBall", "FireBall");
  auto first = mgr.LoadRes("Prefabs/Skill/FireBall");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->root().value("name", ""), "FireBall");
  // Even when the engine forgets its parsed file and the file changes, the
  // cache answers with what it loaded first.
  engine::Resources::ClearCache();
  WriteTemplate("Prefabs/Skill/FireBall", "Changed");
  EXPECT_EQ(mgr.LoadRes("Prefabs/Skill/FireBall"), first);
  EXPECT_EQ(mgr.cachedCount(), 1u);
}

TEST_F(ResourceMgrTest, AMissingPathIsCachedAsNoneUntilClear) {
  engine::LogCapture log;
  EXPECT_EQ(mgr.LoadRes("Prefabs/Gw/Nothing"), nullptr);
  // The message reads lines()[0] only when the check fails, and then there is at least one line.
  EXPECT_TRUE(log.lines().empty()) << "a path that names nothing gives nothing, silently: " << log.lines()[0].text;
  EXPECT_TRUE(mgr.IsCached("Prefabs/Gw/Nothing"));
  WriteTemplate("Prefabs/Gw/Nothing", "Late");
  EXPECT_EQ(mgr.LoadRes("Prefabs/Gw/Nothing"), nullptr) << "not tried again";
  mgr.Clear();
  auto loaded = mgr.LoadRes("Prefabs/Gw/Nothing");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->root().value("name", ""), "Late");
}

TEST_F(ResourceMgrTest, CallbackFormHandsANewInstanceEachTime) {
  WriteTemplate("Prefabs/Gw/Wolf", "Wolf");
  std::vector<engine::GameObject*> got;
  auto keep = [&](engine::GameObject* go) { got.push_back(go); };
  mgr.LoadRes("Prefabs/Gw/Wolf", keep);
  mgr.LoadRes("Prefabs/Gw/Wolf", keep);
  // A path that names nothing still calls back, with null, so a caller waiting for its callback is
  // not left hanging.
  mgr.LoadRes("Prefabs/Gw/None", keep);
  ASSERT_EQ(got.size(), 3u);
  ASSERT_NE(got[0], nullptr);
  ASSERT_NE(got[1], nullptr);
  EXPECT_NE(got[0], got[1]);
  EXPECT_EQ(got[0]->name(), "Wolf(Clone)");
  EXPECT_EQ(got[1]->tag(), "Gw");
  EXPECT_EQ(got[2], nullptr);
}

TEST_F(ResourceMgrTest, AsyncFormLoadsOffTheMainThreadAndAnExistingEntryWins) {
  WriteTemplate("Prefabs/Zw/Herb", "Herb");
  // This lookup comes before the file is written, so the async load below meets an entry that says
  // none although the file now exists.
  EXPECT_EQ(mgr.LoadRes("Prefabs/Zw/Early"), nullptr);  // cached as none
  WriteTemplate("Prefabs/Zw/Early", "Early");

  auto* host = engine::GameObject::Create("host")->AddComponent<engine::Behaviour>();
  std::vector<std::string> got;
  auto note = [&](engine::GameObject* go) { got.push_back(go ? go->name() : "none"); };
  host->StartCoroutine(mgr.LoadResAsync("Prefabs/Zw/Herb", note));
  host->StartCoroutine(mgr.LoadResAsync("Prefabs/Zw/Early", note));
  EXPECT_TRUE(got.empty());
  FramesUntil([&] { return got.size() == 2; });
  ASSERT_EQ(got.size(), 2u);
  // Both loads run at once and may finish in either order, so the results are searched for and not
  // compared by position.
  EXPECT_NE(std::find(got.begin(), got.end(), "Herb(Clone)"), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), "none"), got.end()) << "the cached none won";
  EXPECT_NE(mgr.LoadRes("Prefabs/Zw/Herb"), nullptr);
  EXPECT_EQ(mgr.LoadRes("Prefabs/Zw/Early"), nullptr);
}

}  // namespace
