/*
 * Builds the rows of the guild events popup and the siege countdown button. The popup's coroutine
 * instantiates a rumble, a siege and a guild row, initialises each, sorts active rows to the front
 * and places them one at a time. The two event rows share the island base for title, ribbon, bar
 * and island, and redraw themselves each second from their manager's current event. The siege row
 * and the siege button both take their countdown from SiegeRow, so their end time and wording
 * agree.
 */
#include "guild/GuildEventEntries.h"

#include <algorithm>

#include "assets/AssetPrefab.h"
#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/PlayerText.h"
#include "core/ScreenUtil.h"
#include "core/SLog.h"
#include "engine/ComponentTypes.h"
#include "engine/Templates.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceSiegeStatusData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Game time in seconds, the unit the event records' times are subtracted in; 0 without a clock.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// Falls back to the default icon without a guild. OnUpdateGuildRumbleStatus also relies on this,
// reading the default name as "no guild badge".
std::string OwnBadge() {
    const GuildManager* guilds = Managers::Guild();
    return guilds && guilds->Guild ? guilds->GetIcon(guilds->Guild->Icon)->Name : GuildEventEntry::GUILD_DEFAULT_ICON;
}

// An unknown status counts as not participating, so SiegeRow then points to the next siege where
// the phase makes a difference.
bool Participating() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const auto status = sieges ? sieges->SiegeStatus() : nullptr;
    return status && status->IsParticipating;
}

}  // namespace

namespace guildentries {

// The share of the time already gone: length 3600 with 900 left gives 0.75. The result isn't
// clamped: 7200 left gives -1, and a passed end gives more than 1, so callers clamp before sizing
// the bar. A length of 0 or less can't be divided by and gives 0 while time is left, otherwise 1.
double Progress(double length, double left) {
    if (length <= 0) return left > 0 ? 0.0 : 1.0;
    return (length - left) / length;
}

// Judges by the share left, not by seconds: progress 0.75 leaves 0.25, which is critical if the
// threshold is at least that.
bool Critical(double progress) {
    return 1.0 - progress <= PERCENTAGE_CRITICAL_TIME;
}

// Turns the phase into what the countdown shows: the end to count to, the text before it and
// whether the ribbon is up. It reads no clock, so the caller works out the time left.
SiegeCountdown SiegeRow(TSiegePhase phase, bool participating, const ServiceEventData& event) {
    SiegeCountdown out;
    switch (phase) {
        case TSiegePhase::OptIn:
            out.end = event.OptInEndTime;
            out.prefix = LocalizationUtil::LocalizeUI("Join:");
            out.ribbon = true;
            return out;
        // Both phases look alike to the player: a participant waits for the battle, anyone else
        // for the claim period to end.
        case TSiegePhase::Matchmaking:
        case TSiegePhase::Prep:
            out.end = participating ? event.PrepEndTime : event.ClaimEndTime;
            out.prefix = LocalizationUtil::LocalizeUI(participating ? "Battle in:" : "Next Siege:");
            out.ribbon = true;
            return out;
        // Takes in each phase not named above. A participant counts to the siege's end with no
        // prefix. Only this branch sets the expired text, colour and late, and late is what lets
        // GuildEventEntrySiege::Refresh switch to its finished look at zero.
        default:
            out.end = participating ? event.EndTime : event.ClaimEndTime;
            if (!participating) out.prefix = LocalizationUtil::LocalizeUI("Next Siege:");
            out.ribbon = participating;
            out.expired = LocalizationUtil::LocalizeUI("Ended");
            out.colour = true;
            out.late = true;
            return out;
    }
}

}  // namespace guildentries

// The entries with an island and a time bar.

