/*
 * Drives one reward tile from a shared day record. Init or InitFinalReward stores the record and
 * calendar and picks a state, and SetRewardState applies it to the art, tap area and marker. That
 * leads to UpdateReward, which writes the day text, sets the check mark, shows a single icon and
 * tints it. The record must be stored before the state is set, because the later steps read it. A
 * tap is routed by the stored state, and a newly claimed tile pops its check mark in through a
 * coroutine.
 */
#include "rewards/DailyLoginReward.h"

#include <algorithm>

#include "cardviews/CardFragment.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/WaitForTween.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "rewards/LoginBonusDates.h"
#include "rewards/RewardNeighbours.h"
#include "records/ServiceStoreItemData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Ignores an empty handle, so a template may leave out optional parts.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

const char* DailyLoginReward::IconName(Icon icon) {
    switch (icon) {
        case Icon::None: return "none";
        case Icon::FoilCard: return "foil card";
        case Icon::Card: return "card";
        case Icon::Pack: return "pack";
        case Icon::RandomHeroToken: return "random hero token";
        case Icon::HeroToken: return "hero token";
        case Icon::Coins: return "coins";
        case Icon::Gems: return "gems";
        case Icon::Salvage: return "salvage";
        case Icon::Fragment: return "fragment";
        case Icon::Item: return "item";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new icon is not handled.
    return "none";
}

// claimedReward is the day number whose check mark should pop in rather than be there from the
// start; it matters only in calendars that are not interactable. A null record is logged and
// leaves the tile's look as it was.
void DailyLoginReward::Init(RecordPtr rewardData, int claimedReward, float maxHeight, CalendarPtr loginBonus) {
    _rewardData = std::move(rewardData);
    _maxHeight = maxHeight;
    _loginBonus = std::move(loginBonus);
    if (!_rewardData) {
        SLog::Data::Warn("DailyLoginReward | Init | no day record");
        return;
    }
    if (_loginBonus && _loginBonus->Interactable()) {
        const auto& days = _loginBonus->Bonuses;
        // Compares pointers, not contents, so the record must be the very object held in the
        // calendar. With 7 days and IndexDay 2, position 2 can be claimed and position 3 is
        // unavailable; a record that is not found gets position 7 and is unavailable too.
        const auto found = std::find(days.begin(), days.end(), _rewardData);
        const int position = static_cast<int>(found - days.begin());
        if (position > _loginBonus->IndexDay) {
            SetActive(_checkMark, false);
            SetRewardState(RewardState::Unavailable, true, 0, true);
        } else {
            // Set before the state, because SetRewardState starts the pop-in for a claimed tile
            // whose mark is still hidden. A day claimed earlier therefore opens with its mark in
            // place.
            SetActive(_checkMark, _rewardData->IsClaimed);
            SetRewardState(_rewardData->IsClaimed ? RewardState::Claimed : RewardState::Available, true, 0, true);
        }
        return;
    }
    // With claimedReward 3, claimed day 3 has its mark held back by UpdateReward and then
    // animated, while claimed day 2 shows its mark at once.
    SetRewardState(_rewardData->IsClaimed ? RewardState::Claimed : RewardState::Available, true, claimedReward, true);
}

void DailyLoginReward::InitFinalReward(RecordPtr rewardData, bool lastDayAvailable, float maxHeight,
                                       CalendarPtr loginBonus, bool isClaimed) {
    _rewardData = std::move(rewardData);
    _maxHeight = maxHeight;
    _loginBonus = std::move(loginBonus);
    if (!_rewardData) return;
    SetActive(_checkMark, isClaimed);
    // Availability outranks the claim: isClaimed counts only once the last day is available.
    const RewardState state = !lastDayAvailable ? RewardState::Unavailable
                              : isClaimed       ? RewardState::Claimed
                                                : RewardState::Available;
    // The tap area stays off while the tile is available, so a tap on it cannot start a claim. An
    // unavailable tile keeps its tap and can explain itself; a claimed one is switched off by
    // SetRewardState anyway.
    SetRewardState(state, true, 0, state != RewardState::Available);
}

// The single place where the state changes. State and claim flag are written first, since
// UpdateReward and TintRewards read them.
void DailyLoginReward::SetRewardState(RewardState newState, bool updateReward, int claimedReward,
                                      bool canEnableCollider) {
    _state = newState;
    _canEnableCollider = canEnableCollider;
    // Writes into the shared record, so the calendar and any other holder see the change. Every
    // state other than Claimed clears the flag.
    if (_rewardData) _rewardData->IsClaimed = newState == RewardState::Claimed;
    if (_tapArea)
        _tapArea->SetEnabled(canEnableCollider && newState != RewardState::Claimed && _loginBonus &&
                             _loginBonus->Interactable());
    SetActive(_currentDayMarker, _rewardData && _loginBonus && _rewardData->Day == _loginBonus->CurrentDay);
    SetActive(_unavailableState, newState == RewardState::Unavailable);
    SetActive(_availableState, newState == RewardState::Available);
    SetActive(_claimedState, newState == RewardState::Claimed);
    // Must precede the check below, which looks at the mark that UpdateReward has just shown or
    // hidden.
    if (updateReward) UpdateReward(claimedReward);
    // Pops the mark in only on a tile that is active in the scene and does not show it yet, so
    // setting Claimed again does not replay the animation.
    if (newState == RewardState::Claimed && gameObject().activeInHierarchy() && !CheckMarkShown())
        StartCoroutine(ShowClaimedAnimation(0));
}

// Looks at the mark's own switch, not at its parents, so it can be true while the popup is hidden.
bool DailyLoginReward::CheckMarkShown() const {
    return _checkMark && _checkMark->activeSelf();
}

void DailyLoginReward::UpdateReward(int claimedReward) {
    if (!_rewardData) return;
    if (_setDayText) {
        std::string text;
        if (_loginBonus && _loginBonus->SortBonusesByDay) {
            text = LocalizationUtil::LocalizeUI("Day {d}");
            // The number goes in after translation, so a translated text may place {d} where its
            // grammar needs it.
            StringFormat::ReplaceAll(text, "{d}", std::to_string(_rewardData->Day));
        } else {
            // Month 0 means the record names no month; the current one is used for the date.
            const int month = _rewardData->Month == 0 ? loginbonusdates::Today().month : _rewardData->Month;
            text = loginbonusdates::ShortDate(month, _rewardData->Day);
        }
        for (const auto& label : _dayTexts)
            if (label) label->SetText(text);
    }
    // Leaves the mark off for the day about to be animated. A claimedReward of 0 holds back no day
    // numbered from 1.
    SetActive(_checkMark, _rewardData->IsClaimed && claimedReward != _rewardData->Day);
    // Clearing comes first so a reused tile does not keep its former icon. Tinting comes last so
    // that a card widget made while showing the icon is coloured too if it lies under the rewards
    // root.
    HideRewardIcons();
    ShowCurrentRewardIcon(true);
    TintRewards();
}

void DailyLoginReward::HideRewardIcons() {
    for (const auto* icon : {&_card, &_salvage, &_coins, &_gems, &_randomHeroToken}) SetActive(*icon, false);
    if (_hiddenCard) _hiddenCard->gameObject().SetActive(false);
    if (_pack) _pack->gameObject().SetActive(false);
    if (_heroToken) _heroToken->gameObject().SetActive(false);
    if (_itemView) _itemView->gameObject().SetActive(false);
    if (_fragment) _fragment->gameObject().SetActive(false);
    if (_cardView) _cardView->gameObject().SetActive(false);
    // A day with no contents keeps this value, and Describe then reports "none".
    _shownIcon = Icon::None;
}

void DailyLoginReward::ShowIcon(engine::GameObject* icon, Icon kind, const std::string& quantity) {
    // Recorded before the null check, so the quantity labels and Describe still tell the reward
    // when the template lacks the icon.
    _shownIcon = kind;
    _quantity = quantity;
    if (!icon) return;
    icon->SetActive(true);
    if (kind != Icon::Card && kind != Icon::FoilCard) ResizeIconAsset(*icon);
}

// Shows one reward per day, the first match in the chain: a day with a card and 300 coins shows
// just the card and no quantity. Only the first foil, card or pack is looked at. Needs a record,
// which UpdateReward checks before calling.
void DailyLoginReward::ShowCurrentRewardIcon(bool updateText) {
    const ServiceLoginBonusRewardData& day = *_rewardData;
    _quantity.clear();
    const CardManager* cards = Managers::Card();
    // A null first entry counts as no foil, and the search moves on to the next kind.
    if (!day.Foils.empty() && day.Foils.front()) {
        ShowCard(*day.Foils.front(), true);
    } else if (!day.Cards.empty() && day.Cards.front()) {
        ShowCard(*day.Cards.front(), false);
    } else if (!day.Packs.empty()) {
        const ServiceRewardPackData& pack = day.Packs.front();
        const IRewardStore* store = IRewardStore::Current();
        const auto item = store ? store->GetStoreItemByID(pack.ItemID) : nullptr;
        // Falls back to the standard pack sprite when there is no store, the item is unknown or it
        // has no icon.
        if (_pack) _pack->SetSpriteName(item && !item->Icon.empty() ? item->Icon : "icon_pack1");
        // Three packs read "x3"; a single pack shows no quantity.
        ShowIcon(_pack ? &_pack->gameObject() : nullptr, Icon::Pack,
                 pack.Number >= 2 ? "x" + std::to_string(pack.Number) : "");
    } else if (day.LeaderXP > 0 && day.LeaderTokenID == -1) {
        ShowIcon(_randomHeroToken.get(), Icon::RandomHeroToken, "+" + std::to_string(day.LeaderXP));
    } else if (day.LeaderXP > 0) {
        const auto leader = cards ? cards->GetCardByID(day.LeaderTokenID) : nullptr;
        if (leader && _heroToken) _heroToken->init(*leader, day.LeaderXP);
        // An unknown leader leaves the icon hidden, though its XP still appears as the quantity.
        ShowIcon(leader && _heroToken ? &_heroToken->gameObject() : nullptr, Icon::HeroToken,
                 "+" + std::to_string(day.LeaderXP));
    } else if (day.SoftCurrency > 0) {
        ShowIcon(_coins.get(), Icon::Coins, "+" + std::to_string(day.SoftCurrency));
    } else if (day.HardCurrency > 0) {
        ShowIcon(_gems.get(), Icon::Gems, "+" + std::to_string(day.HardCurrency));
    } else if (day.SalvagePoints > 0) {
        ShowIcon(_salvage.get(), Icon::Salvage, "+" + std::to_string(day.SalvagePoints));
    } else if (day.Item) {
        const ItemManager* items = Managers::Items();
        const auto record = items ? items->GetItem(day.Item->ItemID) : nullptr;
        const std::string quantity = "+" + std::to_string(day.Item->Number);
        if (record && record->IsMythicFragment) {
            // For a mythic fragment the item id is also used as the card id.
            const auto card = cards ? cards->GetCardByID(day.Item->ItemID) : nullptr;
            if (_fragment) _fragment->initialize(card);
            ShowIcon(_fragment ? &_fragment->gameObject() : nullptr, Icon::Fragment, quantity);
        } else {
            if (_itemView) _itemView->initialize(day.Item->ItemID);
            ShowIcon(_itemView ? &_itemView->gameObject() : nullptr, Icon::Item, quantity);
        }
    }
    // The stored quantity has changed by now even if the labels are left alone.
    if (!updateText) return;
    for (const auto& label : _quantityTexts)
        if (label) label->SetText(_quantity);
}

// Creates the widget under the card icon and caches it. A failed attempt returns null and is not
// cached, so a later call tries again.
CardView* DailyLoginReward::CardWidget() {
    if (_cardView) return _cardView.get();
    if (!_card) return nullptr;
    // Comes before Instantiate, which looks the template up by its name.
    CardView::RegisterTemplates();
    engine::GameObject* object = engine::Templates::Instantiate(CardView::kTemplate, _card.get());
    CardView* view = object ? object->GetComponent<CardView>() : nullptr;
    if (view) _cardView = view;
    return view;
}

// The icon kind is recorded before the lookup, so an unknown card shows nothing but is still
// described as a card.
void DailyLoginReward::ShowCard(const ServiceRewardUnitData& unit, bool foil) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(unit.ID) : nullptr;
    _shownIcon = foil ? Icon::FoilCard : Icon::Card;
    if (!card) return;
    SetActive(_card, true);
    if (_rewardData->HideCard) {
        if (!_hiddenCard) return;
        // A foil reward wins over the unit's own foil id. Rarity 3 gives "icon_card_003_foil" for
        // a foil, "icon_card_003_foiled" for a card with a foil id, and "icon_card_003" otherwise.
        const char* suffix = foil ? "_foil" : unit.FoilID >= 1 ? "_foiled" : "";
        _hiddenCard->SetSpriteName("icon_card_00" + std::to_string(card->Rarity) + suffix);
        _hiddenCard->gameObject().SetActive(true);
        return;
    }
    if (CardView* view = CardWidget()) {
        view->gameObject().SetActive(true);
        view->Initialize(card, unit.Level, false, false, false, false, 0, unit.FoilID, foil);
    }
}

