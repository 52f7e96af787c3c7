/*
 * Fills the quest popup from the achievement manager and keeps tabs, rows, badges and scrolling in
 * step. Init sorts the quests into lists, builds a row for every quest and picks a tab; SelectTab
 * then shows or hides those rows instead of building them again. Work that needs the popup on
 * screen, such as scrolling to a highlighted quest, waits in highlightedQuestID and _resetScroller
 * until OnShow. A tap on a row reaches HandleQuestAction, which either goes to the quest with the
 * popup open or hides the popup first. Expanded parts live in the same list container as the rows,
 * so subQuestLayouts and currentExpandedQuestID have to be reset whenever the list changes.
 */
#include "campaign/QuestsPopup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ControlsNeighbours.h"
#include "campaign/AchievementManager.h"
#include "campaign/MegaQuestRewardsContainer.h"
#include "campaign/QuestView.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "records/ServiceAchievementData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceConfigData.h"
#include "records/TutorialStepData.h"
#include "rewards/MegaQuestMilestone.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

using Quobbly::Utils::LocalizationUtil;
using QuestType = ServiceDeepLinkData::QuestType;

namespace {

// A function-local static, so the sender exists from its first use, whatever the order of static
// initialisation. It stays empty until SetBasicEventSender runs, and calling an empty
// std::function throws, hence the test in OnTabClicked.
QuestsPopup::BasicEventSender& EventSender() {
    static QuestsPopup::BasicEventSender sender;
    return sender;
}

bool TutorialActive() {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    return tutorial && tutorial->IsActive();
}

// The height here is both given to the bar in the layout and subtracted from the list's height in
// RefreshQuestsViewContainer, so the two stay in agreement.
constexpr engine::Vector2 kMilestoneBarSize{12.0f, 3.4f};
constexpr engine::Vector2 kSubQuestIndicatorSize{0.29f, 1.75f};
constexpr float kSubQuestShift = 0.3f;
constexpr float kExpandScrollTime = 0.25f;

// Replaces the first "{0}" and no later one; text without the mark comes back unchanged. "Level
// {0}" with "5" gives "Level 5".
std::string Replace0(std::string text, const std::string& value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

void QuestsPopup::SetBasicEventSender(BasicEventSender sender) { EventSender() = std::move(sender); }

// Hooks up the milestone bar and the tab buttons. Each button's analytics are built here in
// advance, so a click merely looks them up by index.
void QuestsPopup::Awake() {
    Popup::Awake();
    if (_milestoneTracker)
        _milestoneTracker->OnPressed.AddListener(*this, [this] { ShowRewards(); });
    const ScreenManager* screens = Managers::Screen();
    const std::string origin = screens ? screens->GetNavigationOrigin() : std::string();
    for (int i = 0; i < kTabCount; ++i) {
        _tabAnalytics[i] = AnalyticsArgs{{"origin", origin},
                                         {"nav_element_name", std::string("quests_popup")},
                                         {"sub_nav_element_name", std::string(TabMemberName(static_cast<QuestTab>(i)))},
                                         {"result", std::string("Navigate")}};
        // Toggle i stands for the QuestTab whose value is i, which is why the index can be cast
        // both ways. The listener captures i by value, because the loop variable is gone when a
        // click arrives.
        engine::Toggle* toggle = _tabs ? _tabs->At(i) : nullptr;
        if (toggle) toggle->onClick.AddListener(*this, [this, i](engine::Vector2) { OnTabClicked(i); });
    }
}

// The event goes out even when the clicked tab is already selected: SelectTab returns early then,
// but control still comes back here.
void QuestsPopup::OnTabClicked(int index) {
    SelectTab(static_cast<QuestTab>(index));
    if (EventSender()) EventSender()("nav_actions", _tabAnalytics[index]);
}

// Puts each non-null quest into exactly one of the three narrower lists, while allQuests keeps the
// manager's list as it came, null entries included. A daily quest with MegaQuestType 2 is a mega
// quest, a daily one with 0 is daily, and a weekly one with 0, or one with 2 that is neither daily
// nor weekly, falls to gameplay.
void QuestsPopup::BuildLists() {
    allQuests.clear();
    megaQuests.clear();
    dailyQuests.clear();
    gameplayQuests.clear();
    if (const AchievementManager* quests = Managers::Achievement()) allQuests = quests->GetAllAchievements();
    for (const QuestPtr& quest : allQuests) {
        if (!quest) continue;
        if (quest->MegaQuestType > 0 && (quest->IsDaily() || quest->IsWeekly()))
            megaQuests.push_back(quest);
        else if (quest->MegaQuestType == 0 && quest->IsDaily())
            dailyQuests.push_back(quest);
        else
            gameplayQuests.push_back(quest);
    }
}

bool QuestsPopup::InList(const std::vector<QuestPtr>& list, int questID) const {
    return std::any_of(list.begin(), list.end(), [questID](const QuestPtr& q) { return q && q->ID == questID; });
}

// Prepares one opening. The order matters: the lists and _megaQuestMode feed the badges and the
// choice of tab, and the rows must exist before SelectTab filters them.
QuestsPopup& QuestsPopup::Init(int highlightedQuest, QuestTab initialTab) {
    Popup::Init();
    // Hiding must not destroy the popup, since this same instance can be initialised again;
    // everything that belongs to one opening is therefore reset below.
    DontDestroyOnHide = true;
    BuildLists();
    const AchievementManager* quests = Managers::Achievement();
    _megaQuestMode = quests && quests->ShowMegaQuest();
    if (_infoButton) _infoButton->SetActive(_megaQuestMode);
    // Tabs 0 and 1, Rewards and MegaQuests, show only in mega quest mode. This has to come before
    // the tab layout is rebuilt, which takes active toggles only and so closes the gap the hidden
    // ones would leave.
    for (int i : {0, 1})
        if (engine::Toggle* toggle = _tabs ? _tabs->At(i) : nullptr) toggle->gameObject().SetActive(_megaQuestMode);
    if (_tabLayout && _tabs) {
        _tabLayout->Clear();
        for (int i = 0; i < _tabs->count(); ++i) {
            engine::Toggle* toggle = _tabs->At(i);
            if (toggle && toggle->gameObject().activeSelf())
                _tabLayout->AddFixedSize(toggle->gameObject(), toggle->size());
        }
        _tabLayout->Refresh();
    }
    const std::string defaultTitle = LocalizationUtil::LocalizeUI("Quests");
    const ServiceMegaQuestData* megaQuest = quests ? quests->MegaQuest() : nullptr;
    const bool named = _megaQuestMode && megaQuest && megaQuest->Name && !megaQuest->Name->empty();
    for (const auto& title : _megaQuestTitles)
        if (title)
            title->SetText(named ? Replace0(LocalizationUtil::LocalizeUI("{0}", "TitleMQ"),
                                            LocalizationUtil::LocalizeString(*megaQuest->Name))
                                 : defaultTitle);
    RefreshTabBadges();

    QuestTab tab = initialTab;
    // A highlighted quest overrides initialTab: the tab is the one whose list holds it, or All
    // when none of the three does.
    if (highlightedQuest >= 0) {
        tab = InList(megaQuests, highlightedQuest)       ? QuestTab::MegaQuests
              : InList(dailyQuests, highlightedQuest)    ? QuestTab::Daily
              : InList(gameplayQuests, highlightedQuest) ? QuestTab::Gameplay
                                                         : QuestTab::All;
    } else if (initialTab == QuestTab::Unset) {
        // Takes the first tab with something to show. Without mega quest mode, an empty daily list
        // and two gameplay quests open Gameplay; with the mode on and all three lists empty,
        // Rewards opens.
        tab = _megaQuestMode && !megaQuests.empty() ? QuestTab::MegaQuests
              : !dailyQuests.empty()                ? QuestTab::Daily
              : !gameplayQuests.empty()             ? QuestTab::Gameplay
              : _megaQuestMode                      ? QuestTab::Rewards
                                                    : QuestTab::All;
    }
    // Only stored here; OnShow does the highlighting, once the list has its final size and can be
    // scrolled.
    highlightedQuestID = highlightedQuest;
    _highlightShown = -1;
    if (_tabs) _tabs->Select(static_cast<int>(tab), false);
    // Builds the rows of every tab at once, before SelectTab decides which of them are visible.
    RefreshQuestList(false);
    // SelectTab ignores a tab that is already selected. Without this reset, opening twice on the
    // same tab would leave the freshly built rows unfiltered.
    _selectedTab = QuestTab::Unset;
    SelectTab(tab);
    _resetScroller = true;
    return *this;
}

// Badge i belongs to the tab with value i. The All badge lights when any of the three quest lists
// is entirely unseen; the unseen mega quest itself counts for the Rewards badge alone.
void QuestsPopup::RefreshTabBadges() {
    const AchievementManager* quests = Managers::Achievement();
    const auto badge = [this](int i, bool on) {
        if (i < static_cast<int>(_tabNotificationBadges.size()) && _tabNotificationBadges[i])
            _tabNotificationBadges[i]->SetActive(on);
    };
    const ServiceMegaQuestData* megaQuest = quests ? quests->MegaQuest() : nullptr;
    const bool rewards = _megaQuestMode && megaQuest && quests->IsUnseenMegaQuest(megaQuest->Id);
    const bool mega = _megaQuestMode && AllUnseen(megaQuests);
    const bool daily = AllUnseen(dailyQuests);
    const bool gameplay = AllUnseen(gameplayQuests);
    badge(0, rewards);
    badge(1, mega);
    badge(2, daily);
    badge(3, gameplay);
    badge(4, mega || daily || gameplay);
}

// True only if every quest in the list is unseen: of three daily quests, one seen is enough to
// turn the badge off. A null entry also gives false.
bool QuestsPopup::AllUnseen(const std::vector<QuestPtr>& list) const {
    const AchievementManager* quests = Managers::Achievement();
    // std::all_of is true for an empty range, so without the empty test a tab with no quests would
    // wear a badge.
    if (!quests || list.empty()) return false;
    return std::all_of(list.begin(), list.end(),
                       [quests](const QuestPtr& q) { return q && quests->IsUnseenAchievement(q->ID); });
}

// Collects the visible and hidden rows alike. A child already marked for destruction may still be
// listed under the container, so it is skipped.
std::vector<QuestView*> QuestsPopup::Rows() const {
    std::vector<QuestView*> rows;
    if (!_listContainer) return rows;
    for (engine::GameObject* child : _listContainer->gameObject().Children())
        if (auto* view = child->GetComponent<QuestView>(); view && !child->IsDestroying()) rows.push_back(view);
    return rows;
}

std::vector<QuestView*> QuestsPopup::PartRows() const {
    std::vector<QuestView*> rows;
    for (const auto& part : subQuestLayouts)
        if (part)
            if (auto* view = part->GetComponent<QuestView>()) rows.push_back(view);
    return rows;
}

// Rebuilds the rows from allQuests, whatever the tab. Parts go first through ClearSubQuests so
// that no handle in subQuestLayouts is left pointing at a row the loop below destroys.
void QuestsPopup::RefreshQuestList(bool previousProgress) {
    if (!_listContainer) return;
    ClearSubQuests();
    _listContainer->Clear();
    for (engine::GameObject* child : _listContainer->gameObject().Children()) engine::Destroy(child);
    IBattleTutorials* tutorials = TutorialActive() ? IBattleTutorials::Current() : nullptr;
    for (const QuestPtr& quest : allQuests) {
        if (!quest) continue;
        engine::GameObject* row = engine::Templates::Instantiate(QuestPrefab, &_listContainer->gameObject());
        auto* view = row ? row->GetComponent<QuestView>() : nullptr;
        if (!view) continue;
        view->initialize(quest, previousProgress);
        view->SetOnShowInfo([this](int id) { HandleQuestAction(id); });
        view->CardRewardClicked.AddListener(*this, [this](CardView* card) { ShowCardInfoPopup(card); });
        row->SetName("Quest" + std::to_string(quest->ID));
        // Rows are made anew on each call, so each must be registered with the tutorial again;
        // tutorials is null unless a home tutorial is active.
        if (tutorials) tutorials->SetHighlightable(*row);
        _listContainer->AddFixedSize(*row, {QuestViewWidth, QuestViewHeight});
    }
    _listContainer->Refresh();
    UpdateScrollLengths();
}

// Needs the container to be laid out and the scroller to have its size already, as both lengths
// are read from them. It is called after each such change, because HighlightQuest and
// ShowQuestDetails compute their scroll room from these lengths.
void QuestsPopup::UpdateScrollLengths() {
    if (!_scroller || !_listContainer) return;
    _scroller->SetContentLength(_listContainer->innerHeight());
    _scroller->SetVisibleLength(_scroller->size().y);
}

// Takes each part out of the layout before destroying it, so the layout holds no dead row, and
// deactivates it so it is hidden at once. currentExpandedQuestID is left alone: ShowQuestDetails
// still compares against it afterwards, and SelectTab resets it itself.
void QuestsPopup::ClearSubQuests() {
    for (auto& part : subQuestLayouts) {
        if (!part) continue;
        if (_listContainer) _listContainer->Remove(*part);
        part->SetActive(false);
        engine::Destroy(part.get());
    }
    subQuestLayouts.clear();
    if (_listContainer) _listContainer->Refresh();
}

void QuestsPopup::ShowRewards() {
    if (_tabs) _tabs->Select(static_cast<int>(QuestTab::Rewards), false);
    SelectTab(QuestTab::Rewards);
}

// Switches the whole popup to a tab: backgrounds, title, row filter, messages, seen marks, then
// layout and scroll. Unset and the current tab are ignored, so a caller that needs a full refresh
// must set _selectedTab to Unset first, as Init and OnHide do.
void QuestsPopup::SelectTab(QuestTab tab) {
    if (tab == QuestTab::Unset || tab == _selectedTab) return;
    _selectedTab = tab;
    currentExpandedQuestID = -1;
    // Brings the buttons in line when the change came from code and not from a click.
    if (_tabs && _tabs->selectedIndex() != static_cast<int>(tab)) _tabs->Select(static_cast<int>(tab), false);
    if (TabText) TabText->SetText(LocalizationUtil::LocalizeUI(TabName(tab)));
    const bool megaLook = tab == QuestTab::Rewards || tab == QuestTab::MegaQuests;
    if (_defaultBackground) _defaultBackground->SetActive(!megaLook);
    if (_defaultInletBackground) _defaultInletBackground->SetActive(!megaLook);
    if (_megaQuestBackground) _megaQuestBackground->SetActive(megaLook);
    if (_megaQuestInletBackground) _megaQuestInletBackground->SetActive(megaLook);
    AchievementManager* quests = Managers::Achievement();
    // Rewards has no quest list, so this branch returns early and selectedQuestList keeps the
    // quests of the list tab shown before. The mega quest is marked seen before the badges are
    // refreshed, so they are worked out from the new mark.
    if (tab == QuestTab::Rewards) {
        if (quests) quests->MarkSeenMegaQuest();
        RefreshTabBadges();
        if (_questsView) _questsView->gameObject().SetActive(false);
        if (NoQuestsMessage) NoQuestsMessage->gameObject().SetActive(false);
        if (DailyQuestsLockedMessage) DailyQuestsLockedMessage->gameObject().SetActive(false);
        // Must be active before the next call, which fills the reward track only when it is active
        // in the hierarchy.
        if (_rewardsView) _rewardsView->gameObject().SetActive(true);
        RefreshQuestsViewContainer(true);
        return;
    }
    const std::vector<QuestPtr>& list = tab == QuestTab::MegaQuests ? megaQuests
                                        : tab == QuestTab::Daily    ? dailyQuests
                                        : tab == QuestTab::Gameplay ? gameplayQuests
                                                                    : allQuests;
    selectedQuestList.clear();
    for (const QuestPtr& quest : list)
        if (quest) selectedQuestList.push_back(quest);
    // Orders by Order first and ID second as long as IDs stay below 10000: Order 1 with ID 50
    // gives 10050 and comes before Order 2 with ID 3, which gives 20003. Nulls were dropped above,
    // so the comparison can dereference both sides.
    std::stable_sort(selectedQuestList.begin(), selectedQuestList.end(), [](const QuestPtr& a, const QuestPtr& b) {
        return a->ID + a->Order * 10000 < b->ID + b->Order * 10000;
    });
    ClearSubQuests();
    if (_listContainer) {
        // Rows of other tabs are hidden and leave no gap.
        std::vector<engine::GameObject*> order;
        // The rows are gathered into a list of their own first, leaving out those being destroyed;
        // the layout is then emptied and refilled with just the rows of this tab.
        for (engine::GameObject* child : _listContainer->gameObject().Children())
            if (!child->IsDestroying() && child->GetComponent<QuestView>()) order.push_back(child);
        _listContainer->Clear();
        for (engine::GameObject* child : order) {
            auto* view = child->GetComponent<QuestView>();
            // Done before MarkSeenAchievements below, while the seen marks are still as they were
            // when the tab was chosen.
            view->RefreshNotificationBadge();
            const bool shown = InList(selectedQuestList, view->questID);
            child->SetActive(shown);
            if (shown) _listContainer->AddFixedSize(*child, {QuestViewWidth, QuestViewHeight});
        }
        _listContainer->Refresh();
    }

    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const int lockLevel = config ? config->FeatureLockLevel("daily_quests") : 0;
    // Only Daily can be locked, and only with a known player. Without a config the lock level is
    // 0, so a player at level 0 or above is not locked.
    const bool locked = tab == QuestTab::Daily && player && player->Level() < lockLevel;
    const bool empty = selectedQuestList.empty();
    if (NoQuestsMessage) {
        // At most one of the two messages shows, and neither does when the list has quests. With a
        // lock level of 5, a level 3 player with no daily quests gets the locked message with "5"
        // in it; a level 6 player gets this one.
        NoQuestsMessage->gameObject().SetActive(empty && !locked);
        // The "complete" text needs a known count of exactly 0; an unknown count falls back to the
        // plain text.
        const auto remaining = quests ? quests->RemainingGameplayQuestCount() : std::nullopt;
        NoQuestsMessage->SetText(LocalizationUtil::LocalizeUI(remaining && *remaining == 0 ? "AllGameplayQuestsComplete"
                                                                                           : "NoQuestsAvailable"));
    }
    if (DailyQuestsLockedMessage) {
        DailyQuestsLockedMessage->gameObject().SetActive(empty && locked);
        DailyQuestsLockedMessage->SetText(
            Replace0(LocalizationUtil::LocalizeUI("Reach Level {0} to Unlock More Quests"), std::to_string(lockLevel)));
    }
    if (quests) {
        quests->MarkSeenAchievements(selectedQuestList);
        quests->SetProgressCheckpointForAchievements(selectedQuestList);
    }
    // Runs after the marks above, so the badge of the tab just opened is worked out from the new
    // state.
    RefreshTabBadges();
    RefreshQuestsViewContainer(true);
    if (_questsView) _questsView->gameObject().SetActive(true);
    if (_rewardsView) _rewardsView->gameObject().SetActive(false);
    UpdateScrollLengths();
    if (_scroller) _scroller->ScrollToStart(false);
}

// Divides the height of the quests view between the milestone bar and the list, and refills the
// bar and the reward track. Needed whenever the tab changes, because the bar comes and goes with
// it.
void QuestsPopup::RefreshQuestsViewContainer(bool refreshRewards) {
    const AchievementManager* quests = Managers::Achievement();
    const ServiceMegaQuestData* megaQuest = quests ? quests->MegaQuest() : nullptr;
    // The bar belongs to Rewards, MegaQuests and All, and only in mega quest mode; Daily and
    // Gameplay give its space to the list.
    const bool showBar = _megaQuestMode && _selectedTab != QuestTab::Daily && _selectedTab != QuestTab::Gameplay;
    if (_milestoneTracker) {
        _milestoneTracker->gameObject().SetActive(showBar);
        // Filled once shown: the panel's timers run on it.
        if (showBar && _milestoneTracker->gameObject().activeInHierarchy()) _milestoneTracker->Populate(megaQuest);
    }
    if (showBar && refreshRewards && _rewardsView && megaQuest && _rewardsView->gameObject().activeInHierarchy())
        _rewardsView->Init(*megaQuest);
    if (!_questsView || !_listArea) return;
    // The list fills the height the bar leaves.
    const float total = _questsView->size().y;
    _questsView->Clear();
    // With the built-in template's view height of 7.6 and spacing of 0.15, and a marginY of 0, the
    // list gets 7.6 without the bar and 7.6 - 3.4 - 0.15 = 4.05 with it.
    float listHeight = total - 2 * _questsView->marginY;
    if (showBar && _milestoneTracker) {
        _questsView->AddFixedSize(_milestoneTracker->gameObject(), kMilestoneBarSize);
        listHeight -= kMilestoneBarSize.y + _questsView->spacing;
    }
    _questsView->Insert(*_listArea, {QuestViewWidth, listHeight}, 1);
    _questsView->Refresh();
    // The scroller needs its new size before UpdateScrollLengths at the end, which takes the
    // visible length from it.
    if (_scroller) _scroller->SetSize({QuestViewWidth, listHeight});
    if (_listContainer) {
        _listContainer->SetSize({QuestViewWidth, listHeight});
        _listContainer->Refresh();
    }
    UpdateScrollLengths();
}

// Finds the quest among the rows laid out now, scrolls to it and colours its frame. A negative ID
// or a quest not in the current tab changes neither the scroll position nor _highlightShown. The
// yellow frame lasts as long as the row, which Init replaces on the next opening.
void QuestsPopup::HighlightQuest(int questID) {
    highlightedQuestID = questID;
    if (!_listContainer || questID < 0) return;
    float top = _listContainer->marginY;
    for (const auto& item : _listContainer->items()) {
        auto* view = item.object ? item.object->GetComponent<QuestView>() : nullptr;
        if (view && view->questID == questID) {
            if (_scroller) {
                const float room = std::max(_scroller->contentLength() - _scroller->visibleLength(), 0.0f);
                // top minus the margin is the height of the rows above plus their spacing. With
                // rows of 2.3 and a spacing of 0.12, the third row starts at 2 * 2.42 = 4.84; if
                // content is 11 long and 7 are visible, the room is 4 and the scroll stops there.
                const float offset = std::clamp(top - _listContainer->marginY, 0.0f, room);
                if (offset > 0) _scroller->ScrollTo(offset, false);
            }
            if (view->Frame) view->Frame->SetSpriteName("btn_yellow");
            _highlightShown = questID;
            return;
        }
        top += item.size.y + _listContainer->spacing;
    }
}

// Finishes what Init could not do while the popup was hidden: the bar and the reward track are
// filled only when active in the hierarchy. The scroll reset comes before the highlight, or it
// would undo the highlight's scrolling.
void QuestsPopup::OnShow() {
    Popup::OnShow();
    RefreshQuestsViewContainer(true);
    if (_resetScroller && _scroller) _scroller->ScrollToStart(false);
    _resetScroller = false;
    if (highlightedQuestID >= 0) HighlightQuest(highlightedQuestID);
    // Cleared after use, so showing the popup again without a new Init does not repeat the
    // highlight.
    highlightedQuestID = -1;
}

void QuestsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // _listening pairs each registration with one removal in OnHide; without it, a second
    // OnAfterShow would register twice and a single message would expand and at once collapse a
    // quest.
    if (!_listening) {
        _listening = true;
        Messenger::AddListener("TUTORIAL_ACTION", this, &QuestsPopup::OnTutorialActionEvent);
        Messenger::AddListener("DISPLAY_MULTI_QUEST", this, &QuestsPopup::ShowQuestDetails);
    }
    if (TutorialActive())
        if (IHomeTutorial* tutorial = IHomeTutorial::Current()) tutorial->OfferEvent("questsOpened", std::nullopt);
}

void QuestsPopup::OnBeforeHide() {
    Popup::OnBeforeHide();
    if (_rewardsView) _rewardsView->HideContents();
}

void QuestsPopup::OnHide() {
    Popup::OnHide();
    if (_listening) {
        _listening = false;
        Messenger::RemoveListener("TUTORIAL_ACTION", this, &QuestsPopup::OnTutorialActionEvent);
        Messenger::RemoveListener("DISPLAY_MULTI_QUEST", this, &QuestsPopup::ShowQuestDetails);
    }
    // Lets the next SelectTab run in full, even for the tab that was open last.
    _selectedTab = QuestTab::Unset;
}

void QuestsPopup::OnTutorialActionEvent(const Quobbly::Data::TutorialAction& action) {
    if (action.Name() == "goToQuest") HandleQuestAction(kTutorialQuestID);
}

// Entry point for row taps and for the tutorial's "goToQuest". A multi-quest keeps the popup open,
// because its parts are shown in this list; any other quest hides it first. An unknown ID is
// logged and nothing else happens.
void QuestsPopup::HandleQuestAction(int questID) {
    const AchievementManager* quests = Managers::Achievement();
    const QuestPtr quest = quests ? quests->GetAchievement(questID) : nullptr;
    if (!quest) {
        SLog::Default::Error("Cannot find Quest ID=" + std::to_string(questID));
        return;
    }
    if (quest->Type == static_cast<int>(QuestType::MultiQuest)) {
        GoToQuest(questID);
        return;
    }
    GoToQuestAfterDialog(questID);
}

// Hides the popup, then plays the quest's "start" dialog, then goes to the quest. The callback
// must be set before Hide, and it captures the ID and navigation data by value, so it does not
// depend on the popup's later state.
void QuestsPopup::GoToQuestAfterDialog(int questID) {
    const StoreNavigationData navigation = NavigationData();
    setOnHide([questID, navigation](Popup& popup) {
        // The popup outlives the hide, so the callback removes itself; otherwise closing the popup
        // later would start this quest again.
        popup.setOnHide({});
        AchievementManager* quests = Managers::Achievement();
        if (!quests) return;
        const auto go = [questID, navigation] {
            AchievementManager* manager = Managers::Achievement();
            // Looks the quest up again by ID, because time may pass while the dialog plays and the
            // quest may be gone by then.
            if (auto held = manager ? manager->GetAchievement(questID) : nullptr) manager->GoToQuest(*held, navigation);
        };
        // A false result means go was not handed to a dialog, so it is run here directly.
        if (!quests->DisplayDialog(questID, "start", go)) go();
    });
    Hide();
}

void QuestsPopup::GoToQuest(int questID) {
    AchievementManager* quests = Managers::Achievement();
    if (auto quest = quests ? quests->GetAchievement(questID) : nullptr) quests->GoToQuest(*quest, NavigationData());
}

// Expands a multi-quest into part rows right under its own row, or collapses it when it is already
// expanded. Parts of any other quest are removed first, so one quest at most is expanded.
void QuestsPopup::ShowQuestDetails(int questID) {
    ClearSubQuests();
    if (questID == currentExpandedQuestID) {
        currentExpandedQuestID = -1;
        UpdateScrollLengths();
        return;
    }
    const auto found = std::find_if(allQuests.begin(), allQuests.end(),
                                    [questID](const QuestPtr& q) { return q && q->ID == questID; });
    if (found == allQuests.end() || !_listContainer) return;
    currentExpandedQuestID = questID;
    const auto index = static_cast<std::size_t>(found - allQuests.begin());
    // Where the quest's row sits among the rows laid out now.
    std::size_t at = 0;
    for (const auto& item : _listContainer->items()) {
        auto* view = item.object ? item.object->GetComponent<QuestView>() : nullptr;
        if (view && view->questID == questID) break;
        ++at;
    }
    std::vector<QuestPtr> parts;
    // A quest without parts still counts as expanded, so a second call for it takes the collapse
    // path above.
    if ((*found)->SubQuests)
        for (const QuestPtr& part : *(*found)->SubQuests)
            if (part) parts.push_back(part);
    // Lowest Status first, equal ones in their given order: 2, 0, 2, 1 becomes 0, 1, 2, 2.
    std::stable_sort(parts.begin(), parts.end(), [](const QuestPtr& a, const QuestPtr& b) { return a->Status < b->Status; });
    // Advances only when a part row is really inserted, so the parts stay together even if one
    // fails to instantiate. A quest in place 2 with three parts gets them in places 3, 4 and 5.
    std::size_t next = at + 1;
    for (const QuestPtr& part : parts) {
        engine::GameObject* row = engine::Templates::Instantiate(SubQuestPrefab, &_listContainer->gameObject());
        auto* view = row ? row->GetComponent<QuestView>() : nullptr;
        if (!view) continue;
        view->initialize(part, false);
        if (view->SubQuestIndicator) {
            view->SubQuestIndicator->SetActive(true);
            if (auto* sprite = view->SubQuestIndicator->GetComponent<engine::SpriteView>())
                sprite->SetSize(kSubQuestIndicatorSize);
        }
        // A part goes to its quest as an ordinary row does, except that a part which is itself a
        // multi-quest does nothing: there is no nested expansion.
        view->SetOnShowInfo([this](int partID) {
            const AchievementManager* manager = Managers::Achievement();
            const QuestPtr held = manager ? manager->GetAchievement(partID) : nullptr;
            if (held && held->Type != static_cast<int>(QuestType::MultiQuest)) GoToQuestAfterDialog(partID);
        });
        row->SetName("SubQuest" + std::to_string(part->ID));
        _listContainer->Insert(*row, {QuestViewWidth, QuestViewHeight}, next++);
        subQuestLayouts.emplace_back(row);
    }
    _listContainer->Refresh();
    // Refresh sets the rows' positions, so the indent that marks them as parts is added after it.
    for (const auto& part : subQuestLayouts) {
        if (!part) continue;
        engine::Vector3 p = part->transform().localPosition();
        p.x += kSubQuestShift;
        part->transform().SetLocalPosition(p);
    }
    UpdateScrollLengths();
    if (!_scroller) return;
    const float room = std::max(_scroller->contentLength() - _scroller->visibleLength(), 0.0f);
    const float target = std::clamp(QuestViewHeight * static_cast<float>(index), 0.0f, room);
    if (target > 0) {
        engine::GameObject* content = _scroller->content();
        if (content) {
            engine::Vector3 to = content->transform().localPosition();
            to.y = target;
            engine::TweenTo::LocalPosition(content->transform(), to, kExpandScrollTime, engine::Ease::InOutQuad)->Play();
        }
    }
}

// Loads the card popup on the first tap and reuses it afterwards, which DontDestroyOnHide makes
// possible. Without a popup manager and with none loaded yet, the tap does nothing.
void QuestsPopup::ShowCardInfoPopup(CardView* card) {
    if (!card) return;
    PopupManager* popups = Managers::Popup();
    if (!_cardInfoPopup && popups) {
        _cardInfoPopup = popups->Load<CardInfoPopup>(CardInfoPopup::kTemplate);
        if (_cardInfoPopup) _cardInfoPopup->DontDestroyOnHide = true;
    }
    if (!_cardInfoPopup) return;
    auto record = std::make_shared<ServiceCardData>(card->CardID(), 1, 0, 0, false);
    _cardInfoPopup->Init(record, card, std::nullopt, std::nullopt, false);
    _cardInfoPopup->Show();
}

void QuestsPopup::OnInfoButtonTap() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // The conditional yields a temporary optional, which binding to a const reference keeps alive
    // to the end of the method.
    const auto& megaQuest = config ? config->MegaQuest() : std::nullopt;
    PopupManager* popups = Managers::Popup();
    // The message opens even without a description, with empty text.
    if (popups) popups->Message(megaQuest && megaQuest->QuestsFeatureDescription ? *megaQuest->QuestsFeatureDescription : "");
}

// The names serve as localisation keys for the tab title and the button labels, so changing one
// here also changes which text is looked up. Unset gives an empty string.
const char* QuestsPopup::TabName(QuestTab tab) {
    switch (tab) {
        case QuestTab::Rewards:
            return "Rewards";
        case QuestTab::MegaQuests:
            return "Mega Quests";
        case QuestTab::Daily:
            return "Daily";
        case QuestTab::Gameplay:
            return "Gameplay";
        case QuestTab::All:
            return "All";
        case QuestTab::Unset:
            break;
    }
    return "";
}

// Differs from TabName for one tab only, "MegaQuests" against "Mega Quests". It feeds the
// analytics and the names of the tab objects, while TabName feeds the localised text.
const char* QuestsPopup::TabMemberName(QuestTab tab) {
    return tab == QuestTab::MegaQuests ? "MegaQuests" : TabName(tab);
}
