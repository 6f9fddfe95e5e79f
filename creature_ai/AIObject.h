#pragma once
// The common bases of the creature state machine: AIObject (every state and
// trigger), SaveIdDistributor (the process-wide id counter) and AIComponent
// (the engine-component base of the creature controller). Both bases carry
// the same identity (AIIdentity): a display name and a save id.
//
// A display name defaults to DefaultDisplayName(): the qualified C++ type
// name for the bases, a fixed text for each concrete state and trigger.
//
//   CreatureMind::TimerTrigger t;
//   t.GetDisplayName();   // "Timer"
//
// Save ids stay -1 until asked for; the game never asks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"

namespace CreatureMind {

// The qualified name of a C++ type ("CreatureMind::BaseState").
std::string QualifiedTypeName(const std::type_info& type);

class SaveIdDistributor {
 public:
  // `id` unless it is -1; then the next number of the counter.
  static int32_t GetId(int32_t id);
  // Raises the counter to `id` when that is larger.
  static void SetId(int32_t id);
  static int32_t currentId();
  static void ResetForTests();
};

// The display name and save id shared by AIObject and AIComponent.
template <class Base>
class AIIdentity : public Base {
 protected:
  // Unset: the default display name (the concrete type is known only once
  // the object is built, so it is asked for then). Held apart, behind one
  // pointer: few objects are ever named, and a creature holds a dozen states
  // and triggers whose first cache line should hold what a frame reads. A
  // copy takes its own text, so copies never see each other's renames.
  std::unique_ptr<const std::string> displayName;

 public:
  AIIdentity() = default;
  AIIdentity(const AIIdentity& other)
      : Base(other),
        displayName(other.displayName ? std::make_unique<const std::string>(*other.displayName) : nullptr),
        saveId(other.saveId) {}
  AIIdentity& operator=(const AIIdentity& other) {
    if (this != &other) {
      Base::operator=(other);
      displayName = other.displayName ? std::make_unique<const std::string>(*other.displayName) : nullptr;
      saveId = other.saveId;
    }
    return *this;
  }

  virtual std::string DefaultDisplayName() const { return QualifiedTypeName(typeid(*this)); }
  virtual std::string GetDisplayName() const { return displayName ? *displayName : DefaultDisplayName(); }
  virtual void SetDisplayName(const std::string& text) { displayName = std::make_unique<const std::string>(text); }

  int32_t GetSaveID() {
    saveId = SaveIdDistributor::GetId(saveId);
    return saveId;
  }
  void SetSaveID(int32_t id) {
    saveId = id;
    SaveIdDistributor::SetId(id);
  }

  // (Declared after the display name: the last field, so a derived class's
  // first small fields fill the space behind it.)
  int32_t saveId = -1;
};

// A plain polymorphic root for AIObject.
struct PlainObject {
  virtual ~PlainObject() = default;
};

class AIObject : public AIIdentity<PlainObject> {};

class AIComponent : public AIIdentity<engine::Behaviour> {};

}  // namespace CreatureMind
