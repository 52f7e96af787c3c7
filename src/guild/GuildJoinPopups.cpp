// Joining a guild: the join popup with its list, search and perk table, a guild's details, the
// founding popup and its button.
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "guild/GuildBattles.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiCanvasGroup.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "net/GameServiceResponse.h"
#include "net/ServiceBasicData.h"
#include "ui/PlayerProfilePopup.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceGuildIconData.h"
#include "responses/BattleResponses.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Null without a player manager; callers treat that like a configuration with the feature switched
// off.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// The first message of the reply, or an empty text when there is no response or it carries none.
std::string ReplyMessage(const GameServiceResponse& reply) {
    if (!reply.Response || reply.Response->ResultMessages.empty()) return {};
    return reply.Response->ResultMessages.front();
}

// Fills all the places that show the founding price; without a guild manager they read 0.
void SetCosts(const std::vector<engine::Handle<engine::Label>>& texts) {
    const GuildManager* guilds = Managers::Guild();
    for (const auto& text : texts)
        if (text) text->SetText(std::to_string(guilds ? guilds->CreateGuildCost : 0));
}

void Shown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Without a popup manager nothing is shown and onHide is not run, so no required step should
// depend on that handler.
void GuildPopups::Message(const std::string& text, Popup::Handler onHide) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, std::move(onHide), 4.0f, 0.0f, 600.0f, 208.0f);
}

// A reply without a response counts as failed, so callers need no separate null check before
// reading the result.
bool GuildPopups::Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

// Hides the rows but keeps them, so that At can hand them out again without building new ones.
template <class Row>
void GuildRowList<Row>::DeactivateAll() {
    for (const auto& row : rows)
        if (row) row->gameObject().SetActive(false);
}

// Returns the row at the index, switched on, and builds one if there is none. New rows go to the
// end whatever the index, so ask for indexes in rising order from 0. Null means the container, the
// template or its component is missing.
template <class Row>
Row* GuildRowList<Row>::At(std::size_t index) {
    if (index < rows.size() && rows[index]) {
        rows[index]->gameObject().SetActive(true);
        return rows[index].get();
    }
    if (!Container) return nullptr;
    engine::GameObject* object = engine::Templates::Instantiate(Template, &Container->gameObject());
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    if (!row) return nullptr;
    // Numbered, so that each row has a path of its own.
    object->SetName(object->name() + std::to_string(rows.size()));
    object->SetActive(true);
    Container->AddFixedSize(*object, RowSize);
    rows.emplace_back(row);
    return row;
}

// Destroys the rows, unlike DeactivateAll. Each leaves the container first, so the container holds
// no item whose object is being destroyed.
template <class Row>
void GuildRowList<Row>::Clear() {
    for (const auto& row : rows) {
        if (!row) continue;
        if (Container) Container->Remove(row->gameObject());
        engine::Destroy(&row->gameObject());
    }
    rows.clear();
}

// Call it after the last At: the layout is refreshed first because the scroller's length is taken
// from the resulting height.
template <class Row>
void GuildRowList<Row>::Measure() {
    if (!Container) return;
    Container->Refresh();
    if (Scroller) Scroller->SetContentLength(Container->innerHeight());
}

// Counts the rows that exist and are switched on; hidden rows kept for reuse do not count.
template <class Row>
std::size_t GuildRowList<Row>::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& row : rows) n += row && row->gameObject().activeSelf() ? 1 : 0;
    return n;
}

// The members are defined in this source file, so the row types used elsewhere have to be
// instantiated here or they would not link. A new row type needs its own line.
template struct GuildRowList<GuildMemberEntry>;
template struct GuildRowList<GuildPerkEntry>;
template struct GuildRowList<GuildActivityEntry>;

GuildTitledPopup& GuildTitledPopup::Init(const std::string& title) {
    Popup::Init();
    if (Title) Title->SetText(title);
    return *this;
}

// The join popup.

