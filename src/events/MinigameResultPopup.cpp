#include "events/MinigameResultPopup.h"

#include <charconv>

#include "assets/AudioConsts.h"
#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "events/MinigameManager.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "store/AdManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"
#include "engine/SlicedArt.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

MinigameResultPopup::MinigameResultPopup() {
    DontDestroyOnHide = true;
}

std::string MinigameResultPopup::MultiplierText(float multiplier) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, multiplier).ptr;
    return std::string(digits, end) + "x";
}

MinigameResultPopup& MinigameResultPopup::Init(bool won, const std::optional<ServiceMinigameDefinition>& definition) {
    Popup::Init();
    SetShown(_wonView, won);
    SetShown(_lostView, !won);
    if (definition) {
        if (SpriteManager* sprites = Managers::Sprite(); sprites && _previewImage)
            engine::Forget(sprites->LoadSprite(_previewImage.get(), std::optional<SpriteData>(definition->PreviewImage)));
        if (_adWatchRewardMultiplier) _adWatchRewardMultiplier->SetText(MultiplierText(definition->RewardMultiplier));
    }
    if (won) {
        const ItemManager* items = Managers::Items();
        const bool vip = items && items->HasVIPPass();
        for (const auto& element : _vipElements) SetShown(element, vip);
        for (const auto& element : _nonVipElements) SetShown(element, !vip);
    }
    return *this;
}

void MinigameResultPopup::Retry() {
    Hide();
    OnRetry.Invoke();
}

void MinigameResultPopup::Skip() {
    Hide();
    engine::Forget(SkipTask(engine::Handle<MinigameResultPopup>(this)));
}

void MinigameResultPopup::Claim(bool adWatched) {
    Hide();
    engine::Forget(ClaimTask(engine::Handle<MinigameResultPopup>(this), adWatched));
}

engine::Task<void> MinigameResultPopup::SkipTask(engine::Handle<MinigameResultPopup> self) {
    MinigameManager* minigames = Managers::Minigame();
    if (minigames) {
        engine::Task<void> skipped = minigames->SkipMinigame();
        co_await skipped;
    }
    if (self) self->OnComplete.Invoke();
}

engine::Task<void> MinigameResultPopup::ClaimTask(engine::Handle<MinigameResultPopup> self, bool adWatched) {
    MinigameManager* minigames = Managers::Minigame();
    std::shared_ptr<ServiceRewardData> rewards;
    if (minigames) {
        engine::Task<std::shared_ptr<ServiceRewardData>> claimed = minigames->GetRewards(adWatched);
        rewards = co_await claimed;
    }
    if (!self) co_return;
    if (rewards) {
        self->ShowRewards(std::move(rewards));
    } else {
        // Refused or lost: the transport has said why; the player leaves the screen rather than
        // stay on it with nothing left to tap.
        self->OnComplete.Invoke();
    }
}

void MinigameResultPopup::WatchAd() {
    Hide();
    AdManager* ads = Managers::Ads();
    engine::Handle<MinigameResultPopup> self(this);
    const std::string watched = LocalizationUtil::LocalizeMessage(
        "Thanks for watching! Please wait a moment to claim your rewards!", "Ad Crate Claim Reward Message");
    const std::string none = LocalizationUtil::LocalizeMessage("No videos available now. Regular rewards granted.");
    if (!ads) {
        Notice(none, false);
        return;
    }
    ads->StartRewardVideo(
        kAdClickContext, kAdPlacement,
        [self, watched](RecordAdBoostResponse&) {
            if (self) self->Notice(watched, true);
        },
        {},
        [self, none] {
            if (self) self->Notice(none, false);
        });
}

