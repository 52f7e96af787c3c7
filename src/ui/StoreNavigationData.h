#pragma once
// Where the player entered the store from, reported with every store navigation: the navigation
// element, the origin (empty: the screen navigator's current one) and the shop tab's index (-1:
// none). Copies share one record, so the tab the shop writes on a tab change is the tab that every
// tile and popup opened from it reports.
#include <memory>
#include <string>

struct StoreNavigationData {
    // No element, no origin, no tab: the record of nothing in particular.
    StoreNavigationData();
    // An empty origin takes the current screen's; a screen without one leaves it empty and logs
    // "Unspecified origin track.".
    StoreNavigationData(std::string navElement, std::string origin, int shopTabIndex = -1);
    // Copying shares the record; there is no moving, so no holder is ever left without one.
    StoreNavigationData(const StoreNavigationData&) = default;
    StoreNavigationData& operator=(const StoreNavigationData&) = default;

    const std::string& Origin() const { return record_->origin; }
    const std::string& NavElement() const { return record_->navigationElement; }
    int ShopTabIndex() const { return record_->shopTabIndex; }
    void SetOrigin(std::string value) { record_->origin = std::move(value); }
    void SetNavElement(std::string value) { record_->navigationElement = std::move(value); }
    void SetShopTabIndex(int value) { record_->shopTabIndex = value; }
    // Both hold the same record.
    bool SharesRecordWith(const StoreNavigationData& other) const { return record_ == other.record_; }

  private:
    struct Record {
        std::string navigationElement;
        std::string origin;
        int shopTabIndex = -1;
    };
    std::shared_ptr<Record> record_;
};
