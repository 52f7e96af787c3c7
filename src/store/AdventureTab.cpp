/*
 * Offers the store items of finished campaigns one at a time, with arrows to move between them.
 * Init gathers and filters the campaigns, chooses a starting one and hands its index to
 * ChangeCampaign, which sets the current store item and fills the visual, rewards, timer and cost
 * from it. BuyItem and ShowCampaignName then work from that current item and index. BuildContent
 * creates the objects and links them to the tab, and must run before Init for anything to appear.
 */
#include "store/AdventureTab.h"

#include <algorithm>

#include "campaign/MapScroller.h"
#include "campaign/MapSceneController.h"
#include "campaign/MissionManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/ButtonHandles.h"
#include "engine/HandleActive.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/Campaign.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/PlayerManager.h"
#include "store/PurchasePrompt.h"
#include "store/ShopAsset.h"
#include "store/StoreBundleContentView.h"
#include "store/StoreManager.h"
#include "ui/ScreenManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/TimeTicker.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

using Track = std::optional<std::string>;

}  // namespace

void AdventureTab::Awake() {
    // Binding twice would make one click run its action twice, so a repeated Awake does nothing.
    if (wired_) return;
    wired_ = true;
    engine::OnButtonClick(previousButton, *this, [this] { ShiftLeft(); });
    engine::OnButtonClick(nextButton, *this, [this] { ShiftRight(); });
    engine::OnButtonClick(buyButton, *this, [this] { BuyItem(); });
}

// Picks the campaign to open on. One with the shown ID wins whatever its track; otherwise it is a
// near neighbour on the given track, and 0 if that track has none. The result is 0 for an empty
// list too, so the caller still needs a range check.
int AdventureTab::StartingIndex(const std::vector<CampaignPtr>& campaigns, const Track& track, int shownCampaignID) {
    for (std::size_t i = 0; i < campaigns.size(); ++i)
        if (campaigns[i]->ID == shownCampaignID) return static_cast<int>(i);
    int index = -1;
    for (std::size_t i = 0; i < campaigns.size(); ++i) {
        if (campaigns[i]->Track != track) continue;
        // Stops at the first higher ID once a lower one has been found, and so keeps the lower.
        // For IDs 3, 5 and 9 on the track and 6 shown, 3 and 5 are taken in turn and 9 ends the
        // search, giving index 1. With 1 shown, 3 is taken at once and the next check stops there,
        // giving index 0.
        if (index >= 0 && campaigns[i]->ID > shownCampaignID) break;
        index = static_cast<int>(i);
        if (campaigns[i]->ID > shownCampaignID) break;
    }
    return std::max(index, 0);
}

// Narrows the list in steps whose order matters: gather by track, drop campaigns without a store
// item, count, drop those not completed, then move timed offers to the front. The starting index
// is searched last, as it must refer to the final order.
void AdventureTab::Init(const void*, const StoreNavigationData& navigation, std::function<void()>) {
    navigation_ = navigation;
    const MissionManager* missions = Managers::Mission();
    const StoreManager* store = Managers::Store();
    std::vector<CampaignPtr> gathered;
    if (missions) {
        const auto add = [&gathered, missions](const Track& track) {
            for (const auto& campaign : missions->GetCampaignsWithStoreItems(track))
                if (campaign) gathered.push_back(campaign);
        };
        // No track stands for the classic campaigns, which ShowCampaignName names "classic".
        add(std::nullopt);
        const std::string limited = missions->LimitedAdventureTrackID();
        if (!limited.empty()) add(limited);
        // The current limited track was added just above, so it is skipped here to keep its
        // campaigns from appearing twice.
        for (const auto& previous : missions->PreviousLimitedAdventures)
            if (previous.TrackID && !previous.TrackID->empty() && *previous.TrackID != limited) add(previous.TrackID);
    }
    // A campaign stays only while the store still knows its item. Without a store everything goes,
    // which is why the partition below can use the store pointer unchecked.
    std::erase_if(gathered, [store](const CampaignPtr& campaign) {
        return !store || !store->GetStoreItemByID(campaign->StoreItemID);
    });
    // Counted between the two filters to tell the empty cases apart. If two campaigns have store
    // items but neither is completed, this is 2 and the final list is empty, so the message about
    // completing a chapter shows. If it is 0, the message about having every offer shows instead.
    const std::size_t offered = gathered.size();
    std::erase_if(gathered, [missions](const CampaignPtr& campaign) {
        return !missions || !missions->IsCampaignCompleted(campaign->ID);
    });
    // Offers with an end time come first; within both groups the gathered order is kept.
    std::stable_partition(gathered.begin(), gathered.end(), [store](const CampaignPtr& campaign) {
        const auto item = store->GetStoreItemByID(campaign->StoreItemID);
        return item && item->EndTime > 0;
    });
    int start = 0;
    const ScreenManager* screens = Managers::Screen();
    if (screens && screens->CurrentScreen() == TScreen::Map) {
        if (auto* map = engine::GameObject::FindObjectOfType<MapSceneController>()) {
            // Without a scroller -1 matches no real campaign, so the search falls back to the
            // first one on the track of the map.
            const int shown = map->Scroller ? map->Scroller->CurrentCampaignID() : -1;
            start = StartingIndex(gathered, map->AdventureTrack(), shown);
        }
    }
    // The list has to be stored before ChangeCampaign, which reads it through CurrentCampaign.
    campaigns_ = std::move(gathered);
    ChangeCampaign(start);
    SetActive(allCampaignsBoughtMessage, offered == 0);
    SetActive(noCampaignAvailableMessage, offered > 0 && campaigns_->empty());
}

