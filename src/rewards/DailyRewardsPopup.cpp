/*
 * Fills and runs the login calendar popup with its monthly, weekly and event tabs. Init comes
 * first: it stores the positions claimed by this login in _claimed, works out the time left and
 * hands each calendar's days to the tiles. OnShow then refreshes the countdown and opens the tab
 * kept in _tabToShow through OnTabChange, which also uses up the monthly and weekly positions to
 * play their animations once. Event tiles are placed by load callbacks, so code that reads them
 * has to cope with tiles that are not there yet. A listener on the bonus manager, held from show
 * to hide, marks the completion tile when the last reward is claimed.
 */
#include "rewards/DailyRewardsPopup.h"

#include <algorithm>
#include <cmath>

#include "assets/SpriteManager.h"
#include "core/AbstractManagers.h"
#include "core/FormatUtils.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "net/TimeManager.h"
#include "rewards/LoginBonusDates.h"
#include "rewards/LoginBonusManager.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// An empty text counts as blank too, since all_of is true for an empty range. Taking unsigned char
// matters: isspace is undefined for negative values, which bytes of UTF-8 text can be where char
// is signed.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Only 1 takes the singular; 0 reads "0 Days Remaining".
std::string DaysLeft(int days) {
    return std::to_string(days) + " " + LocalizationUtil::LocalizeUI(days == 1 ? "Day Remaining" : "Days Remaining");
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// A calendar that names no sprite keeps the scene's one (a load would put up the placeholder).
void LoadSprite(engine::SpriteView* sprite, const SpriteData& data) {
    if (!data.Name || data.Name->empty()) return;
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && sprite) engine::Forget(sprites->LoadSprite(sprite, data, engine::CancellationToken{}));
}

LoginBonusManager* Bonuses() {
    return Managers::LoginBonus();
}

}  // namespace

void DailyRewardsPopup::Awake() {
    Popup::Awake();
    const ScreenManager* screens = Managers::Screen();
    // On ultra-wide iPhones the main panel is shrunk to 96 percent and raised a little; elsewhere
    // the template's layout stays.
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer && screens &&
        screens->IsUltraWide() && _mainPanel) {
        engine::Transform& panel = _mainPanel->transform();
        panel.SetLocalScale({0.96f, 0.96f, 1});
        const engine::Vector3 at = panel.localPosition();
        panel.SetLocalPosition({at.x, at.y + 0.15f, at.z});
    }
    // Keeps the template's colour, because an event calendar may tint the panel and the other tabs
    // have to put the colour back.
    if (_panelBackground) _panelColor = _panelBackground->color();
}