JoinGuildPopup& JoinGuildPopup::Init(const std::string& title) {
    GuildTitledPopup::Init(title);
    // Safe on repeated Init, as the perk rows are built once per popup.
    BuildPerks();
    SetCosts(CostTexts);
    // The popup opens in its loading state; displayGuilds later swaps the wheel for the list.
    if (GuildListContainer) GuildListContainer->gameObject().SetActive(false);
    Shown(Loading, true);
    Shown(NoMatchText, false);
    Shown(ClearButton, false);
    if (SearchInput) SearchInput->SetText("", false);
    if (GuildListScroller) GuildListScroller->ScrollToStart(false);
    // Makes the next OnAfterShow request the list again, so a reopened popup does not keep old
    // guilds.
    recruitingGuildsLoaded = false;
    const auto config = Config();
    // A configuration that has not arrived counts as sieges switched off.
    if (!(config && config->SiegeEnabled)) {
        if (GuildWarPanel) {
            engine::Vector3 at = GuildWarPanel->transform().localPosition();
            at.x += 2.3f;
            GuildWarPanel->transform().SetLocalPosition(at);
        }
        Shown(GuildSiegePanel, false);
    }
    return *this;
}

void JoinGuildPopup::BuildPerks() {
    if (perksBuilt_) return;
    perksBuilt_ = true;
    const GuildManager* guilds = Managers::Guild();
    if (guilds) {
        std::size_t i = 0;
        for (const auto& perk : guilds->GuildBonus) {
            GuildPerkEntry* row = Perks.At(i);
            // A missing row means the template or container is unusable, so the remaining perks
            // would fail as well.
            if (!row) break;
            // Replaces the numbered name from At with a fixed one: the first perk is GuildPerk0.
            row->gameObject().SetName("GuildPerk" + std::to_string(i));
            row->init(perk);
            ++i;
        }
    }
    // Runs once all rows are in, since the scroll length comes from the finished layout.
    Perks.Measure();
    const auto config = Config();
    Shown(EventTab, config && config->GuildIslandEnabled);
}

// The way to change tabs from code: it moves the tab bar and then switches the panels. A tab out
// of range changes nothing.
void JoinGuildPopup::SelectTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    selectedTab_ = tab;
    if (Tabs) Tabs->Select(tab, false);
    OnTabChange(tab);
}

// Also remembers the tab, so one picked by the player is restored by the next OnShow. Index 0 is
// the guild list, 1 the events and 2 the perks; exactly one panel is shown.
void JoinGuildPopup::OnTabChange(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    selectedTab_ = tab;
    Shown(GuildsPanel, tab == 0);
    Shown(EventsPanel, tab == 1);
    Shown(PerksPanel, tab == 2);
}

void JoinGuildPopup::OnShow() {
    GuildTitledPopup::OnShow();
    const GuildManager* guilds = Managers::Guild();
    // A player who already has a guild has nothing to join: the popup closes, its object is
    // switched off at once, and OnJoined leads on as after a successful join.
    if (guilds && guilds->Guild) {
        Hide();
        gameObject().SetActive(false);
        OnJoined();
        return;
    }
    const TutorialManager* tutorials = Managers::Tutorial();
    // A running tutorial opens the events tab; otherwise the last chosen tab returns. SelectTab
    // stores the tutorial's choice too, so it stays selected afterwards.
    SelectTab(tutorials && tutorials->IsActive() ? 1 : selectedTab_);
}

void JoinGuildPopup::OnAfterShow() {
    GuildTitledPopup::OnAfterShow();
    ++afterShowCount_;
    if (AfterShow) AfterShow();
    // The flag is set before the request, so showing the popup again while the reply is pending
    // does not send a second one. Init clears it.
    if (!recruitingGuildsLoaded) {
        recruitingGuildsLoaded = true;
        LoadRecruitingGuilds();
    }
}

