/*
 * Takes item lists from server replies, answers questions about them and sends the requests that
 * use items. OnAPIResponse is where the lists change; the request methods leave them alone, so new
 * quantities show up only when a reply carries them. Queries scan the lists on each call and some
 * also consult the card catalogue, the decks or the player's config. Replies to used items pass
 * through OnUseItem, which hands rewards to the popups before the caller's callback. Startup has
 * to run before others can find this manager through its three interfaces.
 */
#include "state/ItemManager.h"

#include <algorithm>
#include <utility>

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/TimeManager.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "records/Card.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceRewardData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Card records hold the rarity as a number, so the enum is converted once for the comparisons and
// cost lookups.
constexpr int kMythicRarity = static_cast<int>(Quobbly::Data::CardRarity::Mythic);

std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

void ItemManager::Startup() {
    IItemCatalog::SetCurrent(this);
    IItemInventory::SetCurrent(this);
    IVIPPassHolder::SetCurrent(this);
}

// Each slot is cleared only while it still points here, so an instance registered later is not
// removed by the shutdown of an earlier one.
void ItemManager::Shutdown() {
    if (IItemCatalog::Current() == this) IItemCatalog::SetCurrent(nullptr);
    if (IItemInventory::Current() == this) IItemInventory::SetCurrent(nullptr);
    if (IVIPPassHolder::Current() == this) IVIPPassHolder::SetCurrent(nullptr);
    _status = TManagerStatus::Shutdown;
}

// Any reply may carry none, some or all of the three fields. An absent or null field leaves its
// list as it was, while an empty list replaces the old one and still counts as held.
void ItemManager::OnAPIResponse(JSONObject& response) {
    if (JSONObjectPtr node; response.TryGetField("item_data", node) && node) {
        _items = JSONObjectExtension_ServiceData::ToJSONList<ServiceItemData>(node);
        _itemsHeld = true;
    }
    if (JSONObjectPtr node; response.TryGetField("user_items", node) && node) {
        _userItems = JSONObjectExtension_ServiceData::ToJSONList<ServiceItemData>(node);
        _userItemsHeld = true;
        // Sent after the assignment, so listeners that query from their handlers see the new
        // stacks.
        Messenger::Broadcast("ITEM_INVENTORY_UPDATED");
        Messenger::Broadcast("PLAYER_CURRENCY_UPDATED");
    }
    if (JSONObjectPtr node; response.TryGetField("active_choices", node) && node) {
        _activeChoices = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardChoiceData>(node);
        const IItemPopups* popups = IItemPopups::Current();
        // If popups are not allowed on screen now, the choices stay stored and ShowRewardChoices
        // can present them later.
        if (!_activeChoices.empty() && popups && popups->RewardChoicesAllowedOnScreen()) ShowFirstChoice();
    }
    // The catalogue and the stacks may come in different replies and in either order, so both
    // flags are tested after each reply.
    if (_itemsHeld && _userItemsHeld && _status != TManagerStatus::Started) {
        _status = TManagerStatus::Started;
        // The pass check needs both lists, which makes this the earliest point for it. Only true
        // is recorded: a pass that has run out still counts as once had.
        if (HasVIPPass()) SetHadVIPPass(true);
    }
}

// The list must not be empty, since front() on an empty vector is undefined; both callers check
// first.
void ItemManager::ShowFirstChoice() {
    IItemPopups* popups = IItemPopups::Current();
    if (!popups) {
        SLog::Manager::Warn("ItemManager: no popups to show the reward choice");
        return;
    }
    if (!popups->ShowRewardChoice(_activeChoices.front()))
        SLog::Manager::Warn("ItemManager: the reward choice could not be shown");
}

// Returns the first match and skips null entries. The shared pointer keeps the item valid for the
// caller even after a reply replaces the list.
ItemManager::ItemPtr ItemManager::GetItem(int itemID) const {
    auto found = std::find_if(_items.begin(), _items.end(),
                              [itemID](const ItemPtr& item) { return item && item->ItemID == itemID; });
    return found != _items.end() ? *found : nullptr;
}

std::shared_ptr<const ServiceItemData> ItemManager::GetUserItem(int itemID) const {
    auto found = std::find_if(_userItems.begin(), _userItems.end(),
                              [itemID](const ItemPtr& item) { return item && item->ItemID == itemID; });
    return found != _userItems.end() ? *found : nullptr;
}

// An item not held and a stack of quantity 0 both read as 0.
int ItemManager::GetNumItem(int itemID) const {
    const auto item = GetUserItem(itemID);
    return item ? item->Quantity : 0;
}

int ItemManager::GetMythicFragments(int cardID) const {
    const CardManager* catalogue = Managers::Card();
    const auto card = catalogue ? catalogue->GetCardByID(cardID) : nullptr;
    if (!card) {
        SLog::Manager::Warn("Unable to lookup mythic fragments for missing card {0}", cardID);
        return 0;
    }
    if (card->Rarity != kMythicRarity) {
        SLog::Manager::Warn("Trying to lookup mythic fragments for non-mythic card {0}", cardID);
        return 0;
    }
    // Fragment stacks use the mythic card's own ID as their item ID, so no offset is added, unlike
    // mastery tokens.
    return GetNumItem(cardID);
}

