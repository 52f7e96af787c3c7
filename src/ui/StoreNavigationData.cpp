#include "ui/StoreNavigationData.h"

#include <utility>

#include "core/Managers.h"
#include "ui/ScreenManager.h"

StoreNavigationData::StoreNavigationData(std::string navElement, std::string originName, int tabIndex)
    : navigationElement(std::move(navElement)), origin(std::move(originName)), shopTabIndex(tabIndex) {
    if (!origin.empty()) return;
    // Without a navigator there is no screen to ask (records built before start-up).
    const ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    // The navigator logs "Unspecified origin track." for a screen without an origin.
    origin = screens->GetNavigationOrigin();
}