// The three claimed values are positions counted from 1, with 0 for no claim to animate. The tab
// is only remembered here; OnShow opens it.
DailyRewardsPopup& DailyRewardsPopup::Init(int claimedMonthlyDailyReward, int claimedWeeklyDailyReward,
                                           int claimedEventDailyReward, Tab tapToOpen) {
    Popup::Init();
    _tabToShow = tapToOpen;
    const loginbonusdates::Date today = loginbonusdates::Today();
    for (const auto& label : _monthNameTexts) SetText(label, FormatUtils::MonthName(today.month));

    LoginBonusManager* bonuses = Bonuses();
    const auto event = bonuses ? bonuses->EventLoginBonus : nullptr;
    if (event) {
        if (_eventButton) _eventButton->SetActive(true);
        // A blank calendar name leaves the titles of the scene, as no translation key can be built
        // from it.
        if (!Blank(event->Name))
            for (const auto& label : _eventTitleTexts)
                SetText(label, LocalizationUtil::getLocalizedString("Strings/advent_calendar_title_" + event->Name, ""));
        for (const auto& sprite : _eventTabSprites) {
            if (!sprite) continue;
            LoadSprite(sprite.get(), event->TabBackground());
            if (event->TabColor()) sprite->SetColor(event->TabColor()->Color());
        }
        if (event->EventDecoration() && _decorationSlot)
            _decorationSlot->LoadAsset(event->EventDecoration(), "Prefabs/", "Prefabs/LoadWheel");
        if (const auto& color = event->DescriptionTextColor()) {
            if (_eventBigDescriptionText) _eventBigDescriptionText->SetColor(color->Color());
            if (_eventSmallDescriptionText) _eventSmallDescriptionText->SetColor(color->Color());
        }
        if (event->CustomTimeFrame() && _timeFrameSlot)
            _timeFrameSlot->LoadAsset(event->CustomTimeFrame(), "Prefabs/", "Prefabs/LoadWheel");
        if (const auto& color = event->TimeFrameTextColor()) {
            if (_eventDaysLeftText) _eventDaysLeftText->SetColor(color->Color());
            if (_eventCountdownText) _eventCountdownText->SetColor(color->Color());
        }
        if (_monthlyButton)
            for (engine::SpriteView* sprite : _monthlyButton->GetComponentsInChildren<engine::SpriteView>(true))
                sprite->SetSpriteName("dialog_blue_topTab");
    }

    // Days left: the month's by the game clock, the week's by its claims, the event's by its progress.
    SetText(_monthlyDaysLeftText, DaysLeft(loginbonusdates::DaysInMonth(today.year, today.month) - today.day));
    const auto weekly = bonuses ? bonuses->WeeklyLoginBonus : nullptr;
    // With 3 bonuses claimed 4 days remain; without a weekly calendar the full 7 are shown.
    SetText(_weeklyDaysLeftText, DaysLeft(weekly ? 7 - weekly->NumBonusesClaimed : 7));
    if (event) {
        const int days = static_cast<int>(event->Bonuses.size());
        // IndexDay counts from 0, hence the extra 1: in a calendar of 10 days, index 3 leaves 6.
        // The clamp keeps an index past the end at 0 instead of a negative count.
        SetText(_eventDaysLeftText, DaysLeft(std::clamp(days - event->IndexDay - 1, 0, days)));
    }

    // Stored before PopulateRewards, which passes these positions on to the tiles.
    _claimed[static_cast<int>(Tab::Monthly)] = claimedMonthlyDailyReward;
    _claimed[static_cast<int>(Tab::Weekly)] = claimedWeeklyDailyReward;
    _claimed[static_cast<int>(Tab::Event)] = claimedEventDailyReward;
    ComputeTimeLeft();
    PopulateRewards();

    const PlayerManager* player = Managers::Player();
    if (_welcomeBackSign) _welcomeBackSign->SetActive(player && player->BonusWeeklyCalendarActiveAndEnabled());
    // Subscribes at once if the completion tile is already placed. OnShow tries again, and the
    // subscribed flag prevents a second listener.
    if (_eventFinalReward) SubscribeFinalReward();
    return *this;
}

// The subtraction is done on 64-bit integers and only the difference becomes a float. A float near
// 1.7 billion moves in steps of 128, so converting the clock values first would spoil the seconds.
// The result is negative once the reset time has passed.
void DailyRewardsPopup::ComputeTimeLeft() {
    const LoginBonusManager* bonuses = Bonuses();
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    _nextItemTimeLeft = static_cast<float>((bonuses ? bonuses->DailyBonusResetTime : 0) - now);
}

