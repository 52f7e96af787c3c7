/*
 * Sells the player a skip of the current mega quest milestone for gems, and holds the hook through
 * which the premium pass offer is shown. Init copies the quest and its price into the offer; a tap
 * checks the gems and opens a confirmation, whose answer comes back through a callback. A yes
 * sends the purchase, and the reply brings up the reward popup and the quests rewards tab. The
 * offer, the confirmation and the loading popup can each end before the others, so the callbacks
 * between them hold handles and not bare pointers.
 */
#include "rewards/MegaQuestTierPurchase.h"

#include <string>
#include <utility>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "responses/BattleResponses.h"
#include "rewards/MegaQuestPassOffer.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Created on first use, so Set may be called during start-up whatever the order in which files
// initialise. Set and Show share this one instance.
MegaQuestPassOffer::Offer& PassOffer() {
    static MegaQuestPassOffer::Offer offer;
    return offer;
}

}  // namespace

void MegaQuestPassOffer::Set(Offer offer) {
    PassOffer() = std::move(offer);
}

void MegaQuestPassOffer::Show(const StoreNavigationData& navigation, const std::string& description) {
    if (const Offer& offer = PassOffer()) offer(navigation, description);
}

// --- The offer ---

void MegaQuestTierPurchase::Init() {
    // The quest is copied, so a later tap uses the id and price of the last Init; run Init again
    // when the quest changes. Without a quest, default data takes its place.
    const IRewardQuests* quests = IRewardQuests::Current();
    const ServiceMegaQuestData* quest = quests ? quests->MegaQuest() : nullptr;
    _megaQuest = quest ? *quest : ServiceMegaQuestData{};
    const ItemManager* items = Managers::Items();
    int points = items ? items->GetNumItem(_megaQuest.QuestPointsItemId) : 0;
    const ServiceMegaQuestMilestoneData* milestone = _megaQuest.CurrentMilestone();
    int requirement = milestone ? milestone->PointsReq : 0;
    // Here the item count and the requirement run over the whole quest, so the earlier milestones
    // are taken off both. With 420 points held, a requirement of 500 and 300 before it, this gives
    // 120 of 200; the label then shows 200, or 80 at the last milestone.
    if (_megaQuest.TotalPointsItem) {
        points -= _megaQuest.PreviousPointsRequirement();
        requirement -= _megaQuest.PreviousPointsRequirement();
    }
    // At the last milestone the offer covers only the points still missing.
    const int shown = _megaQuest.MilestoneNumber() == _megaQuest.LastMilestone() ? requirement - points : requirement;
    if (_tierPointCountText)
        _tierPointCountText->SetText(std::to_string(shown) + " " + LocalizationUtil::LocalizeUI("Points"));
    _purchaseCost = _megaQuest.TierPurchase ? _megaQuest.TierPurchase->CurrentCost : 0;
    if (_tierPurchaseCostText) _tierPurchaseCostText->SetText(std::to_string(_purchaseCost));
    if (_uiItem) {
        // Init can run more than once on the same button. Without the removal, one tap would call
        // OnClick once for each earlier Init.
        _uiItem->onClick.RemoveListeners(*this);
        _uiItem->onClick.AddListener(*this, [this](engine::Vector2) { OnClick(); });
    }
}

void MegaQuestTierPurchase::OnClick() {
    const PlayerManager* player = Managers::Player();
    const int gems = player ? player->HardCurrency() : 0;
    // Having exactly the price is enough: 80 gems against 80 gives 0 and goes on, while 50 gives
    // -30 and shows the message. Without a player manager the gems count as 0.
    if (gems - _purchaseCost < 0) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(LocalizationUtil::LocalizeMessage("Not Enough Gems Purchase MegaQuest Tier Skip"), {}, {},
                            4.0f, 0.0f, 600.0f, 208.0f);
        return;
    }
    PurchaseTier();
}

void MegaQuestTierPurchase::PurchaseTier() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    // The template has to be registered before Load asks for it by name.
    MegaQuestTierPurchaseConfirmPopup::RegisterTemplate();
    auto* confirm = popups->Load<MegaQuestTierPurchaseConfirmPopup>(MegaQuestTierPurchaseConfirmPopup::kTemplate);
    if (!confirm) return;
    // The offer may be destroyed while the confirmation is open; the handle then tests false and
    // the answer is dropped.
    const engine::Handle<MegaQuestTierPurchase> self(this);
    confirm->Init(_purchaseCost, [self](bool confirmed) {
        if (self) self->OnConfirmed(confirmed);
    });
    confirm->Show();
}

