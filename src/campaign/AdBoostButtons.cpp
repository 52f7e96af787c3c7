#include "campaign/AdBoostButtons.h"

#include "campaign/LootBoosterPopup.h"
#include "campaign/WatchAdsPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "records/IAdEligibility.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

int BoostLevel() {
    const PlayerManager* player = Managers::Player();
    return player ? player->BoostLevel() : 0;
}

}  // namespace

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
    if (!AdEligibility::PlatformSupportsAds()) {
        gameObject().SetActive(false);
        return;
    }
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &ResearchBoostBar::UpdateProgress);
    listening_ = true;
    if (PopupManager* popups = Managers::Popup())
        if (WatchAdsPopup* popup = popups->Load<WatchAdsPopup>()) {
            popup->Init("Home Screen", std::string(kTitle));
            popup->DontDestroyOnHide = true;
            _adPopup = popup;
        }
}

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

void LootBoost::UpdateFrame() {
    if (!model_ || !Frame) return;
    const int level = BoostLevel();
    Frame->SetSpriteName(level < model_->Level ? "btn_blue_dis" : level == model_->Level ? "btn_yellow" : "btn_blue");
}
