#pragma once
// The shop popup lives with the store; the popup manager and the screens reach it here.
#include "store/ShopPopup.h"
