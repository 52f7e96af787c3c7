/*
 * Shows the guild's badge and, for the rumble and the siege, a state word with a countdown.
 * BuildParts creates two layouts, one for a single event and one for both, and fills parallel
 * lists where index 0 belongs to the single layout and index 1 to the double one. While enabled, a
 * routine runs TimerPass once a second; it asks the war and siege managers what there is, picks
 * the layout and refreshes its texts. Guild and war messages redraw the badge and the rumble in
 * between. Update separately requests a new war status when the announced start has come.
 */
#include "guild/GuildEventIsland.h"

#include <cstdint>

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/ComponentTypes.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceSiegeStatusData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Server-style seconds, or 0 while there is no clock. With 0, a rumble with a positive start time
// counts as still to come, so Update sends no request.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Both the flag and the war record are needed: the running branch of RefreshRumbleDisplay reads
// the record's EndTime without another check.
bool RumbleRunning(const GuildWarManager& war) {
    return war.GuildWarActive() && war.CurrentGuildWar();
}

// Leaves an object alone that is already in the wanted state, so the pass made each second does
// not switch it again. An empty handle is ignored.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// The element's raw pointer, or null past the end. The refreshes loop over the timer texts, so a
// shorter frame or state list costs a missing part and not an out-of-range read.
template <class List>
auto At(const List& list, std::size_t i) -> decltype(list[i].get()) {
    return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

void GuildEventIsland::Awake() {
    _liveText = LocalizationUtil::LocalizeUI("Live");
    _endedText = LocalizationUtil::LocalizeUI("Ended");
    _soonText = LocalizationUtil::LocalizeUI("Soon");
}

void GuildEventIsland::OnEnable() {
    // Has to exist before the listeners are added, since they are tied to it; OnDisable ends them
    // by resetting it.
    listeners_.emplace();
    const engine::Handle<GuildEventIsland> self(this);
    for (const char* event : {"MY_GUILD_UPDATED", "GUILD_WAR_STATUS_UPDATED"})
        Messenger::AddListener<>(event, listeners_->Watch(), [self] {
            if (self) self->OnUpdateGuildWarStatus();
        });
    // Draws at once, as messages sent while the island was disabled had no listener here.
    OnUpdateGuildWarStatus();
    timer_ = StartCoroutine(Timer());
}

void GuildEventIsland::OnDisable() {
    if (timer_.IsRunning()) StopCoroutine(timer_);
    listeners_.reset();
}

// Runs each frame and waits for the moment a rumble should have begun. With a start time of 1000
// it returns at 999 and asks at 1000, unless a current war is already known. The reply reaches the
// display through the messages OnEnable listens to and the next timer pass.
void GuildEventIsland::Update() {
    if (_updatingGuildWar || !VyxCore::AbstractManagers::IsReady()) return;
    GuildWarManager* war = Managers::GuildWar();
    if (!war || war->CurrentGuildWar() || Now() < war->NextGuildWarStartTime()) return;
    // Never cleared: an island asks at most once in its life.
    _updatingGuildWar = true;
    war->GetGuildWarStatus();
}

void GuildEventIsland::OnUpdateGuildWarStatus() {
    const GuildManager* guilds = Managers::Guild();
    if (_guildIcon)
        _guildIcon->SetSpriteName(guilds && guilds->Guild ? guilds->GetIcon(guilds->Guild->Icon)->Name
                                                          : GUILD_DEFAULT_ICON);
    RefreshRumbleDisplay();
}

// A null label is skipped, so callers can hand over the result of At unchecked.
void GuildEventIsland::SetText(engine::Label* text, const std::string& message, engine::Color textColor) {
    if (!text) return;
    text->SetText(LocalizationUtil::LocalizeUI(message));
    text->SetColor(textColor);
}

// True while a rumble runs or is still ahead. For a start time of 1000 it holds at 999 and fails
// at 1000 until the manager has the running war, so the rumble may drop out of the layout for that
// gap.
bool GuildEventIsland::RumbleShows() const {
    const GuildWarManager* war = Managers::GuildWar();
    return war && (RumbleRunning(*war) || Now() < war->NextGuildWarStartTime());
}

// The pass comes before the wait, so the layout is settled without a second's delay. The loop has
// no end of its own; OnDisable stops it.
engine::Routine GuildEventIsland::Timer() {
    while (true) {
        TimerPass();
        co_yield engine::WaitForSeconds(1.0);
    }
}

// One event gives the single layout, two give the double one, none hides both. The state is asked
// anew on each pass, so nothing has to announce that an event appeared or ended.
void GuildEventIsland::TimerPass() {
    const bool rumble = RumbleShows();
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const bool siege = sieges && sieges->SiegeEvent();
    const bool doubleShown = _doubleEventContainer && _doubleEventContainer->activeSelf();
    const bool singleShown = _singularEventContainer && _singularEventContainer->activeSelf();
    // Unequal flags mean exactly one event, so in this branch siege is simply the opposite of
    // rumble.
    if (rumble != siege) {
        // Switched also when neither layout shows, so that an event arriving after none is seen.
        if (doubleShown || !singleShown) {
            Show(_singularEventContainer, true);
            Show(_doubleEventContainer, false);
            Show(_singleEventRumble, rumble);
            Show(_singleEventSiege, siege);
        }
        if (rumble)
            RefreshRumbleDisplay();
        else
            RefreshSiegeDisplay();
    } else if (rumble) {
        Show(_singularEventContainer, false);
        Show(_doubleEventContainer, true);
        RefreshSiegeDisplay();
        RefreshRumbleDisplay();
    } else {
        Show(_singularEventContainer, false);
        Show(_doubleEventContainer, false);
    }
}

// Writes to both layouts whichever is visible, so the hidden one is current when TimerPass
// switches to it. Also called from OnUpdateGuildWarStatus, outside the timer.
void GuildEventIsland::RefreshRumbleDisplay() {
    for (const auto& title : _rumbleTitleTexts)
        if (title) title->SetColor(_regularColor);
    const GuildWarManager* war = Managers::GuildWar();
    const bool shows = RumbleShows();
    const bool running = war && RumbleRunning(*war);
    const std::int64_t now = Now();
    for (std::size_t i = 0; i < _rumbleTimerTexts.size(); ++i) {
        engine::GameObject* frame = At(_rumbleTimerFrames, i);
        // Only the frames go away here; the timer and state texts keep their last content and are
        // rewritten when a rumble shows again.
        if (!shows) {
            if (frame && frame->activeSelf()) frame->SetActive(false);
            continue;
        }
        if (frame && !frame->activeSelf()) frame->SetActive(true);
        engine::Label* state = At(_rumbleStateTexts, i);
        if (running) {
            // With an EndTime of 5000, at 4940 there are 60 seconds left and the word is Live; at
            // 5000 nothing is left and it turns to Ended, while the war record still makes the
            // rumble show.
            const std::int64_t left = war->CurrentGuildWar()->EndTime - now;
            ScreenUtil::ShowCountdown(_rumbleTimerTexts[i].get(), left, {}, {}, false, false);
            if (left >= 1)
                SetText(state, _liveText, _liveColor);
            else
                SetText(state, _endedText, _endedColor);
        } else {
            // Reached only when RumbleShows held without a running war, which means the manager
            // exists and the start lies ahead, so war can be used and the difference is positive.
            ScreenUtil::ShowCountdown(_rumbleTimerTexts[i].get(), war->NextGuildWarStartTime() - now, {}, {}, false,
                                      false);
            SetText(state, _soonText, _regularColor);
        }
    }
}

void GuildEventIsland::RefreshSiegeDisplay() {
    for (const auto& title : _siegeTitleTexts)
        if (title) title->SetColor(_regularColor);
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const auto event = sieges ? sieges->SiegeEvent() : nullptr;
    // Without an event the texts stay as they are; TimerPass does not show the siege then.
    if (!event) return;
    const auto status = sieges->SiegeStatus();
    // A missing status counts as not taking part, which selects the claim end as the target in the
    // later phases.
    const bool participating = status && status->IsParticipating;
    const TSiegePhase phase = sieges->GetSiegePhase(event.get());
    const std::int64_t now = Now();
    for (std::size_t i = 0; i < _siegeTimerTexts.size(); ++i) {
        engine::Label* timer = _siegeTimerTexts[i].get();
        engine::Label* state = At(_siegeStateTexts, i);
        engine::GameObject* frame = At(_siegeTimerFrames, i);
        // Before the battles everyone sees the same countdown: to the end of the opt-in, then
        // through matchmaking and preparation to ClaimEndTime. The frame is switched on because
        // the branch below may have hidden it.
        if (phase == TSiegePhase::OptIn || phase == TSiegePhase::Matchmaking || phase == TSiegePhase::Prep) {
            const bool optIn = phase == TSiegePhase::OptIn;
            ScreenUtil::ShowCountdown(timer, (optIn ? event->OptInEndTime : event->ClaimEndTime) - now, {}, {}, false,
                                      false);
            if (optIn)
                SetText(state, _soonText, _regularColor);
            else
                SetText(state, _liveText, _liveColor);
            if (frame) frame->SetActive(true);
            continue;
        }
        // Participants count to the siege's end, others to the claim end. At 900, with EndTime
        // 1000 and ClaimEndTime 900, a participant has 100 seconds and reads Live, while another
        // player has 0, reads Ended and loses the timer frame.
        const std::int64_t left = (participating ? event->EndTime : event->ClaimEndTime) - now;
        if (left <= 0)
            SetText(state, _endedText, _endedColor);
        else if (participating)
            SetText(state, _liveText, _liveColor);
        else
            SetText(state, _soonText, _regularColor);
        ScreenUtil::ShowCountdown(timer, left, {}, {}, false, true);
        if (frame) frame->SetActive(left > 0);
    }
}

namespace {

using engine::GameObject;
using templateparts::Child;

// The scale multiplies the font size the shared text builder chose, so 0.8 gives four fifths of
// it.
engine::Label& Word(GameObject& parent, const char* name, engine::Vector3 at, float width, float scale = 1) {
    engine::Label& label = templateparts::Text(parent, name, {}, at);
    label.SetSize({width, 0.35f});
    label.SetFontSize(label.fontSize() * scale);
    return label;
}

// One event's title, timer frame with its countdown, and state word.
void EventColumn(GameObject& parent, GuildEventIsland& island, bool rumble, float x, float width) {
    // The object's name matters: BuildParts looks the columns of the single layout up by it.
    GameObject& column = Child(rumble ? "Rumble" : "Siege", parent, {x, 0, -0.05f});
    engine::Label& title = Word(column, "Title", {0, 0.35f, 0}, width);
    title.SetText(LocalizationUtil::LocalizeUI(rumble ? "Rumble" : "Siege"));
    GameObject& frame = Child("TimerFrame", column, {0, -0.05f, 0});
    frame.AddComponent<engine::SpriteView>("timer_frame").SetSize({width, 0.34f});
    engine::Label& timer = Word(frame, "TimerText", {0, 0, -0.02f}, width - 0.1f, 0.8f);
    engine::Label& state = Word(column, "StateText", {0, -0.42f, 0}, width, 0.9f);
    (rumble ? island._rumbleTitleTexts : island._siegeTitleTexts).push_back(&title);
    (rumble ? island._rumbleTimerFrames : island._siegeTimerFrames).push_back(&frame);
    (rumble ? island._rumbleTimerTexts : island._siegeTimerTexts).push_back(&timer);
    (rumble ? island._rumbleStateTexts : island._siegeStateTexts).push_back(&state);
}

}  // namespace

// The order of the EventColumn calls fixes the list indexes, because each call appends one element
// to each of its event's four lists.
void GuildEventIsland::BuildParts() {
    GameObject& root = gameObject();
    GameObject& badge = Child("GuildIcon", root, {0, 0.45f, -0.1f});
    auto& icon = badge.AddComponent<engine::SpriteView>(GUILD_DEFAULT_ICON);
    icon.SetSize({0.7f, 0.7f});
    _guildIcon = &icon;
    // Placed under the island's picture.
    GameObject& single = Child("SingularEventContainer", root, {0, -0.45f, -0.1f});
    _singularEventContainer = &single;
    // Both columns sit on the same spot, as TimerPass leaves just one of them active.
    EventColumn(single, *this, true, 0, 1.9f);
    EventColumn(single, *this, false, 0, 1.9f);
    _singleEventRumble = single.Find("Rumble");
    _singleEventSiege = single.Find("Siege");
    GameObject& both = Child("DoubleEventContainer", root, {0, -0.45f, -0.1f});
    _doubleEventContainer = &both;
    // Centres 2.0 apart with a width of 1.8 leave a gap of 0.2 between the columns.
    EventColumn(both, *this, true, -1.0f, 1.8f);
    EventColumn(both, *this, false, 1.0f, 1.8f);
    // The first pass picks the layout: with one event it leaves the double one for the single.
    single.SetActive(false);
    // The island may have been enabled before its parts existed: the badge is drawn now.
    OnUpdateGuildWarStatus();
}

// Safe to call repeatedly: a type already registered is left alone. The layout's JSON is not read,
// so positions come from BuildParts.
void GuildEventIsland::RegisterComponentType() {
    if (engine::ComponentTypes::IsRegistered(kComponentType)) return;
    engine::ComponentTypes::Register<GuildEventIsland>(
        kComponentType, [](GuildEventIsland& island, const nlohmann::json&) { island.BuildParts(); });
}
