/*
 * Builds and fills two popups: a scrolling prize pool with a separate jackpot cell, and a single
 * card with a title and a message. The pool's Init turns prizes into cells, keeps the ones it made
 * in rewards_ so that the next Init can destroy them, and routes taps to OnRewardTap. That method
 * chooses between a card preview and a text message. The build functions create the object trees
 * and set the references the Init methods use, and the RegisterTemplate methods put them under the
 * names from which the popups are made.
 */
#include "rewards/PrizePoolPopup.h"

#include "cardviews/CardView.h"
#include "cardviews/MaxFusionPreviewPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceCardData.h"
#include "records/ServiceSlotMachineData.h"
#include "ui/PopupManager.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// Shared by the cell's frame, its tap area, its layout slot and the scroller's height, so a change
// here keeps them matched.
constexpr engine::Vector2 kCellSize{1.6f, 1.8f};
constexpr float kPoolWidth = 9.0f;

}  // namespace

// A prize gets a single kind even when it holds several things, and the first test that matches
// wins: one with a pack and 100 SoftCurrency is a Pack. Reordering the tests changes what such
// prizes show as.
EventRewardType PrizeKind(const ServiceEventRewardData& prize) {
    if (!prize.Cards.empty()) return EventRewardType::Card;
    if (!prize.Packs.empty()) return EventRewardType::Pack;
    if (prize.LeaderXP > 0) return EventRewardType::LeaderToken;
    if (prize.SoftCurrency > 0) return EventRewardType::Coins;
    if (prize.HardCurrency > 0) return EventRewardType::Gems;
    if (prize.SalvagePoints > 0) return EventRewardType::Salvage;
    if (!prize.Items.empty()) return EventRewardType::Item;
    if (prize.MythicFragmentQuantity > 0) return EventRewardType::MythicFragment;
    return EventRewardType::Item;
}

PrizePoolPopup::PrizePoolPopup() {
    CanClose = true;
}

PrizePoolPopup& PrizePoolPopup::Init() {
    const IHomeSlotMachine* slots = IHomeSlotMachine::Current();
    const auto info = slots ? slots->SlotInfo() : nullptr;
    // Without a slot machine or its data the pool is empty, and the other Init still runs and
    // removes the cells of an earlier pool.
    return Init(info ? info->SlotPrizePool : std::vector<std::shared_ptr<ServiceEventRewardData>>{});
}

PrizePoolPopup& PrizePoolPopup::Init(const std::vector<std::shared_ptr<ServiceEventRewardData>>& pool) {
    Popup::Init();
    // The layout lets go of its entries before the cells are destroyed, so it is not left holding
    // dead objects.
    if (RewardsContainer) RewardsContainer->Clear();
    // The jackpot cell is never put in rewards_, so this loop leaves it alone: it belongs to the
    // template and is filled again in place.
    for (auto& view : rewards_)
        if (view) engine::Destroy(&view->gameObject());
    rewards_.clear();
    for (const auto& prize : pool) {
        if (!prize) continue;
        EventReward* view = nullptr;
        if (prize->IsJackpot) {
            // Jackpot prizes share this one cell, so if a pool has two, the later one is shown.
            view = JackpotReward.get();
        } else if (RewardsContainer) {
            GameObject* cell = engine::Templates::Instantiate(RewardPrefab, &RewardsContainer->gameObject());
            view = cell ? cell->GetComponent<EventReward>() : nullptr;
        }
        if (!view) continue;
        view->init(prize, PrizeKind(*prize), 0);
        // Handles instead of plain pointers, tested at the tap, so a tap does nothing once the
        // popup or the cell has been destroyed.
        engine::Handle<PrizePoolPopup> self(this);
        engine::Handle<EventReward> tapped(view);
        view->SetOnTap([self, tapped](const std::shared_ptr<const ServiceEventRewardData>&) {
            if (self && tapped) self->OnRewardTap(*tapped);
        });
        // A view for a prize that is not the jackpot exists only when RewardsContainer is set, so
        // the container needs no second test here.
        if (!prize->IsJackpot) {
            RewardsContainer->AddFixedSize(view->gameObject(), kCellSize);
            rewards_.emplace_back(view);
        }
    }
    if (RewardsContainer) RewardsContainer->Refresh();
    if (RewardsScroller && RewardsContainer) {
        // Read after Refresh, so that the length includes the cells just added. The content then
        // goes back to x 0, because an earlier pool may have been left scrolled.
        RewardsScroller->SetContentLength(RewardsContainer->innerWidth());
        engine::Transform& content = RewardsContainer->transform();
        const engine::Vector3 at = content.localPosition();
        content.SetLocalPosition({0, at.y, at.z});
    }
    return *this;
}

