/*
 * Declares the island panel, the row view it lists defenders with and the small button type behind
 * Attack and Defend. The popup is given its event, location and side through Init, and showing it
 * then builds the rows. Widgets are held by handles that the code tests before use, so a template
 * may leave some of them unset.
 */
#pragma once
// The side panel of one siege island: its defenders, health, terrain and battleground effect;
// "Defend" on the guild's own islands before the battle, the attack on a rival island during it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class AssetPrefab;
class GameServiceResponse;
class LeaderCardSmall;
class ServiceEventData;
class ServiceGuildMemberData;
class ServiceRankLeaderboardData;
class ServiceSiegeLocationData;
class UIProgressBar;

// One row with a name and a leader portrait, filled in one of two ways: from a guild member for
// the island's defender list, or from a ranking record. Only the second way stores a record for
// Rank().
class GuildSiegeIslandEntryView : public engine::Component {
  public:
    static constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::Label> PlayerNameText;
    engine::Handle<engine::Label> WinText;
    engine::Handle<engine::Label> LossText;
    engine::Handle<LeaderCardSmall> LeaderPortrait;

    void initializeForPlayer(const ServiceGuildMemberData* member);
    // A ranking row of one side.
    void initialize(const ServiceRankLeaderboardData& rankData, const ServiceEventData* eventData, bool forOpponent);
    // Null until initialize has run; the row owns the record, so the pointer must not be kept
    // beyond the row or its next initialize.
    const ServiceRankLeaderboardData* Rank() const { return rank_.get(); }
    bool IsPlayer() const { return _isPlayer; }
    void IsPlayer(bool isPlayer);

  private:
    std::shared_ptr<const ServiceRankLeaderboardData> rank_;
    bool _isPlayer = false;
};

// An up-down button: the tap target and the sprite of its up state.
struct SiegeButton {
    // Object is the whole button, for showing or hiding it; Enable leaves it alone and changes
    // only the tap target and the sprite.
    engine::Handle<engine::GameObject> Object;
    engine::Handle<engine::Button> Target;
    engine::Handle<engine::SpriteView> UpSprite;

    void Enable(bool enabled, const std::string& sprite) const;
    bool enabled() const;
    std::string sprite() const;
};

class GuildSiegeIslandPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildSiegeIslandPopup";
    static constexpr const char* kEntryTemplate = "Prefabs/GuildSiegeIslandEntryView";

    engine::Handle<engine::GameObject> Panel;
    engine::Handle<engine::Label> GuildNameText;
    // Parent and layout of the defender rows; without it no rows are made, though the defenders
    // are still counted for the buttons.
    engine::Handle<engine::LayoutContainer> MemberListContainer;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> NoEntriesMessage;
    engine::Handle<UIProgressBar> IslandHealth;
    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::SpriteView> BGESprite;
    engine::Handle<engine::Label> BGEText;
    engine::Handle<AssetPrefab> Island;
    engine::Handle<engine::GameObject> AttackButtonGroup;
    SiegeButton AttackButton;
    SiegeButton DefendButton;
    std::vector<engine::Handle<engine::Label>> DefendButtonText;
    // The template each defender row is made from; its object must carry a
    // GuildSiegeIslandEntryView, or no row is listed for it.
    std::string GuildMemberEntryPrefab = kEntryTemplate;

    using Popup::Init;
    GuildSiegeIslandPopup& Init(std::shared_ptr<const ServiceEventData> eventData,
                                std::shared_ptr<const ServiceSiegeLocationData> locationData, bool isOpponent);
    void OnAfterShow() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    void AttackIsland();
    void DefendIsland();
    void OnSwapDeck();
    void UpdateIslandDefenders();

    const std::shared_ptr<const ServiceSiegeLocationData>& locationData() const { return _locData; }
    bool isOpponent() const { return _isOpponent; }
    const std::vector<engine::Handle<GuildSiegeIslandEntryView>>& rows() const { return rows_; }

    static void RegisterTemplates();

  private:
    void ClearRows();
    // Runs on the reply to DefendIsland and redraws the panel from the manager's status, not from
    // the reply.
    void OnDefended();

    std::shared_ptr<const ServiceEventData> _event;
    // Shared with the siege status, and replaced by OnDefended when a newer record for the same
    // SlotID is found.
    std::shared_ptr<const ServiceSiegeLocationData> _locData;
    bool _isOpponent = false;
    // The rows now in the container, in defender order; ClearRows destroys them and empties this
    // list.
    std::vector<engine::Handle<GuildSiegeIslandEntryView>> rows_;
};
