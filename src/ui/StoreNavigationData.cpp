#include "ui/StoreNavigationData.h"

#include <utility>

#include "core/Managers.h"
#include "ui/ScreenManager.h"

StoreNavigationData::StoreNavigationData() : record_(std::make_shared<Record>()) {}

StoreNavigationData::StoreNavigationData(std::string navElement, std::string originName, int tabIndex)
    : record_(std::make_shared<Record>(Record{std::move(navElement), std::move(originName), tabIndex})) {
    if (!record_->origin.empty()) return;
    // Without a navigator there is no screen to ask (records built before start-up).
    const ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    // The navigator logs "Unspecified origin track." for a screen without an origin.
    record_->origin = screens->GetNavigationOrigin();
}