void PrizePoolPopup::OnRewardTap(EventReward& view) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    const auto& prize = view.model();
    // Only the first card of a prize is previewed. A card prize whose first entry is null falls
    // through to the description, like the other kinds.
    if (view.kind() == EventRewardType::Card && prize && !prize->Cards.empty() && prize->Cards[0]) {
        auto* preview = popups->Load<MaxFusionPreviewPopup>();
        if (!preview) return;
        const auto& card = *prize->Cards[0];
        preview->Init(std::make_shared<ServiceCardData>(card.ID, card.Level), nullptr);
        preview->Show();
        return;
    }
    popups->Message(view.description(), {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

PrizeCardPopup::PrizeCardPopup() {
    CanClose = true;
}

// Can be called again on the same popup: the card of the earlier call is destroyed before the new
// one is made. The new card goes under CardContainer, or under the popup itself when there is
// none.
PrizeCardPopup& PrizeCardPopup::Init(int cardID, const std::string& title, const std::string& message) {
    Popup::Init();
    if (card_) engine::Destroy(&card_->gameObject());
    card_ = CardView::instantiateCard(std::make_shared<ServiceCardData>(cardID, 1), CardView::CardStatus::inHand,
                                      0, CardContainer ? CardContainer.get() : &gameObject());
    if (card_) {
        // Applied to the card's children as well, so that the whole card is on the popup's layer.
        ScreenUtil::SetLayer(&card_->gameObject(), gameObject().layer(), true);
        card_->transform().SetLocalPosition({0, 0, 0});
    } else {
        // A card that cannot be made is logged and not treated as fatal; the title and message are
        // still set.
        SLog::Default::Warn("PrizeCardPopup | Init | card {0} could not be shown", cardID);
    }
    if (TitleText && !title.empty()) TitleText->SetText(title);
    if (MessageText && !message.empty()) MessageText->SetText(message);
    return *this;
}

namespace {

// Used both as the template for the pool's cells and directly on the jackpot frame, so the two
// look and respond alike. The button only calls OnTap; what the tap does is set later, through
// SetOnTap in Init.
void BuildRewardCell(GameObject& root) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("mail_reward_frame")).SetSize(kCellSize);
    auto& cell = root.AddComponent<EventReward>();
    Tappable(root, kCellSize).onClick.AddListener(cell, [&cell](engine::Vector2) { cell.OnTap(); });
    cell.Icon = &Child("Icon", root, {0, 0.2f, 0}).AddComponent<engine::SpriteView>();
    cell.Text = &Text(root, "Text", {}, {0, -0.6f, 0});
    cell.Text->SetFontSize(cell.Text->fontSize() * 0.6f);
}

// Shared by both popups. It takes the base Popup, and Hide is virtual, so a popup that overrides
// Hide has its own version run.
void Close(GameObject& root, Popup& popup, engine::Vector3 at) {
    GameObject& close = Child("CloseButton", root, at);
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

void BuildPoolPopup(GameObject& root) {
    auto& popup = root.AddComponent<PrizePoolPopup>();
    // One unit wider than the pool, which leaves a margin of 0.5 on each side of the scroller.
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({kPoolWidth + 1.0f, 7.0f});
    Text(root, "Title", LocalizationUtil::LocalizeUI("Prize Pool"), {0, 3.0f, 0});
    Close(root, popup, {kPoolWidth / 2, 3.0f, 0});
    // The jackpot stays where the template puts it.
    GameObject& jackpotFrame = Child("JackpotReward", root, {0, 1.1f, 0});
    Text(jackpotFrame, "Label", LocalizationUtil::LocalizeUI("Jackpot"), {0, 1.1f, 0});
    BuildRewardCell(jackpotFrame);
    // BuildRewardCell has to run first, since it adds the EventReward that is looked up here.
    popup.JackpotReward = jackpotFrame.GetComponent<EventReward>();

    GameObject& scrollerObject = Child("RewardsScroller", root, {0, -1.6f, 0});
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    scroller.SetSize({kPoolWidth, kCellSize.y});
    scroller.SetVisibleLength(kPoolWidth);
    GameObject& cellsObject = Child("RewardsContainer", scrollerObject);
    auto& cells = cellsObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    cells.SetSize({kPoolWidth, kCellSize.y});
    cells.spacing = 0.15f;
    // The scrolled content is the same object that holds the layout, which is why Init resets the
    // scroll position through RewardsContainer's transform.
    scroller.SetContent(&cellsObject);
    popup.RewardsScroller = &scroller;
    popup.RewardsContainer = &cells;
}

void BuildCardPopup(GameObject& root) {
    auto& popup = root.AddComponent<PrizeCardPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({6.0f, 7.0f});
    // This title and the message below are the defaults that remain when Init is given empty
    // strings.
    popup.TitleText = &Text(root, "TitleText", LocalizationUtil::LocalizeMessage("Completion Bonus", "Completion Bonus Title"),
                            {0, 3.0f, 0});
    popup.MessageText = &Text(root, "MessageText",
                              LocalizationUtil::LocalizeMessage("Complete your collection and receive this bonus card!",
                                                                "Completion Bonus Message"),
                              {0, -2.7f, 0});
    popup.MessageText->SetFontSize(popup.MessageText->fontSize() * 0.7f);
    popup.CardContainer = &Child("CardContainer", root, {0, 0.1f, 0});
    Close(root, popup, {2.7f, 3.0f, 0});
}

}  // namespace

void PrizePoolPopup::RegisterTemplate() {
    // Init instantiates cells through RewardPrefab, which starts out as this name, so the cell
    // template is registered together with the popup.
    RegisterOnce(kRewardTemplate, BuildRewardCell);
    RegisterOnce(kTemplate, BuildPoolPopup);
}

void PrizeCardPopup::RegisterTemplate() {
    RegisterOnce(kTemplate, BuildCardPopup);
}
