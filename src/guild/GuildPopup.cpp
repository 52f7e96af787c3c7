// The player's guild: its tabs, the lists filled one row per frame on the popup runner, member
// management, invitations, leaving and the way to the guild events; the kick-or-ban and invite
// popups that serve it.
#include <charconv>

#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "guild/GuildBattles.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/PlayerText.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/GameServiceResponse.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

using Quobbly::Utils::LocalizationUtil;

namespace guildbattle {
// Declared by hand for ChallengePlayer, so a change to the function's signature must be repeated
// here or the link fails.
void Start(Popup& owner, const ServiceGuildMemberData& member);
}

// Empty until something installs a function; FillFeed tests it and calls it when no feed could be
// had.
std::function<void()> GuildPopup::GameUpdate;

namespace {

// How far left the remaining tab buttons move, in local units, when the first one is hidden.
constexpr float kTabShift = 1.86f;

// Null without a player manager or without config. The callers in this file treat null as every
// flag being off.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// Replaces the first {x} alone, and returns a text without one unchanged; 3 is the length of the
// marker. The name was typed by a player, so it passes through Neutralise first. "Remove {x} from
// the guild?" with the name Rook becomes "Remove Rook from the guild?".
std::string WithName(std::string text, const std::string& name) {
    if (const auto at = text.find("{x}"); at != std::string::npos) text.replace(at, 3, PlayerText::Neutralise(name));
    return text;
}

// The confirmation the guild popup asks before leaving or handing over the leadership.
CallToActionPopup* Confirm(const std::string& title, const std::string& message, const std::string& action,
                           CallToActionPopup::ActionHandler onAction) {
    // Returns null when there is no popup manager or the template does not load; the question is
    // then not asked and onAction never runs.
    PopupManager* popups = Managers::Popup();
    auto* confirm = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!confirm) return nullptr;
    // Over the guild popup, which stays open behind it.
    confirm->Stackable = true;
    confirm->Init(title, message, action, "", "", false, false, "", true);
    confirm->setOnAction(std::move(onAction));
    confirm->Show();
    return confirm;
}

// Does nothing for a handle that is unset or whose object is gone, so callers need not test
// optional parts of the template.
void Shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

GuildPopup& GuildPopup::Init(const std::string& title) {
    GuildTitledPopup::Init(title);
    Created();
    const auto config = Config();
    const bool island = config && config->GuildIslandEnabled;
    // Without the guild island the first tab is hidden and the others close the gap: a button at x
    // 3.72 moves to 1.86. The empty test protects front(), and the loop starts at 1 because the
    // first button is the hidden one.
    if (!island && !TabButtons.empty()) {
        Shown(TabButtons.front(), false);
        for (std::size_t i = 1; i < TabButtons.size(); ++i) {
            if (!TabButtons[i]) continue;
            engine::Vector3 at = TabButtons[i]->transform().localPosition();
            at.x -= kTabShift;
            TabButtons[i]->transform().SetLocalPosition(at);
        }
    }
    // With sieges off, or no config, the siege panel is hidden and the war panel moves right by
    // 2.3 to make up for it.
    if (!(config && config->SiegeEnabled)) {
        if (GuildWarPanel) {
            engine::Vector3 at = GuildWarPanel->transform().localPosition();
            at.x += 2.3f;
            GuildWarPanel->transform().SetLocalPosition(at);
        }
        Shown(GuildSiegePanel, false);
    }
    // The opening tab has to be one whose button is still shown, so Overview is used when the
    // first tab is hidden.
    SelectTab(island ? Events : Overview);
    // Cleared before the request goes out, so that a true value in OnShow means an update came in
    // after this Init.
    updateWhileHidden_ = false;
    // No callback is passed: the popup refreshes itself from the MY_GUILD_UPDATED message that
    // Created listens for.
    if (GuildManager* guilds = Managers::Guild()) guilds->UpdateGuild();
    return *this;
}

