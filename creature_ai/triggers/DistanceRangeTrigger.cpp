#include "creature_ai/triggers/DistanceRangeTrigger.h"
