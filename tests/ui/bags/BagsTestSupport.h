#pragma once
// Shared fixture of the bag tests: the HUD fixture with the bags installed,
// the HUD (and its bag panels) built, a current character saved under slot 1
// and helpers to open a panel, tap its slots and read back the saved record.
#include <memory>
#include <string>
#include <vector>

#include "../hud/HudTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/QmDeepCopyTool.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "gamedata/tables/QmZbInfoArray.h"
#include "ui/bags/BagsModule.h"

namespace bagtest {

using qmgame::GlobalData;
using qmgame::PlayerData;

class BagsTest : public hudtest::HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    qmgame::InstallBags();
    GlobalData::GetInstance().currentPlayerData = "playerData1";
    hud = MakeHud();
    ASSERT_NE(hud, nullptr);
    Frames(1);
  }

  static PlayerData& Pd() { return *GlobalData::GetInstance().playerData; }

  static std::shared_ptr<qmgame::QmSkillInfo> Skill(int id) {
    return qmgame::QmDeepCopyTool::DeepClone(qmgame::QmSkillInfoArray::GetInstance().getSkillInfoById(id));
  }
  static std::shared_ptr<qmgame::QmWpInfo> Item(const std::string& name, int count) {
    auto w = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmWpInfoArray::GetInstance().getWpInfo(name));
    w->count = count;
    return w;
  }
  static std::shared_ptr<qmgame::QmYpInfo> Potion(const std::string& name, int count) {
    auto y = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmYpInfoArray::GetInstance().getYpInfo(name));
    y->count = count;
    return y;
  }
  // A rolled piece of the equipment table (its own uid).
  static std::shared_ptr<qmgame::QmZbInfo> Piece(const std::string& name) {
    auto z = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmZbInfoArray::GetInstance().getZbInfo(name));
    z->initBase();
    return z;
  }

  engine::GameObject* Obj(const std::string& path) { return Child(hud, path); }
  template <class T>
  T* At(const std::string& path) {
    return Get<T>(hud, path);
  }
  void Tap(const std::string& path) {
    auto* go = Obj(path);
    ASSERT_NE(go, nullptr) << path;
    TapOn(go);
  }
  std::string TextAt(const std::string& path) {
    auto* t = At<engine::Text>(path);
    return t ? t->text() : "<none>";
  }
  bool ImageOn(const std::string& path) {
    auto* i = At<engine::Image>(path);
    return i && i->enabled();
  }
  bool Visible(const std::string& path) {
    auto* w = At<engine::Widget>(path);
    return w && w->isVisible();
  }

  // The record saved under slot 1, or null when nothing was saved.
  static std::shared_ptr<PlayerData> Saved() {
    try {
      auto r = qmgame::StrongboxReader::Create("savePlayer");
      if (!r.Exists("playerData1")) return nullptr;
      return r.Read<PlayerData>("playerData1");
    } catch (const std::exception&) {
      return nullptr;
    }
  }

  engine::GameObject* hud = nullptr;
};

}  // namespace bagtest
