/*
 * Keeps a guild war button up to date with both guilds' badges and a countdown. Two messages lead
 * to OnUpdateGuildWarStatus, which picks the badges, while a coroutine refreshes the countdown
 * each second. Update watches for the next start time and asks the war manager for the status once
 * it is reached. The visible parts come from BuildParts or BuildTeaserParts, and the refresh code
 * tests each part before using it. Times are compared in whole seconds on the game clock.
 */
#include "guild/war/GuildWarButton.h"

#include <string>

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/ComponentTypes.h"
#include "guild/GuildManager.h"
#include "guild/GuildWarManager.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildWarData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Without a clock this gives 0, which is later than no positive start time, so a rival's badge
// isn't shown on a missing clock.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

void GuildWarButton::OnEnable() {
    Messenger::AddListener("MY_GUILD_UPDATED", this, &GuildWarButton::OnUpdateGuildWarStatus);
    Messenger::AddListener("GUILD_WAR_STATUS_UPDATED", this, &GuildWarButton::OnUpdateGuildWarStatus);
    // Called directly because messages sent before the listeners were added would not have reached
    // this button.
    OnUpdateGuildWarStatus();
    StartCoroutine(Timer());
}

// Has to remove exactly the pairs that OnEnable adds, or enabling the button again would register
// them a second time.
void GuildWarButton::OnDisable() {
    Messenger::RemoveListener("MY_GUILD_UPDATED", this, &GuildWarButton::OnUpdateGuildWarStatus);
    Messenger::RemoveListener("GUILD_WAR_STATUS_UPDATED", this, &GuildWarButton::OnUpdateGuildWarStatus);
}

engine::Routine GuildWarButton::Timer() {
    while (true) {
        // The refresh comes before the wait, so the countdown is right at once and not a second
        // late.
        RefreshCountdownDisplay();
        co_yield engine::WaitForSeconds(1.0);
    }
}

void GuildWarButton::Update() {
    if (_updatingGuildWar || !VyxCore::AbstractManagers::IsReady()) return;
    GuildWarManager* war = Managers::GuildWar();
    // Asks only when no war is current and the start time has come: with a start at 1000 it
    // returns at 999 and goes on at 1000.
    if (!war || war->CurrentGuildWar() || Now() < war->NextGuildWarStartTime()) return;
    // Raised before the call, since Update runs again and would otherwise send a request each
    // time.
    _updatingGuildWar = true;
    war->GetGuildWarStatus();
}

void GuildWarButton::OnUpdateGuildWarStatus() {
    const GuildManager* guilds = Managers::Guild();
    const std::string own = guilds ? guilds->BadgeSpriteName() : GUILD_DEFAULT_ICON;
    if (OwnGuildIcon) OwnGuildIcon->SetSpriteName(own);
    const GuildWarManager* war = Managers::GuildWar();
    const auto event = war ? war->CurrentGuildWar() : nullptr;
    model_ = event && event->GuildWarData ? event->GuildWarData->CurrentMatch : nullptr;
    const std::int64_t now = Now();
    // All bounds are strict. For an event from 100 to 200 with a match starting at 120, the rival
    // shows from 121 to 199. A player whose own badge is the default one sees the default for the
    // rival as well.
    const bool rivalShown = model_ && event && now < event->EndTime && event->StartTime < now &&
                            model_->StartTime < now && own != GUILD_DEFAULT_ICON;
    std::string rival = GUILD_DEFAULT_ICON;
    if (rivalShown && guilds) {
        const auto icon = guilds->GetIcon(model_->OpponentGuildIcon);
        // An unknown or nameless icon leaves the default badge in place.
        if (icon && !icon->Name.empty()) rival = icon->Name;
    }
    for (const auto& sprite : GuildIcons)
        if (sprite) sprite->SetSpriteName(rival);
    RefreshCountdownDisplay();
}

void GuildWarButton::RefreshCountdownDisplay() {
    const GuildWarManager* war = Managers::GuildWar();
    if (!war) return;
    const auto event = war->CurrentGuildWar();
    const std::int64_t now = Now();
    // Both are required, because the countdown below reads EndTime from the event.
    const bool running = war->GuildWarActive() && event;
    // No war is running and the known start time has passed, so there is nothing to count down to.
    if (!running && now >= war->NextGuildWarStartTime()) {
        if (TimerText) TimerText->SetText("Coming Soon!");
        if (TimerFrame) TimerFrame->SetActive(true);
        return;
    }
    if (TimerFrame) TimerFrame->SetActive(true);
    if (!TimerText) return;
    // A running war counts down to its end, otherwise to the next start: at 4400 an end of 5000
    // passes 600 seconds.
    if (running) {
        ScreenUtil::ShowCountdown(TimerText.get(), event->EndTime - now, LocalizationUtil::LocalizeUI("Ended"), {},
                                  true, true);
    } else {
        ScreenUtil::ShowCountdown(TimerText.get(), war->NextGuildWarStartTime() - now, {},
                                  LocalizationUtil::LocalizeUI("Starts in"), false, false);
    }
}