void GuildPopup::Created() {
    // Init can be called again on the same popup; this guard keeps the badge grid from being built
    // twice and the listener from being added twice.
    if (created_) return;
    created_ = true;
    Form.BuildBadgeGrid();
    // The listener holds a handle instead of this, so a message that comes after the popup is
    // destroyed does nothing.
    const engine::Handle<GuildPopup> self(this);
    Messenger::AddListener<>("MY_GUILD_UPDATED", listener_.Watch(), [self] {
        if (self) self->OnGuildUpdate();
    });
    Shown(SettingsTab, Managers::Guild() && Managers::Guild()->PlayerIsLeader());
    // Makes the first OnShow wait for guild data instead of filling the lists with what is there.
    _hasJustAwake = true;
    _elementFocused = false;
}

// Records the tab and moves the tab bar, but does not switch panels. The panel follows with
// OnTabChange, which Manage calls straight after and FillMembers calls when it is done.
void GuildPopup::SelectTab(int tab) {
    selectedTab_ = tab;
    if (Tabs) Tabs->Select(tab, false);
}

void GuildPopup::OnShow() {
    GuildTitledPopup::OnShow();
    Shown(LoadWheel, true);
    // The panels stay hidden behind the load wheel until FillMembers ends, which hides the wheel
    // and shows the selected tab.
    HideAllPanels();
    IsTouchEnabled(false);
    // The player of the last guild battle is used once: it moves into _lastSelectedPlayerId, so
    // that FillMembers scrolls to that row, and last is a reference, so the reset clears the
    // shared value. It is left alone while a row already has the focus.
    if (std::optional<int>& last = GuildBattles::LastGuildBattleUser(); last && !_elementFocused) {
        _lastSelectedPlayerId = last;
        last.reset();
    }
    // The first show waits for the update Init asked for, unless it came while the popup was
    // still on its way in.
    if (_hasJustAwake) {
        _hasJustAwake = false;
        if (!updateWhileHidden_) return;
    }
    OnGuildUpdate();
}

void GuildPopup::OnGuildUpdate() {
    // A hidden popup only notes the update. If the reply comes before the first show, OnShow finds
    // the flag and fills the lists itself; if it comes after, OnShow has returned early and this
    // call does the filling.
    if (IsHidden()) {
        updateWhileHidden_ = true;
        return;
    }
    updateWhileHidden_ = false;
    const GuildManager* guilds = Managers::Guild();
    // No guild means the player was removed or has left, so there is nothing to fill and the popup
    // closes with a message.
    if (!guilds || !guilds->Guild) {
        GuildPopups::Message(
            LocalizationUtil::LocalizeMessage("You are no longer a member of this guild.", "Kicked from guild"));
        Hide();
        return;
    }
    const auto guild = guilds->Guild;
    // Set again on each update because the leadership can change while the popup exists.
    Shown(SettingsTab, guilds->PlayerIsLeader());
    for (const auto& row : {EventsGuildInfo, GuildInfo, PerksGuildInfo})
        if (row) row->init(guild);
    // Each of the three fills adds one when it ends, so 3 means that all the lists are done. It
    // must be zero before they start.
    listsFilled_ = 0;
    if (PopupManager* popups = Managers::Popup()) {
        // Fills still running from an earlier update are stopped before new ones start; otherwise
        // two passes would write to the same rows and both add to listsFilled_.
        popups->StopAllPopupCoroutines();
        popups->StartPopupCoroutine(FillMembers());
        popups->StartPopupCoroutine(FillPerks());
        popups->StartPopupCoroutine(FillFeed());
    }
    // Inviting is for the leader and officers, and not while recruitment is closed.
    Shown(InviteButton, (guilds->PlayerIsLeader() || guilds->PlayerIsOfficer()) &&
                            guild->RecruitmentStatus != ServiceGuildData::RECRUITMENT_CLOSED);
    if (GuildNameText) GuildNameText->SetText(PlayerText::Neutralise(guild->Name));
    Form.Fill(*guild);
    // The lists go back to the start now. FillMembers scrolls to a remembered player only after
    // its last yield, so this does not undo it.
    for (const auto& scroller : {Members.Scroller, Perks.Scroller, Feed.Scroller})
        if (scroller) scroller->ScrollToStart(false);
}

