#pragma once
// The guild's popups: the player's guild (events, overview with members, perks, activity and the
// leader's settings), joining a guild (with its tabs: guilds, events, perks), a guild's details,
// founding a guild, the kick-or-ban choice, the invite by player id, and the guild events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggleGroup.h"
#include "guild/GuildRows.h"
#include "guild/GuildSettingsForm.h"
#include "ui/Popup.h"

class GameServiceResponse;
class GetGuildInfoResponse;

class GuildTitledPopup : public Popup {
  public:
    engine::Handle<engine::Label> Title;

    using Popup::Init;
    GuildTitledPopup& Init(const std::string& title);
};

// Rows a popup owns in a layout list: the list's row at an index is reused, else one is made.
template <class Row>
struct GuildRowList {
    engine::Handle<engine::ScrollArea> Scroller;
    engine::Handle<engine::LayoutContainer> Container;
    const char* Template = Row::kTemplate;
    engine::Vector2 RowSize{6.4f, 0.9f};
    std::vector<engine::Handle<Row>> rows;

    // Every row deactivated, none removed.
    void DeactivateAll();
    // The row at that index, active; null without the template.
    Row* At(std::size_t index);
    // Every row removed and destroyed.
    void Clear();
    // The content length follows the list's height.
    void Measure();
    std::size_t ActiveCount() const;
};

class GuildDetailsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildDetailsPopup";

    engine::Handle<GuildEntry> GuildInfo;
    GuildRowList<GuildMemberEntry> Members;
    engine::Handle<engine::GameObject> MemberList;
    engine::Handle<engine::GameObject> JoinButton;
    engine::Handle<engine::GameObject> Loading;
    std::shared_ptr<const ServiceGuildData> model;

    using Popup::Init;
    GuildDetailsPopup& Init(int guildId);
    void OnGuildInfo(GetGuildInfoResponse& reply);
    void OnJoin();
    void ChallengePlayer(const ServiceGuildMemberData& member);
};

class CreateGuildPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CreateGuildPopup";

    GuildSettingsForm Form;
    std::vector<engine::Handle<engine::Label>> CostTexts;

    Popup& Init() override;
    // Checks the fields in order, founds the guild and then saves its settings.
    engine::Routine CreateGuild();
    void StartCreate();
    // The last problem shown; empty when none.
    const std::string& lastProblem() const { return lastProblem_; }

  private:
    bool built_ = false;
    std::string lastProblem_;
};

class CreateGuildButton : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/CreateGuildButton";

    engine::Handle<engine::Label> CostText;
    std::function<void()> Action;

    static CreateGuildButton* Instantiate(engine::GameObject* parent);
    void init();
    void touchEnabled(bool enabled);
    bool touchEnabled() const;
    void SetOnAction(std::function<void()> action) { Action = std::move(action); }
    void OnAction();
};

class JoinGuildPopup : public GuildTitledPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/JoinGuildPopup";
    static constexpr int kTabCount = 3;

    engine::Handle<engine::ToggleGroup> Tabs;
    engine::Handle<engine::GameObject> GuildsPanel;
    engine::Handle<engine::GameObject> EventsPanel;
    engine::Handle<engine::GameObject> PerksPanel;
    engine::Handle<engine::GameObject> EventTab;
    engine::Handle<engine::ScrollArea> GuildListScroller;
    engine::Handle<engine::LayoutContainer> GuildListContainer;
    engine::Handle<engine::GameObject> CreateButton;
    engine::Handle<engine::TextInput> SearchInput;
    engine::Handle<engine::GameObject> ClearButton;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> NoMatchText;
    std::vector<engine::Handle<engine::Label>> CostTexts;
    engine::Handle<engine::GameObject> GuildWarPanel;
    engine::Handle<engine::GameObject> GuildSiegePanel;
    GuildRowList<GuildPerkEntry> Perks;

    using GuildTitledPopup::Init;
    JoinGuildPopup& Init(const std::string& title);
    // The tab group's selected index.
    int SelectedTab() const { return selectedTab_; }
    void SelectTab(int tab);
    void OnTabChange(int tab);
    void OnShow() override;
    // The step after showing: the recruiting guilds load once per Init.
    void OnAfterShow() override;
    int AfterShowCount() const { return afterShowCount_; }
    // Set by the guild manager: what runs after each show, and once the player joined from here.
    std::function<void()> AfterShow;
    std::function<void()> JoinAction;
    void setOnJoinAction(std::function<void()> action) { JoinAction = std::move(action); }
    void OnJoined() {
        if (JoinAction) JoinAction();
    }

    void LoadRecruitingGuilds();
    void OnSearchClick();
    void OnClearClick();
    void displayGuilds(const std::vector<std::shared_ptr<ServiceGuildData>>& guilds,
                       const std::vector<std::shared_ptr<const ServiceGuildInviteData>>& invites, bool showCreate);
    void JoinGuild(const std::shared_ptr<const ServiceGuildData>& guild);
    void AcceptInvite(GuildInvite& row);
    void RejectInvite(GuildInvite& row);
    GuildDetailsPopup* ShowGuildDetailsPopup(int guildId);
    CreateGuildPopup* ShowCreateGuildPopup();
    void GoToGuildWar();
    void GoToGuildSiege();

    // The list's rows from the top, the create button included (as null).
    std::vector<engine::Component*> listRows() const;
    bool recruitingGuildsLoaded = false;

  private:
    void AfterJoin(bool ok);
    void BuildPerks();
    bool perksBuilt_ = false;
    int selectedTab_ = 0;
    int afterShowCount_ = 0;
    std::vector<engine::Handle<engine::Component>> listRows_;
};

class KickBanGuildPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/KickBanGuildPopup";

    engine::Handle<engine::Label> Message;
    std::function<void(KickBanGuildPopup&)> KickAction;
    std::function<void(KickBanGuildPopup&)> BanAction;

    using Popup::Init;
    KickBanGuildPopup& Init(const ServiceGuildMemberData& member);
    void setOnKick(std::function<void(KickBanGuildPopup&)> action) { KickAction = std::move(action); }
    void setOnBan(std::function<void(KickBanGuildPopup&)> action) { BanAction = std::move(action); }
    void OnKick();
    void OnBan();
};

class InviteToGuildPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/InviteToGuildPopup";

    engine::Handle<engine::TextInput> PlayerIdInputField;
    std::function<void(const std::string&)> InviteAction;

    Popup& Init() override;
    void setOnInviteAction(std::function<void(const std::string&)> action) { InviteAction = std::move(action); }
    void OnInvite();
};

class GuildPopup : public GuildTitledPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildPopup";
    enum Tab { Events = 0, Overview = 1, PerksTab = 2, Activity = 3, Settings = 4 };

    engine::Handle<engine::ToggleGroup> Tabs;
    std::vector<engine::Handle<engine::GameObject>> TabButtons;
    engine::Handle<engine::GameObject> EventsPanel;
    engine::Handle<engine::GameObject> OverviewPanel;
    engine::Handle<engine::GameObject> PerksPanel;
    engine::Handle<engine::GameObject> ActivityPanel;
    engine::Handle<engine::GameObject> SettingsPanel;
    engine::Handle<engine::GameObject> SettingsTab;
    engine::Handle<GuildEntry> EventsGuildInfo;
    engine::Handle<GuildEntry> GuildInfo;
    engine::Handle<GuildEntry> PerksGuildInfo;
    engine::Handle<engine::GameObject> GuildWarPanel;
    engine::Handle<engine::GameObject> GuildSiegePanel;
    engine::Handle<engine::GameObject> InviteButton;
    engine::Handle<engine::GameObject> LeaveButton;
    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::GameObject> LoadWheel;
    GuildRowList<GuildMemberEntry> Members;
    GuildRowList<GuildPerkEntry> Perks;
    GuildRowList<GuildActivityEntry> Feed;
    GuildSettingsForm Form;

    using GuildTitledPopup::Init;
    GuildPopup& Init(const std::string& title);
    void OnShow() override;
    void OnGuildUpdate();
    void OnTabChange();
    void ShowTab(int tab);
    int SelectedTab() const { return Tabs ? Tabs->selectedIndex() : selectedTab_; }
    void SelectTab(int tab);

    void OnLeaveGuild();
    InviteToGuildPopup* ShowInvitePopup();
    void GoToGuildWar();
    void GoToGuildSiege();
    engine::Routine SaveSettings();
    void StartSave();

    void TransferLeadership(const ServiceGuildMemberData& member);
    void PromoteMember(const ServiceGuildMemberData& member);
    void DemoteMember(const ServiceGuildMemberData& member);
    KickBanGuildPopup* KickMember(const ServiceGuildMemberData& member);
    void KickPlayer(const ServiceGuildMemberData& member, bool ban);
    void ChallengePlayer(const ServiceGuildMemberData& member);
    void MoveScrollToElement(std::size_t rowIndex);

    // What the member rows' buttons run, for the row's member.
    void OnMemberPromote(const ServiceGuildMemberData& member);
    void OnMemberDemote(const ServiceGuildMemberData& member);

    std::optional<int> lastSelectedPlayerId() const { return _lastSelectedPlayerId; }
    bool elementFocused() const { return _elementFocused; }
    // Runs a full game update when the feed could not be fetched; installed by the composition root.
    static std::function<void()> GameUpdate;
    // Filling routines finished since the last guild update (members, perks, feed).
    int listsFilled() const { return listsFilled_; }

  private:
    engine::Routine FillMembers();
    engine::Routine FillPerks();
    engine::Routine FillFeed();
    void Manage(const char* loadingText, const std::function<void(std::function<void(bool)>)>& send);
    void Created();
    void HideAllPanels();

    bool created_ = false;
    bool _hasJustAwake = true;
    bool updateWhileHidden_ = false;
    bool _elementFocused = false;
    std::optional<int> _lastSelectedPlayerId;
    int selectedTab_ = 1;
    int listsFilled_ = 0;
    engine::Lifetime listener_;
};

class GuildEventEntry;

class GuildEventsPopup : public GuildTitledPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildEventsPopup";

    engine::Handle<engine::Label> _guildName;
    engine::Handle<engine::ScrollArea> _scrollArea;
    engine::Handle<engine::LayoutContainer> _itemsContainer;
    engine::Vector2 EntrySize{3.2f, 4.6f};

    using GuildTitledPopup::Init;
    GuildEventsPopup& Init(const std::string& title);
    // The entries in the list's order, once placed.
    std::vector<GuildEventEntry*> entries() const;
    bool entriesPlaced() const { return placed_; }

  private:
    engine::Routine InstantiateEntries();
    bool listening_ = false;
    bool placed_ = false;
    std::vector<engine::Handle<GuildEventEntry>> entries_;
    engine::Lifetime listener_;
};

namespace GuildPopups {
void RegisterTemplates();
// A standard timed message of the popup manager.
void Message(const std::string& text, Popup::Handler onHide = {});
bool Succeeded(const GameServiceResponse& reply);
}  // namespace GuildPopups