// Touch is blocked until the reply, which keeps a second search or join from starting meanwhile.
// The reply restores it on success and on failure alike.
void JoinGuildPopup::LoadRecruitingGuilds() {
    GuildManager* guilds = Managers::Guild();
    if (!guilds) return;
    IsTouchEnabled(false);
    if (GuildListContainer) GuildListContainer->gameObject().SetActive(false);
    Shown(Loading, true);
    Shown(NoMatchText, false);
    // The popup may be gone when the reply arrives, so the callback holds a handle and tests it
    // before touching anything.
    const engine::Handle<JoinGuildPopup> self(this);
    guilds->GetRecruitingGuilds([self](GetGuildsResponse& reply) {
        if (!self) return;
        if (GuildPopups::Succeeded(reply)) {
            // The invites come from the guild manager and not from the reply, and are read when
            // the reply arrives.
            const GuildManager* g = Managers::Guild();
            self->displayGuilds(reply.Guilds, g ? g->Invites : std::vector<std::shared_ptr<const ServiceGuildInviteData>>{},
                                true);
        }
        self->IsTouchEnabled(true);
    });
}

// An empty search, or one of nothing but blanks, falls back to the recruiting guilds. A real
// search shows the clear button, and its results come without invites and without the create
// button.
void JoinGuildPopup::OnSearchClick() {
    const std::string text = guildform::Trim(SearchInput ? SearchInput->text() : std::string());
    if (text.empty()) {
        Shown(ClearButton, false);
        LoadRecruitingGuilds();
        return;
    }
    GuildManager* guilds = Managers::Guild();
    if (!guilds) return;
    Shown(ClearButton, true);
    IsTouchEnabled(false);
    if (GuildListContainer) GuildListContainer->gameObject().SetActive(false);
    Shown(Loading, true);
    Shown(NoMatchText, false);
    const engine::Handle<JoinGuildPopup> self(this);
    guilds->SearchGuilds(text, [self](GetGuildsResponse& reply) {
        if (!self) return;
        if (GuildPopups::Succeeded(reply)) self->displayGuilds(reply.Guilds, {}, false);
        self->IsTouchEnabled(true);
    });
}

// Empties the field before reloading, so the text no longer suggests a filter while the full list
// is shown.
void JoinGuildPopup::OnClearClick() {
    if (SearchInput) SearchInput->SetText("", false);
    Shown(ClearButton, false);
    LoadRecruitingGuilds();
}

// Rebuilds the whole list; rows are not reused here, since invites and guilds are different
// templates. The create button stays an object of its own and is merely shown or hidden.
void JoinGuildPopup::displayGuilds(const std::vector<std::shared_ptr<ServiceGuildData>>& guilds,
                                   const std::vector<std::shared_ptr<const ServiceGuildInviteData>>& invites,
                                   bool showCreate) {
    if (!GuildListContainer) return;
    for (const auto& row : listRows_) {
        if (!row) continue;
        GuildListContainer->Remove(row->gameObject());
        engine::Destroy(&row->gameObject());
    }
    listRows_.clear();
    Shown(CreateButton, showCreate);
    const engine::Handle<JoinGuildPopup> self(this);
    constexpr engine::Vector2 kRow{6.4f, 1.2f};
    // Inserting at 0 puts the invites above everything else and reverses them: invites A and B end
    // up as B, A. listRows_ gets the same order through its insert at the beginning.
    for (const auto& invite : invites) {
        engine::GameObject* object = engine::Templates::Instantiate(GuildInvite::kTemplate, &GuildListContainer->gameObject());
        auto* row = object ? object->GetComponent<GuildInvite>() : nullptr;
        if (!row) continue;
        object->SetActive(true);
        row->init(invite);
        // The row's actions hold a handle to the popup, not a bare pointer, and test it when they
        // run.
        row->OnDetailsAction = [self](GuildInvite& r) {
            if (self && r.model) self->ShowGuildDetailsPopup(r.model->GuildID);
        };
        row->OnAcceptAction = [self](GuildInvite& r) {
            if (self) self->AcceptInvite(r);
        };
        row->OnRejectAction = [self](GuildInvite& r) {
            if (self) self->RejectInvite(r);
        };
        GuildListContainer->Insert(*object, kRow, 0);
        listRows_.insert(listRows_.begin(), engine::Handle<engine::Component>(row));
    }
    for (const auto& guild : guilds) {
        engine::GameObject* object = engine::Templates::Instantiate(GuildEntry::kTemplate, &GuildListContainer->gameObject());
        auto* row = object ? object->GetComponent<GuildEntry>() : nullptr;
        if (!row) continue;
        object->SetActive(true);
        row->init(guild);
        row->OnDetailsAction = [self](std::shared_ptr<const ServiceGuildData> g) {
            if (self && g) self->ShowGuildDetailsPopup(g->GuildID);
        };
        row->OnJoinAction = [self](std::shared_ptr<const ServiceGuildData> g) {
            if (self) self->JoinGuild(g);
        };
        // Appended at the end, in the order of the reply, so guilds come after the invites.
        GuildListContainer->AddFixedSize(*object, kRow);
        listRows_.emplace_back(row);
    }
    // The layout has to be refreshed before its height is read for the scroller, and both are done
    // before the list becomes visible.
    GuildListContainer->Refresh();
    if (GuildListScroller) GuildListScroller->SetContentLength(GuildListContainer->innerHeight());
    Shown(Loading, false);
    GuildListContainer->gameObject().SetActive(true);
    Shown(NoMatchText, guilds.empty());
}

