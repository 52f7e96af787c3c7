#pragma once
// The quest log: five tabs (the mega quest's reward track, its tasks, daily quests, other gameplay
// quests and all quests), one row per quest, "new" badges per tab, seen marks and progress
// checkpoints, multi-quests expanded into their parts, a highlighted quest, and the way to a quest
// after its "start" dialog. The quest manager keeps one instance and initialises it on every
// opening.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticsArgs.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class CardInfoPopup;
class CardView;
class MegaQuestMilestone;
class MegaQuestRewardsContainer;
class QuestView;
class ServiceAchievementData;
namespace Quobbly::Data {
class TutorialAction;
}

namespace engine {
class BoxCollider;
class LayoutContainer;
class ScrollArea;
class ToggleGroup;
}  // namespace engine

class QuestsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/QuestsPopup";
    enum class QuestTab { Unset = -1, Rewards = 0, MegaQuests = 1, Daily = 2, Gameplay = 3, All = 4 };
    static constexpr int kTabCount = 5;
    static constexpr int kTutorialQuestID = 1002;
    using QuestPtr = std::shared_ptr<ServiceAchievementData>;

    engine::Handle<MegaQuestMilestone> _milestoneTracker;
    engine::Handle<engine::GameObject> _defaultBackground;
    engine::Handle<engine::GameObject> _megaQuestBackground;
    engine::Handle<engine::GameObject> _defaultInletBackground;
    engine::Handle<engine::GameObject> _megaQuestInletBackground;
    engine::Handle<engine::ToggleGroup> _tabs;
    engine::Handle<engine::LayoutContainer> _tabLayout;
    engine::Handle<engine::GameObject> _infoButton;
    std::vector<engine::Handle<engine::Label>> _megaQuestTitles;
    std::vector<engine::Handle<engine::GameObject>> _tabNotificationBadges;
    engine::Handle<MegaQuestRewardsContainer> _rewardsView;
    // The quests view holds the milestone bar (first) and the list area (second).
    engine::Handle<engine::LayoutContainer> _questsView;
    engine::Handle<engine::GameObject> _listArea;
    engine::Handle<engine::ScrollArea> _scroller;
    engine::Handle<engine::LayoutContainer> _listContainer;
    engine::Handle<engine::BoxCollider> _scrollCollider;
    // The name of the tab shown, above the list.
    engine::Handle<engine::Label> TabText;
    float QuestViewHeight = 2.3f;
    float QuestViewWidth = 12.0f;
    std::string QuestPrefab{"Prefabs/Quests/QuestView"};
    std::string SubQuestPrefab{"Prefabs/Quests/SubQuestView"};
    engine::Handle<engine::Label> NoQuestsMessage;
    engine::Handle<engine::Label> DailyQuestsLockedMessage;

    void Awake() override;

    using Popup::Init;
    // Highlighted quest (-1: none) and the tab to open (Unset: chosen from the lists).
    QuestsPopup& Init(int highlightedQuestID, QuestTab initialTab);
    void SelectTab(QuestTab tab);
    void HighlightQuest(int questID);
    void ShowRewards();
    void ShowQuestDetails(int questID);
    void HandleQuestAction(int questID);
    void GoToQuest(int questID);
    StoreNavigationData NavigationData() const { return {"quests_popup", "", -1}; }
    void ShowCardInfoPopup(CardView* card);
    void OnInfoButtonTap();

    void OnShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnHide() override;

    QuestTab Tab() const { return _selectedTab; }
    // The quest given to Init and not yet highlighted; -1 when none.
    int HighlightedQuest() const { return highlightedQuestID; }
    // The quest whose row shows the highlight; -1 when none.
    int HighlightShown() const { return _highlightShown; }
    int ExpandedQuest() const { return currentExpandedQuestID; }
    const std::vector<QuestPtr>& AllQuests() const { return allQuests; }
    const std::vector<QuestPtr>& MegaQuests() const { return megaQuests; }
    const std::vector<QuestPtr>& DailyQuests() const { return dailyQuests; }
    const std::vector<QuestPtr>& GameplayQuests() const { return gameplayQuests; }
    const std::vector<QuestPtr>& SelectedQuestList() const { return selectedQuestList; }
    // The rows, parts included, in the container's order.
    std::vector<QuestView*> Rows() const;
    std::vector<QuestView*> PartRows() const;
    // The analytics parameters a click on the tab button sends.
    const AnalyticsArgs& TabAnalytics(QuestTab tab) const { return _tabAnalytics[static_cast<int>(tab)]; }
    engine::ScrollArea* Scroller() const { return _scroller.get(); }

    static const char* TabName(QuestTab tab);
    // The member name of the tab, as analytics know it.
    static const char* TabMemberName(QuestTab tab);
    // Sends the tab buttons' "nav_actions"; installed by the composition root.
    using BasicEventSender = std::function<void(const std::string&, const AnalyticsArgs&)>;
    static void SetBasicEventSender(BasicEventSender sender);
    static void RegisterTemplate();

  private:
    void BuildLists();
    void RefreshTabBadges();
    void RefreshQuestList(bool previousProgress);
    void RefreshQuestsViewContainer(bool refreshRewards);
    void ClearSubQuests();
    void UpdateScrollLengths();
    void OnTabClicked(int index);
    void OnTutorialActionEvent(const Quobbly::Data::TutorialAction& action);
    void GoToQuestAfterDialog(int questID);
    bool InList(const std::vector<QuestPtr>& list, int questID) const;
    bool AllUnseen(const std::vector<QuestPtr>& list) const;

    std::vector<QuestPtr> allQuests, megaQuests, dailyQuests, gameplayQuests, selectedQuestList;
    QuestTab _selectedTab = QuestTab::Unset;
    int highlightedQuestID = -1;
    int _highlightShown = -1;
    int currentExpandedQuestID = -1;
    std::vector<engine::Handle<engine::GameObject>> subQuestLayouts;
    bool _resetScroller = false;
    bool _megaQuestMode = false;
    engine::Handle<CardInfoPopup> _cardInfoPopup;
    std::vector<AnalyticsArgs> _tabAnalytics = std::vector<AnalyticsArgs>(kTabCount);
    bool _listening = false;
};
