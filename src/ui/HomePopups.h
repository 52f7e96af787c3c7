#pragma once
// The popups of the home screen's buttons.
#include "ui/OptionsPopup.h"
