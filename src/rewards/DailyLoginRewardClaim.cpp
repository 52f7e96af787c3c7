// A day tile's taps: the claim or purchase of an event-calendar day with its confirmation, and the
// explanation of what a day holds.
#include <algorithm>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "rewards/DailyLoginReward.h"
#include "rewards/LoginBonusManager.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The word "Gems" or "Coins"; the English word stands in for a missing translation, so the message
// never names no currency.
std::string CurrencyWord(bool premium) {
    const char* word = premium ? "Gems" : "Coins";
    const std::string translated = LocalizationUtil::getLocalizedString(std::string("UI Text/") + word, "");
    return translated.empty() ? std::string(word) : translated;
}

// Does nothing without a popup manager. The refusals for too small a balance and the text of
// ShowInfo both come through here.
void Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// The bound 5 is the last index of the table, so a rarity added to one needs the other. InfoText
// also builds a translation key from the result, so a changed word changes which translation is
// found.
const char* RarityName(int rarity) {
    static const char* const names[] = {"NA", "Common", "Rare", "Epic", "Legendary", "Mythic"};
    return rarity >= 0 && rarity <= 5 ? names[rarity] : "NA";
}

// Returns null for a null popup, so callers can load, prepare and test in one condition. The
// reward itself must not be null.
RewardPopup* PrepareRewardPopup(RewardPopup* popup, std::shared_ptr<ServiceRewardData> reward) {
    if (!popup) return nullptr;
    // The title is copied before the reward is moved into Init; reading it from the pointer in the
    // same call could find it already emptied.
    const std::string title = reward->Title;
    popup->Init(std::move(reward), nullptr, true, "", title, true, true);
    return popup;
}

}  // namespace

// Only the current day with a price of 0 is claimed at once. With CurrentDay 5, a free day 5 goes
// straight to Purchase, while a free day 3 asks first and costs the calendar's unlock price.
void DailyLoginReward::TryClaimReward() {
    if (!_rewardData || !_loginBonus) return;
    const bool today = _rewardData->Day == _loginBonus->CurrentDay;
    if (_rewardData->PurchaseCost == 0 && today) {
        Purchase();
        return;
    }
    // A day's own price wins. A day priced 0 gets this far only when it is not the current one,
    // and then takes the price for missed days.
    const int cost = _rewardData->PurchaseCost > 0 ? _rewardData->PurchaseCost : _loginBonus->MissedUnlockCost();
    const bool premium = _loginBonus->IsCostPremium();
    const std::string title = LocalizationUtil::LocalizeUI(today ? "Purchase Goodies?" : "Purchase Missed Goodies?");
    std::string message =
        today ? LocalizationUtil::LocalizeMessage("Would you like to claim this item? Purchase this day for {a} {c}?",
                                                  "Purchase Daily Reward Message")
              : LocalizationUtil::LocalizeMessage("Would you like to spend {a} {c} to purchase the day you missed?",
                                                  "Purchase Missed Daily Reward Message");
    // The amount and currency go in after translation, so a translated sentence can place them in
    // its own order. A cost of 50 in premium currency gives "50 Gems" in English.
    StringFormat::ReplaceAll(message, "{a}", std::to_string(cost));
    StringFormat::ReplaceAll(message, "{c}", CurrencyWord(premium));

    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    // Both callbacks share this flag, which has to outlive the function. It starts false, so a
    // popup that closes without an answer buys nothing.
    auto yes = std::make_shared<bool>(false);
    confirm->Init(title, message, [yes](bool answer) { *yes = answer; });
    // The purchase starts once the question is gone, so its popups do not stack on it.
    confirm->OnHideEvent.push_back([yes, self = Watch(), this, cost, premium](Popup&) {
        // The tile can be destroyed while the question is open, so the watch is tested before any
        // member is used through the raw pointer.
        if (!*yes || !self.Alive()) return;
        const PlayerManager* player = Managers::Player();
        // The balance is read when the question closes, not when it opened. With cost 100, holding
        // 120 buys and holding 80 gets the message; a missing player counts as holding 0.
        const int held = player ? (premium ? player->HardCurrency() : player->SoftCurrency()) : 0;
        if (held - cost >= 0) {
            Purchase();
        } else if (premium) {
            Message(LocalizationUtil::LocalizeMessage("Get more gems to purchase this goodie.",
                                                      "Not Enough Gems Purchase Daily Reward Message"));
        } else {
            Message(LocalizationUtil::LocalizeMessage("Get more Pellbury coins to purchase this goodie.",
                                                      "Not Enough Coins Purchase Daily Reward Message"));
        }
    });
    confirm->Show();
}