// Shrinks an icon to the tile's height limit and never enlarges it; a limit of -1 turns this off.
void DailyLoginReward::ResizeIconAsset(engine::GameObject& icon) {
    if (_maxHeight == -1) return;
    // Back to full size before measuring, or an earlier shrink would distort the result.
    icon.transform().SetLocalScale({1, 1, 1});
    const float base = icon.transform().lossyScale().y;
    float tallest = 0;
    for (const engine::SpriteView* sprite : icon.GetComponentsInChildren<engine::SpriteView>(true)) {
        // Dividing by the icon's world scale gives the height in the icon's own units. Bounds of
        // 200 with both scales at 0.5 measure 200, so a limit of 100 gives a ratio of 0.5. A zero
        // scale is replaced by 1 to avoid dividing by zero.
        const float height = sprite->GetBounds().height * sprite->transform().lossyScale().y / (base != 0 ? base : 1);
        tallest = std::max(tallest, height);
    }
    // Nothing measurable was found, and the division below needs a height above zero.
    if (tallest <= 0) return;
    const float ratio = _maxHeight / tallest;
    if (ratio < 1) icon.transform().SetLocalScale({ratio, ratio, 1});
}

void DailyLoginReward::TintRewards() {
    if (!_rewardsRoot) return;
    const engine::Color& color = _state == RewardState::Unavailable ? _unavailableColor
                                 : _state == RewardState::Claimed   ? _claimedColor
                                                                    : _availableColor;
    // Passing true takes in inactive children as well, so hidden parts already have the right
    // colour when they are shown. The colour replaces whatever the sprite had.
    for (engine::SpriteView* sprite : _rewardsRoot->GetComponentsInChildren<engine::SpriteView>(true))
        sprite->SetColor(color);
    for (engine::Label* label : _rewardsRoot->GetComponentsInChildren<engine::Label>(true)) label->SetColor(color);
}