// The visible rows in the container's order, with null standing for the create button. Callers
// have to expect that null; rows hidden by RejectInvite are left out.
std::vector<engine::Component*> JoinGuildPopup::listRows() const {
    std::vector<engine::Component*> out;
    if (!GuildListContainer) return out;
    for (const auto& item : GuildListContainer->items()) {
        if (!item.object || !item.object->activeSelf()) continue;
        if (CreateButton && item.object.get() == CreateButton.get()) {
            out.push_back(nullptr);
            continue;
        }
        // An item is an invite or a guild entry; anything else in the container is skipped.
        engine::Component* row = item.object->GetComponent<GuildInvite>();
        if (!row) row = item.object->GetComponent<GuildEntry>();
        if (row) out.push_back(row);
    }
    return out;
}

// The common end of joining and accepting. Touch returns either way, so after a refusal the player
// can try another guild; only success closes the popup and calls OnJoined.
void JoinGuildPopup::AfterJoin(bool ok) {
    IsTouchEnabled(true);
    if (!ok) return;
    Hide();
    OnJoined();
}

// Touch is blocked after the checks: an early return sends no request, so no reply would unblock
// it.
void JoinGuildPopup::JoinGuild(const std::shared_ptr<const ServiceGuildData>& guild) {
    GuildManager* guilds = Managers::Guild();
    if (!guilds || !guild) return;
    IsTouchEnabled(false);
    const engine::Handle<JoinGuildPopup> self(this);
    guilds->JoinGuild(guild->GuildID, [self](JoinGuildResponse& reply) {
        if (self) self->AfterJoin(GuildPopups::Succeeded(reply));
    });
}

// An invite is accepted by its guild's id, through a different request than an open join, but ends
// in AfterJoin too.
void JoinGuildPopup::AcceptInvite(GuildInvite& row) {
    GuildManager* guilds = Managers::Guild();
    if (!guilds || !row.model) return;
    IsTouchEnabled(false);
    const engine::Handle<JoinGuildPopup> self(this);
    guilds->AcceptInvite(row.model->GuildID, [self](AcceptGuildInviteResponse& reply) {
        if (self) self->AfterJoin(GuildPopups::Succeeded(reply));
    });
}

// The row disappears at once, without waiting for a reply. It is switched off and not destroyed,
// because this runs from the row's own action; the next displayGuilds removes it.
void JoinGuildPopup::RejectInvite(GuildInvite& row) {
    row.gameObject().SetActive(false);
    if (GuildListContainer) {
        GuildListContainer->Refresh();
        if (GuildListScroller) GuildListScroller->SetContentLength(GuildListContainer->innerHeight());
    }
    // The model is still readable here, as the row above was only hidden.
    if (GuildManager* guilds = Managers::Guild(); guilds && row.model) guilds->RejectInvite(row.model->GuildID);
}

