// What the home scene asks of the guild managers: the guild popups behind the feature lock, the
// member count, the guild chat, the siege and the guild war.
#include <type_traits>

#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "engine/ComponentTypes.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildEventEntries.h"
#include "guild/GuildPopups.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceGuildIconData.h"
#include "services/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceSiegeStatusData.h"
#include "core/AbstractManagers.h"
#include "net/TimeManager.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Asking also brings up the locked message, so callers just return on true. Without a player
// manager the feature counts as open.
bool GuildsLocked() {
    PlayerManager* player = Managers::Player();
    return player && player->ShowMessageIfFeatureIsLocked(GuildManager::GUILDS);
}

// Outside a running tutorial the player's age is asked first.
void AgeCheck() {
    const TutorialManager* tutorials = Managers::Tutorial();
    if (tutorials && tutorials->IsActive()) return;
    if (PlayerManager* player = Managers::Player()) player->CheckCoppa();
}

// Returns null when there is no popup manager or the load fails. No handle is kept, so each call
// goes through Load again.
template <class T>
T* ShowTitled(const char* title) {
    PopupManager* popups = Managers::Popup();
    T* popup = popups ? popups->Load<T>() : nullptr;
    if (!popup) return nullptr;
    popup->Init(Quobbly::Utils::LocalizationUtil::LocalizeUI(title));
    popup->Show();
    return popup;
}

}  // namespace

namespace guildpopups {
void RegisterGrownTemplates();
}

void GuildPopups::RegisterTemplates() {
    guildpopups::RegisterGrownTemplates();
    GuildEventEntries::RegisterTemplates();
}

// An unknown icon id ends at the same sprite name, because GetIcon then returns a badge called
// "guildNone"; its result is never null, so Name is read unchecked.
std::string GuildManager::BadgeSpriteName() const {
    return Guild ? GetIcon(Guild->Icon)->Name : "guildNone";
}

int GuildManager::MemberCount() const {
    return Guild ? Guild->MemberCount : 0;
}

// The lock is tested first, so a locked player meets neither the age check nor the click tracking.
// The click is counted before the guild test and so includes guildless players, who end up at the
// join popup.
void GuildManager::ShowGuildPopup() {
    if (GuildsLocked()) return;
    AgeCheck();
    if (AnalyticsManager* analytics = Managers::Analytics()) analytics->TrackFirstClick("guild");
    if (!PlayerHasGuild()) {
        OpenJoinGuildPopup();
        return;
    }
    if (_guildPopup) {
        _guildPopup->Show();
        return;
    }
    PopupManager* popups = Managers::Popup();
    ::GuildPopup* popup = popups ? popups->Load<::GuildPopup>() : nullptr;
    if (!popup) return;
    popup->DontDestroyOnHide = true;
    _guildPopup = popup;
    popup->Init(PlayerText::Neutralise(Guild->Name));
    popup->Show();
}

void GuildManager::ShowJoinGuildPopup() {
    if (GuildsLocked()) return;
    AgeCheck();
    OpenJoinGuildPopup();
}

void GuildManager::ShowGuildEventsPopup() {
    if (GuildsLocked()) return;
    if (!PlayerHasGuild()) {
        OpenJoinGuildPopup();
        return;
    }
    ShowTitled<GuildEventsPopup>("Guild Events");
}

// Does not test the feature lock itself; its callers do that first. Title and callbacks are set on
// loading, and later calls only show the kept popup again. The leading :: is needed because the
// member function JoinGuildPopup hides the class of that name.
void GuildManager::OpenJoinGuildPopup() {
    if (_joinGuildPopup) {
        _joinGuildPopup->Show();
        return;
    }
    PopupManager* popups = Managers::Popup();
    ::JoinGuildPopup* popup = popups ? popups->Load<::JoinGuildPopup>() : nullptr;
    if (!popup) return;
    popup->Init(Quobbly::Utils::LocalizationUtil::LocalizeUI("Join a Guild"));
    popup->AfterShow = [] {
        if (TutorialManager* tutorials = Managers::Tutorial()) tutorials->EventTriggered("guildPopupOpened");
    };
    // Joined from here: the guild popup follows and this one goes when it next hides.
    popup->JoinAction = [this] {
        // Relies on Guild already being set from the join reply, otherwise ShowGuildPopup would
        // lead back to the join popup.
        ShowGuildPopup();
        if (AchievementManager* achievements = Managers::Achievement()) achievements->recordGuildJoined();
        if (_joinGuildPopup) _joinGuildPopup->DontDestroyOnHide = false;
    };
    popup->DontDestroyOnHide = true;
    _joinGuildPopup = popup;
    popup->Show();
}

void GuildManager::SelectJoinGuildTab(int tab) {
    if (_joinGuildPopup) _joinGuildPopup->SelectTab(tab);
}

bool GuildManager::OwnChatEnabled() const {
    const ChatManager* chat = Managers::Chat();
    return chat && chat->OwnChatEnabled();
}

bool GuildManager::ChatConnected() const {
    const ChatManager* chat = Managers::Chat();
    return chat && chat->IsConnected();
}

void GuildManager::ConnectChat() {
    if (ChatManager* chat = Managers::Chat()) chat->Connect();
}

bool GuildManager::HasSiegeEvent() const {
    const GuildSiegeManager* siege = Managers::GuildSiege();
    return siege && siege->SiegeEvent();
}

std::optional<int> GuildManager::SiegeMinimumMemberReq() const {
    const GuildSiegeManager* siege = Managers::GuildSiege();
    return siege ? siege->MinimumMemberReq : std::nullopt;
}