bool ItemManager::HasVIPPass() const {
    if (GetNumItem(VIP_PASS_ID) < 1) return false;
    const ItemPtr definition = GetItem(VIP_PASS_ID);
    // The expiry is read from the catalogue entry, not from the held stack. With a decay time of
    // 1000 the pass holds at 999 and has ended at 1000.
    return definition && Now() < definition->DecayTime;
}

bool ItemManager::HadVIPPass() {
    return engine::PlayerPrefs::HasKey(kVIPPassKey);
}

// HadVIPPass tests whether the key exists, not its value, so false has to delete the key; storing
// 0 would still read as had.
void ItemManager::SetHadVIPPass(bool had) {
    if (had) {
        engine::PlayerPrefs::SetInt(kVIPPassKey, 1);
    } else {
        engine::PlayerPrefs::DeleteKey(kVIPPassKey);
    }
}

// The config names the item that counts as points; without a player, a config or its VIP part the
// answer is 0.
int ItemManager::VIPPoints() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config || !config->VIP()) return 0;
    return GetNumItem(config->VIP()->PointItemID);
}

bool ItemManager::CanExchangeStonesItems() const {
    return std::any_of(_userItems.begin(), _userItems.end(), [](const ItemPtr& item) {
        return item && item->IsStone && item->ConsumeQuantity >= 1 && item->Quantity > item->ConsumeQuantity;
    });
}

// Takes the first match in the order the server listed the stacks.
int ItemManager::GetArenaRefillItem() const {
    for (const ItemPtr& item : _userItems)
        if (item && item->StaminaRefill() > 0) return item->ItemID;
    return 0;
}

// Tells whether fragments deserve the player's attention. Until the received flag is set, the
// first fragment stack alone decides; afterwards each stack is weighed against the cost of its
// card's next level. Although const, the call can write a preference.
bool ItemManager::IsNewFragmentsNotification() const {
    const CardManager* catalogue = Managers::Card();
    const DeckManager* decks = Managers::Deck();
    for (const ItemPtr& item : _userItems) {
        if (!item || !item->IsMythicFragment) continue;
        if (engine::PlayerPrefs::GetInt(kFragmentReceivedKey, 0) == 0) {
            const ITutorialProgress* tutorials = ITutorialProgress::Current();
            // Once the tutorial is complete the flag is stored and this call answers false; the
            // cost comparison starts with a later call that reads the flag as set.
            if (tutorials && tutorials->IsTutorialComplete(kFragmentTutorialID)) {
                if (PlayerManager* player = Managers::Player()) {
                    player->SaveIntPlayerPref(std::string(kFragmentReceivedKey), 1);
                } else {
                    engine::PlayerPrefs::SetInt(kFragmentReceivedKey, 1);
                }
                return false;
            }
            return true;
        }
        if (!catalogue) return false;
        const int cardID = item->ItemID;
        int level = 1;
        int cost = 0;
        // The inventory is asked first, so an unowned card, like a missing deck manager, takes the
        // branch that prices the first level.
        const auto owned =
            decks && decks->IsCardInInventory(cardID) ? decks->GetMythicCardById(cardID) : std::nullopt;
        if (owned) {
            level = owned->Level;
            cost = catalogue->GetCardUpgradeCost(kMythicRarity, level, level + 1);
        } else {
            cost = catalogue->GetCardUpgradeCost(kMythicRarity, 0, 1);
        }
        // An owned card at level 3 with a next cost of 50 notifies from 50 fragments on, provided
        // its maximum is above 3. A card at its maximum is passed over and the search goes on.
        if (item->Quantity >= cost && level < catalogue->GetMaxLevel(cardID)) return true;
    }
    return false;
}

// Wraps the caller's callback so that the rewards are presented before it runs.
void ItemManager::UseItem(int itemID, int quantity, Callback<UseItemResponse> callback) {
    Send(CardMessages::UseItem(itemID, quantity),
         Callback<UseItemResponse>([this, callback = std::move(callback)](UseItemResponse& reply) {
             OnUseItem(reply, callback, {});
         }));
}

// onResponse runs for the reply whatever its result. onRewardsShown goes to the reward popup, so
// it is not used when the reply brings no rewards.
void ItemManager::UseAdLockedItem(int itemID, Callback<UseItemResponse> onResponse,
                                  std::function<void()> onRewardsShown) {
    Send(CardMessages::UseAdLockedItem(itemID),
         Callback<UseItemResponse>([this, onResponse = std::move(onResponse),
                                    onRewardsShown = std::move(onRewardsShown)](UseItemResponse& reply) {
             OnUseItem(reply, onResponse, onRewardsShown);
         }));
}

