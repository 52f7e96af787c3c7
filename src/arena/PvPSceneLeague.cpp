// The arena screen's standing: the arena bar with the top-league rank or placements, the win-streak
// panel with its countdown and one-time exit, and the top-league season check.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "arena/ArenaManager.h"
#include "arena/PvPLeaderboardPopup.h"
#include "arena/PvPSceneController.h"
#include "assets/AssetPrefab.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "core/StringFormat.h"
#include "engine/Narrow.h"
#include "engine/Renderer.h"
#include "engine/PlayerPrefs.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/PvpRankData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceSFCRankData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/UIProgressBar.h"
#include "ui/home/HomeSceneNeighbours.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Counts as off while the player or its config data is absent, so RefreshWinStreak takes its
// disabled path until both exist.
bool WinStreaksEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->WinStreaksEnabled;
}

// Swaps the first occurrence only; a text without the token comes back unchanged. Callers with two
// tokens nest two calls.
std::string Replace(std::string text, const std::string& token, const std::string& with) {
    if (const auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), with);
    return text;
}

// Takes the number without its sign: "25" turns the untranslated text into "<color=red>25%</color>
// Win Streak Bonus".
std::string StreakBonusText(const std::string& percent) {
    return Replace(LocalizationUtil::LocalizeUI("{0} Win Streak Bonus"), "{0}", "<color=red>" + percent + "%</color>");
}

// An unset or destroyed label is skipped, so callers can write to layout references without
// checking each one.
void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a popup manager nothing is shown and onHide is dropped, so it must not carry work that
// has to happen.
void SeasonMessage(const std::string& text, Popup::Handler onHide = {}) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, std::move(onHide), 0.0f, 0.0f, 600.0f, 208.0f);
}

// The tab is chosen last, once the board is initialised and shown. Tab numbers match the
// controller's ShowLeaderboard methods: 0 milestones, 1 rankings, 2 season ranks.
void OpenLeaderboard(const engine::Handle<PvPLeaderboardPopup>& board, int tab) {
    if (!board) return;
    board->Init(true);
    board->Show();
    board->ShowTab(tab);
}

}  // namespace

// The bar is drawn from the passed data, but the rank and placements come from the arena manager's
// record when it holds one; the argument is only the fallback for those.
void PvPSceneController::OnPvpDataUpdated(const PlayerPvpData& data) {
    if (_pvpProgressBar) _pvpProgressBar->Init(data.Level, data.Points());
    const ArenaManager* arena = Managers::Arena();
    const PlayerPvpData& record = arena && arena->PlayerPvPData() ? *arena->PlayerPvPData() : data;
    // Placement battles still to play. Above 0 the screen shows placement progress, otherwise the
    // rank itself; the glow needs exactly 0.
    const int remaining = record.SFCRankUnlockRemainingBattles;
    SetActive(_rankGlow, _isPlatinumRank && remaining == 0);
    if (_battlesRemainingProgressBar) _battlesRemainingProgressBar->gameObject().SetActive(_isPlatinumRank && remaining > 0);
    if (!_isPlatinumRank) return;
    if (_sfcRankText) _sfcRankText->gameObject().SetActive(true);
    if (_playToRankText) _playToRankText->gameObject().SetActive(remaining > 0);
    // Placements are over: show the rank title and return, so the trophy and the progress bar
    // below are touched only during placements.
    if (remaining <= 0) {
        const std::string key = "Strings/" + std::string(ArenaManager::SFC_RANK_TITLE) + std::to_string(record.SFCRank);
        SetText(_sfcRankText, LocalizationUtil::getLocalizedString(key, std::string(ArenaManager::SFC_RANK_TITLE) +
                                                                             std::to_string(record.SFCRank)));
        return;
    }
    SetText(_sfcRankText, LocalizationUtil::LocalizeUI("Placements"));
    const auto& table = arena ? arena->SFCRankData() : std::optional<IArenaLeague::SFCRankList>();
    // The rank serves as an index into the table, so both bounds and an empty entry are checked
    // before it is used.
    if (_platinumTrophyPrefab && table && record.SFCRank >= 0 && record.SFCRank < static_cast<int>(table->size()) &&
        (*table)[record.SFCRank]) {
        // The load callback may run later, so it holds its own handle instead of this controller
        // and checks that the trophy still exists. Greying waits for the callback because it works
        // on the renderers found under the trophy by then.
        engine::Handle<AssetPrefab> trophy = _platinumTrophyPrefab;
        _platinumTrophyPrefab->LoadAsset((*table)[record.SFCRank]->AssetPrefabData, [trophy](engine::GameObject*) {
            if (!trophy) return;
            for (engine::Renderer* renderer : trophy->gameObject().GetComponentsInChildren<engine::Renderer>())
                Quobbly::Utils::ScreenUtil::SetGreyShader(renderer);
        });
    }
    if (_battlesRemainingProgressBar) {
        const int total = record.SFCRankUnlockBattleCount;
        // With 10 battles in total and 3 remaining, 7 are played; 12 remaining would give -2 and
        // is held at 0. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp requires.
        const int played = std::clamp(total - remaining, 0, std::max(total, 0));
        _battlesRemainingProgressBar->MinValue(0);
        _battlesRemainingProgressBar->MaxValue(static_cast<float>(total));
        _battlesRemainingProgressBar->Value(static_cast<float>(played));
        if (_battlesRemainingProgressBar->progressText)
            _battlesRemainingProgressBar->progressText->SetText(std::to_string(played) + "/" + std::to_string(total));
    }
}