void GuildWarButton::OnTap() {
    if (GuildWarManager* war = Managers::GuildWar()) war->GoToGuildWar();
}

// Meant to run once per button: it adds components and appends to GuildIcons without clearing what
// is there.
void GuildWarButton::BuildParts() {
    engine::GameObject& object = gameObject();
    GuildWarButton& button = *this;
    constexpr engine::Vector2 kSize{3.2f, 1.6f};
    object.AddComponent<engine::SpriteView>("btn_rumble").SetSize(kSize);
    templateparts::Tappable(object, kSize).onClick.AddListener(button, [&button](engine::Vector2) { button.OnTap(); });
    templateparts::Text(object, "Title", LocalizationUtil::LocalizeUI("Rumble"), {0, 0.45f, -0.1f});
    engine::GameObject& own = templateparts::Child("OwnGuildIcon", object, {-0.9f, -0.1f, -0.1f});
    OwnGuildIcon = &own.AddComponent<engine::SpriteView>(GUILD_DEFAULT_ICON);
    OwnGuildIcon->SetSize({0.7f, 0.7f});
    engine::GameObject& rival = templateparts::Child("GuildIcon", object, {0.9f, -0.1f, -0.1f});
    auto& rivalIcon = rival.AddComponent<engine::SpriteView>(GUILD_DEFAULT_ICON);
    rivalIcon.SetSize({0.7f, 0.7f});
    GuildIcons.push_back(&rivalIcon);
    engine::GameObject& frame = templateparts::Child("TimerFrame", object, {0, -0.6f, -0.1f});
    frame.AddComponent<engine::SpriteView>("timer_frame").SetSize({2.6f, 0.4f});
    TimerFrame = &frame;
    TimerText = &templateparts::Text(frame, "TimerText", {}, {0, 0, -0.1f});
    TimerText->SetSize({2.6f, 0.4f});
}

// Adds no art, title or tap of its own. The height y is the timer's and the badges sit 0.55 above
// it, so y = -1.2 puts them at -0.65.
void GuildWarButton::BuildTeaserParts(float y, float width) {
    engine::GameObject& object = gameObject();
    engine::GameObject& own = templateparts::Child("OwnGuildIcon", object, {-0.6f, y + 0.55f, -0.1f});
    OwnGuildIcon = &own.AddComponent<engine::SpriteView>(GUILD_DEFAULT_ICON);
    OwnGuildIcon->SetSize({0.6f, 0.6f});
    engine::GameObject& rival = templateparts::Child("GuildIcon", object, {0.6f, y + 0.55f, -0.1f});
    auto& rivalIcon = rival.AddComponent<engine::SpriteView>(GUILD_DEFAULT_ICON);
    rivalIcon.SetSize({0.6f, 0.6f});
    GuildIcons.push_back(&rivalIcon);
    engine::GameObject& frame = templateparts::Child("TimerFrame", object, {0, y, -0.1f});
    frame.AddComponent<engine::SpriteView>("timer_frame").SetSize({width, 0.4f});
    TimerFrame = &frame;
    TimerText = &templateparts::Text(frame, "TimerText", {}, {0, 0, -0.1f});
    TimerText->SetSize({width, 0.4f});
}

void GuildWarButton::RegisterComponentType() {
    // Lets the registration be called repeatedly with only the first call taking effect.
    if (engine::ComponentTypes::IsRegistered(kComponentType)) return;
    // A whole button by default; placed on a teaser that has its own art and tap ("y" of the timer
    // below the teaser's middle and its "width"), only the badges and the timer.
    engine::ComponentTypes::Register<GuildWarButton>(
        kComponentType, [](GuildWarButton& button, const nlohmann::json& at) {
            // The presence of "y" alone decides: "width" without it still builds the whole button,
            // and "y" without "width" gets a timer 3.6 wide.
            if (at.is_object() && at.contains("y"))
                button.BuildTeaserParts(at.value("y", -1.2f), at.value("width", 3.6f));
            else
                button.BuildParts();
        });
}
