#pragma once
// AttackData: what an attack state hands to the object that carries out the
// blow (the receiver named by the state): the attacking controller, the
// state and the target; damage and its spread are read from the state.
// AttackDataReceiver is the receiving side: a component implementing it on
// the state's receiver object gets the state's method name and the data.
//
//   struct Sword : engine::Behaviour, CreatureMind::AttackDataReceiver {
//     void ReceiveAttack(const std::string& method, const AttackData& a) override { hit(a.target, a.damage()); }
//   };
#include <string>

namespace engine {
class Transform;
}
namespace qmgame {
class CreatureMinds;
}

namespace CreatureMind {

class AttackState;

struct AttackData {
  qmgame::CreatureMinds* controller = nullptr;
  AttackState* attackState = nullptr;
  engine::Transform* target = nullptr;
  float damage() const;
  float plusOrMinusDamage() const;
};

class AttackDataReceiver {
 public:
  virtual ~AttackDataReceiver() = default;
  virtual void ReceiveAttack(const std::string& methodName, const AttackData& data) = 0;
};

// Marker types of the original editor lists; they carry no behaviour.
struct ExcludeFromTriggersList {};
struct ExcludeFromSubTriggersList {};
struct ExcludeFromStatesList {};

}  // namespace CreatureMind
