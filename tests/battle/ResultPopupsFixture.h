#pragma once
// The victory and defeat popups on a fresh engine: the popup, screen and audio managers, the real
// arena, events and guild war managers fed one compact reply, a main camera with its shake, and a
// tutorial stand-in that records the triggers it is offered and can start a tutorial on one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arena/ArenaManager.h"
#include "assets/AudioManager.h"
#include "battle/CombatNeighbours.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "events/LTEManager.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceRewardData.h"
#include "records/TutorialStepData.h"
#include "state/ItemNeighbours.h"
#include "support/EngineTest.h"
#include "ui/CameraShake.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace resulttest {

// One object answers both tutorial interfaces, so a test sets the running state and the completed
// ids in one place. It plays no steps: once started it stays active until End() is called or the
// test clears `active`.
class TutorialStandIn : public ICombatTutorial, public ITutorialProgress {
  public:
    bool IsActive() const override { return active; }
    // Notes the offer before deciding, so refused triggers are recorded too. It returns true only
    // when the name equals `startsOn` and the tutorial has been started.
    bool EventTriggered(std::string_view eventName, std::optional<std::string>) override {
        offered.emplace_back(eventName);
        offeredAt.push_back(engine::Time::time());
        if (eventName != startsOn) return false;
        Start();
        return true;
    }
    bool IsTutorialComplete(int tutorialID) const override { return complete.count(tutorialID) > 0; }

    void Start() {
        // Set before the broadcast, so a listener that asks IsActive() in its handler gets the new
        // state; End() keeps the same order.
        active = true;
        Messenger::Broadcast("TUTORIAL_ACTIVATED");
    }
    void End() {
        active = false;
        Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    }
    static void Action(const std::string& name) {
        Quobbly::Data::TutorialAction action;
        action.Entries["name"] = name;
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
    }

    bool active = false;
    std::string startsOn;
    std::set<int> complete;
    std::vector<std::string> offered;
    // Runs parallel to `offered`: entry i is the engine time of offer i. Clear both together.
    std::vector<double> offeredAt;
};

// Arena levels 4 to 6 (level 6 a platinum one), top-league ranks at 0, 1000 and 2000, a brawl (17),
// a plain event (22), challenges of the PvE (18), guild (19), PvP (20) and boss (21) kinds, and a
// running guild war; each event carries its own points icon.
inline constexpr const char* kWorld =
    R"({"pvp_ranks":[{"id":4,"points":200},{"id":5,"points":300},{"id":6,"points":400,"platinum":1}],)"
    R"("pvp_data":{"level":5,"points":3,"rating":1250,"next_level_points":100,"sfc_rank":1},)"
    R"("pvp_sfc_ranks":[{"id":0,"name":"Bronze","min_points":0,"asset":"badge_bronze","bundle_id":3},)"
    R"({"id":1,"name":"Silver","min_points":1000,"asset":"badge_silver","bundle_id":3},)"
    R"({"id":2,"name":"Gold","min_points":2000,"asset":"badge_gold","bundle_id":3}],)"
    R"("active_events":[{"id":17,"type":2,"points_reward_prefab":{"asset":"pts_17"}},)"
    R"({"id":22,"type":1,"points_reward_prefab":{"asset":"pts_22"}},)"
    R"({"id":18,"type":6,"challenge_data":{"id":1,"type":1},"points_reward_prefab":{"asset":"pts_18"}},)"
    R"({"id":19,"type":6,"challenge_data":{"id":2,"type":1,"guild_event":1},"points_reward_prefab":{"asset":"pts_19"}},)"
    R"({"id":20,"type":6,"challenge_data":{"id":3,"type":2},"points_reward_prefab":{"asset":"pts_20"}},)"
    R"({"id":21,"type":6,"challenge_data":{"id":4,"type":4},"points_reward_prefab":{"asset":"pts_21"}}],)"
    R"("guild_war_active":true,"guild_war_event_data":{"id":30,"type":8,"points_reward_prefab":{"asset":"pts_war"}}})";

class ResultPopupsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // Comes first so that the converters are in place when the managers read the reply below.
        JsonConverterSetup::RegisterCustomConverters();
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        audio = &registry.AddComponent<AudioManager>();
        arena = &registry.AddComponent<ArenaManager>();
        events = &registry.AddComponent<LTEManager>();
        wars = &registry.AddComponent<GuildWarManager>();
        // The managers are registered before the first Startup() runs, so a lookup made during
        // startup can already find them.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        Managers::SetAudio(audio, audio->Watch());
        popups->Startup();
        audio->Startup();
        arena->Startup();
        events->Startup();
        wars->Startup();
        auto tree = VyxCore::Data::JSONObject::FromText(kWorld, false);
        // All three get the whole reply. It puts the player at level 5 with a rating of 1250,
        // inside the rank that starts at 1000, hence the badge_silver that the platinum tiles
        // expect.
        arena->OnAPIResponse(*tree);
        events->OnAPIResponse(*tree);
        wars->OnAPIResponse(*tree);
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        shake = &camera.AddComponent<CameraShake>();
        ICombatTutorial::SetCurrent(&tutorial, owner.Watch());
        ITutorialProgress::SetCurrent(&tutorial, owner.Watch());
    }
    void TearDown() override {
        owner.End();
        testsupport::EngineTest::TearDown();
    }

    // Builds a record with just the values the tiles depend on. Without an `event`, EventPoints is
    // left as a new record has it, which is a different case from an event that earned 0 points.
    static std::shared_ptr<ServiceRewardData> Reward(int arenaPoints, int arenaRating,
                                                     std::optional<int> event, int eventPoints,
                                                     int guildWarPoints) {
        auto reward = std::make_shared<ServiceRewardData>();
        reward->ArenaPoints = arenaPoints;
        reward->ArenaRating = arenaRating;
        reward->GuildWarPoints = guildWarPoints;
        if (event) {
            reward->EventPoints = std::make_shared<ServiceRewardUnitData>();
            reward->EventPoints->ID = *event;
            reward->EventPoints->Number = eventPoints;
        }
        return reward;
    }

    // Shows the popup and steps until it has finished opening; the time of that is `shownAt`.
    template <class P>
    bool ShowAndSettle(P& popup) {
        // The popup may be gone before it has opened; the handle then ends the wait and makes the
        // result false, as running out of steps does.
        engine::Handle<P> handle(&popup);
        // Hooked up before Show() so the moment cannot be missed. It captures the fixture, and
        // each call adds another hook to the popup it is given.
        popup.OnAfterShowEvent.push_back([this](Popup&) { shownAt = engine::Time::time(); });
        popup.Show();
        return StepUntil([&] { return !handle || handle->State == Popup::TState::Visible; }, 120) && handle;
    }
    // Seconds since the popup finished opening.
    double Since() const { return engine::Time::time() - shownAt; }

    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    AudioManager* audio = nullptr;
    ArenaManager* arena = nullptr;
    LTEManager* events = nullptr;
    GuildWarManager* wars = nullptr;
    CameraShake* shake = nullptr;
    TutorialStandIn tutorial;
    engine::Lifetime owner;
    double shownAt = 0;
};

}  // namespace resulttest
