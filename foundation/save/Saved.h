#pragma once
// Saved: the base of a scene component whose state a SaveHelper stores as one
// text per component. The game has no such component; a subclass writes its
// own text and reads it back.
//
//   class Door : public Saved {
//     std::string Save() override { return open ? "1" : "0"; }
//     void Load(const std::string& text, float) override { open = text == "1"; }
//   };
#include <string>

#include "engine/core/Component.h"

namespace qmgame {

class Saved : public engine::Behaviour {
 public:
  virtual std::string Save() { return ""; }
  virtual void Load(const std::string& /*text*/, float /*version*/) {}
};

// A stored text and the version it was stored with.
struct SaveData {
  std::string data;
  float version = 0;
  bool hasData = false;  // false: nothing was stored
};

// A scene component with no members, kept for scenes that name it.
class SavingWrapper : public engine::Behaviour {};

}  // namespace qmgame
