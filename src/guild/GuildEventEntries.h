#pragma once
// The guild's events as entries of the guild events list: the rumble and the siege with an
// island, a ribbon and a bar of the time left, and the guild itself; the siege's countdown button.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAssetPrefabData.h"

class AssetPrefab;
class ServiceEventData;
class ServiceGuildWarMatchData;
enum class TSiegePhase : std::int32_t;

namespace guildentries {

constexpr double PERCENTAGE_CRITICAL_TIME = 0.2;
constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// The part of a period of that length gone with `left` seconds still to go. A period without
// length is empty before its end and full after it.
double Progress(double length, double left);
bool Critical(double progress);

// What the siege row counts down to in a phase.
struct SiegeCountdown {
    std::int64_t end = 0;
    std::string prefix;
    std::string expired;
    bool ribbon = false;
    bool colour = false;
    // Past the battle phases: the bar runs to the end and shows full once it passed.
    bool late = false;
};
SiegeCountdown SiegeRow(TSiegePhase phase, bool participating, const ServiceEventData& event);

}  // namespace guildentries

class GuildEventEntry : public engine::Component {
  public:
    enum class GuildEventType : std::int32_t { Rumble = 0, Siege = 1, Guild = 2 };
    static constexpr const char* GUILD_DEFAULT_ICON = "guildNone";

    engine::Handle<engine::Label> _eventName;
    engine::Handle<engine::Button> _uiItem;

    GuildEventType _currentType = GuildEventType::Guild;
    std::shared_ptr<const ServiceEventData> _event;

    bool IsActive() const { return _currentType == GuildEventType::Guild || _event != nullptr; }
};

class GuildEventEntryIsland : public GuildEventEntry {
  public:
    engine::Handle<AssetPrefab> _island;
    engine::Handle<engine::GameObject> _ribbonContainer;
    engine::Handle<AssetPrefab> _ribbonAsset;
    engine::Handle<engine::Label> _ribbonText;
    engine::Handle<engine::GameObject> _timeBarPanel;
    engine::Handle<engine::Label> _timeRemainingText;
    // The bar's fill: its fill amount stands for the mask's width over the full width.
    engine::Handle<engine::SpriteView> _timeBarFillSprite;
    float _maskInitialWidth = 1.0f;
    float maskWidth() const { return maskWidth_; }

    void Init(const std::string& entryName, std::shared_ptr<const ServiceEventData> eventData, bool useTimeBar,
              const std::string& ribbonName, const std::optional<ServiceAssetPrefabData>& islandPrefab,
              std::function<void(engine::GameObject*)> onIslandLoad, const std::vector<std::string>& eventTypes,
              const std::vector<std::function<void()>>& eventCallbacks, std::function<void()> onUIItemClick);
    void SetTimeBar();
    void SetMaskWidth(float newWidth);
    void SetBarColor(engine::Color newColor);
    bool RibbonShown() const;
    void OnDisable() override;

  private:
    float maskWidth_ = 0;
    std::optional<engine::Lifetime> listeners_;
};

class GuildEventEntryGuild : public GuildEventEntry {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildEventEntryGuild";

    engine::Handle<engine::Label> _guildName;
    engine::Handle<engine::SpriteView> _guildIcon;

    void Init();
    void OnUpdateGuildStatus();
    void OnDisable() override;

  private:
    std::optional<engine::Lifetime> listener_;
};

class GuildEventEntryRumble : public GuildEventEntryIsland {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildEventEntryRumble";
    static constexpr const char* EVENT_NAME = "Rumble";
    static constexpr const char* RIBBON_PREFAB = "banner_store_purple";

    engine::Handle<engine::SpriteView> _playerGuildIcon;
    engine::Handle<engine::SpriteView> _opponentGuildIcon;
    std::shared_ptr<const ServiceGuildWarMatchData> _match;

    void Init();
    void OnUpdateGuildRumbleStatus();
    void RefreshRumbleDisplay();
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine RumbleTimer();
    engine::RoutineHandle timer_;
    bool initialised_ = false;
};

class GuildEventEntrySiege : public GuildEventEntryIsland {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildEventEntrySiege";
    static constexpr const char* EVENT_NAME = "Siege";
    static constexpr const char* RIBBON_PREFAB = "banner_store_yellow";

    void Init();
    void Refresh();
    void TryGoToSiege();
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine RefreshRoutine();
    engine::RoutineHandle timer_;
    bool initialised_ = false;
};

class GuildSiegeButton : public engine::Component {
  public:
    static constexpr const char* kComponentType = "GuildSiegeButton";

    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;

    void OnEnable() override;
    void Refresh();
    static void RegisterComponentType();

  private:
    engine::Routine Countdown();
};

namespace GuildEventEntries {
// The three entry templates, built in place.
void RegisterTemplates();
}  // namespace GuildEventEntries