// Matches tiles to calendar days by index and hides the tiles that have no day, so a shorter or
// missing calendar leaves no stale ones visible.
void DailyRewardsPopup::PopulateRewards() {
    LoginBonusManager* bonuses = Bonuses();
    const auto monthly = bonuses ? bonuses->MonthlyLoginBonus : nullptr;
    const int monthlyDays = monthly ? static_cast<int>(monthly->Bonuses.size()) : 0;
    const int tiles = static_cast<int>(_monthlyRewards.size());
    for (int i = 0; i < tiles; ++i) {
        const auto& tile = _monthlyRewards[static_cast<std::size_t>(i)];
        if (!tile) continue;
        const bool shown = i < monthlyDays;
        tile->gameObject().SetActive(shown);
        if (shown)
            tile->Init(monthly->Bonuses[static_cast<std::size_t>(i)], _claimed[static_cast<int>(Tab::Monthly)],
                       MAX_HEIGHT, monthly);
    }
    if (_restOfMonthReward) {
        // The extra tile appears only when the month has more days than tiles. With 28 tiles and
        // 31 days it shows Bonuses[28], the 29th day; the strict comparison also guarantees that
        // this entry exists.
        const bool rest = monthlyDays > tiles;
        _restOfMonthReward->gameObject().SetActive(rest);
        if (rest)
            _restOfMonthReward->Init(monthly->Bonuses[static_cast<std::size_t>(tiles)], tiles + 1,
                                     REST_OF_MONTH_MAX_HEIGHT, monthly);
    }

    const auto weekly = bonuses ? bonuses->WeeklyLoginBonus : nullptr;
    const std::size_t weeklyDays = weekly ? weekly->Bonuses.size() : 0;
    for (std::size_t i = 0; i < _weeklyRewards.size(); ++i) {
        const auto& tile = _weeklyRewards[i];
        if (!tile) continue;
        tile->gameObject().SetActive(i < weeklyDays);
        if (i < weeklyDays)
            tile->Init(weekly->Bonuses[i], _claimed[static_cast<int>(Tab::Weekly)], MAX_HEIGHT, weekly);
    }

    if (bonuses && bonuses->EventLoginBonus) PopulateEvent(bonuses->EventLoginBonus);
}

// Hidden slots count as well, because they take up places in the grid. The division rounds up: 21
// slots make (21 + 6) / 7 = 3 rows and 22 make 4. The result decides which slot array and which
// description label are used.
int DailyRewardsPopup::EventRows() const {
    const LoginBonusManager* bonuses = Bonuses();
    const auto event = bonuses ? bonuses->EventLoginBonus : nullptr;
    if (!event) return 0;
    const int slots = static_cast<int>(event->Bonuses.size() + event->HiddenRewardSlots.size());
    return (slots + kDaysPerRow - 1) / kDaysPerRow;
}

// Depends on the current event calendar, so the answer can change when the manager gets another
// one. Without an event there are 0 rows and the smaller array is returned.
const std::vector<engine::Handle<AssetPrefab>>& DailyRewardsPopup::EventSlots() const {
    return EventRows() > 3 ? _over3RowRewardContainers : _sub3RowRewardContainers;
}

DailyLoginReward* DailyRewardsPopup::EventTile(std::size_t slot) const {
    const auto& slots = EventSlots();
    // Tests the slot's own active flag, not the hierarchy's, so tiles are found even while the
    // event panel is switched off.
    if (slot >= slots.size() || !slots[slot] || !slots[slot]->gameObject().activeSelf()) return nullptr;
    return slots[slot]->gameObject().GetComponentInChildren<DailyLoginReward>(true);
}

