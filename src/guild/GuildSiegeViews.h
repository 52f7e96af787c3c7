#pragma once
// What the siege screen and the history popup draw of a siege: one island slot, the banner with
// the phase message, both guilds' points and the countdown, and the result panel of a finished
// siege. They only present the records they are handed, again on every update.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiProgressBar.h"
#include "engine/UiSpriteView.h"
#include "guild/GuildSiegeManager.h"
#include "ui/UIProgressBar.h"

class Counter;
class ServiceEventData;
class ServiceSiegeHistoryData;
class ServiceSiegeLocationData;
class ServiceSiegeStatusData;

namespace siegeviews {
// "#<rank>" from the final rank, else the live rank; "N/A" when both are 0.
std::string RankText(int endRank, int liveRank);
// "Rank #<rank>", or "??" when the rank is 0 or less.
std::string ResultRankText(int rank);
// The current siege is won on points; on a tie by the guild that reached it first, never at 0 : 0.
bool IsVictory(const ServiceSiegeStatusData& status);
// The sprite of the rank trend against the siege before (`previousRank`): a smaller number there
// means the guild fell.
std::string RankTrendSprite(int rank, int previousRank);
// The claim message outside Scoring, with the mailbox delay or "a few" for 0.
std::string ClaimMessage(int mailboxRewardDelay);
// The player's guild badge sprite, and a guild badge by icon id.
std::string PlayerBadge();
std::string Badge(int iconID);
}  // namespace siegeviews

class GuildSiegeIsland : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> IslandSprite;
    engine::Handle<engine::SpriteView> BGESprite;
    engine::Handle<UIProgressBar> Progress;
    engine::Handle<engine::GameObject> BonusPoints;
    engine::Handle<engine::Label> BonusPointsText;
    // What the island's animator shows for its three states.
    engine::Handle<engine::GameObject> YouAreHereMark;
    engine::Handle<engine::GameObject> DefeatMark;

    std::shared_ptr<const ServiceSiegeLocationData> LocationData;
    bool IsOpponent = false;

    void Init(std::shared_ptr<const ServiceSiegeLocationData> data, bool isOpponent, bool isPrep);
    void SetHere(bool isHere);
    void SetDefeat();
    void SetVictory();
    // The animator's booleans: "youAreHere", "victory", "defeat".
    bool AnimatorBool(std::string_view name) const;

  private:
    void ShowMarks();
    bool youAreHere_ = false;
    bool victory_ = false;
    bool defeat_ = false;
};

class GuildSiegeMatchDisplay : public engine::Component {
  public:
    static constexpr const char* kNewSiegePrefix = "New Siege Starts In:";

    engine::Handle<engine::GameObject> MessageContents;
    engine::Handle<engine::GameObject> MatchContents;
    engine::Handle<engine::Label> MessageText;
    engine::Handle<engine::Label> MessageText2;
    engine::Handle<engine::Label> PlayerGuildNameText;
    engine::Handle<engine::Label> PlayerGuildRankText;
    engine::Handle<Counter> PlayerGuildPoints;
    engine::Handle<engine::SpriteView> PlayerGuildBadgeIcon;
    engine::Handle<UIProgressBar> PlayerGuildBar;
    engine::Handle<engine::Label> OpponentGuildNameText;
    engine::Handle<engine::Label> OpponentGuildRankText;
    engine::Handle<Counter> OpponentGuildPoints;
    engine::Handle<engine::SpriteView> OpponentGuildBadgeIcon;
    engine::Handle<UIProgressBar> OpponentGuildBar;
    std::vector<engine::Handle<engine::Label>> TimerTexts;
    engine::Handle<engine::GameObject> Divider;

    void initialize(std::shared_ptr<const ServiceEventData> eventData, std::shared_ptr<const ServiceSiegeStatusData> data,
                    int playerPointsChange, int opponentPointsChange);
    std::int64_t timerEndTime() const { return _timerEndTime; }
    TSiegePhase eventPhase() const { return _eventPhase; }
    // One tick of the countdown: every timer text shows the time left.
    void ShowTimer();

    void OnEnable() override;

  private:
    engine::Routine Countdown();

    std::shared_ptr<const ServiceSiegeStatusData> _siegeData;
    std::shared_ptr<const ServiceEventData> _eventData;
    TSiegePhase _eventPhase = TSiegePhase::None;
    std::int64_t _timerEndTime = 0;
};

class GuildSiegeVictoryDefeat : public engine::Component {
  public:
    engine::Handle<engine::Label> PlayerGuildName;
    engine::Handle<engine::SpriteView> PlayerGuildIcon;
    engine::Handle<engine::Label> PlayerGuildRank;
    engine::Handle<engine::Label> PlayerGuildPoints;
    engine::Handle<engine::Label> OpponentGuildName;
    engine::Handle<engine::SpriteView> OpponentGuildIcon;
    engine::Handle<engine::Label> OpponentGuildRank;
    engine::Handle<engine::Label> OpponentGuildPoints;
    engine::Handle<engine::Label> SiegeDateText;
    engine::Handle<engine::Label> ClaimMessageText;
    engine::Handle<engine::Label> ParticipateMessageText;
    engine::Handle<engine::SpriteView> PlayerRankIcon;
    engine::Handle<engine::GameObject> PlayerScore;
    engine::Handle<engine::GameObject> OppScore;
    engine::Handle<engine::GameObject> Banner;
    // The animator's "victory", drawn as the title.
    engine::Handle<engine::Label> Title;

    void Init(const ServiceSiegeStatusData& status);
    void Init(const std::vector<std::shared_ptr<const ServiceSiegeHistoryData>>& historyData, int historyIndex);
    bool victory() const { return victory_; }

  private:
    void SetVictory(bool victory);
    void ShowRankTrend(const std::vector<std::shared_ptr<const ServiceSiegeHistoryData>>& history, int rank,
                       int index);
    bool victory_ = false;
};