engine::Routine GuildPopup::FillMembers() {
    // The popup can be destroyed between two frames, so the handle is tested after each yield
    // before a member is touched.
    const engine::Handle<GuildPopup> self(this);
    Members.DeactivateAll();
    std::optional<std::size_t> focus;
    const GuildManager* guilds = Managers::Guild();
    // The fill keeps to the guild it started with, even when an update replaces Guild between
    // frames.
    const auto guild = guilds ? guilds->Guild : nullptr;
    // A missing guild or member list counts as zero rows. The code after the loop still runs, so
    // the wheel goes away and the tab appears.
    const std::size_t count = guild && guild->Members() ? guild->Members()->size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!self) co_return;
        const ServiceGuildMemberData member = (*guild->Members())[i];
        GuildMemberEntry* row = Members.At(i);
        // When no row can be had the loop ends, but the rows made so far are still measured and
        // shown.
        if (!row) break;
        row->init(member, true);
        // The row actions capture the handle, so a click that arrives after the popup is gone has
        // no effect.
        row->OnPromoteAction = [self](const ServiceGuildMemberData& m) {
            if (self) self->OnMemberPromote(m);
        };
        row->OnDemoteAction = [self](const ServiceGuildMemberData& m) {
            if (self) self->OnMemberDemote(m);
        };
        row->OnChallengeAction = [self](const ServiceGuildMemberData& m) {
            if (self) self->ChallengePlayer(m);
        };
        row->OnPortraitClickAction = [self](const ServiceGuildMemberData& m) {
            if (!self) return;
            // Remembers whose profile was opened, so that the next fill scrolls back to that row.
            // With the focus cleared, OnShow may again take the player of the last guild battle
            // instead.
            self->_elementFocused = false;
            self->_lastSelectedPlayerId = m.UserID;
            PopupManager* popups = Managers::Popup();
            if (auto* profile = popups ? popups->GetOrLoadPopup<PlayerProfilePopup>() : nullptr) {
                profile->Init(m.UserID);
                profile->Show();
            }
        };
        // The row is only noted here, as the list is not complete yet. The id is reset so that a
        // later refresh does not scroll to the same player again.
        if (_lastSelectedPlayerId && *_lastSelectedPlayerId == member.UserID) {
            focus = i;
            _lastSelectedPlayerId.reset();
        }
        co_yield nullptr;
    }
    if (!self) co_return;
    // Measure has to come before the scroll, which works from the length of the whole content.
    Members.Measure();
    if (focus) MoveScrollToElement(*focus);
    Shown(LoadWheel, false);
    OnTabChange();
    ++listsFilled_;
}

engine::Routine GuildPopup::FillPerks() {
    const engine::Handle<GuildPopup> self(this);
    Perks.DeactivateAll();
    const GuildManager* guilds = Managers::Guild();
    // Taken as a copy, so a change to GuildBonus between frames cannot upset the loop. The
    // decltype gives an empty list of the same type when there is no guild manager.
    const auto perks = guilds ? guilds->GuildBonus : decltype(guilds->GuildBonus){};
    for (std::size_t i = 0; i < perks.size(); ++i) {
        if (!self) co_return;
        if (GuildPerkEntry* row = Perks.At(i)) row->init(perks[i]);
        co_yield nullptr;
    }
    if (!self) co_return;
    Perks.Measure();
    ++listsFilled_;
}

