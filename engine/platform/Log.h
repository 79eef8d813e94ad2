#pragma once
// The log lives in engine/core, where every part of the engine reaches it without the platform's
// folder; this keeps includes written before the move building.
#include "engine/core/Log.h"