// The callback goes to the request directly, so rewards are not presented through OnUseItem.
void ItemManager::UseResearchSpeedUpItem(int itemID, int slotIndex, Callback<GameServiceResponse> callback,
                                         int quantity) {
    Send(CardMessages::UseResearchSpeedUpItem(itemID, slotIndex, quantity), std::move(callback));
}

void ItemManager::UseComboMasterySpeedUpItem(int itemID, Callback<GameServiceResponse> callback,
                                             int quantity) {
    Send(CardMessages::UseComboMasterySpeedUpItem(itemID, quantity), std::move(callback));
}

void ItemManager::GetVIPData(Callback<GameServiceResponse> callback) {
    Send(CardMessages::GetVIPData(), std::move(callback));
}

void ItemManager::SelectRewardChoice(const ServiceRewardChoiceData& choice, int choiceIndex,
                                     Callback<RewardChoiceResponse> callback) {
    Send(CardMessages::ConfirmRewardChoice(choice.Type, choiceIndex), std::move(callback));
}

engine::Task<RewardOptionsResponse> ItemManager::RerollRewardChoice(engine::CancellationToken token) {
    return SendAsyncOn<RewardOptionsResponse>(Server.get(), "rerollUserChoice", MessageArgs{}, token);
}

// Only stones get a title. Fragments are tested before cards, so an item giving both gets the
// fragment title.
std::string ItemManager::UseTitle(const ServiceItemData* item) const {
    if (!item || !item->IsStone) return {};
    if (item->DoesGiveFragment())
        return Quobbly::Utils::LocalizationUtil::LocalizeMessage("Gained Mythic Fragments!",
                                                                 "Stones to Mythic Fragments Message");
    // Guards the front() below, which needs at least one card. Only the first card's rarity
    // selects the title.
    if (!item->DoesGiveCard()) return {};
    switch (item->GiveCard.front().Rarity) {
        case 3:
            return Quobbly::Utils::LocalizationUtil::LocalizeMessage("Crafted an Epic Card!",
                                                                     "Stones to Epic Card Message");
        case 4:
            return Quobbly::Utils::LocalizationUtil::LocalizeMessage("Crafted a Legendary Card!",
                                                                     "Stones to Legendary Card Message");
        default:
            return {};
    }
}

void ItemManager::OnUseItem(UseItemResponse& reply, const Callback<UseItemResponse>& callback,
                            std::function<void()> onRewardsShown) {
    // A reply without a Response block counts as success here, so its rewards are still shown.
    const bool result = !reply.Response || reply.Response->Result;
    if (result && reply.rewards && !reply.rewards->IsEmpty(false)) {
        // An item missing from the catalogue still shows its rewards, with the plain crate sound.
        const ItemPtr item = GetItem(reply.itemID);
        // The popup receives the rewards object, so the effect must be attached before it is
        // shown; an unknown item clears it.
        reply.rewards->OpenEffect = item ? item->OpenEffect : nullptr;
        const bool ownSound = item && item->OpenEffect && !item->OpenEffect->Sound.empty();
        const std::string sound = ownSound ? item->OpenEffect->Sound : std::string(kDefaultOpenSound);
        IItemPopups* popups = IItemPopups::Current();
        if (!popups ||
            !popups->ShowReward(reply.rewards, sound, UseTitle(item.get()), std::move(onRewardsShown)))
            SLog::Manager::Warn("ItemManager: the rewards of item {0} could not be shown", reply.itemID);
    }
    // Runs for refused replies too, and does not wait for the reward popup to close.
    if (callback) callback(reply);
}

engine::Routine ItemManager::ShowRewardChoices() {
    if (_activeChoices.empty()) co_return;
    ShowFirstChoice();
    while (true) {
        // Looked up again on each pass, because the popups may be unregistered while this routine
        // is suspended.
        const IItemPopups* popups = IItemPopups::Current();
        if (!popups || !popups->PopupIsOpen()) break;
        co_yield nullptr;
    }
}

// IDs count up from 1 and are not reused after a removal, so an old ID cannot remove a newer
// subscription.
int ItemManager::AddItemInventoryViewed(engine::LifetimeWatch owner, std::function<void()> handler) {
    const int id = _nextSubscription++;
    _viewedSubscriptions.push_back({id, std::move(owner), std::move(handler)});
    return id;
}

void ItemManager::RemoveItemInventoryViewed(int id) {
    std::erase_if(_viewedSubscriptions, [id](const Subscription& s) { return s.id == id; });
}

// Drops the subscriptions whose owner is gone, then calls the rest from a copy, because a handler
// that changes the list would invalidate the loop. One removed during the pass is still called in
// it.
void ItemManager::OnItemInventoryViewed() {
    std::erase_if(_viewedSubscriptions, [](const Subscription& s) { return !s.owner.Alive(); });
    // A handler may subscribe or unsubscribe; the ones present now are called.
    const std::vector<Subscription> current = _viewedSubscriptions;
    // Owners are checked again because an earlier handler may have ended a later one's owner.
    for (const Subscription& s : current)
        if (s.owner.Alive() && s.handler) s.handler();
}