engine::Routine GuildPopup::FillFeed() {
    const engine::Handle<GuildPopup> self(this);
    Feed.DeactivateAll();
    GuildManager* guilds = Managers::Guild();
    PopupManager* popups = Managers::Popup();
    if (!guilds || !popups) co_return;
    // Shared with the reply callback, which may run after this routine has been stopped. The
    // optional tells a failed request, which leaves it without a value, from a feed that has no
    // entries.
    auto feed = std::make_shared<std::optional<std::vector<std::shared_ptr<ServiceGuildActivityData>>>>();
    engine::Routine fetch = guilds->GetGuildFeed([feed](GetGuildFeedResponse& reply) {
        if (GuildPopups::Succeeded(reply)) *feed = reply.Feed;
    });
    // Without a server GetGuildFeed returns an empty routine. There is nothing to wait for then,
    // and the case is handled below like a failed request.
    if (fetch.IsValid()) {
        engine::RoutineHandle request = popups->StartCoroutine(std::move(fetch), false);
        // Yielding the handle holds this fill until the request has ended; by then the callback
        // has either set the feed or left it without a value.
        co_yield request;
    }
    if (!self) co_return;
    if (!*feed) {
        // Without a feed the list stays empty but still counts as done, so listsFilled_ can reach
        // 3.
        if (GameUpdate) GameUpdate();
        ++listsFilled_;
        co_return;
    }
    std::size_t i = 0;
    // The feed is walked backwards: with three entries, entry 2 goes into row 0 and entry 0 into
    // row 2.
    for (auto it = (*feed)->rbegin(); it != (*feed)->rend(); ++it) {
        if (!self) co_return;
        if (GuildActivityEntry* row = Feed.At(i++)) row->Init(*it);
        co_yield nullptr;
    }
    if (!self) co_return;
    Feed.Measure();
    ++listsFilled_;
}

void GuildPopup::MoveScrollToElement(std::size_t rowIndex) {
    if (!Members.Scroller || !Members.Container) return;
    const float height = Members.RowSize.y;
    const float spacing = Members.Container->spacing;
    const float range = Members.Scroller->contentLength() - Members.Scroller->visibleLength();
    // The scroll value is the row's offset from the top as a part of the scrollable range. With
    // rows 2 high, spacing 0.5, content 30 and a visible length of 10, row 4 gives (8 + 2) / 20 =
    // 0.5. When everything fits, the range is not positive and 0 avoids the division.
    const float fraction = range > 0 ? (height * rowIndex + spacing * rowIndex) / range : 0.0f;
    Members.Scroller->SetValue(fraction, false);
    // Keeps OnShow from replacing this position with the player of the last guild battle.
    _elementFocused = true;
}

void GuildPopup::HideAllPanels() {
    for (const auto& panel : {EventsPanel, OverviewPanel, PerksPanel, ActivityPanel, SettingsPanel}) Shown(panel, false);
}

void GuildPopup::ShowTab(int tab) {
    HideAllPanels();
    switch (tab) {
        case Overview: Shown(OverviewPanel, true); break;
        case PerksTab: Shown(PerksPanel, true); break;
        case Activity: Shown(ActivityPanel, true); break;
        case Settings: Shown(SettingsPanel, true); break;
        // The Events tab comes here, as does an index that matches no tab, so one panel is chosen
        // for every value.
        default: Shown(EventsPanel, true); break;
    }
}

void GuildPopup::OnTabChange() {
    ShowTab(SelectedTab());
}

void GuildPopup::OnLeaveGuild() {
    GuildManager* guilds = Managers::Guild();
    if (!guilds || !guilds->Guild) return;
    // A leader has to hand over first while others remain; with a MemberCount of 1 the leader may
    // leave.
    if (guilds->PlayerIsLeader() && guilds->Guild->MemberCount > 1) {
        GuildPopups::Message(LocalizationUtil::getLocalizedString(
            "Messages/Promote Leader Error Message", "You must promote another leader before leaving this guild."));
        return;
    }
    const GuildWarManager* wars = Managers::GuildWar();
    const auto config = Config();
    // Without config, leaving during an active rumble counts as not allowed.
    if (wars && wars->GuildWarActive() && !(config && config->AllowGuildLeaveDuringRumble)) {
        GuildPopups::Message(
            LocalizationUtil::LocalizeMessage("You cannot leave during a Guild Rumble.", "Guild Leave War Message"));
        return;
    }
    const engine::Handle<GuildPopup> self(this);
    Confirm(LocalizationUtil::getLocalizedString("Messages/Are You Sure?", "Are You Sure?"),
            LocalizationUtil::getLocalizedString("Messages/Leave Guild Message", "Do you want to leave your guild?"),
            LocalizationUtil::getLocalizedString("UI Text/Leave", "Leave"), [self](CallToActionPopup&) {
                // The answer can come much later than the question, so both the manager and the
                // popup are looked up again.
                GuildManager* g = Managers::Guild();
                if (!self || !g) return;
                self->IsTouchEnabled(false);
                g->LeaveGuild([self](LeaveGuildResponse& reply) {
                    if (!self) return;
                    // Touch comes back before the result is tested, so a refused request leaves
                    // the popup open and usable. After a success LeaveGuild has already cleared
                    // the guild, and the popup closes before the join popup is asked for.
                    self->IsTouchEnabled(true);
                    if (!GuildPopups::Succeeded(reply)) return;
                    self->Hide();
                    if (GuildManager* after = Managers::Guild()) after->ShowJoinGuildPopup();
                });
            });
}

