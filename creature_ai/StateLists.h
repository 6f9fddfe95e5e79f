#pragma once
// The two state lists the game builds, 2 s after a creature gets its record
// ("setRigiDoby" and "setRigiDobyLinshou"):
//   monster:     [FollowState, QmAttackState per skill ...], idle fallback
//   spirit beast:[LingShouGoBackState, QmLingshouAttackState per skill ...], idle fallback
// Each state is initialised in list order; the machine then starts (current
// and previous state idle) and the creature's rigid body turns kinematic
// without gravity (the agent carries it from then on).
//
//   BuildMonsterStates(minds);   // normally through minds.Invoke("setRigiDoby", 2)
//
// A skill name without a row in the skill table is a content error: it is
// logged and gets no state.
//
// Any other list is built from state type names, the built states and the
// further ones alike (a content or test list):
//   BuildStateList(minds, {"GoBackState", "PatrolState"});   // idle fallback
#include <memory>
#include <string>
#include <vector>

namespace CreatureMind {
class BaseState;
}

namespace qmgame {

class CreatureMinds;

void BuildMonsterStates(CreatureMinds& minds);
void BuildBeastStates(CreatureMinds& minds);

// A new state of that type name ("GoBackState", "SeekState" ...); none for
// an unknown name or an abstract one (AttackState's bases).
std::unique_ptr<CreatureMind::BaseState> MakeState(const std::string& typeName);
// Every type name MakeState knows.
std::vector<std::string> StateTypeNames();
// Makes the list of those states in that order with the idle fallback,
// initialises each and starts the machine; false (nothing changes) when a
// name is unknown or the creature has no record yet.
bool BuildStateList(CreatureMinds& minds, const std::vector<std::string>& typeNames);

}  // namespace qmgame
