#pragma once
// The row of every leaderboard: a rank, a name, a leader portrait or a guild badge, and either the
// arena level bar or an event's points with its icon. The player's own row and the row of the
// player's guild read their data from the local managers. A row of another user opens that user's
// profile when tapped. Every view but the name and the points text may be absent from a layout.
#include <optional>
#include <string>

#include "assets/AssetPrefab.h"
#include "battle/BoardBadges.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/PvpRankData.h"
#include "ui/LeaderCardSmall.h"
#include "ui/PvPXPProgressBar.h"

class ServiceEventData;

class LeaderboardEntryView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Arena/LeaderboardEntry";
    static constexpr engine::Color kPlayerColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr float kNameX = -2.2f;
    static constexpr float kVictoryPointNameX = -1.7f;

    engine::Handle<engine::SlicedSprite> Frame;
    engine::Handle<engine::Label> NumberText;
    engine::Handle<engine::Label> PlayerRankText;
    engine::Handle<engine::GameObject> RankFrame;
    engine::Handle<engine::Label> PlayerNameText;
    engine::Handle<Trophy> trophy;
    engine::Handle<engine::GameObject> BattlePoints;
    engine::Handle<engine::Label> BattlePointsText;
    engine::Handle<AssetPrefab> BattlePointsIconAsset;
    engine::Handle<PvPXPProgressBar> PvPProgress;
    engine::Handle<LeaderCardSmall> LeaderPortrait;
    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::GameObject> MatchmakingLabel;
    engine::Handle<engine::Button> Button;
    bool IsShortEntry = false;

    // Binds the tap and finds the collider; the layout sets Button first.
    void Awake() override;

    void initialize(const ServiceRankLeaderboardData& data, const ServiceEventData* eventData,
                    bool forOpponent, bool forGuildSiege, int victoryPointFormat);
    // No event for the arena.
    void initializeForPlayer(const ServiceEventData* eventData);
    void initializeForPlayerGuild(const ServiceEventData* eventData, int victoryPointFormat);
    void UpdatePlayerData(int rank, int points);

    bool IsPlayer() const { return _isPlayer; }
    void IsPlayer(bool value);
    const std::optional<ServiceRankLeaderboardData>& Rank() const { return _data; }
    const engine::Handle<engine::Collider>& collider() const { return _collider; }
    bool Tappable() const { return _tappable; }

    // The built-in row with every view, unless registered.
    static void RegisterTemplate();

    // The rank forms: "12." and "#12"; "N/A" stands for a rank the player has not reached.
    static std::string DotForm(int rank);
    static std::string HashForm(int rank);

  private:
    void OnClick();
    void ShowRank(int rank, bool zeroIsUnranked);
    void ShowTrophies(const std::vector<TrophyData>& trophies);
    void ShowLevelBar(int level, int points);
    void ShowEventPoints(const std::string& text, const ServiceEventData* eventData);
    void PlaceName(bool victoryPointFormat);
    void SetActive(engine::GameObject* object, bool active);

    // Stores whether the row's user can be tapped and applies it to the collider once found.
    void SetTappable(bool tappable);

    engine::Handle<engine::Collider> _collider;
    bool _tappable = true;
    bool _isPlayer = false;
    std::optional<ServiceRankLeaderboardData> _data;
};