// Runs one member action behind a loading popup. The send function receives a callback and must
// hand it the result: until that is called, the loading popup stays up and touch stays off.
// Success moves to the Overview tab; failure leaves the tab as it was.
void GuildPopup::Manage(const char* loadingText, const std::function<void(std::function<void(bool)>)>& send) {
    IsTouchEnabled(false);
    PopupManager* popups = Managers::Popup();
    LoadingPopup* loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI(loadingText), {}, {}, true, false, 100) : nullptr;
    const engine::Handle<GuildPopup> self(this);
    const engine::Handle<LoadingPopup> wheel(loading);
    send([self, wheel](bool ok) {
        // The loading popup is a separate object, so it is hidden before the test for the guild
        // popup and goes away even if that one is gone.
        if (wheel) wheel->Hide();
        if (!self) return;
        if (ok) {
            self->SelectTab(Overview);
            self->OnTabChange();
        }
        self->IsTouchEnabled(true);
    });
}

void GuildPopup::TransferLeadership(const ServiceGuildMemberData& member) {
    const engine::Handle<GuildPopup> self(this);
    // The id is copied because the member reference need not last until the player answers.
    const int user = member.UserID;
    Confirm(LocalizationUtil::getLocalizedString("Messages/Promote Leader", "Promote Leader"),
            WithName(LocalizationUtil::getLocalizedString("Messages/Promote Leader Message",
                                                          "Make {x} the leader of your guild?"),
                     member.Name.value_or("")),
            LocalizationUtil::getLocalizedString("UI Text/Promote", "Promote"), [self, user](CallToActionPopup&) {
                // The request is sent only after the player has confirmed; PromoteMember and
                // DemoteMember go straight to Manage.
                if (!self) return;
                self->Manage("Processing...", [user](std::function<void(bool)> done) {
                    if (GuildManager* g = Managers::Guild())
                        g->AssignGuildLeader(user, [done](AssignGuildLeaderResponse& r) { done(GuildPopups::Succeeded(r)); });
                });
            });
}

void GuildPopup::PromoteMember(const ServiceGuildMemberData& member) {
    const int user = member.UserID;
    Manage("Processing...", [user](std::function<void(bool)> done) {
        if (GuildManager* g = Managers::Guild())
            g->PromoteMember(user, [done](PromoteGuildMemberResponse& r) { done(GuildPopups::Succeeded(r)); });
    });
}

void GuildPopup::DemoteMember(const ServiceGuildMemberData& member) {
    const int user = member.UserID;
    Manage("Processing...", [user](std::function<void(bool)> done) {
        if (GuildManager* g = Managers::Guild())
            g->DemoteMember(user, [done](DemoteGuildMemberResponse& r) { done(GuildPopups::Succeeded(r)); });
    });
}

// One button serves two actions: a leader who promotes an officer hands over the leadership, after
// a confirmation, and in the other cases the member is promoted at once.
void GuildPopup::OnMemberPromote(const ServiceGuildMemberData& member) {
    const GuildManager* guilds = Managers::Guild();
    if (guilds && guilds->PlayerIsLeader() && member.IsOfficer())
        TransferLeadership(member);
    else
        PromoteMember(member);
}

// An officer is demoted; anyone else has no rank to lose, so the same button leads to the choice
// between kick and ban.
void GuildPopup::OnMemberDemote(const ServiceGuildMemberData& member) {
    if (member.IsOfficer())
        DemoteMember(member);
    else
        KickMember(member);
}