// Returns true when a saved streak has been lost and its old value is still on display;
// ClearWinStreak is what removes it.
bool PvPSceneController::RefreshWinStreak() {
    const bool enabled = WinStreaksEnabled();
    SetActive(_winStreakPanel, enabled);
    SetActive(_winStreakBonusPanel, enabled);
    SetActive(_rewardTitlePanel, !enabled);
    if (!enabled) {
        for (const auto& icon : _winStreakBonusRewardIcons) SetActive(icon, false);
        return false;
    }
    const ArenaManager* arena = Managers::Arena();
    const int streak = arena ? arena->WinStreak() : 0;
    // A live streak wins; at 0 the last saved one is shown instead. With 4 saved and a streak of
    // 0, the panel shows x4 and lost is true.
    const int shown = streak != 0 ? streak : engine::PlayerPrefs::GetInt(LAST_WIN_STREAK_KEY, 0);
    const bool lost = streak == 0 && shown != 0;
    const float bonus = arena ? arena->WinStreakBonus() : 0.0f;
    // The bonus is outside data: a percent past an int is logged and shown as none, never cast.
    const std::optional<int> inRange =
        engine::Narrow<int>(std::nearbyint(static_cast<double>(bonus) * 100.0));
    if (!inRange) SLog::Data::Warn("PvPSceneController | a win streak bonus of {0} is out of range", bonus);
    const int percent = inRange.value_or(0);
    const int maxWins = arena && arena->PlayerPvPData() ? arena->PlayerPvPData()->WinStreakMaxWins() : 0;

    float fill = 0;
    bool full = false;
    // The fill is read back from the bar after its maximum and value are set; without a bar the
    // same ratio is worked out by hand.
    if (_winStreakProgress) {
        _winStreakProgress->progressTextFormat = LocalizationUtil::LocalizeUI("{0} wins");
        _winStreakProgress->MaxValue(static_cast<float>(maxWins));
        _winStreakProgress->Value(static_cast<float>(shown));
        fill = _winStreakProgress->Percent();
    } else {
        fill = maxWins > 0 ? static_cast<float>(shown) / static_cast<float>(maxWins) : 1.0f;
    }
    // A record without a streak has no maximum: its empty bar is not a full one.
    full = maxWins > 0 && shown >= maxWins;
    // Overrides either result above, including the 1.0 used for a missing maximum, so no flame
    // lights without one.
    if (maxWins <= 0) fill = 0;
    const std::string multiplier = Replace(Replace("{0} {1}", "{0}", LocalizationUtil::LocalizeUI("Win Streak")), "{1}",
                                           "<color=red>x" + std::to_string(shown) + "</color>");
    // The plain bonus text and the multiplier with percent pair are alternatives: each branch
    // blanks the labels it does not use, so no text stays from an earlier refresh.
    if (full) {
        SetText(_winStreakBonusText, "");
        SetText(_winStreakBonusMultiplierText, multiplier);
        SetText(_winStreakBonusPercentText,
                Replace(Replace(LocalizationUtil::LocalizeUI("{0}MAX{1} Win Streak Bonus"), "{0}", "<color=red>"), "{1}",
                        "</color>"));
    } else if (shown <= 0) {
        SetText(_winStreakBonusText, StreakBonusText(std::to_string(percent)));
        SetText(_winStreakBonusMultiplierText, "");
        SetText(_winStreakBonusPercentText, "");
    } else {
        SetText(_winStreakBonusText, "");
        SetText(_winStreakBonusMultiplierText, multiplier);
        SetText(_winStreakBonusPercentText, StreakBonusText(std::to_string(percent)));
    }
    for (const auto& icon : _winStreakBonusRewardIcons) SetActive(icon, bonus > 0);
    const std::size_t flames = _winStreakFlames.size();
    // A flame lights once the fill passes the middle of its share. With five flames and 6 of 10
    // wins, the middles 0.1, 0.3 and 0.5 are below 0.6, so three light.
    for (std::size_t i = 0; i < flames; ++i)
        SetActive(_winStreakFlames[i], (static_cast<float>(i) + 0.5f) / static_cast<float>(flames) < fill);

    // Runs after the panels were switched on above and has the last word: practice hides both,
    // while no streak hides only the streak panel and leaves the bonus text.
    const bool practice = _showPracticeButton();
    if (practice) {
        SetActive(_winStreakPanel, false);
        SetActive(_winStreakBonusPanel, false);
    } else if (shown == 0) {
        SetActive(_winStreakPanel, false);
    } else {
        SetActive(_winStreakBonusPanel, true);
    }
    // The saved streak is left untouched here, so further refreshes keep reporting the loss until
    // ClearWinStreak overwrites it.
    if (lost) {
        if (_winStreakTimer.IsRunning()) _winStreakTimer.Stop();
        _winStreakTimer = {};
        return true;
    }
    // Saving the live streak is what lets a later refresh notice its loss. The running check keeps
    // a single countdown however often the panel is refreshed.
    if (streak > 0) {
        engine::PlayerPrefs::SetInt(LAST_WIN_STREAK_KEY, streak);
        if (!_winStreakTimer.IsRunning() && !practice) _winStreakTimer = StartCoroutine(WinStreakTimerRoutine());
    }
    return false;
}

