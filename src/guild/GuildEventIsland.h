#pragma once
// The guild event island of the home screen: the player's guild badge and, for the rumble and the
// siege, a state word and a countdown, in a layout for one event or for both.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

class GuildEventIsland : public engine::Component {
  public:
    static constexpr const char* kComponentType = "GuildEventIsland";
    static constexpr const char* GUILD_DEFAULT_ICON = "guildNone";

    engine::Handle<engine::SpriteView> _guildIcon;
    engine::Handle<engine::GameObject> _singularEventContainer;
    engine::Handle<engine::GameObject> _doubleEventContainer;
    engine::Handle<engine::GameObject> _singleEventRumble;
    engine::Handle<engine::GameObject> _singleEventSiege;
    // One element per layout that shows the event; frames and states are read at the timer's index.
    std::vector<engine::Handle<engine::Label>> _rumbleTitleTexts, _rumbleTimerTexts, _rumbleStateTexts;
    std::vector<engine::Handle<engine::GameObject>> _rumbleTimerFrames;
    std::vector<engine::Handle<engine::Label>> _siegeTitleTexts, _siegeTimerTexts, _siegeStateTexts;
    std::vector<engine::Handle<engine::GameObject>> _siegeTimerFrames;

    engine::Color _regularColor{0.14f, 0.73f, 0.62f, 1};
    engine::Color _liveColor{0, 1, 0, 1};
    engine::Color _endedColor{1, 0, 0, 1};
    std::string _liveText, _endedText, _soonText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnUpdateGuildWarStatus();
    void RefreshRumbleDisplay();
    void RefreshSiegeDisplay();
    void SetText(engine::Label* text, const std::string& message, engine::Color textColor);
    // One pass of the once-a-second routine: the layout and the displays.
    void TimerPass();
    bool updatingGuildWar() const { return _updatingGuildWar; }

    // Builds the badge, both layouts and their texts on its object (a layout adds the type by name).
    void BuildParts();
    static void RegisterComponentType();

  private:
    engine::Routine Timer();
    bool RumbleShows() const;

    bool _updatingGuildWar = false;
    engine::RoutineHandle timer_;
    std::optional<engine::Lifetime> listeners_;
};
