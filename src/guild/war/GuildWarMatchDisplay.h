#pragma once
// The current rumble match: both guilds' names, ranks, badges and points, two opposed bars of the
// points share (each guild's points plus BASE_POINTS, so low scores stay near one half), the red
// sky tint and the blue and red highlights that follow the share, the top members with a tooltip
// while one is pressed, and the match countdown. It animates the points gained since the last look
// and asks the screen for a status refresh every 300 s and when a countdown runs out.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/PvpRankData.h"

class AssetPrefab;
class Counter;
class Fader;
class LeaderIsland;
class ServiceEventData;
class ServiceGuildWarMatchData;
class UIProgressBar;

class GuildWarMatchDisplay : public engine::Component {
  public:
    static constexpr int BASE_POINTS = 1000;
    // Seconds between the display's own refresh requests.
    static constexpr std::int64_t kRefreshSeconds = 300;
    // The sky tint's sliced sprite is measured in pixels, 100 to a world unit.
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kSkyTintMargin = 400;

    engine::Handle<engine::GameObject> ActiveContents;
    engine::Handle<engine::GameObject> InactiveContents;
    engine::Handle<engine::Label> PlayerGuildNameText;
    engine::Handle<engine::Label> PlayerGuildRankText;
    engine::Handle<Counter> PlayerGuildPoints;
    engine::Handle<engine::SpriteView> PlayerGuildBadgeIcon;
    engine::Handle<UIProgressBar> PlayerGuildBar;
    std::vector<engine::Handle<LeaderIsland>> PlayerLeaders;
    engine::Handle<engine::Label> OpponentGuildNameText;
    engine::Handle<engine::Label> OpponentGuildRankText;
    engine::Handle<Counter> OpponentGuildPoints;
    engine::Handle<engine::SpriteView> OpponentGuildBadgeIcon;
    engine::Handle<UIProgressBar> OpponentGuildBar;
    std::vector<engine::Handle<LeaderIsland>> OpponentLeaders;
    engine::Handle<engine::GameObject> StatusBar;
    std::vector<engine::Handle<engine::Label>> TimerTexts;
    engine::Handle<engine::SlicedSprite> SkyRedTint;
    std::vector<engine::Handle<Fader>> BlueHighlights;
    std::vector<engine::Handle<Fader>> RedHighlights;
    engine::Handle<engine::GameObject> Tooltip;
    engine::Handle<engine::Label> TooltipNameText;
    engine::Handle<engine::Label> TooltipPointsText;
    engine::Handle<AssetPrefab> TooltipPointsIcon;

    // The player's share of the points with BASE_POINTS added to both sides.
    static float PlayerShare(int playerPoints, int opponentPoints);
    // The tint's width in the sliced sprite's pixels: the rival's share of the screen plus 400.
    static float SkyTintWidth(float screenWidthUnits, float playerShare);

    void initialize(std::shared_ptr<const ServiceEventData> eventData,
                    std::shared_ptr<const ServiceGuildWarMatchData> data, int playerPointsChange,
                    int opponentPointsChange, bool updateLeaders);
    void SetInactive();
    engine::Routine animatePointsChange(int playerPointsChange, int opponentPointsChange);
    void showLeaderDetails(bool forOpponent, int index);
    void hideLeaderDetails();
    void RefreshCountdownDisplay();

    const std::shared_ptr<const ServiceGuildWarMatchData>& model() const { return model_; }
    const std::shared_ptr<const ServiceEventData>& eventModel() const { return eventModel_; }
    bool eventInProgress() const { return eventInProgress_; }
    bool matchStarted() const { return matchStarted_; }
    std::int64_t timeRemaining() const { return timeRemaining_; }
    std::int64_t lastUpdateTime() const { return lastUpdateTime_; }

    void Update() override;

  private:
    static std::int64_t Now();
    static float ScreenWidth();
    void InitLeaders(bool forOpponent);
    void SetSkyTint(float share);
    void SetHighlights(float blue, float red);

    std::shared_ptr<const ServiceGuildWarMatchData> model_;
    std::shared_ptr<const ServiceEventData> eventModel_;
    bool eventInProgress_ = false;
    bool matchStarted_ = false;
    std::int64_t timeRemaining_ = 0;
    std::int64_t eventTimeRemaining_ = 0;
    std::int64_t lastUpdateTime_ = 0;
    std::vector<ServiceRankLeaderboardData> playerLeadersData_;
    std::vector<ServiceRankLeaderboardData> opponentLeadersData_;
};
