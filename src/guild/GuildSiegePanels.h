/*
 * Declares views whose parts are handles: the scene's template builders fill them in, and the
 * methods then show, hide and fill those parts. The two popups are driven by the calls Popup makes
 * or passes on, while the rankings panel is a component whose Toggle starts a coroutine for the
 * slide. What they remember between calls is little: a page index, a count of steps, and the
 * panel's open flag with its siege event.
 */
#pragma once
// The siege's smaller views: the history popup paging through past sieges, the introduction the
// tutorial steps through, and the panel that slides in with one side's member rankings.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class GetRankingsResponse;
class GuildSiegeVictoryDefeat;
class ServiceEventData;

namespace Quobbly::Data {
class TutorialAction;
}

class GuildSiegeHistoryPopup : public Popup {
  public:
    // The path the popup's builder is registered under in RegisterTemplates.
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildSiegeHistoryPopup";

    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::Label> MessageText;
    engine::Handle<engine::LayoutContainer> GuildListContainer;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> NoEntriesMessage;
    // Draws the one history entry that updateHistory picks.
    engine::Handle<GuildSiegeVictoryDefeat> VictoryDefeat;
    engine::Handle<engine::GameObject> LeftScroller;
    engine::Handle<engine::GameObject> RightScroller;

    void OnShow() override;
    void OnAfterShow() override;
    void updateHistory();
    // Older.
    void scrollLeft();
    // Newer.
    void scrollRight();
    int currentHistoryIndex() const { return _currentHistoryIndex; }

  private:
    // Position in the manager's history, where 0 is the newest siege. The scroll methods keep it
    // from leaving the list.
    int _currentHistoryIndex = 0;
};

class GuildSiegeIntroPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildSiegeIntroPopup";
    static constexpr float kStepWidth = 5.5f;
    // Each advance slides the strip a step width out and half a unit back: steps lie that far apart.
    static constexpr float kStepSpacing = kStepWidth - 0.5f;

    engine::Handle<engine::GameObject> StepScroller;

    using Popup::Init;
    GuildSiegeIntroPopup& Init() override;
    void Awake() override;
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);
    int stepsAdvanced() const { return steps_; }

  private:
    int steps_ = 0;
};

class GuildSiegeRankingsPanel : public engine::Component {
  public:
    // A leaderboard row.
    static constexpr const char* kRowTemplate = "Prefabs/Arena/LeaderboardEntry";
    static constexpr const char* kSwipe = "UI/quobbly_swipe";

    // Chooses the badge, the direction of the slides and whose rankings are requested, so it has
    // to be set before the first Show.
    bool IsOpponent = false;
    // The child that slides; the component's own object stays where it is.
    engine::Handle<engine::GameObject> Panel;
    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::Label> MessageText;
    engine::Handle<engine::ScrollArea> MemberListScroller;
    engine::Handle<engine::LayoutContainer> MemberListContainer;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> NoEntriesMessage;
    // The panel's tap control: it toggles the panel.
    engine::Handle<engine::Button> UIItem;
    // The template for the rows, read whenever a reply is turned into rows.
    std::string GuildMemberEntryPrefab = kRowTemplate;

    void Toggle();
    void Show();
    void Hide();
    void OnRankingsUpdate(GetRankingsResponse& response);
    bool isOpen() const { return _isOpen; }
    std::size_t rowCount() const;

  private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();
    // Distances in x, run one after another; their sum is how far the panel ends from where it
    // was.
    void Slide(float first, float second, float third);

    // Taken when the panel opens and kept as a member, because the rows are made later, when the
    // reply comes, and are given a bare pointer to it.
    std::shared_ptr<const ServiceEventData> _event;
    bool _isOpen = false;
};