void GuildEventEntryIsland::Init(const std::string& entryName, std::shared_ptr<const ServiceEventData> eventData,
                                 bool useTimeBar, const std::string& ribbonName,
                                 const std::optional<ServiceAssetPrefabData>& islandPrefab,
                                 std::function<void(engine::GameObject*)> onIslandLoad,
                                 const std::vector<std::string>& eventTypes,
                                 const std::vector<std::function<void()>>& eventCallbacks,
                                 std::function<void()> onUIItemClick) {
    if (_eventName) _eventName->SetText(entryName);
    // A null event leaves the stored one in place instead of clearing it.
    if (eventData) _event = std::move(eventData);
    if (useTimeBar) SetTimeBar();
    // A name that is empty or just spaces and tabs means no ribbon: the container is hidden and
    // nothing is loaded.
    const bool blank = ribbonName.find_first_not_of(" \t") == std::string::npos;
    if (_ribbonContainer) _ribbonContainer->SetActive(!blank);
    if (!blank && _ribbonAsset) _ribbonAsset->LoadAsset(ribbonName, 0, "Prefabs/", "Prefabs/LoadWheel");
    // Types and callbacks are paired by index, so lists of different lengths register nothing
    // rather than a partial set.
    if (!eventTypes.empty() && eventTypes.size() == eventCallbacks.size()) {
        // Puts a new holder in place of any earlier one, so the registrations below belong to this
        // Init; OnDisable drops it.
        listeners_.emplace();
        for (std::size_t i = 0; i < eventTypes.size(); ++i)
            Messenger::AddListener<>(eventTypes[i], listeners_->Watch(), eventCallbacks[i]);
    }
    if (onUIItemClick && _uiItem)
        _uiItem->onClick.AddListener(*this, [onUIItemClick](engine::Vector2) { onUIItemClick(); });
    if (islandPrefab && _island) {
        // A caller that wants the loaded island, such as the rumble row moving its badges onto it,
        // takes the callback overload; the others load with the standard folder and wheel.
        if (onIslandLoad)
            _island->LoadAsset(islandPrefab, std::move(onIslandLoad));
        else
            _island->LoadAsset(islandPrefab, "Prefabs/", "Prefabs/LoadWheel");
    }
}

// An initial width of 1 makes each later mask width a plain fraction from 0 to 1. The bar starts
// empty until the first refresh.
void GuildEventEntryIsland::SetTimeBar() {
    _maskInitialWidth = 1.0f;
    SetMaskWidth(0);
}

void GuildEventEntryIsland::SetMaskWidth(float newWidth) {
    maskWidth_ = newWidth;
    // The sprite takes a fraction, so the width is divided by the initial one: 0.25 of 1.0 fills a
    // quarter. An initial width of 0 gives an empty bar instead of a division by zero.
    if (_timeBarFillSprite) _timeBarFillSprite->SetFillAmount(_maskInitialWidth > 0 ? newWidth / _maskInitialWidth : 0);
}

// Tints the bar and the countdown text together. Each keeps its own alpha, so a faded sprite stays
// faded.
void GuildEventEntryIsland::SetBarColor(engine::Color newColor) {
    for (engine::SpriteView* sprite : {_timeBarFillSprite.get()}) {
        if (!sprite) continue;
        engine::Color c = sprite->color();
        sprite->SetColor({newColor.r, newColor.g, newColor.b, c.a});
    }
    if (_timeRemainingText) {
        engine::Color c = _timeRemainingText->color();
        _timeRemainingText->SetColor({newColor.r, newColor.g, newColor.b, c.a});
    }
}

bool GuildEventEntryIsland::RibbonShown() const {
    return _ribbonContainer && _ribbonContainer->activeSelf();
}

// Derived rows that override this call it before stopping their timer, otherwise the listeners
// from Init would stay registered.
void GuildEventEntryIsland::OnDisable() {
    listeners_.reset();
}

// The guild itself.

void GuildEventEntryGuild::Init() {
    _currentType = GuildEventType::Guild;
    if (_eventName) _eventName->SetText(LocalizationUtil::LocalizeUI("Guild"));
    const GuildManager* guilds = Managers::Guild();
    if (_guildName) _guildName->SetText(guilds && guilds->Guild ? PlayerText::Neutralise(guilds->Guild->Name) : "");
    if (_uiItem)
        _uiItem->onClick.AddListener(*this, [](engine::Vector2) {
            // The manager is looked up at the click, not captured when the row is built.
            if (GuildManager* g = Managers::Guild()) g->ShowGuildPopup();
        });
    // The listener holds a handle and tests it, since the row may be gone by the time the message
    // arrives.
    const engine::Handle<GuildEventEntryGuild> self(this);
    listener_.emplace();
    Messenger::AddListener<>("MY_GUILD_UPDATED", listener_->Watch(), [self] {
        if (self) self->OnUpdateGuildStatus();
    });
    // Draws the badge now; the message may not come for a long time.
    OnUpdateGuildStatus();
}

void GuildEventEntryGuild::OnUpdateGuildStatus() {
    // This row uses the badge's "_lrg" sprite, while the rumble row sets the plain badge name.
    if (_guildIcon) _guildIcon->SetSpriteName(OwnBadge() + "_lrg");
}