void MegaQuestTierPurchase::OnConfirmed(bool confirmed) {
    if (!confirmed) return;
    PopupManager* popups = Managers::Popup();
    IRewardQuests* quests = IRewardQuests::Current();
    if (!popups || !quests) return;
    const engine::Handle<LoadingPopup> loading(
        popups->Loading(LocalizationUtil::LocalizeMessage("Purchasing MegaQuest Tier Skip"), {}, {}, true, false));
    // The tier is the milestone in progress when the player confirms.
    const IRewardQuests* current = IRewardQuests::Current();
    const ServiceMegaQuestData* quest = current ? current->MegaQuest() : nullptr;
    // Only the tier is read afresh, with the copied quest as fallback; the id and price sent are
    // those of the last Init.
    const int tier = quest ? quest->MilestoneNumber() : _megaQuest.MilestoneNumber();
    // The reply may come after the offer is gone, so the callback captures only the loading handle
    // and looks up the managers again.
    quests->PurchaseMegaQuestTier(_megaQuest.Id, tier, _purchaseCost, [loading](BuyMegaQuestTierResponse& reply) {
        // Comes before the test for rewards, so that a reply without them still takes the loading
        // popup down.
        if (loading) loading->Hide();
        if (!reply.Rewards) return;
        PopupManager* manager = Managers::Popup();
        RewardPopup* reward = manager ? manager->Load<RewardPopup>() : nullptr;
        if (reward) {
            reward->Init(reply.Rewards, nullptr, true, "", "", true, true);
            reward->Show();
        }
        if (IRewardQuests* owner = IRewardQuests::Current()) owner->ShowQuestsRewardsTab();
    });
}

// --- The confirmation ---

MegaQuestTierPurchaseConfirmPopup& MegaQuestTierPurchaseConfirmPopup::Init(int cost, ConfirmCallback callback) {
    Popup::Init();
    const std::string amount = std::to_string(cost);
    if (_message) {
        std::string text = _message->text();
        // Puts the price in place of the three-character placeholder: with a cost of 80, "for {a}
        // gems" becomes "for 80 gems". A text without the placeholder is left as it is.
        if (const auto at = text.find("{a}"); at != std::string::npos) text.replace(at, 3, amount);
        _message->SetText(text);
    }
    for (const auto& text : _buyButtonTexts)
        if (text) text->SetText(amount);
    _callback = std::move(callback);
    // Until OnBuy sets this, any way of closing the popup reports a refusal.
    _triggered = false;
    return *this;
}

void MegaQuestTierPurchaseConfirmPopup::OnBuy() {
    // Has to be set before Hide, which passes the flag to the callback.
    _triggered = true;
    Hide();
}

void MegaQuestTierPurchaseConfirmPopup::Hide() {
    // The outcome is reported once: a second hide while the first runs buys nothing more.
    const engine::LifetimeWatch self = Watch();
    // Moving the callback into a local also keeps it alive while it runs, even if it destroys this
    // popup; the watch then stops Popup::Hide from touching a dead object.
    const ConfirmCallback callback = std::exchange(_callback, {});
    if (callback) callback(_triggered);
    if (self.Alive()) Popup::Hide();
}

void MegaQuestTierPurchaseConfirmPopup::RegisterTemplate() {
    using engine::GameObject;
    using templateparts::Child;
    using templateparts::Tappable;
    using templateparts::Text;
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<MegaQuestTierPurchaseConfirmPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("mq_confirm_panel")).SetSize({8.0f, 4.6f});
        Text(root, "Title", LocalizationUtil::LocalizeUI("Skip Milestone"), {0, 1.6f, 0});
        // Init searches this text for {a}, so translations have to keep the placeholder.
        popup._message = &Text(root, "Message",
                               LocalizationUtil::LocalizeMessage("Skip the current milestone for {a} gems?"),
                               {0, 0.5f, 0});
        GameObject& buy = Child("BuyButton", root, {0, -1.3f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("mq_buy_button")).SetSize({2.6f, 0.9f});
        popup._buyButton = &Tappable(buy, {2.6f, 0.9f});
        popup._buyButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnBuy(); });
        Child("Gem", buy, {-0.8f, 0, 0}).AddComponent<engine::SpriteView>("mq_gem").SetSize({0.5f, 0.5f});
        popup._buyButtonTexts.push_back(&Text(buy, "Cost", {}, {0.2f, 0, 0}));
        GameObject& close = Child("CloseButton", root, {3.6f, 1.9f, 0});
        close.AddComponent<engine::SpriteView>("mq_close").SetSize({0.7f, 0.7f});
        // Closing goes straight to Hide with the flag still false, so the offer hears a no.
        Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    });
}
