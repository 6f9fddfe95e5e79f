#pragma once
// The arena ranking's client of the cloud object store, on the arena panel's
// object (FightStore). It speaks the store's REST interface at
// GlobalData::tapBaseUrl with the headers X-LC-Id and X-LC-Key from the
// outside-service settings (online.json); the requests run off the main
// thread (StoreHttp) and their continuations on it.
//
//   GET /1.1/classes/table_fight             the ranking ("results", in order)
//   PUT /1.1/classes/table_fight/{objectId}  name, phoneId, playerJsonData, lsJsonData
//
// Rules:
// - Without the three settings nothing is sent (one warning a run); the
//   panel keeps its waiting text.
// - GetPlayerInfo shows the held ranking when GlobalData::haveFightInfo,
//   else downloads it; one download at a time (a second showing while one is
//   in flight asks for nothing).
// - The download is read by FightListReply (nothing of it trusted) and, once
//   the whole reply was taken, written into allFightInfoArray by index; the
//   entry that carries the character's phoneId sets renFightPos (not saved
//   here); haveFightInfo is set when any entry came; then the panel shows it.
// - UpdateFightList refuses an entry without an object id (a log line);
//   the id is percent-encoded into the path; "pos" is never sent. Success
//   writes the engine log line "更新对象成功！".
// - Failures are logged (through the store's log handler, as "[ERROR] ..."),
//   never shown; the panel stays usable. The id and key are never logged.
// - The log handler (StorageClientLog) is installed when the component
//   starts: "[DEBUG] ", "[WARNING] " or "[ERROR] " + local time + " " + the
//   message + "\n", to QmLog.Info.
//
// Scene fields: none (the panel is the QmFightView of the same object).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/FightStore.h"

namespace qmgame {

class QmFightView;

class TaptapStorage : public engine::Behaviour, public FightStore {
 public:
  engine::Ref<QmFightView> qmFightView;

  void Start() override;
  void GetPlayerInfo() override;
  void GetFightList();
  void UpdateFightList(const QmFightAllInfo& entry) override;

  // Whether the store's address, id and key are all set.
  static bool configured();
  // The number of ranking queries and uploads sent in this run (tests).
  static int queriesSent();
  static int uploadsSent();
  // A fresh run: nothing in flight, counts 0.
  static void Reset();
};

}  // namespace qmgame