KickBanGuildPopup* GuildPopup::KickMember(const ServiceGuildMemberData& member) {
    PopupManager* popups = Managers::Popup();
    auto* choice = popups ? popups->Load<KickBanGuildPopup>() : nullptr;
    if (!choice) return nullptr;
    const engine::Handle<GuildPopup> self(this);
    choice->Init(member);
    // Copied into both handlers, which run after this call has returned and the reference may be
    // gone.
    const ServiceGuildMemberData target = member;
    choice->setOnKick([self, target](KickBanGuildPopup&) {
        if (self) self->KickPlayer(target, false);
    });
    choice->setOnBan([self, target](KickBanGuildPopup&) {
        if (self) self->KickPlayer(target, true);
    });
    choice->Show();
    return choice;
}

void GuildPopup::KickPlayer(const ServiceGuildMemberData& member, bool ban) {
    const int user = member.UserID;
    Manage("Processing...", [user, ban](std::function<void(bool)> done) {
        if (GuildManager* g = Managers::Guild())
            g->KickMember(user, ban, [done](KickGuildMemberResponse& r) { done(GuildPopups::Succeeded(r)); });
    });
}

void GuildPopup::ChallengePlayer(const ServiceGuildMemberData& member) {
    // With an incomplete deck the player gets that popup and no battle is started.
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    guildbattle::Start(*this, member);
}

InviteToGuildPopup* GuildPopup::ShowInvitePopup() {
    PopupManager* popups = Managers::Popup();
    auto* invite = popups ? popups->Load<InviteToGuildPopup>() : nullptr;
    if (!invite) return nullptr;
    // The guild popup hides while the invite popup is open and has to survive it, so the flag is
    // raised before Hide, and its earlier value is put back before Show. The handlers must be set
    // before invite->Show, or the first of them would be missed.
    const bool kept = DontDestroyOnHide;
    const engine::Handle<GuildPopup> self(this);
    invite->Init();
    invite->setOnShow([self](Popup&) {
        if (!self) return;
        self->DontDestroyOnHide = true;
        self->Hide();
    });
    invite->setOnHide([self, kept](Popup&) {
        if (!self) return;
        self->DontDestroyOnHide = kept;
        self->Show();
    });
    const engine::Handle<InviteToGuildPopup> inviteHandle(invite);
    // Closing the invite popup after a sent invitation also brings the guild popup back, through
    // the hide handler above.
    invite->setOnInviteAction([inviteHandle](const std::string&) {
        if (inviteHandle) inviteHandle->Hide();
    });
    invite->Show();
    return invite;
}

void GuildPopup::GoToGuildWar() {
    PopupManager* popups = Managers::Popup();
    ScreenManager* screens = Managers::Screen();
    // On the Home screen the message is broadcast without looking for a current rumble; the check
    // below covers the other screens.
    if (screens && screens->CurrentScreen() == TScreen::Home) {
        if (popups) popups->StopAllPopupCoroutines();
        Messenger::Broadcast("GO_TO_GUILD_WAR");
        return;
    }
    const GuildWarManager* wars = Managers::GuildWar();
    if (!wars || !wars->CurrentGuildWar()) {
        GuildPopups::Message(
            LocalizationUtil::LocalizeMessage("Check back later for a new Rumble event!", "No Rumble Event Message"));
        return;
    }
    // The row fills are stopped before the screen changes, so they do not go on working for a
    // popup that is being left.
    if (popups) popups->StopAllPopupCoroutines();
    if (screens) screens->NavigateTo(TScreen::GuildWar);
}

// Follows the same path as GoToGuildWar, with the siege's message, event check and screen.
void GuildPopup::GoToGuildSiege() {
    PopupManager* popups = Managers::Popup();
    ScreenManager* screens = Managers::Screen();
    if (screens && screens->CurrentScreen() == TScreen::Home) {
        if (popups) popups->StopAllPopupCoroutines();
        Messenger::Broadcast("GO_TO_GUILD_SIEGE");
        return;
    }
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    if (!sieges || !sieges->SiegeEvent()) {
        GuildPopups::Message(
            LocalizationUtil::LocalizeMessage("Check back later for a new Siege event!", "No Siege Event Message"));
        return;
    }
    if (popups) popups->StopAllPopupCoroutines();
    if (screens) screens->NavigateTo(TScreen::GuildSiege);
}