// Walks slots and days with separate counters, since hidden slots leave gaps in the grid. Each
// shown slot loads its art, and the tile is filled in only when that art has been placed.
void DailyRewardsPopup::PopulateEvent(const std::shared_ptr<ServiceLoginBonusData>& calendar) {
    const ServiceAssetPrefabData fallback{DailyLoginReward::kTemplateName, 0};
    const auto prefab = [&fallback](const std::optional<ServiceAssetPrefabData>& given) {
        return given ? *given : fallback;
    };
    // The other array stays empty, so a calendar read later does not leave tiles behind in it.
    for (const auto& slot : EventRows() > 3 ? _sub3RowRewardContainers : _over3RowRewardContainers)
        if (slot) slot->gameObject().SetActive(false);
    const auto& slots = EventSlots();
    const std::size_t days = calendar->Bonuses.size();
    const auto& hidden = calendar->HiddenRewardSlots;
    // Advances only on slots that get a day. With 5 days and slot 2 hidden, slots 0 and 1 take
    // days 0 and 1, slots 3 to 5 take days 2 to 4, and the slots from 6 on are switched off.
    std::size_t d = 0;
    const int claimed = _claimed[static_cast<int>(Tab::Event)];
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& slot = slots[i];
        if (!slot) continue;
        // The hidden list holds zero-based slot indices. Testing for the end of the days here also
        // protects the access to Bonuses[d] below.
        const bool hide = d >= days || std::find(hidden.begin(), hidden.end(), static_cast<int>(i)) != hidden.end();
        slot->gameObject().SetActive(!hide);
        if (hide) continue;
        const auto day = calendar->Bonuses[d];
        // A free day and a day with a price can have different art. A null day gets the
        // purchasable one.
        const ServiceAssetPrefabData art =
            prefab(day && day->PurchaseCost == 0 ? calendar->FreeRewardPrefab() : calendar->PurchasableRewardPrefab());
        // The callback may run after this method has returned, so it holds copies: the shared
        // pointers keep the day and the calendar alive. It uses no member of the popup and
        // therefore needs no lifetime check.
        slot->LoadAsset(art, [day, claimed, calendar](engine::GameObject* placed) {
            DailyLoginReward* tile = placed ? placed->GetComponentInChildren<DailyLoginReward>(true) : nullptr;
            if (tile) tile->Init(day, claimed, MAX_HEIGHT, calendar);
        });
        ++d;
    }

    if (!_finalRewardSlot) return;
    const ServiceAssetPrefabData finalFallback{DailyLoginReward::kFinalTemplateName, 0};
    const ServiceAssetPrefabData finalArt = calendar->FinalRewardPrefab() ? *calendar->FinalRewardPrefab() : finalFallback;
    _finalRewardSlot->LoadAsset(finalArt, [self = Watch(), this, calendar](engine::GameObject* placed) {
        // Unlike the day callbacks this one writes to the popup, so it has to stop if the popup
        // has been destroyed in the meantime.
        if (!self.Alive()) return;
        DailyLoginReward* tile = placed ? placed->GetComponentInChildren<DailyLoginReward>(true) : nullptr;
        _eventFinalReward = tile;
        // An empty calendar has to stop here: its last index would be -1, and
        // CheckAllRewardClaimed returns true for an empty list, so the completion reward would
        // pass as earned.
        if (!tile || !calendar->FinalBonus || calendar->Bonuses.empty()) return;
        const int lastDay = static_cast<int>(calendar->Bonuses.size()) - 1;
        // The second argument tells whether the last day is reached: with 10 days, from IndexDay 9
        // on. Whether all days are claimed is passed separately, as a day can be reached but still
        // unclaimed.
        tile->InitFinalReward(calendar->FinalBonus, calendar->IndexDay >= lastDay, REST_OF_MONTH_MAX_HEIGHT, calendar,
                              CheckAllRewardClaimed(calendar->Bonuses));
    });
}

// A null day counts as unclaimed.
bool DailyRewardsPopup::CheckAllRewardClaimed(const std::vector<std::shared_ptr<ServiceLoginBonusRewardData>>& days) {
    return std::all_of(days.begin(), days.end(), [](const auto& day) { return day && day->IsClaimed; });
}

void DailyRewardsPopup::OnShow() {
    Popup::OnShow();
    // A popup shown over this one hides it; when it comes back the completion tile listens again,
    // or a later purchase that completes the calendar would leave the tile unclaimed.
    if (_eventFinalReward) SubscribeFinalReward();
    // Taken from the clock again, since Update only subtracts frame times and time may have passed
    // since Init or while the popup was hidden.
    ComputeTimeLeft();
    WriteCountdowns();
    if (_tabGroup) _tabGroup->Select(static_cast<int>(_tabToShow), false);
    // Called directly so that the panel, background and claim animations follow the chosen tab on
    // every show.
    OnTabChange(static_cast<int>(_tabToShow));
}

void DailyRewardsPopup::OnHide() {
    UnsubscribeFinalReward();
    Popup::OnHide();
}

// Init and OnShow both call this, so the flag keeps a claim from being handled twice. The
// listener's number is kept because removal needs it.
void DailyRewardsPopup::SubscribeFinalReward() {
    LoginBonusManager* bonuses = Bonuses();
    if (!bonuses || _finalRewardSubscribed) return;
    _finalRewardListener = bonuses->OnFinalRewardClaimed.AddListener(*this, [this] { OnFinalReward(); });
    _finalRewardSubscribed = true;
}

