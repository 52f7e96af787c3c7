#include "ui/home/WatchAdsLootBoosterController.h"

#include "records/IAdEligibility.h"

void WatchAdsLootBoosterController::Init(const std::string& origin) {
    origin_ = origin;
    const bool ads = AdEligibility::PlatformSupportsAds();
    if (WatchAdsButton) WatchAdsButton->SetActive(ads);
    if (LootBoosterButton) LootBoosterButton->SetActive(!ads);
}
