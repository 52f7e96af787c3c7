#include "campaign/WatchAdsPopup.h"

#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

WatchAdsPopup& WatchAdsPopup::Init(std::string trackingContext, std::optional<std::string> title) {
    Popup::Init();
    _trackingContext = std::move(trackingContext);
    if (Title) Title->SetText(title ? *title : Quobbly::Utils::LocalizationUtil::LocalizeUI("Watch Ads"));
    return *this;
}

void WatchAdsPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<WatchAdsPopup>();
        root.AddComponent<engine::SpriteView>("quests_ads_back").SetSize({8.0f, 4.0f});
        popup.Title = &templateparts::Text(root, "Title", {}, {0, 1.2f, 0});
        engine::GameObject& close = templateparts::Child("CloseButton", root, {0, -1.2f, 0});
        close.AddComponent<engine::SpriteView>("quests_button").SetSize({2.2f, 0.8f});
        templateparts::Text(close, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI("Close"));
        templateparts::Tappable(close, {2.2f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
