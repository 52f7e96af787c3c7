#include "responses/IQuestState.h"

namespace {}  // namespace