void PvPSceneController::ClearWinStreak() {
    if (_winStreakAnimator) _winStreakAnimator->Play("winStreakExit");
    SetActive(_winStreakPanel, false);
    SetText(_winStreakBonusText, StreakBonusText("0"));
    SetText(_winStreakBonusMultiplierText, "");
    SetText(_winStreakBonusPercentText, "");
    // Saves what the manager holds now. Once that is 0, the next RefreshWinStreak shows no old
    // streak and reports no loss.
    const ArenaManager* arena = Managers::Arena();
    engine::PlayerPrefs::SetInt(LAST_WIN_STREAK_KEY, arena ? arena->WinStreak() : 0);
}

// An end of 1000 at time 940 gives 60; at 1010 it gives 0, which ends the countdown.
int PvPSceneController::SecondsLeft(long long endTime, long long now) {
    // Limited before it narrows, so a far end time never wraps into a negative count.
    const long long left = std::clamp<long long>(endTime - now, 0, std::numeric_limits<std::int32_t>::max());
    return static_cast<int>(left);
}

// 3725 seconds become "62:05"; negative input reads "00:00".
std::string PvPSceneController::CountdownText(long long secondsLeft) {
    const long long left = std::max(secondsLeft, 0LL);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", left / 60, left % 60);
    return text;
}

