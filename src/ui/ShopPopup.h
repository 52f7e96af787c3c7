#pragma once
// The shop as a popup, handed out unshown by PopupManager::Shop. In its least form it keeps what it
// was opened with; the store's own screens grow into it.
#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceStoreItemData.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ShopPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ShopPopup";

    engine::Handle<engine::Label> Title;

    StoreNavigationData Navigation;
    ShopTab Tab = ShopTab::Featured;
    bool FullScreen = false;
    // The entry to scroll to; none for the tab's start.
    std::shared_ptr<const ServiceStoreItemData> ScrollTo;
    bool AnimateScroll = false;

    using Popup::Init;
    ShopPopup& Init(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                    std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll);

    // Registers the template (a title) unless one is registered already.
    static void RegisterTemplate();

    // What the shop shows once it is open: the mega quest's days-left reminder when it is due.
    static void SetAfterShowReminder(std::function<void()> reminder);
    void OnAfterShow() override;
};