namespace {

// Without a clock the time is 0, so a start time above 0 counts as still ahead.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// The record is tested as well as the flag because RumbleCountdown reads EndTime through it once
// this returns true.
bool RumbleRunning(const GuildWarManager& war) {
    return war.GuildWarActive() && war.CurrentGuildWar();
}

}  // namespace

bool GuildManager::HasGuildWar() const {
    const GuildWarManager* war = Managers::GuildWar();
    return war && war->CurrentGuildWar();
}

bool GuildManager::RumbleShows() const {
    const GuildWarManager* war = Managers::GuildWar();
    return war && (RumbleRunning(*war) || Now() < war->NextGuildWarStartTime());
}

// Gives the seconds left, a label and a flag that is true only for a running rumble. With now at
// 1000, a running rumble ending at 4600 gives 3600; otherwise a next start at 1600 gives 600. From
// 1600 on the result is empty until a rumble runs or a later start is known.
IHomeGuild::Countdown GuildManager::RumbleCountdown() const {
    const GuildWarManager* war = Managers::GuildWar();
    if (!war) return {};
    const std::int64_t now = Now();
    if (RumbleRunning(*war))
        return {war->CurrentGuildWar()->EndTime - now, Quobbly::Utils::LocalizationUtil::LocalizeUI("Rumble Ends:"), true};
    if (now >= war->NextGuildWarStartTime()) return {};
    return {war->NextGuildWarStartTime() - now, Quobbly::Utils::LocalizationUtil::LocalizeUI("Next Rumble:"), false};
}

IHomeGuild::Countdown GuildManager::SiegeCountdown() const {
    const GuildSiegeManager* siege = Managers::GuildSiege();
    const auto event = siege ? siege->SiegeEvent() : nullptr;
    if (!event) return {};
    const auto status = siege->SiegeStatus();
    const bool participating = status && status->IsParticipating;
    const std::int64_t now = Now();
    const auto until = [now](std::int64_t end, const char* prefix, bool colour) {
        return Countdown{end - now, Quobbly::Utils::LocalizationUtil::LocalizeUI(prefix), colour};
    };
    // During opt-in everyone gets the same countdown. After that, participants count to the next
    // step of this siege and the others to ClaimEndTime. With now at 200, PrepEndTime 500 and
    // ClaimEndTime 900, a participant in Prep gets 300 and anyone else 700. Phases not named here
    // fall to the default, the only branch that sets the flag.
    switch (siege->GetSiegePhase(event.get())) {
        case TSiegePhase::OptIn:
            return until(event->OptInEndTime, "Join Siege:", false);
        case TSiegePhase::Matchmaking:
        case TSiegePhase::Prep:
            return participating ? until(event->PrepEndTime, "Siege Begins:", false)
                                 : until(event->ClaimEndTime, "Next Siege:", false);
        default:
            return participating ? until(event->EndTime, "Siege Ends:", true)
                                 : until(event->ClaimEndTime, "Next Siege:", true);
    }
}

// Without a current war this is the opposite of RumbleShows: with a next start at 1600, the rumble
// shows at 1599 and the status falls due at 1600.
bool GuildManager::GuildWarStatusDue() const {
    const GuildWarManager* war = Managers::GuildWar();
    return war && !war->CurrentGuildWar() && Now() >= war->NextGuildWarStartTime();
}

void GuildManager::RequestGuildWarStatus(std::function<void()> done) {
    GuildWarManager* war = Managers::GuildWar();
    if (!war) return;
    war->GetGuildWarStatus([done = std::move(done)](GetGuildWarStatusResponse&) {
        if (done) done();
    });
}

void GuildManager::GoToGuildWar() {
    if (GuildWarManager* war = Managers::GuildWar()) war->GoToGuildWar();
}

namespace {

void WarMessage(const std::string& text, Popup::Handler onHide = {}) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, std::move(onHide), 4.0f, 0.0f, 600.0f, 208.0f);
}

}  // namespace

// The checks run from feature lock through guild membership to guild size, and the first that
// fails ends the attempt. The order matters, as the size check reads Guild without testing it
// again.
void GuildWarManager::GoToGuildWar() {
    PlayerManager* player = Managers::Player();
    if (player && player->ShowMessageIfFeatureIsLocked(RUMBLE)) return;
    GuildManager* guilds = Managers::Guild();
    if (!guilds || !guilds->Guild) {
        WarMessage(Quobbly::Utils::LocalizationUtil::LocalizeMessage("Join a Guild to participate in Rumbles!",
                                                                     "Join Guild to Rumble Message"),
                   [](Popup&) {
                       // Looks the manager up again because this runs when the message hides, not
                       // when it is shown.
                       if (GuildManager* g = Managers::Guild()) g->ShowJoinGuildPopup();
                   });
        return;
    }
    // With no war record or data the requirement is 0, so guild size keeps nobody out.
    const int required = _currentGuildWar && _currentGuildWar->GuildWarData
                             ? _currentGuildWar->GuildWarData->MinimumGuildSizeReq
                             : 0;
    if (guilds->Guild->MemberCount >= required) {
        if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::GuildWar);
        return;
    }
    std::string text = Quobbly::Utils::LocalizationUtil::LocalizeMessage(
        "Your Guild must have at least {x} members to participate!", "Rumble Guild Size Message");
    // Only the first {x} is filled in, so a requirement of 10 reads "at least 10 members"; a
    // translation without the mark is shown as it stands.
    if (const auto at = text.find("{x}"); at != std::string::npos) text.replace(at, 3, std::to_string(required));
    WarMessage(text);
}

// Null until the join popup has first been loaded; while it is kept, a hidden popup is returned
// too.
Popup* GuildManager::JoinGuildPopup() const {
    return _joinGuildPopup.get();
}
