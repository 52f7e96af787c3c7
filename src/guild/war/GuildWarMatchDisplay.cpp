/*
 * Turns an event record and a match record into the two-sided match view and keeps its countdown
 * running. initialize stores both records and decides the phase, a running match or the wait for
 * one; Update and the countdown text work from that stored phase until the next initialize. For a
 * gain in points, initialize must run before animatePointsChange with the same two changes: the
 * first draws the scores as they were, the second moves them to the record's totals. The scene
 * parts are optional handles, and a missing one is skipped.
 */
#include "guild/war/GuildWarMatchDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetPrefab.h"
#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "guild/GuildManager.h"
#include "net/TimeManager.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildWarData.h"
#include "state/CardManager.h"
#include "ui/Counter.h"
#include "ui/Fader.h"
#include "ui/ScreenManager.h"
#include "ui/UIProgressBar.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// An unknown icon, an icon without a name and a missing guild manager all give the "no guild"
// badge.
std::string BadgeName(int iconID) {
    const GuildManager* guilds = Managers::Guild();
    const auto icon = guilds ? guilds->GetIcon(iconID) : nullptr;
    return icon && !icon->Name.empty() ? icon->Name : "guildNone";
}

// Rank 0 means unranked and reads "N/A"; 12 reads "#12".
std::string RankText(int rank) {
    return rank == 0 ? LocalizationUtil::LocalizeUI("N/A", "N/A") : "#" + std::to_string(rank);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Serves handles to components by switching the object that carries them; the overload above takes
// handles to the object itself.
template <class C>
void SetActive(const engine::Handle<C>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace

std::int64_t GuildWarMatchDisplay::Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Without a screen manager the width is 0, which leaves the sky tint at its margin alone.
float GuildWarMatchDisplay::ScreenWidth() {
    const ScreenManager* screens = Managers::Screen();
    return screens ? screens->ScreenWidth() : 0.0f;
}

float GuildWarMatchDisplay::PlayerShare(int playerPoints, int opponentPoints) {
    // The sums are made in double, so large scores cannot overflow an int. With 500 points against
    // 0 the share is 1500 / 2500 = 0.6, where the bare scores would give 1.
    const double player = static_cast<double>(playerPoints) + BASE_POINTS;
    const double total = player + static_cast<double>(opponentPoints) + BASE_POINTS;
    // Negative points from a faulty reply could empty the total: an even share then.
    if (!(total > 0)) return 0.5f;
    return static_cast<float>(player / total);
}

float GuildWarMatchDisplay::SkyTintWidth(float screenWidthUnits, float playerShare) {
    // For a screen 10 units wide and a share of 0.6 this is 10 * 100 * 0.4 + 400 = 800 pixels.
    return screenWidthUnits * kPixelsPerUnit * (1.0f - playerShare) + kSkyTintMargin;
}

void GuildWarMatchDisplay::SetSkyTint(float share) {
    if (!SkyRedTint) return;
    SkyRedTint->SetDimensions({SkyTintWidth(ScreenWidth(), share), SkyRedTint->dimensions().y});
}

void GuildWarMatchDisplay::SetHighlights(float blue, float red) {
    for (const auto& fader : BlueHighlights)
        if (fader) fader->SetAlpha(blue);
    for (const auto& fader : RedHighlights)
        if (fader) fader->SetAlpha(red);
}

void GuildWarMatchDisplay::initialize(std::shared_ptr<const ServiceEventData> eventData,
                                      std::shared_ptr<const ServiceGuildWarMatchData> data,
                                      int playerPointsChange, int opponentPointsChange, bool updateLeaders) {
    // Both records are dereferenced below, so the display falls back to its inactive state unless
    // it has both.
    if (!eventData || !data) {
        SLog::Manager::Warn("GuildWarMatchDisplay | no rumble or no current match to show");
        SetInactive();
        return;
    }
    model_ = std::move(data);
    eventModel_ = std::move(eventData);
    const std::int64_t now = Now();
    // The end second itself no longer counts: with EndTime 1000 the event runs at 999 with 1
    // second left and is over at 1000.
    eventInProgress_ = now < eventModel_->EndTime;
    eventTimeRemaining_ = eventInProgress_ ? eventModel_->EndTime - now : 0;
    // The match start must lie strictly in the past, and an event that is over has no running
    // match. Everything below, and Update later, chooses its side by this flag.
    matchStarted_ = eventInProgress_ && model_->StartTime < now;
    lastUpdateTime_ = now;

    SetText(PlayerGuildNameText, model_->PlayerGuildName);
    SetText(PlayerGuildRankText,
            RankText(eventModel_->GuildWarData ? eventModel_->GuildWarData->GuildMatchRank : 0));
    if (PlayerGuildBadgeIcon) PlayerGuildBadgeIcon->SetSpriteName(BadgeName(model_->PlayerGuildIcon));
    if (updateLeaders) {
        // The members are copied, so the tooltip keeps matching the islands on screen when a later
        // call replaces the record without updating the leaders.
        playerLeadersData_ = model_->PlayerLeaders;
        InitLeaders(false);
    }

    if (matchStarted_) {
        SetText(OpponentGuildNameText, model_->OpponentGuildName);
        SetText(OpponentGuildRankText, RankText(model_->OpponentGuildRank));
        SetActive(OpponentGuildBadgeIcon, true);
        if (OpponentGuildBadgeIcon)
            OpponentGuildBadgeIcon->SetSpriteName(BadgeName(model_->OpponentGuildIcon));
        SetActive(PlayerGuildPoints, true);
        SetActive(OpponentGuildPoints, true);
        // The points as they were before the changes that are about to be animated.
        const int player = model_->PlayerGuildKills - playerPointsChange;
        // With 500 points in the record and a change of 200 the counter starts at 300, and
        // animatePointsChange adds the 200 back. Bars, tint and highlights start from the same
        // earlier scores. A caller that does not animate must pass 0 for both changes to show the
        // current totals.
        const int opponent = model_->OpponentGuildKills - opponentPointsChange;
        if (PlayerGuildPoints) PlayerGuildPoints->count(static_cast<float>(player));
        if (OpponentGuildPoints) OpponentGuildPoints->count(static_cast<float>(opponent));
        const float share = PlayerShare(player, opponent);
        if (PlayerGuildBar) PlayerGuildBar->Percent(share);
        if (OpponentGuildBar) OpponentGuildBar->Percent(1.0f - share);
        SetActive(ActiveContents, true);
        SetActive(InactiveContents, false);
        SetSkyTint(share);
        SetHighlights(share, 1.0f - share);
        if (updateLeaders) {
            opponentLeadersData_ = model_->OpponentLeaders;
            InitLeaders(true);
        }
    } else {
        // No running match: the rival's side is reset to placeholders, which also clears what an
        // earlier match left there. The bars meet in the middle and the tint shrinks to its
        // margin.
        SetText(OpponentGuildNameText, LocalizationUtil::LocalizeUI("Searching...", "Searching..."));
        SetText(OpponentGuildRankText, "");
        if (OpponentGuildBadgeIcon) OpponentGuildBadgeIcon->SetSpriteName("guildNone");
        for (const auto& counter : {PlayerGuildPoints, OpponentGuildPoints}) {
            if (!counter) continue;
            counter->count(0);
            counter->gameObject().SetActive(false);
        }
        if (PlayerGuildBar) PlayerGuildBar->Percent(0.5f);
        if (OpponentGuildBar) OpponentGuildBar->Percent(0.5f);
        SetActive(ActiveContents, false);
        SetActive(InactiveContents, true);
        if (SkyRedTint) SkyRedTint->SetDimensions({kSkyTintMargin, SkyRedTint->dimensions().y});
        SetHighlights(0.5f, 0.0f);
        for (const auto& view : OpponentLeaders) SetActive(view, false);
    }

    // Counts to the end of a running match or to the start of the next one. Update compares
    // against the same target, so the two choices must stay alike.
    timeRemaining_ = (matchStarted_ ? model_->EndTime : model_->StartTime) - now;
    RefreshCountdownDisplay();
    // A tooltip left open would still describe the member pressed before this refresh.
    hideLeaderDetails();
    if (TooltipPointsIcon && eventModel_->PointsAsset)
        TooltipPointsIcon->LoadAsset(eventModel_->PointsAsset, "Prefabs/",
                                     std::string(AssetPrefab::DefaultLoadingPath));
}

// Member i goes to island i. With 5 islands and 3 members the last 2 islands are hidden; members
// beyond the islands are not shown. A member without a leader still gets an island, set up with no
// card.
void GuildWarMatchDisplay::InitLeaders(bool forOpponent) {
    const auto& members = forOpponent ? opponentLeadersData_ : playerLeadersData_;
    const auto& views = forOpponent ? OpponentLeaders : PlayerLeaders;
    const CardManager* cards = Managers::Card();
    for (std::size_t i = 0; i < views.size(); ++i) {
        LeaderIsland* view = views[i].get();
        if (!view) continue;
        if (i >= members.size()) {
            view->gameObject().SetActive(false);
            continue;
        }
        const auto& member = members[i];
        if (!member.Commander)
            SLog::Manager::Warn("GuildWarMatchDisplay | member {0} has no leader", member.Name);
        view->Init(cards && member.Commander ? cards->GetCardByID(member.Commander->UnitId) : nullptr, 1, 0);
        const int index = static_cast<int>(i);
        // The handler keeps the side and index, not the member, so the press reads the list as it
        // is then. showLeaderDetails checks the index again because that list may have become
        // shorter.
        view->SetOnDown([this, forOpponent, index] { showLeaderDetails(forOpponent, index); });
        view->SetOnUp([this] { hideLeaderDetails(); });
        view->gameObject().SetActive(true);
    }
}

void GuildWarMatchDisplay::SetInactive() {
    SetActive(ActiveContents, false);
    SetActive(InactiveContents, true);
    for (const auto& view : PlayerLeaders) SetActive(view, false);
    for (const auto& view : OpponentLeaders) SetActive(view, false);
    const std::string text = LocalizationUtil::LocalizeMessage("Next Event Soon", "Next Event Soon Message");
    for (const auto& timer : TimerTexts) SetText(timer, text);
}

// The texts follow matchStarted_, the same flag that chose what timeRemaining_ counts to.
void GuildWarMatchDisplay::RefreshCountdownDisplay() {
    for (const auto& timer : TimerTexts) {
        if (!timer) continue;
        if (matchStarted_) {
            ScreenUtil::ShowCountdown(timer.get(), timeRemaining_,
                                      LocalizationUtil::LocalizeUI("Match ended."),
                                      LocalizationUtil::LocalizeUI("Match ends in:"), false, true);
        } else {
            ScreenUtil::ShowCountdown(timer.get(), timeRemaining_,
                                      LocalizationUtil::LocalizeUI("Match starting..."),
                                      LocalizationUtil::LocalizeUI("Next match in:"), false, false);
        }
    }
}

void GuildWarMatchDisplay::Update() {
    if (!model_ || !eventModel_ || !eventInProgress_) return;
    const std::int64_t now = Now();
    const std::int64_t target = matchStarted_ ? model_->EndTime : model_->StartTime;
    // Runs each frame but goes on only when the clock has moved, so the labels are not rebuilt
    // needlessly. Once either countdown has reached zero it stops here until initialize sets new
    // times, so the refresh for running out is sent once.
    if (timeRemaining_ == target - now || timeRemaining_ <= 0 || eventTimeRemaining_ <= 0) return;
    eventTimeRemaining_ = eventModel_->EndTime - now;
    eventInProgress_ = eventTimeRemaining_ > 0;
    timeRemaining_ = target - now;
    RefreshCountdownDisplay();
    // The comparison is strict: with the last update at 1000, second 1300 sends nothing and 1301
    // does. The fields are all set before the broadcast, so a listener may call initialize from
    // within it.
    if (now - lastUpdateTime_ > kRefreshSeconds || timeRemaining_ <= 0 || eventTimeRemaining_ <= 0) {
        lastUpdateTime_ = now;
        Messenger::Broadcast("UPDATE_GUILD_WAR_STATUS");
    }
}

// Plays in steps: a short pause, counters and a bump of the status bar, the share bars past their
// goal, then bars, tint and highlights to their final state together. It relies on initialize
// having drawn the scores without these changes.
engine::Routine GuildWarMatchDisplay::animatePointsChange(int playerPointsChange, int opponentPointsChange) {
    co_yield engine::WaitForSeconds(0.5);
    // The change is added to the number on display, so 300 plus 200 ends on the record's 500.
    for (const auto& [counter, change] : {std::pair{PlayerGuildPoints, playerPointsChange},
                                          std::pair{OpponentGuildPoints, opponentPointsChange}})
        if (counter) counter->AnimateCount(counter->count() + static_cast<float>(change), 0.1f, 1.0f);
    if (StatusBar) {
        // Tweens left from an earlier run are stopped first, or they would fight over the scale.
        engine::Tween::StopAll(*StatusBar);
        engine::TweenTo::LocalScale(StatusBar->transform(), {1.1f, 1.1f, 1}, 0.1, engine::Ease::InQuad)
            ->Play();
    }
    co_yield engine::WaitForSeconds(0.1);
    if (StatusBar)
        engine::TweenTo::LocalScale(StatusBar->transform(), {1, 1, 1}, 0.2, engine::Ease::OutQuad)->Play();
    if (!model_) co_return;
    // Taken from the record after the waits, so the bars head for the totals held at this moment.
    const float target = PlayerShare(model_->PlayerGuildKills, model_->OpponentGuildKills);
    if (PlayerGuildBar && OpponentGuildBar) {
        // Overshoots by twice the distance still to go, then settles. From 0.5 to a target of 0.6
        // the player's bar first runs to 0.8 and the rival's to 0.2, then they return to 0.6 and
        // 0.4. The clamp keeps a large jump within the bar.
        const float overshoot = std::clamp(target + 2.0f * (target - PlayerGuildBar->Percent()), 0.0f, 1.0f);
        StartCoroutine(PlayerGuildBar->PercentTo(overshoot, 1.0f, 0.1f));
        engine::RoutineHandle rival =
            StartCoroutine(OpponentGuildBar->PercentTo(1.0f - overshoot, 1.0f, 0.1f));
        // Both bars move with the same settings, so waiting for the rival's is enough before they
        // turn back.
        co_yield rival;
    }
    if (PlayerGuildBar) StartCoroutine(PlayerGuildBar->PercentTo(target, 1.0f, 0.1f));
    if (OpponentGuildBar) StartCoroutine(OpponentGuildBar->PercentTo(1.0f - target, 1.0f, 0.1f));
    if (SkyRedTint) {
        const float from = SkyRedTint->dimensions().x;
        const float to = SkyTintWidth(ScreenWidth(), target);
        engine::Handle<engine::SlicedSprite> tint = SkyRedTint;
        auto tween = engine::Tween::Create(
            0.2,
            [tint, from, to](double progress) {
                if (tint)
                    tint->SetDimensions(
                        {from + (to - from) * static_cast<float>(progress), tint->dimensions().y});
            },
            engine::Ease::InOutQuad);
        tween->SetTarget(SkyRedTint->gameObject());
        tween->Play();
    }
    for (const auto& [faders, alpha] :
         {std::pair{&BlueHighlights, target}, std::pair{&RedHighlights, 1.0f - target}})
        for (const auto& fader : *faders)
            if (fader)
                engine::TweenTo::Property(*fader, "alpha", alpha, 0.2, engine::Ease::InOutQuad)->Play();
    co_yield engine::WaitForSeconds(0.5);
}

void GuildWarMatchDisplay::showLeaderDetails(bool forOpponent, int index) {
    const auto& members = forOpponent ? opponentLeadersData_ : playerLeadersData_;
    const auto& views = forOpponent ? OpponentLeaders : PlayerLeaders;
    if (index < 0 || static_cast<std::size_t>(index) >= members.size() ||
        static_cast<std::size_t>(index) >= views.size())
        return;
    const auto& member = members[static_cast<std::size_t>(index)];
    SetText(TooltipNameText, member.Name);
    SetText(TooltipPointsText, member.Stat.empty() ? "0" : member.Stat);
    LeaderIsland* view = views[static_cast<std::size_t>(index)].get();
    if (!Tooltip || !view) return;
    engine::Rect bounds;
    if (view->Portrait) bounds = view->Portrait->GetBounds();
    const engine::Transform& at = view->transform();
    const float scale = at.lossyScale().x;
    // Half the portrait's scaled width plus a fixed gap: a width of 2 at scale 0.5 gives 0.5 +
    // 1.15 = 1.65. The player's tooltips open to the right and the rival's to the left, towards
    // the middle. The tooltip keeps its own depth.
    const float offset = bounds.width * scale * 0.5f + 1.15f;
    const engine::Vector3 where = at.position();
    const engine::Vector3 current = Tooltip->transform().position();
    Tooltip->transform().SetPosition(
        {where.x + (forOpponent ? -offset : offset), where.y + bounds.height * scale * 0.5f, current.z});
    Tooltip->SetActive(true);
}

void GuildWarMatchDisplay::hideLeaderDetails() {
    if (Tooltip) Tooltip->SetActive(false);
}
