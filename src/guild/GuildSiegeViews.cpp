/*
 * Fills the views of the siege screen with data from the siege records: the islands, the match
 * header with its countdown, and the victory or defeat panel. The siegeviews helpers turn ranks,
 * points and icon IDs into texts and sprite names, so the header and the result panel share the
 * same rules. Each view is filled by an Init or initialize call that sets texts and switches parts
 * on or off. The header also keeps an end time, from which a routine redraws the timer every
 * second. Unset handles are skipped throughout, and missing managers lead to fallback values.
 */
#include "guild/GuildSiegeViews.h"

#include <algorithm>

#include "assets/SpriteManager.h"
#include "battle/CombatManager.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "core/AbstractManagers.h"
#include "net/TimeManager.h"
#include "guild/GuildManager.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceSiegeHistoryData.h"
#include "records/ServiceSiegeStatusData.h"
#include "state/PlayerManager.h"
#include "ui/Counter.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

void Activate(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For handles to components: switches the game object that carries the component. Handles to game
// objects take the plain overload above.
template <class T>
void Activate(const engine::Handle<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetSprite(const engine::Handle<engine::SpriteView>& sprite, const std::string& name) {
    if (sprite) sprite->SetSpriteName(name);
}

// Replaces the first match only and returns the text unchanged if there is none, so a translation
// that lacks the placeholder still shows. "Rank #{0}" with "7" gives "Rank #7".
std::string Replace(std::string text, std::string_view what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// Empty while the player's guild is not loaded or there is none.
std::string OwnGuildName() {
    const GuildManager* guilds = Managers::Guild();
    return guilds && guilds->Guild ? guilds->Guild->Name : std::string();
}

// Falls back to 0 without a clock, in which case ShowTimer counts the whole end time as time left.
std::int64_t NowSeconds() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// The battleground effect's icon on the view, or the view hidden without an effect.
void ShowEffect(const engine::Handle<engine::SpriteView>& view, int battlegroundID) {
    if (!view) return;
    const CombatManager* combat = Managers::Combat();
    const auto effect = combat ? combat->GetBattlegroundEffect(battlegroundID) : nullptr;
    view->gameObject().SetActive(static_cast<bool>(effect));
    if (!effect) return;
    // The named icon is set at once, while the asset's sprite is loaded onto the same view without
    // waiting for it.
    if (!effect->Icon.empty()) view->SetSpriteName(effect->Icon);
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && effect->Asset) engine::Forget(sprites->LoadSprite(view.get(), effect->Asset->Sprite()));
}

}  // namespace

namespace siegeviews {

// The final rank goes before the live one, and 0 means not ranked. End 12 and live 9 give "#12",
// end 0 and live 9 give "#9", and two zeros give the localized "N/A".
std::string RankText(int endRank, int liveRank) {
    if (endRank != 0) return "#" + std::to_string(endRank);
    if (liveRank != 0) return "#" + std::to_string(liveRank);
    return LocalizationUtil::LocalizeUI("N/A");
}

std::string ResultRankText(int rank) {
    if (rank <= 0) return "??";
    return Replace(LocalizationUtil::LocalizeUI("Rank #{0}"), "{0}", std::to_string(rank));
}

// More points win. On a tie the side whose last update came earlier wins: at 500 to 500 with times
// 1000 and 1200, the player's guild reached its score first. A tie at 0 to 0 is no victory, nor is
// a tie with equal times.
bool IsVictory(const ServiceSiegeStatusData& status) {
    if (status.Points != status.OpponentPoints) return status.Points > status.OpponentPoints;
    return status.Points != 0 && status.LastUpdateTime < status.LastEnemyUpdateTime;
}

// A smaller number is a better rank, so the comparison looks reversed: from 3 to 5 is down, from 5
// to 3 is up.
std::string RankTrendSprite(int rank, int previousRank) {
    if (previousRank < rank) return "iconRank_dwn";
    if (previousRank == rank) return "iconRank_still";
    return "iconRank_up";
}

// A delay of 24 reads "up to 24 hours". Zero or less means that no delay is known and puts the
// localized "a few" in its place.
std::string ClaimMessage(int mailboxRewardDelay) {
    const std::string delay = mailboxRewardDelay > 0 ? std::to_string(mailboxRewardDelay)
                                                     : LocalizationUtil::LocalizeMessage("a few");
    return Replace(LocalizationUtil::LocalizeMessage(
                       "Check your mailbox for rewards soon. It can take up to {x} hours to appear.",
                       "Mailbox Update Message"),
                   "{x}", delay);
}

std::string PlayerBadge() {
    const GuildManager* guilds = Managers::Guild();
    return guilds ? guilds->BadgeSpriteName() : std::string("guildNone");
}

// An icon ID the guild manager does not know, or a missing manager, gives the "guildNone" badge,
// so the result is never empty for lack of a record.
std::string Badge(int iconID) {
    const GuildManager* guilds = Managers::Guild();
    const auto icon = guilds ? guilds->GetIcon(iconID) : nullptr;
    return icon ? icon->Name : std::string("guildNone");
}

}  // namespace siegeviews

// Keeps the record and side for the click handler, which reads them from the island, then draws
// art, health and marks. Null data only hides the bonus and leaves the rest of the view as it was.
void GuildSiegeIsland::Init(std::shared_ptr<const ServiceSiegeLocationData> data, bool isOpponent, bool isPrep) {
    LocationData = std::move(data);
    IsOpponent = isOpponent;
    Activate(BonusPoints, false);
    if (!LocationData) return;
    const auto& island = LocationData->Island;
    if (!island) {
        SLog::Manager::Warn("GuildSiegeIsland | slot " + std::to_string(LocationData->SlotID) + " | location " +
                            std::to_string(LocationData->LocationID) + " has no island record, drawn without art");
    }
    // A location without an island record still gets its health bar and marks; the empty sprite
    // name and effect 0 stand for the missing art.
    SetSprite(IslandSprite, island ? island->Terrain : std::string());
    ShowEffect(BGESprite, island ? island->BattlegroundID : 0);
    if (Progress) {
        Progress->MaxValue(static_cast<float>(LocationData->MaxHealth));
        Progress->Value(static_cast<float>(LocationData->Health));
    }
    // Zero health counts as defeat only outside preparation. A beaten rival island shows its bonus
    // and is finished; a beaten island of the player's own guild goes on to the search below, so
    // it can carry both marks. Rival islands that are not beaten leave here, since the player
    // cannot be among their defenders.
    if (LocationData->Health == 0 && !isPrep) {
        if (IsOpponent) {
            Activate(BonusPoints, true);
            SetText(BonusPointsText, "+" + std::to_string(LocationData->BonusPoints));
            SetDefeat();
            return;
        }
        SetDefeat();
    } else if (IsOpponent) {
        return;
    }
    const int player = PlayerIdentity::UserID();
    // Stays false when the location has no list of defenders, which also clears the mark from an
    // earlier Init.
    bool here = false;
    if (const auto& defenders = LocationData->Defenders())
        for (const auto& member : *defenders) here = here || member.UserID == player;
    SetHere(here);
}

void GuildSiegeIsland::SetHere(bool isHere) {
    youAreHere_ = isHere;
    ShowMarks();
}

// Defeat and victory exclude each other, so each setter clears the other flag before the marks are
// redrawn.
void GuildSiegeIsland::SetDefeat() {
    victory_ = false;
    defeat_ = true;
    ShowMarks();
}

void GuildSiegeIsland::SetVictory() {
    defeat_ = false;
    victory_ = true;
    ShowMarks();
}

// Gives the three flags by name; any other name answers false instead of failing.
bool GuildSiegeIsland::AnimatorBool(std::string_view name) const {
    if (name == "youAreHere") return youAreHere_;
    if (name == "victory") return victory_;
    if (name == "defeat") return defeat_;
    return false;
}

// Only two of the flags have a mark here. The victory flag is not drawn by this method and is read
// through AnimatorBool.
void GuildSiegeIsland::ShowMarks() {
    Activate(YouAreHereMark, youAreHere_);
    Activate(DefeatMark, defeat_);
}

// Hides the message and match blocks first, then lets one branch by phase and participation turn
// on what it needs, so nothing from an earlier phase remains. The branches may replace the end
// time taken from the manager, which is why ShowTimer comes last.
void GuildSiegeMatchDisplay::initialize(std::shared_ptr<const ServiceEventData> eventData,
                                        std::shared_ptr<const ServiceSiegeStatusData> data, int playerPointsChange,
                                        int opponentPointsChange) {
    _eventData = std::move(eventData);
    _siegeData = std::move(data);
    SetText(PlayerGuildNameText, OwnGuildName());
    SetText(PlayerGuildRankText, _siegeData ? siegeviews::RankText(_siegeData->EndRank, _siegeData->PlayerGuildRank)
                                            : LocalizationUtil::LocalizeUI("N/A"));
    SetSprite(PlayerGuildBadgeIcon, siegeviews::PlayerBadge());
    Activate(MessageContents, false);
    Activate(MatchContents, false);
    Activate(MessageText2, false);
    if (Divider) Divider->transform().SetLocalPosition({0, 0, 0});
    if (!_siegeData) {
        Activate(MessageContents, true);
        SetText(MessageText, LocalizationUtil::LocalizeUI("No active siege"));
        // An earlier siege may have left its end time here, and the running countdown would go on
        // showing it.
        _timerEndTime = 0;
        ShowTimer();
        return;
    }
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    // Phase and end time are asked for the event passed in, so both belong to the same siege as
    // the texts.
    _eventPhase = sieges ? sieges->GetSiegePhase(_eventData.get()) : TSiegePhase::None;
    _timerEndTime = sieges ? sieges->GetSiegePhaseEndTime(_eventData.get()) : 0;
    const bool participating = _siegeData->IsParticipating;
    const ServiceEventData* event = _eventData.get();
    if (_eventPhase == TSiegePhase::OptIn) {
        Activate(MessageContents, true);
        Activate(MessageText2, true);
        if (!participating) {
            SetText(MessageText, LocalizationUtil::LocalizeMessage("Join the Siege!"));
            SetText(MessageText2, LocalizationUtil::LocalizeMessage(
                                      "Guilds must join the Siege during this phase to participate.",
                                      "Guild Siege Opt Message"));
            // A guild that has not joined counts down to the end of opt-in, the last moment at
            // which it can still enter.
            _timerEndTime = event ? event->OptInEndTime : 0;
        } else {
            SetText(MessageText, LocalizationUtil::LocalizeMessage("Siege Battle Starts in:"));
            SetText(MessageText2, LocalizationUtil::LocalizeMessage(
                                      "Prepare for the Siege! When this timer is up, guilds have 24 hours to "
                                      "battle their rival.",
                                      "Guild Siege Wait Message"));
            _timerEndTime = event ? event->MatchmakingEndTime : 0;
        }
    } else if (participating && (_eventPhase == TSiegePhase::Battle || _eventPhase == TSiegePhase::Scoring ||
                                 _eventPhase == TSiegePhase::Ended)) {
        Activate(MatchContents, true);
        SetText(OpponentGuildNameText, _siegeData->OpponentGuildName);
        SetText(OpponentGuildRankText, siegeviews::RankText(_siegeData->OpponentEndRank, _siegeData->OpponentGuildRank));
        Activate(OpponentGuildBadgeIcon, true);
        SetSprite(OpponentGuildBadgeIcon, siegeviews::Badge(_siegeData->OpponentGuildIcon));
        // Takes the recent change off the totals, so the counters show the score before it: 300
        // points with a change of 50 show 250. With changes of 0 they show the totals.
        const int p = _siegeData->Points - playerPointsChange;
        const int o = _siegeData->OpponentPoints - opponentPointsChange;
        if (PlayerGuildPoints) PlayerGuildPoints->count(static_cast<float>(p));
        if (OpponentGuildPoints) OpponentGuildPoints->count(static_cast<float>(o));
        // Each side starts at 100, so a side without points still shows a sliver.
        const float max = static_cast<float>(p + o + 200);
        // Both bars share one maximum and their values add up to it. With 300 and 100 points the
        // maximum is 600 and the bars stand at 400 and 200; at 0 to 0 each stands at 100 of 200,
        // which is half.
        if (PlayerGuildBar) {
            PlayerGuildBar->MaxValue(max);
            PlayerGuildBar->Value(static_cast<float>(p + 100));
        }
        if (OpponentGuildBar) {
            OpponentGuildBar->MaxValue(max);
            OpponentGuildBar->Value(static_cast<float>(o + 100));
        }
    } else if (participating && (_eventPhase == TSiegePhase::Matchmaking || _eventPhase == TSiegePhase::Prep)) {
        Activate(MessageContents, true);
        SetText(MessageText, LocalizationUtil::LocalizeMessage("Siege Battle Starts in:"));
        // Matchmaking and Prep both come before the battle, so one countdown to the end of Prep
        // runs through the two phases without a jump.
        _timerEndTime = event ? event->PrepEndTime : 0;
    } else if (!participating) {
        // Reached by guilds that stayed out, in any phase but OptIn; for them the end of the claim
        // time is what separates them from the next siege.
        Activate(MessageContents, true);
        SetText(MessageText, LocalizationUtil::LocalizeUI("Next Siege:"));
        _timerEndTime = event ? event->ClaimEndTime : 0;
    }
    // An end time of 0 stands for none. None and Over are left out of the warning because no
    // running phase has to end there.
    if (_timerEndTime == 0 && _eventPhase != TSiegePhase::None && _eventPhase != TSiegePhase::Over)
        SLog::Manager::Warn("GuildSiegeMatchDisplay | the siege event has no end time for its phase " +
                            std::to_string(static_cast<int>(_eventPhase)));
    ShowTimer();
}

void GuildSiegeMatchDisplay::ShowTimer() {
    // Worked out from the clock on each call and not counted down, so a late or missed tick cannot
    // make the timer drift.
    const std::int64_t left = _timerEndTime - NowSeconds();
    // Participants see the match or the result after the battle, so the timer itself has to say
    // that it counts to a new siege. Others already have the "Next Siege:" message beside it.
    const bool newSiege = (_eventPhase == TSiegePhase::Scoring || _eventPhase == TSiegePhase::Ended) && _siegeData &&
                          _siegeData->IsParticipating;
    const std::string prefix = newSiege ? LocalizationUtil::LocalizeUI(kNewSiegePrefix) : std::string();
    for (const auto& text : TimerTexts)
        if (text) ScreenUtil::ShowCountdown(text.get(), left, "", prefix, false, false);
}

void GuildSiegeMatchDisplay::OnEnable() {
    StartCoroutine(Countdown());
}

// Draws before the first wait, so the timer is right as soon as the view is enabled. It reads
// _timerEndTime afresh each time, which lets initialize change the target while the routine runs.
engine::Routine GuildSiegeMatchDisplay::Countdown() {
    while (true) {
        ShowTimer();
        co_yield engine::WaitForSeconds(1.0);
    }
}

void GuildSiegeVictoryDefeat::SetVictory(bool victory) {
    victory_ = victory;
    SetText(Title, victory ? LocalizationUtil::LocalizeUI("Victory!") : LocalizationUtil::LocalizeUI("Defeat"));
}

// Shows the siege that has just been fought, from its status. The winner is worked out by
// IsVictory here, whereas the history version below uses the result stored in the entry.
void GuildSiegeVictoryDefeat::Init(const ServiceSiegeStatusData& status) {
    SetText(PlayerGuildName, OwnGuildName());
    SetSprite(PlayerGuildIcon, siegeviews::PlayerBadge());
    SetText(PlayerGuildRank, siegeviews::ResultRankText(status.EndRank));
    SetText(PlayerGuildPoints,
            Replace(LocalizationUtil::LocalizeUI("{0} points"), "{0}", std::to_string(status.Points)));
    SetText(OpponentGuildName, status.OpponentGuildName);
    SetSprite(OpponentGuildIcon, siegeviews::Badge(status.OpponentGuildIcon));
    SetText(OpponentGuildRank, siegeviews::ResultRankText(status.OpponentEndRank));
    SetText(OpponentGuildPoints,
            Replace(LocalizationUtil::LocalizeUI("{0} points"), "{0}", std::to_string(status.OpponentPoints)));
    SetVictory(siegeviews::IsVictory(status));
    Activate(SiegeDateText, false);
    const GuildSiegeManager* history = Managers::GuildSiege();
    // The status is not an entry of the history, so index -1 is passed: the trend then compares
    // with entry 0.
    ShowRankTrend(history ? history->SiegeHistory() : std::vector<std::shared_ptr<const ServiceSiegeHistoryData>>{},
                  status.EndRank, -1);
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    // During Scoring the ranks are still being worked out, so the mailbox message would come too
    // early.
    if (sieges && sieges->GetSiegePhase() == TSiegePhase::Scoring) {
        SetText(ClaimMessageText, LocalizationUtil::LocalizeUI("Calculating rankings & rewards..."));
        return;
    }
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without a config the delay is 0, and ClaimMessage then says "a few".
    SetText(ClaimMessageText, siegeviews::ClaimMessage(config ? config->MailboxRewardDelay : 0));
}

void GuildSiegeVictoryDefeat::Init(const std::vector<std::shared_ptr<const ServiceSiegeHistoryData>>& historyData,
                                   int historyIndex) {
    // An index outside the list or an empty entry leaves the panel untouched.
    if (historyIndex < 0 || historyIndex >= static_cast<int>(historyData.size()) || !historyData[historyIndex]) return;
    const ServiceSiegeHistoryData& entry = *historyData[historyIndex];
    // An entry with opponent ID 0 had no rival: the rival's score, the banner and the player's
    // points are hidden, and a message about taking part is shown instead.
    const bool matched = entry.OpponentGuildID != 0;
    if (PlayerScore) {
        // Reads the position back so that only x changes. Both cases set it, so a panel reused for
        // another entry does not keep the previous place.
        engine::Vector3 at = PlayerScore->transform().position();
        at.x = matched ? -3.3f : -1.35f;
        PlayerScore->transform().SetPosition(at);
    }
    Activate(OppScore, matched);
    Activate(Banner, matched);
    Activate(ParticipateMessageText, !matched);
    SetText(PlayerGuildName, OwnGuildName());
    SetSprite(PlayerGuildIcon, siegeviews::PlayerBadge());
    SetText(PlayerGuildRank, siegeviews::ResultRankText(entry.Rank));
    Activate(PlayerGuildPoints, matched);
    SetText(PlayerGuildPoints, Replace(LocalizationUtil::LocalizeUI("{0} points"), "{0}", std::to_string(entry.Points)));
    SetText(OpponentGuildName, entry.OpponentGuildName);
    SetSprite(OpponentGuildIcon, siegeviews::Badge(entry.OpponentGuildIcon));
    SetText(OpponentGuildRank, siegeviews::ResultRankText(entry.OpponentRank));
    SetText(OpponentGuildPoints,
            Replace(LocalizationUtil::LocalizeUI("{0} points"), "{0}", std::to_string(entry.OpponentPoints)));
    SetVictory(entry.IsWin);
    if (!entry.Date.empty()) {
        Activate(SiegeDateText, true);
        SetText(SiegeDateText, entry.Date);
    } else {
        SLog::Manager::Warn("GuildSiegeVictoryDefeat | siege " + std::to_string(entry.EventID) + " has no date");
    }
    ShowRankTrend(historyData, entry.Rank, historyIndex);
}

void GuildSiegeVictoryDefeat::ShowRankTrend(const std::vector<std::shared_ptr<const ServiceSiegeHistoryData>>& history,
                                           int rank, int index) {
    // The icon is hidden first and comes back only if there is a rank and an earlier siege to
    // compare it with.
    Activate(PlayerRankIcon, false);
    if (rank <= 0) return;
    // The entry after the shown one counts as the siege before it. Index 2 compares with entry 3
    // and -1 with entry 0; the last entry has none after it and gets no icon. Adding 1 before the
    // cast keeps -1 from turning into a huge unsigned number.
    const std::size_t before = static_cast<std::size_t>(index + 1);
    if (before >= history.size() || !history[before]) return;
    Activate(PlayerRankIcon, true);
    SetSprite(PlayerRankIcon, siegeviews::RankTrendSprite(rank, history[before]->Rank));
}
