#include "responses/IPlayerProgressSync.h"

namespace {}  // namespace