// Makes the campaign at this index current and redraws the tab. The index is not clamped: one
// outside the list gives no campaign and no store item, which hides the content and both arrows
// and ends the update early.
void AdventureTab::ChangeCampaign(int index) {
    campaignIndex_ = index;
    const StoreManager* store = Managers::Store();
    const CampaignPtr campaign = CurrentCampaign();
    storeItem_ = campaign && store ? store->GetStoreItemByID(campaign->StoreItemID) : nullptr;
    // The last index is -1 for a missing or empty list. With three campaigns it is 2, so the next
    // arrow is hidden at index 2 and the previous one at index 0.
    const int last = campaigns_ ? static_cast<int>(campaigns_->size()) - 1 : -1;
    SetActive(previousButton, storeItem_ && index > 0);
    SetActive(nextButton, storeItem_ && index < last);
    ContentVisible(storeItem_ != nullptr);
    if (!storeItem_) return;
    ShowCampaignName();
    if (storeItemVisual) storeItemVisual->Init(storeItem_);
    const std::vector<StoreItemReward> rewards =
        storeItem_->Contents ? storeItem_->Contents->GetRewardList() : std::vector<StoreItemReward>{};
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Runs over the tiles and not the rewards. With three tiles, two rewards hide the third tile,
    // and a fourth reward would not be shown.
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        StoreBundleContentView* view = rewardViews[i].get();
        if (!view) continue;
        const bool shown = i < rewards.size();
        view->gameObject().SetActive(shown);
        if (!shown) continue;
        // Set before Init, so that the tile is filled with the chosen view already in place.
        view->UseCardView = config && config->AdventureIAPsCardPreviewsEnabled;
        view->Init(rewards[i]);
    }
    // An end time of 0 means the offer does not expire, so the timer is hidden and the ticker is
    // not started.
    SetActive(timerObject, storeItem_->EndTime > 0);
    if (storeItem_->EndTime > 0 && timeTicker) timeTicker->Init(storeItem_->EndTime, -1, 0.25f, nullptr);
    if (costDisplay) costDisplay->ShowCost(*storeItem_);
}

void AdventureTab::BuyItem() {
    if (storeItem_) PurchasePrompt::ShowPurchasePrompt(storeItem_, navigation_);
}

AdventureTab::CampaignPtr AdventureTab::CurrentCampaign() const {
    // Covers a list not yet set by Init, a negative index and one past the end, so callers only
    // have to test for null.
    const bool inList = campaigns_ && campaignIndex_ >= 0 && campaignIndex_ < static_cast<int>(campaigns_->size());
    return inList ? (*campaigns_)[static_cast<std::size_t>(campaignIndex_)] : nullptr;
}

void AdventureTab::ShowCampaignName() {
    const CampaignPtr campaign = CurrentCampaign();
    if (!campaign || !storeItem_ || !campaignNameText) return;
    // A campaign without a track uses the key "adventure_track_name_classic"; one on a track has
    // its track ID at the end instead.
    const std::string key = "adventure_track_name_" + (campaign->Track ? *campaign->Track : std::string("classic"));
    campaignNameText->SetText(LocalizationUtil::getLocalizedString("UI Text/" + key, key) + " " +
                              campaign->FullChapterName());
}

void AdventureTab::Visible(bool visible) {
    BaseShopTab::Visible(visible);
    if (visible) ShowCampaignName();
}

void AdventureTab::Refresh() {
    // Before Init there is no list, and the saved count must not be replaced by a zero that only
    // means "not loaded". A list that is loaded but empty does save 0.
    if (!campaigns_) return;
    if (PlayerManager* player = Managers::Player())
        player->SaveIntPlayerPref(kCountPref, static_cast<int>(campaigns_->size()));
}

void AdventureTab::UpdateDimensions(float screenWidth, float mainPanelWidthFactor, float extraHeight,
                                    float mainPanelWidthUnits, float layerPositionOffset) {
    // The base class goes first, because the panel height read below depends on the layout it has
    // just been given.
    BaseShopTab::UpdateDimensions(screenWidth, mainPanelWidthFactor, extraHeight, mainPanelWidthUnits,
                                  layerPositionOffset);
    if (!campaignNameContainer || !mainPanel) return;
    const float panelHeight = MainPanelDimensions().y;
    const float nameHeight = campaignNameContainer->dimensions().y;
    // Works in pixels, halves the sum, then converts to units and adds the position of the panel.
    // With an offset of -40, a panel of 600 and a name of 70, it is (-40 + 565) * 0.5 = 262.5
    // pixels. A larger offset moves the name up by half the difference.
    const float y = ((campaignNameContainerOffset + (panelHeight - nameHeight * 0.5f)) * 0.5f) / PixelsPerMeter() +
                    mainPanel->transform().localPosition().y;
    engine::Transform& at = campaignNameContainer->transform();
    // Only x and y are placed here; z is kept so the name stays at the depth BuildContent gave it.
    at.SetLocalPosition({0, y, at.localPosition().z});
}

