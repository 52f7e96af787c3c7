/*
 * Leads the player from the open button to the crate's rewards, with a video in between unless a
 * loot boost is active. ShowAdVideo sets _showingAdRewards and hides the popup; OnHide then either
 * opens the crate or starts the video, whose success leads through a thank-you message to
 * OpenCrate. The flag stays set through these asynchronous steps and is cleared when the opening
 * ends or fails, or the video gives no reward. WaitForRewards polls it together with the popup's
 * state, so a new way out of the flow must clear it as well.
 */
#include "store/AdCratePopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/IAdEligibility.h"
#include "records/ServiceItemData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserData.h"
#include "responses/CardResponses.h"
#include "rewards/ItemView.h"
#include "rewards/ItemsNeighbours.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Without a player or user data the boost counts as inactive.
bool LootBoostActive() {
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    return user && user->LootBoostActive;
}

bool SupportsAds() {
    const IAdSupport* ads = IAdSupport::Current();
    return ads && ads->PlatformSupportsAds();
}

}  // namespace

AdCratePopup& AdCratePopup::Init(std::shared_ptr<const ServiceItemData> item) {
    Popup::Init();
    _item = std::move(item);
    if (ItemView) ItemView->initialize(_item);
    // Matters for a popup that is used again: WaitForRewards would otherwise take the hidden state
    // before the new showing for the end.
    _finishedShowingUp = false;
    return *this;
}

void AdCratePopup::OnShow() {
    Popup::OnShow();
    // The || binds tighter than the ?:, so a boost or a lack of ad support gives "Open"; ad
    // support without a boost gives "Watch!".
    const std::string label = LootBoostActive() || !SupportsAds() ? LocalizationUtil::LocalizeUI("Open")
                                                                  : LocalizationUtil::LocalizeUI("Watch!");
    for (auto& text : ButtonTexts)
        if (text) text->SetText(label);
    if (AdManager* ads = Managers::Ads()) ads->CheckRewardedVideo();
}

void AdCratePopup::OnAfterShow() {
    Popup::OnAfterShow();
    _finishedShowingUp = true;
}

void AdCratePopup::ShowAdVideo() {
    // Must be set before Hide, because OnHide reads it to tell the open button from the close
    // button, which only hides.
    _showingAdRewards = true;
    Hide();
}

void AdCratePopup::OnHide() {
    Popup::OnHide();
    if (!_showingAdRewards) return;
    if (LootBoostActive()) {
        OpenCrate();
        return;
    }
    IItemsAds* ads = IItemsAds::Current();
    if (!ads) {
        SLog::Default::Warn("AdCratePopup | OnHide | no ad manager to show the crate's video");
        EndShowingAdRewards();
        return;
    }
    // The callbacks may run after the popup is destroyed, so they hold a handle and test it
    // instead of capturing this.
    engine::Handle<AdCratePopup> self(this);
    ads->StartRewardVideo(
        "Ad Crate Popup", "AdRewardCrate",
        [self](RecordAdBoostResponse&) {
            PopupManager* popups = Managers::Popup();
            MessagePopup* message =
                popups ? popups->Message(
                             LocalizationUtil::LocalizeMessage(
                                 "Thanks for watching! Please wait a moment to claim your rewards!",
                                 "Ad Crate Claim Reward Message"),
                             {},
                             [self](Popup&) {
                                 if (self) self->OpenCrate();
                             },
                             0.0f, 0.0f, 600.0f, 208.0f)
                       : nullptr;
            // With no message there is no callback of its own to wait for, so the earned crate
            // opens at once.
            if (!message && self) self->OpenCrate();
        },
        {},
        [self]() {
            if (self) self->EndShowingAdRewards();
        },
        [self]() {
            if (self) self->EndShowingAdRewards();
        });
}

void AdCratePopup::OpenCrate() {
    ItemManager* items = Managers::Items();
    if (!items || !_item) {
        EndShowingAdRewards();
        return;
    }
    PopupManager* popups = Managers::Popup();
    engine::Handle<LoadingPopup> loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing")) : nullptr;
    engine::Handle<AdCratePopup> self(this);
    items->UseAdLockedItem(
        _item->ItemID,
        [self, loading](UseItemResponse& reply) {
            if (loading) loading->Hide();
            // A refused or empty opening shows no rewards, so nothing else would end the wait.
            const bool result = !reply.Response || reply.Response->Result;
            // A reply without a Response counts as accepted, but missing or empty rewards still
            // end the wait here.
            if (!result || !reply.rewards || reply.rewards->IsEmpty(false)) {
                if (self) self->EndShowingAdRewards();
            }
        },
        [self]() {
            if (self) self->EndShowingAdRewards();
            // Sent even when the popup is gone, so that AdCrateButton can update its count.
            Messenger::Broadcast("AD_LOOT_CRATE_OPENED");
        });
}

engine::Routine AdCratePopup::WaitForRewards() {
    // Passes on to the static version so that the coroutine keeps a handle rather than this, and
    // can notice between frames that the popup was destroyed.
    return WaitForRewards(engine::Handle<AdCratePopup>(this));
}

engine::Routine AdCratePopup::WaitForRewards(engine::Handle<AdCratePopup> popup) {
    // Hidden alone is not enough: the popup is also hidden during the video and the opening, while
    // _showingAdRewards is true, and before it has been shown, while _finishedShowingUp is false.
    while (popup &&
           !(popup->State == TState::Hidden && !popup->_showingAdRewards && popup->_finishedShowingUp))
        co_yield nullptr;
}

void AdCratePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using templateparts::Child;
        auto& popup = root.AddComponent<AdCratePopup>();
        engine::Sliced(
            Child("Back", root, {0, 0, 0.6f}).AddComponent<engine::SpriteView>("placeholder_dialog"))
            .SetSize({5.9f, 4.5f});
        engine::Sliced(Child("Panel", root, {0, 0, 0.5f}).AddComponent<engine::SpriteView>("popup_frame")).SetSize({7.0f, 5.6f});
        engine::GameObject& tile = Child("ItemView", root, {0, 0.3f, 0});
        // The leading :: names the global class; inside AdCratePopup, plain ItemView is the member
        // handle.
        auto& view = tile.AddComponent<::ItemView>();
        view.ItemTargetSize = 1.6f;
        view.IconAsset = &Child("Icon", tile, {0, 0.2f, 0}).AddComponent<AssetPrefab>();
        view.TitleText = &templateparts::Text(tile, "TitleText", {}, {0, 1.9f, 0});
        view.DescriptionText = &templateparts::Text(tile, "DescriptionText", {}, {0, -1.2f, 0});
        view.DescriptionText->SetFontSize(view.DescriptionText->fontSize() * 0.7f);
        popup.ItemView = &view;
        engine::Button& open = dialogparts::Button(root, "OpenButton", {0, -2.0f, -0.05f}, popup,
                                                   [&popup] { popup.ShowAdVideo(); });
        engine::Sliced(open.gameObject().AddComponent<engine::SpriteView>("button_green")).SetSize({2.5f, 0.8f});
        popup.ButtonTexts.emplace_back(&templateparts::Text(open.gameObject(), "Label", {}, {0, 0, -0.05f}));
        engine::Button& close =
            dialogparts::Button(root, "CloseButton", {3.2f, 2.5f, -0.05f}, popup, [&popup] { popup.Hide(); });
        close.SetSize({0.8f, 0.8f});
        close.gameObject().AddComponent<engine::SpriteView>("button_close").SetSize({0.8f, 0.8f});
    });
}