void GuildPopup::StartSave() {
    StartCoroutine(SaveSettings());
}

engine::Routine GuildPopup::SaveSettings() {
    const std::string name = Form.GuildNameInputField ? Form.GuildNameInputField->text() : std::string();
    // The greeting is checked only when the name has passed, so the player sees one problem at a
    // time and nothing is sent until both are valid. A missing input field is checked as empty
    // text.
    std::optional<std::string> problem = guildform::NameProblem(name);
    const std::string greeting = Form.GreetingInputField ? Form.GreetingInputField->text() : std::string();
    if (!problem) problem = guildform::GreetingProblem(greeting);
    if (problem) {
        GuildPopups::Message(*problem);
        co_return;
    }
    GuildManager* guilds = Managers::Guild();
    if (!guilds) co_return;
    IsTouchEnabled(false);
    // The reply callback captures nothing, so it does not depend on the popup still being there.
    engine::Routine save = guilds->SetGuildSettings(
        name, Form.Recruitment(), Form.minRank, greeting, Form.SelectedIconId(),
        [](SetGuildSettingsResponse& reply) {
            if (GuildPopups::Succeeded(reply))
                GuildPopups::Message(
                    LocalizationUtil::getLocalizedString("Messages/Guild Setting Update Message", "Guild setting updated!"));
        },
        Form.minSfcRankIndex);
    // Waits for the request to end. Without a server the routine is not valid, the wait is skipped
    // and touch returns at once.
    if (save.IsValid()) co_yield std::move(save);
    IsTouchEnabled(true);
}

// The kick-or-ban choice.

KickBanGuildPopup& KickBanGuildPopup::Init(const ServiceGuildMemberData& member) {
    Popup::Init();
    if (Message)
        Message->SetText(WithName(LocalizationUtil::LocalizeMessage("Remove {x} from the guild?", "Kick Guild Message"),
                                  member.Name.value_or("")));
    return *this;
}

void KickBanGuildPopup::OnKick() {
    // The action runs before Hide because it receives this popup; without an action the button
    // just closes it.
    if (KickAction) KickAction(*this);
    Hide();
}

void KickBanGuildPopup::OnBan() {
    if (BanAction) BanAction(*this);
    Hide();
}

// The invite by player id.

Popup& InviteToGuildPopup::Init() {
    Popup::Init();
    // Clears the id left from an earlier use.
    if (PlayerIdInputField) PlayerIdInputField->SetText("", false);
    return *this;
}

void InviteToGuildPopup::OnInvite() {
    const std::string typed = PlayerIdInputField ? PlayerIdInputField->text() : std::string();
    int id = 0;
    // The whole text has to be a number that fits an int. "123" passes; "12a" stops before the
    // end, " 12" fails on the space, and a number too large for int sets the error. Each of these
    // shows the invalid id message and sends nothing.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), id);
    if (typed.empty() || error != std::errc() || end != typed.data() + typed.size()) {
        GuildPopups::Message(LocalizationUtil::getLocalizedString("Messages/Invalid ID Message", "Invalid player ID"));
        return;
    }
    GuildManager* guilds = Managers::Guild();
    if (!guilds) return;
    // Touch stays off until the reply, so the same invitation cannot be sent twice by tapping
    // again.
    IsTouchEnabled(false);
    const engine::Handle<InviteToGuildPopup> self(this);
    guilds->SendInvite(id, [self, typed](SendGuildInviteResponse& reply) {
        if (!self) return;
        self->IsTouchEnabled(true);
        // After a failure the popup stays open with the typed id still in the field. After a
        // success InviteAction runs from the message's own callback, not directly from the reply,
        // and the handle is tested again because the popup may have gone in between.
        if (!GuildPopups::Succeeded(reply)) return;
        GuildPopups::Message(LocalizationUtil::getLocalizedString("Messages/Invitation Sent Message", "Invitation sent!"),
                             [self, typed](Popup&) {
                                 if (self && self->InviteAction) self->InviteAction(typed);
                             });
    });
}