engine::Routine DailyLoginReward::ShowClaimedAnimation(float animationDelay) {
    if (animationDelay > 0) co_yield engine::WaitForSeconds(animationDelay);
    if (!_checkMark) co_return;
    engine::Transform& mark = _checkMark->transform();
    // From here CheckMarkShown is true, which keeps another SetRewardState call from starting a
    // second pop-in.
    _checkMark->SetActive(true);
    mark.SetLocalScale({0.25f, 0.25f, 1});
    auto chain = engine::TweenChain::Create();
    chain->Append(engine::TweenTo::LocalScale(mark, {1.5f, 1.5f, 1}, 0.25, engine::Ease::InQuad))
        .Append(engine::TweenTo::LocalScale(mark, {1, 1, 1}, 0.1, engine::Ease::OutQuad));
    co_yield WaitForTween(chain);
    co_yield engine::WaitForSeconds(0.35);
}

void DailyLoginReward::OnDisable() {
    // A pop-in cut short by the popup hiding leaves the mark at its full size.
    if (_checkMark) _checkMark->transform().SetLocalScale({1, 1, 1});
}

// Checks the calendar again instead of relying on the tap area being off. A claimed tile ignores
// the tap.
void DailyLoginReward::OnTap() {
    if (!_loginBonus || !_loginBonus->Interactable()) return;
    if (_state == RewardState::Unavailable) {
        ShowInfo();
    } else if (_state == RewardState::Available) {
        TryClaimReward();
    }
}

// A claimed day with its mark up reads like "Day 2: Claimed gems +50 (checked)". Without a day
// label the text starts at the state.
std::string DailyLoginReward::Describe() const {
    std::string text;
    if (!_dayTexts.empty() && _dayTexts.front()) text = _dayTexts.front()->text() + ": ";
    text += _state == RewardState::Unavailable ? "Unavailable" : _state == RewardState::Claimed ? "Claimed" : "Available";
    text += std::string(" ") + IconName(_shownIcon);
    if (!_quantity.empty()) text += " " + _quantity;
    if (CheckMarkShown()) text += " (checked)";
    return text;
}
