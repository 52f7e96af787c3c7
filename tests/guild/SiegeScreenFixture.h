/*
 * Sets up a running siege around the guild managers, so that tests can drive the siege screen
 * through server replies and the clock. SetUp creates managers that survive a scene load,
 * registers the scene and its templates, and makes the fixture's own events object the current
 * one. A test then usually sends a status built from the location helpers, moves the clock into a
 * phase and calls Open, which loads the scene and returns its controller. The events object
 * belongs to the fixture, so TearDown withdraws it before the base class cleans up.
 */
#pragma once
// The guild managers with a running siege event (a stand-in for the events manager), the popup
// layer and the screen manager kept across scene loads, the siege screen's templates, and helpers
// that write siege status replies.
#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "assets/AudioManager.h"
#include "engine/SceneManager.h"
#include "guild/GuildSiegeSceneController.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceEventData.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace guildtest {

// Answers only the siege question with real data; the other calls return empty or zero results.
class SiegeEvents : public ILimitedTimeEvents {
  public:
    // Handed out as the same shared object, so a test can change its times in place, or reset it
    // to have no siege event.
    std::shared_ptr<ServiceEventData> siege;
    std::vector<int> WatchedAnnouncements() const override { return {}; }
    void MarkAnnouncementWatched(int) override {}
    std::optional<int> ActiveEventForMegaQuest(int) const override { return std::nullopt; }
    int EventTimeLeft(int) const override { return 0; }
    std::shared_ptr<const ServiceEventData> GetGuildSiegeEvent() const override { return siege; }
};

// Phases of the test's siege event, counted from the fixture clock's 1000: each phase lasts 100.
constexpr std::int64_t kOptIn = 1050, kMatchmaking = 1150, kPrep = 1250, kBattle = 1350, kScoring = 1450,
                       kEnded = 1550, kOver = 1650;

// Each test starts with siege event 29 and with the player in a guild under role 5; Guild can be
// called again to change the role.
class SiegeScreenTest : public GuildTest {
  protected:
    void SetUp() override {
        GuildTest::SetUp();
        // Open loads a scene, which destroys ordinary objects. The managers have to be marked to
        // survive that, or the screen would find none.
        engine::DontDestroyOnLoad(&guilds->gameObject());
        engine::GameObject& registry = engine::GameObject::Create("Registry");
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        audio = &registry.AddComponent<AudioManager>();
        // Each manager is registered together with its lifetime, and before the startup calls
        // below.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        Managers::SetAudio(audio, audio->Watch());
        popups->Startup();
        audio->Startup();
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        // The scene registration can outlast a single test, so the check keeps the next one from
        // registering it twice.
        if (!engine::SceneManager::IsRegistered(GuildSiegeSceneController::kSceneName)) GuildSiegeScene::RegisterScene();
        GuildSiegeScene::RegisterTemplates();
        events.siege = std::make_shared<ServiceEventData>();
        events.siege->EventID = 29;
        events.siege->Type = 9;
        // The phase constants lie in the middle between these ends: kOptIn at 1050 is before 1100,
        // kBattle at 1350 is between 1300 and 1400, and kOver at 1650 is past the last end, 1600.
        // Changing a time here means moving the matching constant.
        events.siege->OptInEndTime = 1100;
        events.siege->MatchmakingEndTime = 1200;
        events.siege->PrepEndTime = 1300;
        events.siege->EndTime = 1400;
        events.siege->ScoringEndTime = 1500;
        events.siege->ClaimEndTime = 1600;
        ILimitedTimeEvents::SetCurrent(&events);
        Guild(5);
    }
    void TearDown() override {
        // The current events pointer refers to a member of this fixture, so it is cleared before
        // the fixture goes away.
        ILimitedTimeEvents::SetCurrent(nullptr);
        GuildTest::TearDown();
    }

    // The player's guild with the player (7) in that role.
    void Guild(int role) {
        Send(R"({"faction":{"faction_id":41,"name":"Night Owls","guild_icon":3,"members":[{"user_id":7,"name":"Me","member_role":)" +
             std::to_string(role) + R"(},{"user_id":8,"name":"Ada","member_role":0}]}})");
    }
    // One location: slot, location id, health of 1200, its defenders' user ids.
    static std::string Location(int slot, int id, int hp, const std::vector<int>& defenders, int bonus = 0,
                                const char* terrain = "Rock") {
        std::string users;
        // Joins the defenders with commas and names each after its id: {7, 8} becomes entries for
        // U7 and U8. An empty list leaves an empty array, a location without defenders.
        for (int user : defenders)
            users += (users.empty() ? "" : ",") + std::string(R"({"user_id":)") + std::to_string(user) +
                     R"(,"name":"U)" + std::to_string(user) + R"("})";
        // The id is written twice, as location_id and inside data, so that both always agree.
        return R"({"slot_id":)" + std::to_string(slot) + R"(,"location_id":)" + std::to_string(id) + R"(,"hp":)" +
               std::to_string(hp) + R"(,"max_hp":1200,"bonus_points":)" + std::to_string(bonus) +
               R"(,"data":{"id":)" + std::to_string(id) + R"(,"terrain":")" + terrain + R"("},"users":[)" + users + "]}";
    }
    static std::string Island(int id) { return R"({"id":)" + std::to_string(id) + R"(,"terrain":"Sand"})"; }
    // Slots 1 to 5 with ids 101 to 105, all at full health; only slot 1 is defended, by the
    // player.
    static std::string FiveOwn() {
        std::string out;
        for (int i = 1; i <= 5; ++i) out += (i > 1 ? "," : "") + Location(i, 100 + i, 1200, i == 1 ? std::vector<int>{7} : std::vector<int>{});
        return out;
    }
    // Ids 201 to 205, each defended by user 90. Slot 2 is the odd one out, with no health left and
    // 40 bonus points.
    static std::string FiveRival() {
        std::string out;
        for (int i = 1; i <= 5; ++i) out += (i > 1 ? "," : "") + Location(i, 200 + i, i == 2 ? 0 : 1200, {90}, i == 2 ? 40 : 0);
        return out;
    }
    // A status reply: own locations, rival locations, offered islands and extra fields.
    void Status(const std::string& own, const std::string& rival, const std::string& extra = {},
                const std::string& offered = {}) {
        // The location arguments are comma-joined objects without brackets, as FiveOwn and
        // FiveRival return them. The extra fields are given without a leading comma, which is
        // added here only when there are some.
        Send(R"({"guild_siege_status":{"num_attacks":3,"max_attacks":5,"enemy_faction_id":88,"enemy_faction_name":"Raiders",)"
             R"("enemy_faction_icon":7,"locations":[)" + own + R"(],"enemy_locations":[)" + rival +
             R"(],"available_locations":[)" + offered + "]" + (extra.empty() ? "" : "," + extra) + "}}");
    }
    GuildSiegeSceneController& Open() {
        engine::SceneManager::LoadScene(GuildSiegeSceneController::kSceneName);
        // The controller is looked up only after two frames, which gives the loaded scene time to
        // come up.
        StepFrames(2);
        auto* screen = engine::GameObject::FindObjectOfType<GuildSiegeSceneController>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Asks for activity in the hierarchy, so an object under a hidden parent counts as not shown,
    // and so does a null one.
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& handle) {
        // Handles to components go through their game object, while handles to game objects are
        // asked directly. The choice is made at compile time because neither branch would compile
        // for the other kind.
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return handle && handle->gameObject().activeInHierarchy();
        else
            return handle && handle->activeInHierarchy();
    }

    SiegeEvents events;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace guildtest
