#pragma once
// The store's views on the home screen, placed under the screen's interface root: the VIP
// button, the ad crate button and the main-menu offers.
#include "engine/GameObject.h"

namespace StoreHomeViews {

inline constexpr const char* kVIPButton = "HomeVIPButton";
inline constexpr const char* kSaleItem1 = "MainMenuSaleItem1";
inline constexpr const char* kSaleItem2 = "MainMenuSaleItem2";
inline constexpr const char* kAdCrateButton = "AdCrateButton";

void RegisterTemplates();
// Adds the views once; a second call finds them and adds nothing.
void AttachTo(engine::GameObject& ui);

}  // namespace StoreHomeViews
