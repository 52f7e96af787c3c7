#pragma once
// The rumble button: the player's guild badge, the rival's badges while a match runs, and the
// countdown to the rumble's end or to the next rumble. A tap opens the rumble screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

class ServiceGuildWarMatchData;

class GuildWarButton : public engine::Component {
  public:
    static constexpr const char* GUILD_DEFAULT_ICON = "guildNone";
    static constexpr const char* kComponentType = "GuildWarButton";

    engine::Handle<engine::SpriteView> OwnGuildIcon;
    std::vector<engine::Handle<engine::SpriteView>> GuildIcons;
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;

    const std::shared_ptr<const ServiceGuildWarMatchData>& model() const { return model_; }

    void OnUpdateGuildWarStatus();
    void RefreshCountdownDisplay();
    void OnTap();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The badge, the rival badge, the timer and the tap area on the object; registered by name
    // so that the guild events popup places the button without knowing its folder.
    void BuildParts();
    // The badges and the timer only, on an object that has its own art and tap.
    void BuildTeaserParts(float y, float width);
    static void RegisterComponentType();

  private:
    engine::Routine Timer();

    std::shared_ptr<const ServiceGuildWarMatchData> model_;
    bool _updatingGuildWar = false;
};