void GuildEventEntryGuild::OnDisable() {
    listener_.reset();
}

// The rumble.

void GuildEventEntryRumble::Init() {
    _currentType = GuildEventType::Rumble;
    const GuildWarManager* wars = Managers::GuildWar();
    const auto config = Config();
    // One handle serves the update, the island callback and the timer-independent messages, all of
    // which may run after the row is gone.
    const engine::Handle<GuildEventEntryRumble> self(this);
    const auto update = [self] {
        if (self) self->OnUpdateGuildRumbleStatus();
    };
    GuildEventEntryIsland::Init(
        LocalizationUtil::LocalizeUI(EVENT_NAME), wars ? wars->CurrentGuildWar() : nullptr, true, RIBBON_PREFAB,
        config ? config->HomeGuildWarAsset : std::nullopt,
        [self](engine::GameObject* island) {
            // The island arrives later than the row, so the badges are moved under its "Sprite"
            // child on load. If the row or that child is missing, nothing is moved.
            engine::GameObject* sprite = island ? island->Find("Sprite") : nullptr;
            if (!self || !sprite) return;
            for (const auto& badge : {self->_playerGuildIcon, self->_opponentGuildIcon})
                if (badge) badge->gameObject().SetParent(sprite, false);
        },
        {"MY_GUILD_UPDATED", "GUILD_WAR_STATUS_UPDATED"}, {update, update}, [] {
            if (GuildWarManager* w = Managers::GuildWar()) w->GoToGuildWar();
        });
    // Must run before the timer matters: it sets _match, which the timed refresh reads but doesn't
    // fetch.
    OnUpdateGuildRumbleStatus();
    initialised_ = true;
    // An entry made inside a popup still on its way in starts its refresh once it is shown.
    if (gameObject().activeInHierarchy()) timer_ = StartCoroutine(RumbleTimer());
}

// The popup activates the row before calling Init, and initialised_ keeps that first enable from
// starting a timer on an unfilled row. The IsRunning test prevents a second timer beside the one
// from Init.
void GuildEventEntryRumble::OnEnable() {
    if (initialised_ && !timer_.IsRunning()) timer_ = StartCoroutine(RumbleTimer());
}

// Draws first and then waits, so a re-enabled row is current at once. The loop has no exit of its
// own; OnDisable stops it.
engine::Routine GuildEventEntryRumble::RumbleTimer() {
    while (true) {
        RefreshRumbleDisplay();
        co_yield engine::WaitForSeconds(1.0);
    }
}

// Runs from Init and on both messages. It refreshes the match and the two badges, then the
// countdown, which depends on the match.
void GuildEventEntryRumble::OnUpdateGuildRumbleStatus() {
    // The manager replaces its record on every status: the match is read from the latest.
    if (const GuildWarManager* wars = Managers::GuildWar()) _event = wars->CurrentGuildWar();
    const std::string own = OwnBadge();
    if (_playerGuildIcon) _playerGuildIcon->SetSpriteName(own);
    _match = _event && _event->GuildWarData ? _event->GuildWarData->CurrentMatch : nullptr;
    const std::int64_t now = Now();
    // The rival's badge stays the default until the match is under way. The comparisons are
    // strict: with an event from 1000 to 5000 and a match starting at 2000, time 2000 still shows
    // the default and 2001 shows the rival. A player without a guild badge doesn't see the rival's
    // either.
    std::string rival = GUILD_DEFAULT_ICON;
    if (_match && _event && now < _event->EndTime && _event->StartTime < now && _match->StartTime < now &&
        own != GUILD_DEFAULT_ICON) {
        const GuildManager* guilds = Managers::Guild();
        if (guilds) rival = guilds->GetIcon(_match->OpponentGuildIcon)->Name;
    }
    if (_opponentGuildIcon) _opponentGuildIcon->SetSpriteName(rival);
    RefreshRumbleDisplay();
}