// Sends the day's place in the calendar to the manager and passes the answer on to OnPurchased.
// The place is found by the record's pointer, so _rewardData has to be the very object held in
// Bonuses; an equal copy would not be found.
void DailyLoginReward::Purchase() {
    LoginBonusManager* bonuses = Managers::LoginBonus();
    if (!bonuses || !_loginBonus || !_rewardData) return;
    const auto& days = _loginBonus->Bonuses;
    const auto found = std::find(days.begin(), days.end(), _rewardData);
    if (found == days.end()) {
        SLog::Data::Warn("DailyLoginReward | Purchase | the day is not in its calendar");
        return;
    }
    PopupManager* popups = Managers::Popup();
    LoadingPopup* loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Purchasing Goodies"), {}, {}, true, false) : nullptr;
    // The loading popup has its own watch because it and the tile can disappear independently
    // before the answer arrives.
    const engine::LifetimeWatch loadingAlive = loading ? loading->Watch() : engine::LifetimeWatch();
    // The manager gets a zero-based index, not the Day number: the third entry of the calendar is
    // sent as 2.
    bonuses->PurchaseReward(static_cast<int>(found - days.begin()),
                            [loading, loadingAlive, self = Watch(), this](BuyLoginBonusResponse& response) {
                                // Hidden before the tile is checked, so the loading popup goes
                                // away even when the tile no longer exists.
                                if (loading && loadingAlive.Alive()) loading->Hide();
                                if (self.Alive()) OnPurchased(response);
                            });
}

// A response without Rewards leaves the tile as it was. Otherwise the tile turns claimed first,
// and then the reward popups are prepared.
void DailyLoginReward::OnPurchased(BuyLoginBonusResponse& response) {
    if (!response.Rewards) return;
    SetRewardState(RewardState::Claimed, false, 0, true);
    TintRewards();
    PopupManager* popups = Managers::Popup();
    if (response.FinalRewards) {
        // Tells listeners that the calendar is complete; DailyRewardsPopup answers by marking its
        // completion tile as claimed.
        if (LoginBonusManager* bonuses = Managers::LoginBonus()) bonuses->OnFinalRewardClaimed.Invoke();
        // PrepareRewardPopup reads the title from the record, so it has to be set before that
        // call. The same holds for the day's reward below.
        response.FinalRewards->Title = LocalizationUtil::LocalizeUI("Completed Calendar Reward");
        if (RewardPopup* final =
                PrepareRewardPopup(popups ? popups->GetOrLoadPopup<RewardPopup>() : nullptr, response.FinalRewards))
            final->ShowOrQueue();
    }
    response.Rewards->Title = LocalizationUtil::LocalizeUI("Reward of Day") + " " + std::to_string(_rewardData->Day);
    if (RewardPopup* day = PrepareRewardPopup(popups ? popups->Load<RewardPopup>() : nullptr, response.Rewards))
        day->Show();
}

