/*
 * Builds the season announcement and fills it from a store item and a mega quest. The template
 * creates the objects and leaves handles to them in the view; the popup's Init prepares the base
 * popup and passes its arguments on to the view, which sets the rewards, contents, price and
 * countdown. After that Update keeps the countdown current by comparing the stored end time with
 * the game clock. The view shares ownership of the store item, which the purchase prompt receives
 * on a tap. Without an item the price and contents are blank, but the countdown still runs.
 */
#include "campaign/MegaquestAnnouncementPopup.h"

#include <algorithm>
#include <cstdio>

#include "campaign/MegaQuestAnnouncements.h"
#include "campaign/MegaQuestChaseRewardsView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreItemReward.h"
#include "records/StoreOfferContents.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Game time in seconds, or 0 without a clock. In that case DrawTicker counts the whole end time as
// time left.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

// May be called again with other data: each part is replaced, not added to. The arguments are
// moved into the members first, so everything below has to read the members and not the emptied
// parameters.
void MegaquestAnnouncementView::Init(std::shared_ptr<ServiceStoreItemData> storeItem, StoreNavigationData navigation,
                                     const ServiceMegaQuestData& megaQuest) {
    _storeItemData = std::move(storeItem);
    _navigationData = std::move(navigation);
    if (_topRewardsView) {
        // The store item names its headline milestones by index into the premium lane. An index
        // the quest doesn't know is skipped, so this list can be shorter than ChaseMilestones;
        // without a store item only the chase cards are shown.
        std::vector<ServiceMegaQuestMilestoneData> items;
        if (_storeItemData)
            for (int index : _storeItemData->ChaseMilestones)
                if (const auto* milestone = megaQuest.GetPremiumMilestoneData(index)) items.push_back(*milestone);
        _topRewardsView->Init(megaQuest.GetChaseCards(), items);
    }
    FillContents();
    // A ready-made display price wins over the bare cost number, and no item gives an empty label.
    const std::string cost = !_storeItemData                       ? std::string()
                             : !_storeItemData->DisplayPrice.empty() ? _storeItemData->DisplayPrice
                                                                     : std::to_string(_storeItemData->Cost());
    for (const auto& label : _costDisplays)
        if (label) label->SetText(cost);
    _endTime = megaQuest.EndTime;
    // Time left is never below 0, so -1 matches no real value and forces the next draw, even if
    // the new quest has the same time left as the old one.
    _drawnLeft = -1;
    DrawTicker();
}

void MegaquestAnnouncementView::FillContents() {
    if (!_contentScroller) return;
    // Old rows go before the item is checked, so a missing item or missing contents leaves an
    // empty list and not the previous offer's rows.
    for (engine::GameObject* child : _contentScroller->Children()) engine::Destroy(child);
    if (!_storeItemData || !_storeItemData->Contents) return;
    float y = 0;
    int index = 0;
    for (const StoreItemReward& reward : _storeItemData->Contents->GetRewardList()) {
        engine::GameObject& row =
            templateparts::Child(("Item" + std::to_string(index++)).c_str(), *_contentScroller, {0, y, 0});
        auto& icon = templateparts::Child("Icon", row, {-2.2f, 0, 0})
                         .AddComponent<engine::SpriteView>(reward.IconName);
        icon.SetSize({0.45f, 0.45f});
        // A reward without an icon only has its icon object switched off. The text keeps its fixed
        // place, so all rows stay aligned.
        icon.gameObject().SetActive(!reward.IconName.empty());
        engine::Label& text = templateparts::Text(
            row, "Text", reward.Name + (reward.Quantity.empty() ? "" : " " + reward.Quantity), {0.3f, 0, 0});
        text.SetSize({4.4f, kContentRowHeight});
        text.SetFontSize(text.fontSize() * 0.6f);
        // Rows are stacked downwards from the container's origin, at y 0, -0.55, -1.1 and so on.
        y -= kContentRowHeight;
    }
    // Built while the popup may be on screen: the rows take its layer.
    _contentScroller->SetLayerRecursively(gameObject().layer());
}

// From one day up it shows days and hours, below that a clock: 90000 gives "1d 1h", 86399 gives
// "23:59:59", and a negative value gives "00:00:00".
std::string MegaquestAnnouncementView::TickerText(std::int64_t left) {
    left = std::max<std::int64_t>(left, 0);
    char text[48];
    if (left >= 86400)
        std::snprintf(text, sizeof text, "%lldd %lldh", static_cast<long long>(left / 86400),
                      static_cast<long long>(left / 3600 % 24));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                      static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
    return text;
}