void DailyRewardsPopup::UnsubscribeFinalReward() {
    LoginBonusManager* bonuses = Bonuses();
    if (bonuses && _finalRewardSubscribed) bonuses->OnFinalRewardClaimed.RemoveListener(_finalRewardListener);
    // Cleared even when the manager is gone, so the next OnShow can subscribe again.
    _finalRewardSubscribed = false;
}

// Runs when DailyLoginReward::OnPurchased receives a final reward, and gives the completion tile
// the same claimed state as the purchased day.
void DailyRewardsPopup::OnFinalReward() {
    if (_eventFinalReward)
        _eventFinalReward->SetRewardState(DailyLoginReward::RewardState::Claimed, false, 0, true);
}

// All panels go off before the wanted one comes on, so no two tabs overlap. A null panel leaves
// all three off.
void DailyRewardsPopup::ShowPanel(const engine::Handle<engine::GameObject>& panel) {
    for (const auto* each : {&_monthlyPanel, &_weeklyPanel, &_eventPanel})
        if (*each) (*each)->SetActive(false);
    if (panel) panel->SetActive(true);
}

void DailyRewardsPopup::ShowEventTab() {
    LoginBonusManager* bonuses = Bonuses();
    const auto event = bonuses ? bonuses->EventLoginBonus : nullptr;
    if (!event) return;
    if (_panelBackground) {
        LoadSprite(_panelBackground.get(), event->PanelBackground());
        // A calendar without a colour of its own gets the template's, so a tint set earlier does
        // not linger.
        _panelBackground->SetColor(event->PanelColor() ? event->PanelColor()->Color() : _panelColor);
    }
    std::string description = LocalizationUtil::getLocalizedString("Strings/advent_calendar_description_" + event->Name, "");
    // A missing or blank description for this calendar falls back to the general one.
    if (Blank(description))
        description = LocalizationUtil::getLocalizedString("UI Text/Advent Calendar Default Description", "");
    // More than 3 rows of tiles leave less room, so the small label is used, by the same limit
    // that picks the slot array.
    const auto& text = EventRows() > 3 ? _eventSmallDescriptionText : _eventBigDescriptionText;
    if (text) {
        text->SetText(description);
        text->gameObject().SetActive(true);
    }
    ShowPanel(_eventPanel);
}

// Remembers the tab for DescribeTab and for the next show. The event tab returns early, and an
// index that is neither event nor monthly is treated as weekly.
void DailyRewardsPopup::OnTabChange(int index) {
    _tabToShow = static_cast<Tab>(index);
    // Positions count from 1 and are not checked here, so callers must keep them between 1 and the
    // number of tiles.
    const auto tabTile = [](const std::vector<engine::Handle<DailyLoginReward>>& tiles, int position) {
        return tiles[static_cast<std::size_t>(position - 1)].get();
    };
    if (index == static_cast<int>(Tab::Event)) {
        ShowEventTab();
        return;
    }
    // Undoes the sprite and colour that the event tab may have set.
    if (_panelBackground) {
        _panelBackground->SetSpriteName("dialog_blue");
        _panelBackground->SetColor(_panelColor);
    }
    if (index == static_cast<int>(Tab::Monthly)) {
        ShowPanel(_monthlyPanel);
        // A reference, so setting it to 0 below changes _claimed itself and the animation does not
        // play on a later visit.
        int& position = _claimed[static_cast<int>(Tab::Monthly)];
        if (position >= 1) {
            const int tiles = static_cast<int>(_monthlyRewards.size());
            // Days past the last ordinary tile share the extra one: with 28 tiles, position 28
            // uses index 27 and position 30 the rest-of-month tile.
            DailyLoginReward* tile = position > tiles ? _restOfMonthReward.get() : tabTile(_monthlyRewards, position);
            // Only a tile that is active in the scene starts the coroutine, which is why the panel
            // is shown first. The position is used up either way.
            if (tile && tile->gameObject().activeInHierarchy()) tile->StartCoroutine(tile->ShowClaimedAnimation(0.25f));
            position = 0;
        }
        return;
    }
    ShowPanel(_weeklyPanel);
    int& position = _claimed[static_cast<int>(Tab::Weekly)];
    // The week has no extra tile, so the upper bound is what keeps the index inside the array.
    if (position >= 1 && position <= static_cast<int>(_weeklyRewards.size())) {
        DailyLoginReward* tile = tabTile(_weeklyRewards, position);
        if (tile && tile->gameObject().activeInHierarchy()) tile->StartCoroutine(tile->ShowClaimedAnimation(0.25f));
        position = 0;
    }
}

