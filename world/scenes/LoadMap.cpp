/*
 * Runs one coroutine from Start that loads the scene named in GlobalData and polls the operation
 * once a frame, feeding its progress to the bar and the percentage text.
 */
#include "world/scenes/LoadMap.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "gamedata/GlobalData.h"
#include "world/scenes/QmLoadMapView.h"

namespace qmgame {

void LoadMap::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("bfbText", bfbText);
  f.ReadRef("barImage", barImage);
}

void LoadMap::setVarToRectTransform(float value) {
  if (barImage) barImage->SetFillAmount(value);
}

void LoadMap::Start() { StartCoroutine(LoadRoutine()); }

engine::Coroutine LoadMap::LoadRoutine() {
  engine::Log::Info("FunWaitForSeconds start" + std::to_string(engine::Time::time()));
  engine::Log::Info("FunWaitForSeconds loop" + std::to_string(engine::Time::time()));
  // The name is copied once, so the check, the error line and the load all use the same value.
  const std::string next = GlobalData::GetInstance().nextMapName;
  if (next.empty() || !engine::SceneManager::SceneExists(next)) {
    engine::Log::Error("LoadMap: no scene to load named '" + next + "'");
    co_return;
  }
  auto op = engine::Engine::Get().scenes().LoadSceneAsync(next, engine::LoadSceneMode::Single);
  // A null operation skips the loop. Without the wait for the next frame, the loop would hold up
  // the very frames the load needs.
  while (op && !op->isDone()) {
    setVarToRectTransform(op->progress());
    if (bfbText) bfbText->SetText(QmLoadMapView::PercentText(op->progress()));
    co_await engine::NextFrame{};
  }
}

}  // namespace qmgame
