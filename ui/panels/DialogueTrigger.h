#pragma once
// Scene markers of the dialogue family with no behaviour of their own:
// DialogueTrigger (beside a DialogueManager box) and StartAdventure (on a
// story scene's start control).
#include "engine/core/Component.h"

class DialogueTrigger : public engine::Behaviour {};

class StartAdventure : public engine::Behaviour {};