// Manager, clock and end time are fetched again each second, so nothing is held across the wait
// and a moved end time is picked up on the next pass. Without a record the end is 0 and the loop
// stops on its first pass.
engine::Routine PvPSceneController::WinStreakTimerRoutine() {
    while (true) {
        const ArenaManager* arena = Managers::Arena();
        const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
        const long long end = arena && arena->PlayerPvPData() ? arena->PlayerPvPData()->WinStreakEndTime() : 0;
        const int left = SecondsLeft(end, clock ? clock->seconds() : 0);
        SetText(_winStreakTimerText, CountdownText(left));
        // Checked after the label is written, so the countdown finishes showing "00:00".
        if (left <= 0) break;
        engine::WaitForSeconds second(1.0);
        co_yield second;
    }
    if (ArenaManager* arena = Managers::Arena()) arena->GetArenaOpponent();
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    // During an active tutorial the panel and the saved streak stay as they are.
    if (!tutorial || !tutorial->IsActive()) ClearWinStreak();
    // RefreshWinStreak looks at this handle before starting a countdown, so it is emptied once
    // this one is done.
    _winStreakTimer = {};
}

void PvPSceneController::CheckSFCRankUp() {
    const LTEManager* events = Managers::Events();
    const auto season = events ? events->CurrentSFCSeasonEvent() : nullptr;
    // Leaving here also skips the send at the end, so the saved season and rank remain for the
    // next check.
    if (!season) return;
    const ArenaManager* arena = Managers::Arena();
    const auto& record = arena ? arena->PlayerPvPData() : std::optional<PlayerPvpData>();
    const int rank = record ? record->SFCRank : 0;
    const int lastSeason = engine::PlayerPrefs::GetInt(kSeasonKey, 0);
    const int lastRank = engine::PlayerPrefs::GetInt(kSeasonRankKey, 0);
    const bool claimable = arena && arena->HasClaimableSFCSeasonRewards();
    // True only with a record, which is why the branch below can read the record without another
    // check.
    const bool placementsDone = record && record->SFCRankUnlockRemainingBattles == 0;

    // Saved season 3 against current 4 announces the reset and skips the rank check this time. A
    // saved 0 means no season was seen yet, so nothing is announced.
    if (lastSeason > 0 && lastSeason < season->CycleID) {
        SeasonMessage(LocalizationUtil::LocalizeMessage(
            "A new season has started and your rank has been reset. Play battles to become ranked and claim rewards!",
            "New SFC Season Rank Down"));
    } else if ((lastRank < rank || claimable) && placementsDone) {
        if (claimable) {
            // Finds the highest unclaimed rank the player has reached; -1 remains when there is
            // none, and the test below then fails for a rank of 0 or more.
            int top = -1;
            const int best = record->MaxSFCRank();
            if (const auto& table = arena->SFCRankData())
                for (const auto& entry : *table)
                    if (entry && entry->Rank <= best && !entry->Claimed) top = std::max(top, entry->Rank);
            // With rank 2, best rank 5 and rank 4 unclaimed, top is 4: the reward lies above the
            // current rank, so the message leads to the milestones and claims. At rank 5 the
            // season ranks open directly.
            if (rank < top) {
                // The handler runs when the message hides, so it keeps its own handle and checks
                // the board again before claiming.
                engine::Handle<PvPLeaderboardPopup> board = _leaderboardPopup;
                SeasonMessage("You have unclaimed rewards!", [board](Popup&) {
                    OpenLeaderboard(board, 0);
                    if (board) board->ClaimRewards();
                });
            } else {
                OpenLeaderboard(_leaderboardPopup, 2);
            }
        } else {
            OpenLeaderboard(_leaderboardPopup, 2);
        }
    }
    // Comes after the comparisons because it sends new values for the very keys they read. It runs
    // whichever branch was taken, even when nothing was shown.
    if (PlayerManager* player = Managers::Player())
        player->SendPlayerPrefsToServer({{kSeasonKey, season->CycleID}, {kSeasonRankKey, rank}});
}
