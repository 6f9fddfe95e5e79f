#pragma once
// An empty holder kept for its name; JSON work goes through
// foundation/records/RecordJson.h and foundation/save/JsonArray.h.
namespace qmgame {

class QmJsonHelper {
 public:
  QmJsonHelper() = default;
};

}  // namespace qmgame