// Redraws text, bar and ribbon for one of four states: nothing scheduled, ended, match pending or
// running, and waiting for the next rumble. A hidden time bar skips the work.
void GuildEventEntryRumble::RefreshRumbleDisplay() {
    if (!_timeBarPanel || !_timeBarPanel->activeSelf()) return;
    const GuildWarManager* wars = Managers::GuildWar();
    if (!wars) return;
    _event = wars->CurrentGuildWar();
    const std::int64_t now = Now();
    const bool active = wars->GuildWarActive();
    double p = 0;
    const auto ui = [](const char* text) { return LocalizationUtil::LocalizeUI(text); };
    // Nothing is on and the known start has passed, so there is no time to count to. With now at
    // 500, a next start of 400 lands here, while 800 goes on to "Starts in" with 300 seconds left.
    if ((!active || !_event) && now >= wars->NextGuildWarStartTime()) {
        if (_timeRemainingText) _timeRemainingText->SetText(ui("Coming soon"));
        SetMaskWidth(0);
        SetBarColor(guildentries::kYellow);
        if (_ribbonContainer) _ribbonContainer->SetActive(false);
        return;
    }
    if (active) {
        if (!_event || now >= _event->EndTime || !_match) {
            if (_timeRemainingText) _timeRemainingText->SetText(ui("Ended"));
            SetMaskWidth(_maskInitialWidth);
            if (_ribbonContainer) _ribbonContainer->SetActive(false);
            // The bar is full, yet p stays 0, so the colour test below sees the whole time as left
            // rather than a match about to end.
            p = 0;
        } else {
            // Before the match the row counts to its start, afterwards to its end. At the exact
            // start second it still counts as waiting, with 0 left.
            const bool running = _match->StartTime < now;
            const std::int64_t target = running ? _match->EndTime : _match->StartTime;
            ScreenUtil::ShowCountdown(_timeRemainingText.get(), target - now,
                                      ui(running ? "Match ended." : "Match starting..."),
                                      ui(running ? "Match ends in:" : "Next match in:"), false, false);
            // The match's length is the scale for the wait as well. For a match from 10000 to
            // 13600, time 9100 leaves 900 of 3600 and fills 0.75, as does time 12700 during the
            // match. At 2800 the wait is 7200, progress is -1 and the clamp leaves the bar empty.
            const double length = static_cast<double>(_match->EndTime - _match->StartTime);
            p = guildentries::Progress(length, static_cast<double>(target - now));
            SetMaskWidth(_maskInitialWidth * static_cast<float>(std::clamp(p, 0.0, 1.0)));
            if (_ribbonContainer) _ribbonContainer->SetActive(true);
        }
    } else {
        ScreenUtil::ShowCountdown(_timeRemainingText.get(), wars->NextGuildWarStartTime() - now, ui("Ended"),
                                  ui("Starts in"), false, false);
        SetMaskWidth(0);
        if (_ribbonContainer) _ribbonContainer->SetActive(false);
        p = 0;
    }
    // Uses p before clamping, so a long wait, with its negative progress, lies further from
    // critical than an empty bar.
    SetBarColor(guildentries::Critical(p) ? guildentries::kRed : guildentries::kYellow);
}

// Stopping the timer here pairs with OnEnable, which starts a new one when none is running.
void GuildEventEntryRumble::OnDisable() {
    GuildEventEntryIsland::OnDisable();
    if (timer_.IsRunning()) StopCoroutine(timer_);
}

// The siege.

void GuildEventEntrySiege::Init() {
    _currentType = GuildEventType::Siege;
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const auto config = Config();
    const engine::Handle<GuildEventEntrySiege> self(this);
    // The siege row passes no island callback and no messages: it learns of a changed event or
    // phase from its refresh each second.
    GuildEventEntryIsland::Init(LocalizationUtil::LocalizeUI(EVENT_NAME), sieges ? sieges->SiegeEvent() : nullptr, true,
                                RIBBON_PREFAB, config ? config->HomeGuildSiegeAsset : std::nullopt, {}, {}, {}, [self] {
                                    if (self) self->TryGoToSiege();
                                });
    // Draws once straight away, because a row inside a popup not yet shown gets no timer until
    // OnEnable.
    Refresh();
    initialised_ = true;
    if (gameObject().activeInHierarchy()) timer_ = StartCoroutine(RefreshRoutine());
}

void GuildEventEntrySiege::OnEnable() {
    if (initialised_ && !timer_.IsRunning()) timer_ = StartCoroutine(RefreshRoutine());
}

engine::Routine GuildEventEntrySiege::RefreshRoutine() {
    while (true) {
        Refresh();
        co_yield engine::WaitForSeconds(1.0);
    }
}

