#include "ui/ShopPopup.h"

#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

ShopPopup& ShopPopup::Init(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                           std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll) {
    Popup::Init();
    Navigation = navigation;
    Tab = tab;
    FullScreen = fullScreen;
    ScrollTo = std::move(scrollTo);
    AnimateScroll = animateScroll;
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Shop"));
    return *this;
}

void ShopPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ShopPopup& popup = root.AddComponent<ShopPopup>();
        popup.Title = &engine::GameObject::Create("Title", &root).AddComponent<engine::Label>();
    });
}
