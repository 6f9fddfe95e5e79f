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
namespace qmgame {

class CreatureMinds;

void BuildMonsterStates(CreatureMinds& minds);
void BuildBeastStates(CreatureMinds& minds);

}  // namespace qmgame