// Fetches the event anew each time, so a siege that appears or goes away is picked up within about
// a second while the timer runs.
void GuildEventEntrySiege::Refresh() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    _event = sieges ? sieges->SiegeEvent() : nullptr;
    if (!_event) {
        if (_timeRemainingText) _timeRemainingText->SetText(LocalizationUtil::LocalizeUI("Coming soon"));
        SetMaskWidth(0);
        SetBarColor(guildentries::kYellow);
        if (_ribbonContainer) _ribbonContainer->SetActive(false);
        return;
    }
    const std::int64_t now = Now();
    // The manager needs no second null test: a non-null _event can only have come from it.
    const auto row = guildentries::SiegeRow(sieges->GetSiegePhase(_event.get()), Participating(), *_event);
    ScreenUtil::ShowCountdown(_timeRemainingText.get(), row.end - now, row.expired, row.prefix, false, row.colour);
    if (_ribbonContainer) _ribbonContainer->SetActive(row.ribbon);
    // A siege past its end shows a full bar and no ribbon. It returns early because the progress
    // step below would recolour the bar and text.
    if (row.late && row.end - now <= 0) {
        SetMaskWidth(_maskInitialWidth);
        if (_ribbonContainer) _ribbonContainer->SetActive(false);
        // The bar turns yellow; the expired text keeps the countdown's red.
        if (_timeBarFillSprite) {
            const float alpha = _timeBarFillSprite->color().a;
            _timeBarFillSprite->SetColor({guildentries::kYellow.r, guildentries::kYellow.g, guildentries::kYellow.b, alpha});
        }
        return;
    }
    // The scale runs from the event's start to the current phase's end, so the bar can fall back
    // when the phase changes. With a start of 1000 and an end of 5000, time 4000 gives 0.75; if
    // the end then moves to 9000, time 5000 gives 0.5.
    const double total = static_cast<double>(row.end - _event->StartTime);
    const double fraction = guildentries::Progress(total, static_cast<double>(row.end - now));
    SetMaskWidth(_maskInitialWidth * static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
    SetBarColor(guildentries::Critical(fraction) ? guildentries::kRed : guildentries::kYellow);
}

void GuildEventEntrySiege::TryGoToSiege() {
    PlayerManager* player = Managers::Player();
    // This check comes first: it has already told the player why, so no further message follows. A
    // siege switched off in the config ends the tap silently.
    if (player && player->ShowMessageIfFeatureIsLocked("siege")) return;
    const auto config = Config();
    if (!(config && config->SiegeEnabled)) return;
    if (!_event)
        GuildPopups::Message(
            LocalizationUtil::LocalizeMessage("Check back later for a new Siege event!", "No Siege Event Message"));
    const GuildManager* guilds = Managers::Guild();
    if (guilds && guilds->Guild) {
        const GuildSiegeManager* sieges = Managers::GuildSiege();
        const auto status = sieges ? sieges->SiegeStatus() : nullptr;
        // Without a status the minimum is unknown, and the player is let through. Past this block
        // status is therefore non-null, which the message below depends on. With a minimum of 10,
        // a guild of 10 goes to the screen and a guild of 9 gets the message.
        if (!status || guilds->Guild->MemberCount >= status->MinimumMemberReq) {
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::GuildSiege);
            return;
        }
        std::string text = LocalizationUtil::LocalizeMessage("Your Guild must have at least {x} members to participate!",
                                                             "Rumble Guild Size Message");
        // Replaces the three characters of "{x}" with the minimum. A translation without the
        // placeholder is shown unchanged instead of throwing on a bad position.
        if (const auto at = text.find("{x}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(status->MinimumMemberReq));
        GuildPopups::Message(text);
        return;
    }
    // Reached without a guild; the callback passed along opens the join popup.
    GuildPopups::Message(LocalizationUtil::LocalizeMessage("Join a Guild to Participate in Sieges", "Siege Requirement"),
                         [](Popup&) {
                             if (GuildManager* g = Managers::Guild()) g->ShowJoinGuildPopup();
                         });
}

void GuildEventEntrySiege::OnDisable() {
    GuildEventEntryIsland::OnDisable();
    if (timer_.IsRunning()) StopCoroutine(timer_);
}

// The siege's countdown button.

void GuildSiegeButton::OnEnable() {
    StartCoroutine(Countdown());
}

engine::Routine GuildSiegeButton::Countdown() {
    while (true) {
        Refresh();
        co_yield engine::WaitForSeconds(1.0);
    }
}

// Hides the frame when no siege is known. It uses the same SiegeRow result as the popup's row but
// leaves out the ribbon and late parts, having no bar to fill.
void GuildSiegeButton::Refresh() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const auto event = sieges ? sieges->SiegeEvent() : nullptr;
    if (TimerFrame) TimerFrame->SetActive(static_cast<bool>(event));
    if (!event) return;
    const auto row = guildentries::SiegeRow(sieges->GetSiegePhase(event.get()), Participating(), *event);
    ScreenUtil::ShowCountdown(TimerText.get(), row.end - Now(), row.expired, row.prefix, false, row.colour);
}