// Init comes before Show, so the popup appears in its loading state and not with an earlier guild.
// Null means it could not be loaded.
GuildDetailsPopup* JoinGuildPopup::ShowGuildDetailsPopup(int guildId) {
    PopupManager* popups = Managers::Popup();
    GuildDetailsPopup* details = popups ? popups->Load<GuildDetailsPopup>() : nullptr;
    if (!details) return nullptr;
    details->Init(guildId);
    details->Show();
    return details;
}

CreateGuildPopup* JoinGuildPopup::ShowCreateGuildPopup() {
    const PlayerManager* player = Managers::Player();
    const GuildManager* guilds = Managers::Guild();
    const int required = guilds ? guilds->CreateGuildLevelReq : 0;
    // Reaching the required level is enough: with 5 required, level 4 gets the message and level 5
    // the popup. Without a guild manager the requirement is 0.
    if (player && player->Level() < required) {
        std::string text = LocalizationUtil::getLocalizedString("Messages/Guild Level Req Message",
                                                                "Reach level {0} to found a guild.");
        // Three is the length of the placeholder. A translation without it is shown unchanged.
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(required));
        GuildPopups::Message(text);
        return nullptr;
    }
    PopupManager* popups = Managers::Popup();
    CreateGuildPopup* create = popups ? popups->Load<CreateGuildPopup>() : nullptr;
    if (!create) return nullptr;
    create->Init();
    create->Show();
    return create;
}

// Outside a guild there is no rumble to go to, so the message explains it and closing it leads to
// the guild list on tab 0.
void JoinGuildPopup::GoToGuildWar() {
    const engine::Handle<JoinGuildPopup> self(this);
    GuildPopups::Message(LocalizationUtil::LocalizeMessage("Join a Guild to participate in Rumbles!",
                                                           "Join Guild to Rumble Message"),
                         [self](Popup&) {
                             if (self) self->SelectTab(0);
                         });
}

// The siege's counterpart of GoToGuildWar, ending on the same tab.
void JoinGuildPopup::GoToGuildSiege() {
    const engine::Handle<JoinGuildPopup> self(this);
    GuildPopups::Message(LocalizationUtil::LocalizeMessage("Join a Guild to Participate in Sieges", "Siege Requirement"),
                         [self](Popup&) {
                             if (self) self->SelectTab(0);
                         });
}

// A guild's details.

GuildDetailsPopup& GuildDetailsPopup::Init(int guildId) {
    Popup::Init();
    // Everything from an earlier guild is hidden until OnGuildInfo has the new one.
    if (GuildInfo) GuildInfo->gameObject().SetActive(false);
    Shown(MemberList, false);
    Shown(JoinButton, false);
    Shown(Loading, true);
    if (GuildManager* guilds = Managers::Guild()) {
        const engine::Handle<GuildDetailsPopup> self(this);
        guilds->GetGuildInfo(guildId, [self](GetGuildInfoResponse& reply) {
            if (self) self->OnGuildInfo(reply);
        });
    }
    return *this;
}

