#include "net/ServerMessageHandler.h"
