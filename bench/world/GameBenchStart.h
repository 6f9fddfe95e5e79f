#pragma once
// The game as the world benchmarks start it: a fresh engine with everything
// the game installs, the game's assets, an emptied data folder, a new
// character (人族 "试炼者") and the host scene "mapUI" after ten frames.
// The first map may still be arriving: wait on BigMapStreamerMgr.
//
//   qmbench::StartNewCharacter(dir);
//   while (BigMapStreamerMgr::GetInstance()->changing()) qmbench::Tick();
#include <filesystem>

#include "app/GameInstall.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "gamedata/GlobalData.h"

namespace qmbench {

// One frame of 1/60 s.
inline void Tick() { engine::Engine::Get().Tick(1.0f / 60); }

inline void StartNewCharacter(const std::filesystem::path& data) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  qmgame::InstallGame();
  engine::Resources::SetAssetRoot(QM_ASSET_DIR);
  std::filesystem::remove_all(data);
  engine::Application::SetPersistentDataPath(data);
  qmgame::GlobalData::ResetForTests();
  qmgame::GlobalData::GetInstance().CreaterPlayer(1, "人族", "试炼者");
  engine::Engine::Get().scenes().LoadScene("mapUI");
  for (int i = 0; i < 10; ++i) Tick();
}

}  // namespace qmbench