void GuildDetailsPopup::OnGuildInfo(GetGuildInfoResponse& reply) {
    Shown(Loading, false);
    const engine::Handle<GuildDetailsPopup> self(this);
    // A reply may succeed and still lack a guild, so both are checked. The popup closes when the
    // player dismisses the message.
    if (!GuildPopups::Succeeded(reply) || !reply.Guild) {
        GuildPopups::Message(ReplyMessage(reply), [self](Popup&) {
            if (self) self->Hide();
        });
        return;
    }
    // Drops the rows of a guild shown before, so a smaller guild does not keep surplus members.
    Members.Clear();
    model = reply.Guild;
    const GuildManager* guilds = Managers::Guild();
    // Hidden only for the player's own guild; a member of another guild still sees it.
    Shown(JoinButton, !guilds || !guilds->Guild || guilds->Guild->GuildID != model->GuildID);
    if (GuildInfo) {
        GuildInfo->init(model);
        GuildInfo->gameObject().SetActive(true);
        // The join button inside the info panel ends in the same OnJoin; the entry's argument is
        // ignored because model holds the guild.
        GuildInfo->OnJoinAction = [self](std::shared_ptr<const ServiceGuildData>) {
            if (self) self->OnJoin();
        };
    }
    const auto& members = model->Members();
    // Covers both a missing member list and an empty one; the popup closes right away, behind the
    // message.
    if (!members || members->empty()) {
        GuildPopups::Message(LocalizationUtil::getLocalizedString("Messages/No Guild Message", "This guild has no members."));
        Hide();
        return;
    }
    std::size_t i = 0;
    for (const ServiceGuildMemberData& member : *members) {
        // Rising indexes starting from a cleared list, as At expects.
        GuildMemberEntry* row = Members.At(i++);
        if (!row) break;
        row->init(member, false);
        row->OnChallengeAction = [self](const ServiceGuildMemberData& m) {
            if (self) self->ChallengePlayer(m);
        };
        // Captures nothing, since the profile is loaded from the popup manager and does not depend
        // on this popup.
        row->OnPortraitClickAction = [](const ServiceGuildMemberData& m) {
            PopupManager* popups = Managers::Popup();
            if (auto* profile = popups ? popups->GetOrLoadPopup<PlayerProfilePopup>() : nullptr) {
                profile->Init(m.UserID);
                profile->Show();
            }
        };
    }
    Members.Measure();
    Shown(MemberList, true);
}

// Success closes the details; on failure they stay open.
void GuildDetailsPopup::OnJoin() {
    GuildManager* guilds = Managers::Guild();
    if (!guilds || !model) return;
    const engine::Handle<GuildDetailsPopup> self(this);
    // A guild that is not open takes the route of an accepted invite, an open one is joined
    // directly.
    if (model->RecruitmentStatus != ServiceGuildData::RECRUITMENT_OPEN)
        guilds->AcceptInvite(model->GuildID, [self](AcceptGuildInviteResponse& reply) {
            if (self && GuildPopups::Succeeded(reply)) self->Hide();
        });
    else
        guilds->JoinGuild(model->GuildID, [self](JoinGuildResponse& reply) {
            if (self && GuildPopups::Succeeded(reply)) self->Hide();
        });
}

namespace guildbattle {

// The guild battle against a member: the loading popup, the arena's request, the combat screen.
void Start(Popup& owner, const ServiceGuildMemberData& member) {
    PopupManager* popups = Managers::Popup();
    // Blocks a second challenge while the request runs. Touch comes back if the request is refused
    // or not sent; after success the combat screen takes over instead.
    owner.IsTouchEnabled(false);
    LoadingPopup* loading = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, true, false, 100)
                                   : nullptr;
    // Both popups are held by handles, as either may be closed before the reply.
    const engine::Handle<Popup> self(&owner);
    const engine::Handle<LoadingPopup> wheel(loading);
    const int user = member.UserID;
    const bool sent = GuildBattles::Start(user, [self, wheel, user](StartArenaBattleResponse& reply) {
        GuildBattles::LastGuildBattleUser() = user;
        // The wheel goes first on either outcome, so it covers neither the combat screen nor the
        // error message.
        if (wheel) wheel->Hide();
        if (GuildPopups::Succeeded(reply)) {
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
            return;
        }
        if (self) self->IsTouchEnabled(true);
        GuildPopups::Message(ReplyMessage(reply));
    });
    // Nothing was sent, so no reply will clean up: the wheel and the touch lock are undone here.
    if (!sent) {
        if (wheel) wheel->Hide();
        owner.IsTouchEnabled(true);
    }
}

}  // namespace guildbattle

void GuildDetailsPopup::ChallengePlayer(const ServiceGuildMemberData& member) {
    // True means the player has been told about the incomplete deck, so the challenge ends there.
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    const GuildManager* guilds = Managers::Guild();
    // Checks that the player has a guild at all; whether it is this member's guild is not compared
    // here.
    if (!guilds || !guilds->Guild) {
        GuildPopups::Message(LocalizationUtil::LocalizeMessage("To fight this player, you must join to its guild first",
                                                               "Join Guild Before Battle"));
        return;
    }
    guildbattle::Start(*this, member);
}