// The guild events popup.

GuildEventsPopup& GuildEventsPopup::Init(const std::string& title) {
    GuildTitledPopup::Init(title);
    const GuildManager* guilds = Managers::Guild();
    if (_guildName) _guildName->SetText(guilds && guilds->Guild ? PlayerText::Neutralise(guilds->Guild->Name) : "");
    // Init can run again on the same popup; the flag keeps it from adding a second listener.
    if (!listening_) {
        listening_ = true;
        const engine::Handle<GuildEventsPopup> self(this);
        Messenger::AddListener<>("MY_GUILD_UPDATED", listener_.Watch(), [self] {
            const GuildManager* g = Managers::Guild();
            // The popup makes sense only for a guild member, so it closes when an update leaves
            // the player without one. A hidden popup is left alone.
            if (self && !(g && g->Guild) && self->IsVisible()) self->Hide();
        });
    }
    // Rows already placed are kept on a later Init, so they aren't built twice.
    if (entries_.empty()) {
        if (PopupManager* popups = Managers::Popup()) popups->StartPopupCoroutine(InstantiateEntries());
    }
    return *this;
}

// Skips rows destroyed since they were placed. The pointers are plain, so use them at once and
// don't store them.
std::vector<GuildEventEntry*> GuildEventsPopup::entries() const {
    std::vector<GuildEventEntry*> out;
    for (const auto& entry : entries_)
        if (entry) out.push_back(entry.get());
    return out;
}

engine::Routine GuildEventsPopup::InstantiateEntries() {
    // The popup may be destroyed while this routine is suspended, so self is tested after each
    // yield before a member is touched.
    const engine::Handle<GuildEventsPopup> self(this);
    if (!_itemsContainer) co_return;
    engine::GameObject& holder = _itemsContainer->gameObject();
    // Gives null when the template can't be instantiated; that row is then left out and the others
    // are still built.
    const auto make = [&holder](const char* name, const char* entryName) -> engine::GameObject* {
        engine::GameObject* object = engine::Templates::Instantiate(name, &holder);
        if (object) object->SetName(entryName);
        return object;
    };
    std::vector<engine::Handle<GuildEventEntry>> made;
    if (engine::GameObject* o = make(GuildEventEntryRumble::kTemplate, "Rumble Entry"))
        if (auto* e = o->GetComponent<GuildEventEntryRumble>()) {
            // Activation comes before Init, because Init starts the row's timer only if the object
            // is active in the hierarchy.
            o->SetActive(true);
            e->Init();
            made.emplace_back(e);
        }
    co_yield nullptr;
    if (!self) co_return;
    if (engine::GameObject* o = make(GuildEventEntrySiege::kTemplate, "Siege Entry"))
        if (auto* e = o->GetComponent<GuildEventEntrySiege>()) {
            o->SetActive(true);
            e->Init();
            made.emplace_back(e);
        }
    co_yield nullptr;
    if (!self) co_return;
    if (engine::GameObject* o = make(GuildEventEntryGuild::kTemplate, "Guild Entry"))
        if (auto* e = o->GetComponent<GuildEventEntryGuild>()) {
            o->SetActive(true);
            e->Init();
            made.emplace_back(e);
        }
    // Active rows move to the front and the rest keep their order, as the sort is stable. If only
    // the rumble is inactive, the result is siege, guild, rumble. A destroyed row counts as
    // inactive.
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
        return (a && a->IsActive()) && !(b && b->IsActive());
    });
    for (const auto& entry : made) {
        co_yield nullptr;
        if (!self) co_return;
        // A row or the container can vanish during the yield above, so both are tested again for
        // each row.
        if (!entry || !_itemsContainer) continue;
        _itemsContainer->AddFixedSize(entry->gameObject(), EntrySize);
        entries_.push_back(entry);
    }
    if (!_itemsContainer) co_return;
    // The container is refreshed after the last row is added, and its width is read afterwards, so
    // the scroll length covers all placed rows.
    _itemsContainer->Refresh();
    if (_scrollArea) _scrollArea->SetContentLength(_itemsContainer->innerWidth());
    placed_ = true;
}