// Describes only the first kind of content found, in the order tested here: a day with both a pack
// and coins names just the pack. An empty result means there is nothing to tell, and ShowInfo then
// stays silent.
std::string DailyLoginReward::InfoText() const {
    if (!_rewardData) return {};
    const ServiceLoginBonusRewardData& day = *_rewardData;
    const CardManager* cards = Managers::Card();
    const ServiceRewardUnitData* unit = !day.Foils.empty()   ? day.Foils.front().get()
                                        : !day.Cards.empty() ? day.Cards.front().get()
                                                             : nullptr;
    if (unit) {
        const auto card = cards ? cards->GetCardByID(unit->ID) : nullptr;
        // A visible card gives no text because ShowInfo opens the card itself. A hidden one is
        // described by rarity and kind alone, which keeps its name secret.
        if (!card || !day.HideCard) return {};
        const bool foil = !day.Foils.empty();
        const std::string rarity = RarityName(card->Rarity);
        const std::string name = LocalizationUtil::getLocalizedString("UI Text/" + rarity + " Feminine", rarity);
        // The pattern lets a translation swap rarity and kind. Rarity 3 without a foil becomes
        // "Epic Card" when the English defaults are used.
        std::string text = LocalizationUtil::getLocalizedString(foil ? "UI Text/Rarity Foil" : "UI Text/Rarity Card",
                                                                "{0} {1}");
        StringFormat::ReplaceAll(text, "{0}", name);
        return StringFormat::ReplaceAll(text, "{1}", LocalizationUtil::LocalizeUI(foil ? "Foil" : "Card"));
    }
    if (!day.Packs.empty()) {
        const IRewardStore* store = IRewardStore::Current();
        const auto item = store ? store->GetStoreItemByID(day.Packs.front().ItemID) : nullptr;
        return item ? LocalizationUtil::LocalizeUI(item->Name) : std::string();
    }
    if (day.LeaderXP > 0) {
        // The value -1 marks a random hero, so it is handled before the card lookup.
        if (day.LeaderTokenID == -1) return LocalizationUtil::LocalizeUI("Random Hero Token");
        const auto leader = cards ? cards->GetCardByID(day.LeaderTokenID) : nullptr;
        return leader ? leader->Name() + " " + LocalizationUtil::LocalizeUI("Hero Token") : std::string();
    }
    if (day.SoftCurrency > 0) return LocalizationUtil::LocalizeUI("Coins");
    if (day.HardCurrency > 0) return LocalizationUtil::LocalizeUI("Gems");
    if (day.SalvagePoints > 0) return LocalizationUtil::LocalizeUI("Salvage");
    if (day.Item) {
        const ItemManager* items = Managers::Items();
        const auto item = items ? items->GetItem(day.Item->ItemID) : nullptr;
        if (!item) return {};
        return (item->Quantity < 2 ? item->Name() : item->NamePlural()) + "\n" + item->Description();
    }
    return {};
}

// Picks its unit just as InfoText does, first foil and then first card, so the two agree on what
// the day holds. Change both together.
void DailyLoginReward::ShowInfo() {
    if (!_rewardData) return;
    const ServiceLoginBonusRewardData& day = *_rewardData;
    const ServiceRewardUnitData* unit = !day.Foils.empty()   ? day.Foils.front().get()
                                        : !day.Cards.empty() ? day.Cards.front().get()
                                                             : nullptr;
    if (unit && !day.HideCard) {
        const CardManager* cards = Managers::Card();
        // An unknown card ends the tap here, before any popup is loaded.
        if (!cards || !cards->GetCardByID(unit->ID)) return;
        PopupManager* popups = Managers::Popup();
        CardInfoPopup::RegisterTemplate();
        CardInfoPopup* info = popups ? popups->Load<CardInfoPopup>() : nullptr;
        if (!info) return;
        // The popup needs a card record, so one is built from the reward's own level and foil
        // rather than from a card the player holds.
        auto record = std::make_shared<ServiceCardData>(unit->ID, unit->Level, 0, unit->FoilID, !day.Foils.empty());
        info->Init(record, _cardView ? _cardView.get() : nullptr, std::nullopt, std::nullopt, false);
        info->Show();
        return;
    }
    // Hidden cards and all rewards other than cards arrive here.
    const std::string text = InfoText();
    if (!text.empty()) Message(text);
}
