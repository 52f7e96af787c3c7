#include "state/PlayerMessages.h"
