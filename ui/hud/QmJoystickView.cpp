/*
 * Ties the on-screen joystick's visibility to this component being enabled or disabled.
 */
#include "ui/hud/QmJoystickView.h"

#include "engine/input/Input.h"

namespace qmgame {

void QmJoystickView::OnEnable() { engine::Input::SetJoystickVisible(true); }
void QmJoystickView::OnDisable() { engine::Input::SetJoystickVisible(false); }

}  // namespace qmgame
