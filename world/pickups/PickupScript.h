#pragma once
// The input script's "walkto" action: the player walks (by the joystick, as
// a player would) to the nearest pick-up lying in the world that holds the
// named thing ("any": whatever it holds), and on to the next nearest once
// that one is taken, until none is left or SECONDS have passed; the script
// waits SECONDS.
//
//   walkto 千金藤 8
//
// Rules: the stick points from the player to the pick-up seen from the
// camera, as the movement controller reads it; it is let go when the walk
// ends. Without a player the line is an error.
namespace qmgame {

void InstallPickupScript();

}  // namespace qmgame
