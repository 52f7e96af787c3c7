/*
 * Connects the home and research screens to the ad popups and shows how far the player's boost
 * level has come. The button pair and the research bar load their popups early and keep them
 * through handles, so a tap only has to show them. The bar and the drop boost frame listen for
 * player data updates and read the level afresh each time. The builder at the end assembles the ad
 * loot booster's objects and hands its controller the parts.
 */
#include "campaign/AdBoostButtons.h"

#include <string_view>
#include <utility>

#include "campaign/LootBoosterPopup.h"
#include "campaign/WatchAdsPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SlicedArt.h"
#include "engine/UiSpriteView.h"
#include "records/IAdEligibility.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/WatchAdsLootBoosterController.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Without a player the level is 0, which leaves the bar empty.
int BoostLevel() {
    const PlayerManager* player = Managers::Player();
    return player ? player->BoostLevel() : 0;
}

}  // namespace

// Both popups are initialised once here and kept when hidden, so the show methods can reuse them.
// If a load fails its handle stays empty and the matching button does nothing.
void WatchAdsButton::Start() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    if (WatchAdsPopup* popup = popups->Load<WatchAdsPopup>()) {
        popup->Init("Home Screen", std::nullopt);
        popup->DontDestroyOnHide = true;
        _watchAdsPopup = popup;
    }
    if (LootBoosterPopup* popup = popups->Load<LootBoosterPopup>()) {
        popup->Init("Home Screen");
        popup->DontDestroyOnHide = true;
        _lootBoosterPopup = popup;
    }
}

void WatchAdsButton::OnShowAds() {
    if (_watchAdsPopup) _watchAdsPopup->Show();
}

void WatchAdsButton::OnShowLootBoost() {
    if (_lootBoosterPopup) _lootBoosterPopup->Show();
}

void ResearchBoostBar::Awake() {
    UIProgressBar::Awake();
    // Without ad support the bar hides itself and returns before it adds a listener or loads a
    // popup.
    if (!AdEligibility::PlatformSupportsAds()) {
        gameObject().SetActive(false);
        return;
    }
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &ResearchBoostBar::UpdateProgress);
    // Remembers that the listener was added, so OnDestroy removes it only if Awake got that far.
    listening_ = true;
    if (PopupManager* popups = Managers::Popup())
        if (WatchAdsPopup* popup = popups->Load<WatchAdsPopup>()) {
            popup->Init("Home Screen", std::string(kTitle));
            popup->DontDestroyOnHide = true;
            _adPopup = popup;
        }
}

// Reads the level again on each enabling, so the bar does not wait for the next data update.
void ResearchBoostBar::OnEnable() {
    UIProgressBar::OnEnable();
    UpdateProgress();
}

void ResearchBoostBar::OnDestroy() {
    if (listening_) Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &ResearchBoostBar::UpdateProgress);
    listening_ = false;
    UIProgressBar::OnDestroy();
}

void ResearchBoostBar::ShowWatchAdsPopup() {
    if (_adPopup) _adPopup->Show();
}

void ResearchBoostBar::UpdateProgress() {
    MaxValue(3);
    Value(static_cast<float>(BoostLevel()));
}

void LootBoost::Awake() {
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &LootBoost::UpdateFrame);
}

void LootBoost::OnDestroy() {
    Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &LootBoost::UpdateFrame);
}

// Can be called again with another level. A null record leaves the texts as they were, and
// UpdateFrame then leaves the frame alone too.
void LootBoost::Init(std::shared_ptr<const ServiceDropBoostData> boostData) {
    model_ = std::move(boostData);
    const std::string chance = LocalizationUtil::LocalizeUI("Chance");
    if (model_) {
        if (CoinBonusText) CoinBonusText->SetText(model_->Gold);
        if (CardBonusText) CardBonusText->SetText(chance + " " + model_->Card);
        if (TokenBonusText) TokenBonusText->SetText(chance + " " + model_->Token);
    }
    UpdateFrame();
}

// May be called by an update before Init has run, hence the test for a missing model.
void LootBoost::UpdateFrame() {
    if (!model_ || !Frame) return;
    const int level = BoostLevel();
    // For a player at level 2, the level 3 frame is btn_blue_dis, level 2 is btn_yellow and level
    // 1 is btn_blue.
    Frame->SetSpriteName(level < model_->Level ? "btn_blue_dis" : level == model_->Level ? "btn_yellow" : "btn_blue");
}

WatchAdsLootBoosterController& adboostparts::AdLootBooster(engine::GameObject& parent, const char* name,
                                                           engine::Vector3 at) {
    constexpr engine::Vector2 kButton{1.2f, 1.2f};
    engine::GameObject& root = templateparts::Child(name, parent, at);
    auto& controller = root.AddComponent<WatchAdsLootBoosterController>();
    const std::pair<const char*, const char*> buttons[] = {{"WatchAdsButton", "Free Ads"},
                                                           {"LootBoosterButton", "Boost"}};
    for (const auto& [button, caption] : buttons) {
        engine::GameObject& object = templateparts::Child(button, root);
        engine::Sliced(object.AddComponent<engine::SpriteView>("frame_small")).SetSize(kButton);
        templateparts::Text(object, "Label", LocalizationUtil::LocalizeUI(caption), {0, 0.1f, -0.1f})
            .SetSize(kButton);
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const bool ads = std::string_view(button) == "WatchAdsButton";
        (ads ? controller.WatchAdsButton : controller.LootBoosterButton) = &object;
        // The listener holds a handle and tests it at each tap, so it does not call into a
        // controller that is gone. The ads flag is copied because the loop variable ends with its
        // pass.
        engine::Handle<WatchAdsLootBoosterController> handle(&controller);
        templateparts::Tappable(object, kButton)
            .onClick.AddListener(controller, [handle, ads](engine::Vector2) {
                if (!handle) return;
                if (ads)
                    handle->ShowWatchAdsPopup();
                else
                    handle->ShowLootBoosterPopup();
            });
    }
    // The level out of 3, under the buttons.
    engine::GameObject& bar = templateparts::Child("ProgressBar", root, {0, -0.45f, -0.2f});
    engine::Sliced(bar.AddComponent<engine::SpriteView>("research_ad_bar_back")).SetSize({1.0f, 0.18f});
    // Fill sits on the bar's left edge and its art is shifted right by half its width of 1.
    // Scaling Fill on x therefore keeps the left edge in place: at two thirds the art runs from
    // -0.5 to about 0.17. Scaling the art itself would shrink it towards its middle.
    engine::GameObject& fill = templateparts::Child("Fill", bar, {-0.5f, 0, -0.05f});
    engine::GameObject& fillArt = templateparts::Child("Art", fill, {0.5f, 0, 0});
    fillArt.AddComponent<engine::SpriteView>("research_ad_bar_fill").SetSize({1.0f, 0.18f});
    controller.scalableBar = &fill;
    return controller;
}