namespace {

using engine::GameObject;

GameObject& Child(const char* name, GameObject& parent, engine::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}

engine::Label& Text(GameObject& parent, const char* name, const std::string& text, engine::Vector3 at = {}) {
    auto& label = Child(name, parent, at).AddComponent<engine::Label>();
    label.SetText(text);
    return label;
}

GameObject& Button(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    // The picture and the button get the same size, so the clickable area matches what is seen.
    engine::Sliced(object.AddComponent<engine::SpriteView>(sprite)).SetSize(size);
    object.AddComponent<engine::Button>().SetSize(size);
    return object;
}

}  // namespace

// Builds the parts under the content and stores them in the tab. The content must already have a
// parent, since the two messages are attached to it.
void AdventureTab::BuildContent(GameObject& content, AdventureTab& tab) {
    GameObject& body = content.transform().parent()->gameObject();
    GameObject& name = Child("CampaignNameContainer", content, {0, 2.45f, -0.01f});
    auto& frame = name.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName("title_frame");
    frame.SetSize({12.0f, 0.7f});
    frame.SetDimensions({1200, 70});
    tab.campaignNameContainer = &frame;
    tab.campaignNameText = &Text(name, "CampaignNameText", {}, {0, 0, -0.01f});
    tab.campaignNameText->SetSize({11.6f, 0.6f});
    // In the same pixels as the panel height, for UpdateDimensions, which also replaces the height
    // the container was created at.
    tab.campaignNameContainerOffset = -40;
    GameObject& visual = Child("StoreItemVisual", content, {-4.6f, 0.1f, -0.01f});
    tab.storeItemVisual = &visual.AddComponent<ShopAsset>();
    tab.storeItemVisual->Loader = &visual.AddComponent<AssetPrefab>();
    for (int i = 0; i < 3; ++i) {
        GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &content);
        // A template that cannot be made leaves the tab with fewer tiles, which ChangeCampaign
        // handles because it goes by the size of rewardViews.
        if (!tile) continue;
        tile->SetName("Reward" + std::to_string(i));
        // Tiles stand 2.6 units apart, at x = 0.4, 3.0 and 5.6.
        tile->transform().SetLocalPosition({0.4f + 2.6f * static_cast<float>(i), 0.5f, -0.01f});
        tab.rewardViews.emplace_back(tile->GetComponent<StoreBundleContentView>());
    }
    GameObject& timer = Child("Timer", content, {-4.6f, -2.1f, -0.01f});
    engine::Sliced(timer.AddComponent<engine::SpriteView>("progress_frame")).SetSize({2.6f, 0.5f});
    auto& ticker = timer.AddComponent<TimeTicker>();
    ticker.TimeRemainingText = &Text(timer, "TimeRemaining", {}, {0, 0, -0.01f});
    tab.timeTicker = &ticker;
    tab.timerObject = timer.handle();
    GameObject& buy = Button(content, "BuyButton", "button_buy", {3.2f, 0.9f}, {3.0f, -2.0f, -0.01f});
    // The cost sits under the buy button object, so it moves and hides together with it.
    tab.costDisplay = &ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy, {0, 0, -0.01f}));
    tab.buyButton = buy.handle();
    tab.previousButton = Button(content, "PreviousButton", "btn_blue", {0.8f, 1.2f}, {-8.1f, 0, -0.01f}).handle();
    Text(*tab.previousButton, "Label", "<", {0, 0, -0.01f});
    tab.nextButton = Button(content, "NextButton", "btn_blue", {0.8f, 1.2f}, {8.1f, 0, -0.01f}).handle();
    Text(*tab.nextButton, "Label", ">", {0, 0, -0.01f});
    // Outside the content: they show exactly when the content has nothing to show.
    GameObject& none = Child("NoCampaignAvailableMessage", body, {0, 0, -0.02f});
    Text(none, "Label", LocalizationUtil::LocalizeUI("Complete a chapter to unlock its adventure offer."))
        .SetSize({12.0f, 1.0f});
    // Both messages start hidden, and Init decides between them once it knows what is on offer.
    none.SetActive(false);
    tab.noCampaignAvailableMessage = none.handle();
    GameObject& bought = Child("AllCampaignsBoughtMessage", body, {0, 0, -0.02f});
    Text(bought, "Label", LocalizationUtil::LocalizeUI("You have every adventure offer. New ones come with new chapters."))
        .SetSize({12.0f, 1.0f});
    bought.SetActive(false);
    tab.allCampaignsBoughtMessage = bought.handle();
}