// Sets the label only when the number of seconds changes, though it is called from every Update.
// Once the end has passed, the value stays at 0 and drawing stops. Without a ticker it returns
// before noting the value, so a ticker set later is still drawn.
void MegaquestAnnouncementView::DrawTicker() {
    const std::int64_t left = std::max<std::int64_t>(_endTime - Now(), 0);
    if (left == _drawnLeft || !_ticker) return;
    _drawnLeft = left;
    _ticker->SetText(TickerText(left));
}

void MegaquestAnnouncementView::Update() { DrawTicker(); }

// The store is looked up at the tap and not kept, so the tap does nothing when no store is current
// or no item was given.
void MegaquestAnnouncementView::OpenStoreItemView() {
    if (IHomeStore* store = IHomeStore::Current(); store && _storeItemData)
        store->ShowPurchasePrompt(_storeItemData, _navigationData);
}

MegaquestAnnouncementPopup& MegaquestAnnouncementPopup::Init(std::shared_ptr<ServiceStoreItemData> storeItem,
                                                             StoreNavigationData navigation,
                                                             const ServiceMegaQuestData& megaQuest) {
    // The base goes first, so its own set-up can't overwrite the CanClose set after it.
    Popup::Init();
    CanClose = true;
    if (_megaquestAnnouncementView) _megaquestAnnouncementView->Init(std::move(storeItem), std::move(navigation), megaQuest);
    return *this;
}

void MegaquestAnnouncementPopup::RegisterTemplate() {
    // The builder below instantiates the chase strip by name, so that template must be registered
    // first.
    MegaQuestChaseRewardsView::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<MegaquestAnnouncementPopup>();
        root.AddComponent<engine::SpriteView>("mq_announcement_back").SetSize({14.0f, 8.6f});
        engine::GameObject& viewObject = templateparts::Child("MegaquestAnnouncementView", root);
        auto& view = viewObject.AddComponent<MegaquestAnnouncementView>();
        popup._megaquestAnnouncementView = &view;
        templateparts::Text(viewObject, "Title", LocalizationUtil::LocalizeUI("Mega Quest Season Pass"), {0, 3.6f, 0});
        // Without a strip the view's handle stays empty, and its Init then skips the headline
        // rewards.
        if (engine::GameObject* strip = engine::Templates::Instantiate(MegaQuestChaseRewardsView::kTemplate, &viewObject)) {
            strip->transform().SetLocalPosition({0, 1.2f, 0});
            view._topRewardsView = strip->GetComponent<MegaQuestChaseRewardsView>();
        }
        templateparts::Text(viewObject, "ContentsTitle", LocalizationUtil::LocalizeUI("Pass Contents"),
                            {-3.6f, -0.6f, 0});
        view._contentScroller = &templateparts::Child("Contents", viewObject, {-3.6f, -1.2f, 0});
        // The pass's arena bonus, explained on a tap.
        engine::GameObject& bonus = templateparts::Child("TokenBonus", viewObject, {3.6f, -1.4f, 0});
        auto& badge = bonus.AddComponent<TokenBonus>();
        badge._sprite = &engine::Sliced(bonus.AddComponent<engine::SpriteView>("frame_small"));
        badge._sprite->SetSize({2.6f, 0.8f});
        badge._text = &templateparts::Text(bonus, "Text", LocalizationUtil::LocalizeUI("Hero Token Boost"),
                                           {0, 0, -0.1f});
        badge._text->SetSize({2.4f, 0.7f});
        templateparts::Tappable(bonus, {2.6f, 0.8f}).onClick.AddListener(badge, [&badge](engine::Vector2) {
            badge.OnTap();
        });
        view._ticker = &templateparts::Text(viewObject, "Ticker", {}, {-4.5f, 3.6f, 0});
        engine::GameObject& buy = templateparts::Child("BuyButton", viewObject, {2.5f, -3.2f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("mq_buy_button")).SetSize({2.6f, 0.9f});
        // The price labels are a list, and Init writes the same text to each; another place for
        // the price only needs its label added here.
        view._costDisplays.emplace_back(&templateparts::Text(buy, "Cost"));
        templateparts::Tappable(buy, {2.6f, 0.9f}).onClick.AddListener(view, [&view](engine::Vector2) {
            view.OpenStoreItemView();
        });
        view._buyButton = &buy;
        engine::GameObject& info = templateparts::Child("InfoButton", viewObject, {-2.5f, -3.2f, 0});
        info.AddComponent<engine::SpriteView>("mq_info").SetSize({0.8f, 0.8f});
        templateparts::Tappable(info, {0.8f, 0.8f}).onClick.AddListener(view, [&view](engine::Vector2) {
            view.OpenStoreItemView();
        });
        view._infoButton = &info;
        engine::GameObject& close = templateparts::Child("CloseButton", root, {6.6f, 4.0f, 0});
        close.AddComponent<engine::SpriteView>("mq_close").SetSize({0.7f, 0.7f});
        templateparts::Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
        popup._closeButton = &close;
    });
}
