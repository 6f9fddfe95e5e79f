#include "creature_ai/triggers/DistanceWithinTrigger.h"