// Founding a guild.

Popup& CreateGuildPopup::Init() {
    Popup::Init();
    // The badge grid is built on the first Init and kept; the later ones just reset the form.
    if (!built_) {
        built_ = true;
        Form.BuildBadgeGrid();
    }
    SetCosts(CostTexts);
    Form.Reset();
    // Cleared so that a problem from an earlier attempt does not outlast a fresh form.
    lastProblem_.clear();
    return *this;
}

void CreateGuildPopup::StartCreate() {
    StartCoroutine(CreateGuild());
}

// Checks the form, founds the guild and then saves its settings in a second request. The checks
// run in the order name, coins, greeting, and the first problem found is the one reported.
engine::Routine CreateGuildPopup::CreateGuild() {
    lastProblem_.clear();
    const std::string name = guildform::Trim(Form.GuildNameInputField ? Form.GuildNameInputField->text() : std::string());
    std::optional<std::string> problem = guildform::NameProblem(name);
    const PlayerManager* player = Managers::Player();
    GuildManager* guilds = Managers::Guild();
    // Exactly enough coins passes: at a cost of 100, having 99 is a problem and 100 is not.
    if (!problem && player && guilds && player->SoftCurrency() < guilds->CreateGuildCost)
        problem = LocalizationUtil::getLocalizedString("Messages/Not Enough Coins Guild Message",
                                                       "You need more coins to found a guild.");
    const int type = Form.Recruitment();
    const std::string greeting = guildform::Trim(Form.GreetingInputField ? Form.GreetingInputField->text() : std::string());
    if (!problem) problem = guildform::GreetingProblem(greeting);
    if (problem) {
        lastProblem_ = *problem;
        GuildPopups::Message(*problem);
        // Nothing has been locked or sent yet, so the player can correct the form and start again.
        co_return;
    }
    if (!guilds) co_return;
    // Read before the request, like the recruitment type and the greeting, so the form's choices
    // are already in hand when the guild exists.
    const int badge = Form.SelectedIconId();
    IsTouchEnabled(false);
    // The callback is empty because the outcome is judged below by whether the manager now has a
    // guild.
    engine::Routine create = guilds->CreateGuild(name, [](CreateGuildResponse&) {});
    if (create.IsValid()) co_yield std::move(create);
    // Fetched anew because the routine was suspended during the request and the earlier pointer
    // may no longer hold.
    GuildManager* after = Managers::Guild();
    if (after && after->Guild) {
        // The name comes from the founded guild and not from the input. The popup closes after
        // this step whatever it returns, since the guild already exists.
        engine::Routine save = after->SetGuildSettings(after->Guild->Name, type, Form.minRank, greeting, badge, {},
                                                       Form.minSfcRankIndex);
        if (save.IsValid()) co_yield std::move(save);
        Hide();
        co_return;
    }
    // Reached when no guild came about: the form is unlocked with its contents intact for another
    // try.
    IsTouchEnabled(true);
}

// Builds the button from its template and fills in the price. Null when the template or its
// component is missing.
CreateGuildButton* CreateGuildButton::Instantiate(engine::GameObject* parent) {
    engine::GameObject* object = engine::Templates::Instantiate(kTemplate, parent);
    auto* button = object ? object->GetComponent<CreateGuildButton>() : nullptr;
    if (button) button->init();
    return button;
}

void CreateGuildButton::init() {
    const GuildManager* guilds = Managers::Guild();
    if (CostText) CostText->SetText(std::to_string(guilds ? guilds->CreateGuildCost : 0));
}

// Adds the canvas group on first use, so a button that was never switched carries none.
void CreateGuildButton::touchEnabled(bool enabled) {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<engine::CanvasGroup>();
    group->SetInteractable(enabled);
}

// No group means nobody has disabled the button, so it counts as enabled.
bool CreateGuildButton::touchEnabled() const {
    const auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    return !group || group->interactable();
}

// The owner supplies the action; without one a tap does nothing.
void CreateGuildButton::OnAction() {
    if (Action) Action();
}