// Counts down by frame time and does nothing once the time is used up.
void DailyRewardsPopup::Update() {
    if (_nextItemTimeLeft <= 0) return;
    const float delta = static_cast<float>(engine::Time::deltaTime());
    _nextItemTimeLeft -= delta;
    // Rewrites the labels only when the next frame, if equally long, would cross a whole second.
    // With 10.01 left and frames of 0.02, floor(9.99) is below floor(10.01) and the text is
    // written; one frame later 9.97 and 9.99 share a floor and nothing happens.
    if (std::floor(_nextItemTimeLeft - delta) < std::floor(_nextItemTimeLeft) && _nextItemTimeLeft > 0) WriteCountdowns();
}

void DailyRewardsPopup::WriteCountdowns() {
    // Rounded to the nearest second because Update calls this just before a boundary: 10.01 shows
    // as 10.
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(_nextItemTimeLeft));
    const std::string prefix = LocalizationUtil::LocalizeUI("Next Item:");
    for (const auto* label : {&_monthlyCountdownText, &_weeklyCountdownText})
        if (*label) Quobbly::Utils::ScreenUtil::ShowCountdown(label->get(), seconds, "", prefix, false, false);
    const LoginBonusManager* bonuses = Bonuses();
    const auto event = bonuses ? bonuses->EventLoginBonus : nullptr;
    if (!event || !_eventCountdownText) return;
    // On the last day no further item is coming, so a fixed text replaces the countdown: with 10
    // days this starts at IndexDay 9.
    if (event->IndexDay + 1 >= static_cast<int>(event->Bonuses.size()))
        _eventCountdownText->SetText(LocalizationUtil::LocalizeUI("Rewards unlocked"));
    else
        Quobbly::Utils::ScreenUtil::ShowCountdown(_eventCountdownText.get(), seconds, "", prefix, false, false);
}

std::vector<std::string> DailyRewardsPopup::DescribeTab() const {
    std::vector<std::string> lines;
    const auto add = [&lines](const DailyLoginReward* tile) {
        // Skips missing and switched-off tiles and those without a reward, so the callers below
        // can pass null.
        if (tile && tile->gameObject().activeSelf() && tile->RewardData()) lines.push_back(tile->Describe());
    };
    const engine::Label* daysLeft = nullptr;
    const engine::Label* countdown = nullptr;
    switch (_tabToShow) {
        case Tab::Monthly:
            for (const auto& tile : _monthlyRewards) add(tile.get());
            add(_restOfMonthReward.get());
            daysLeft = _monthlyDaysLeftText.get();
            countdown = _monthlyCountdownText.get();
            break;
        case Tab::Weekly:
            for (const auto& tile : _weeklyRewards) add(tile.get());
            daysLeft = _weeklyDaysLeftText.get();
            countdown = _weeklyCountdownText.get();
            break;
        case Tab::Event:
            // EventTile returns null for hidden slots and for tiles not yet loaded, and those add
            // no line.
            for (std::size_t i = 0; i < EventSlots().size(); ++i) add(EventTile(i));
            if (_eventFinalReward) lines.push_back("completion: " + _eventFinalReward->Describe());
            daysLeft = _eventDaysLeftText.get();
            countdown = _eventCountdownText.get();
            break;
    }
    if (daysLeft) lines.push_back(daysLeft->text());
    if (countdown) lines.push_back(countdown->text());
    return lines;
}
