#pragma once
// The claims' answer without a transport: a refusal, so that every caller moves on.
#include "engine/Routine.h"
#include "events/LTEManager.h"

namespace eventclaims {
engine::Routine Refused(LTEManager::ClaimCallback callback);
}