void MinigameResultPopup::Notice(const std::string& text, bool adWatched) {
    PopupManager* popups = Managers::Popup();
    engine::Handle<MinigameResultPopup> self(this);
    const auto claim = [self, adWatched](Popup&) {
        if (self) engine::Forget(ClaimTask(self, adWatched));
    };
    if (!popups || !popups->Message(text, {}, claim, 0.0f, 0.0f, 600.0f, 208.0f))
        engine::Forget(ClaimTask(self, adWatched));
}

void MinigameResultPopup::ShowRewards(std::shared_ptr<ServiceRewardData> rewards) {
    PopupManager* popups = Managers::Popup();
    RewardPopup* reward = popups ? popups->GetOrLoadPopup<RewardPopup>() : nullptr;
    engine::Handle<MinigameResultPopup> self(this);
    if (!reward) {
        OnComplete.Invoke();
        return;
    }
    reward->Init(std::move(rewards), nullptr, true, AudioConsts::SOUND_CRATE_OPEN, "", true, true);
    reward->setOnHide([self](Popup&) {
        if (!self) return;
        self->Hide();
        self->OnComplete.Invoke();
    });
    reward->Show();
}

void MinigameResultPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        auto& popup = root.AddComponent<MinigameResultPopup>();
        GameObject& frame = templateparts::Child("Frame", root);
        engine::Sliced(frame.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({7.0f, 5.2f});
        GameObject& preview = templateparts::Child("PreviewImage", frame, {0, 0.9f, 0});
        auto& image = preview.AddComponent<engine::SpriteView>();
        image.SetSize({2.6f, 1.8f});
        popup._previewImage = &image;
        const auto button = [&popup](GameObject& parent, const char* name, engine::Vector3 at, const char* sprite,
                                     std::string text, void (MinigameResultPopup::*action)()) -> engine::Button& {
            GameObject& object = templateparts::Child(name, parent, at);
            object.AddComponent<engine::SpriteView>(sprite).SetSize({2.0f, 0.8f});
            templateparts::Text(object, "Text", std::move(text));
            engine::Button& tap = templateparts::Tappable(object, {2.0f, 0.8f});
            tap.onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
            return tap;
        };
        GameObject& lost = templateparts::Child("LostView", frame);
        popup._lostView = &lost;
        templateparts::Text(lost, "Title", LocalizationUtil::LocalizeUI("Wrong card!"), {0, 2.1f, 0});
        popup._retryButton = &button(lost, "RetryButton", {1.3f, -1.8f, 0}, "button_green",
                                     LocalizationUtil::LocalizeUI("Retry"), &MinigameResultPopup::Retry);
        popup._skipButton = &button(lost, "SkipButton", {-1.3f, -1.8f, 0}, "button_red",
                                    LocalizationUtil::LocalizeUI("Skip"), &MinigameResultPopup::Skip);
        GameObject& won = templateparts::Child("WonView", frame);
        popup._wonView = &won;
        templateparts::Text(won, "Title", LocalizationUtil::LocalizeUI("You won!"), {0, 2.1f, 0});
        popup._adWatchRewardMultiplier = &templateparts::Text(won, "Multiplier", {}, {0, -0.6f, 0});
        GameObject& plain = templateparts::Child("NonVip", won);
        popup._nonVipElements.push_back(&plain);
        popup._watchAdButton = &button(plain, "WatchAdButton", {1.3f, -1.8f, 0}, "button_green",
                                       LocalizationUtil::LocalizeUI("Watch ad"), &MinigameResultPopup::WatchAd);
        popup._skipAdButton = &button(plain, "SkipAdButton", {-1.3f, -1.8f, 0}, "button_blue",
                                      LocalizationUtil::LocalizeUI("Claim"), &MinigameResultPopup::ClaimPlain);
        GameObject& vip = templateparts::Child("Vip", won);
        popup._vipElements.push_back(&vip);
        popup._vipButton = &button(vip, "VipButton", {0, -1.8f, 0}, "button_green",
                                   LocalizationUtil::LocalizeUI("Claim"), &MinigameResultPopup::ClaimVip);
    });
}
