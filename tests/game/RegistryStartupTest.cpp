/*
 * Checks how the registry brings its managers up: stages come from the table, a stage begins only
 * when the one before has fully started, and the share of started managers is broadcast as a
 * percentage. The tests control timing with doubles placed on the registry object before it is
 * created: instant ones make frame counts exact, and a late one holds a stage open. Progress and
 * readiness are read from the frames and values the fixture records, and the first-run case from
 * the analytics manager's sent events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordingManagers.h"
#include "RegistryFixture.h"
#include "net/TimeManager.h"
#include "services/AnalyticsManager.h"
#include "session/AuthenticationManager.h"
#include "state/CardManager.h"

namespace {

// The type names of the table, in declaration order; GameTime last.
const std::vector<std::string> kTypeNames = {
    "AppManager",
    "ScreenManager",
    "PopupManager",
    "AnalyticsManager",
    "AuthenticationManager",
    "PerformanceManager",
    "DataCacheManager",
    "EpicGamesScript",
    "SteamScript",
    "InitializationManager",
    "CardManager",
    "PlayerManager",
    "ComboManager",
    "Ostrolux.AssetBundleManager",
    "SplashScreenManager",
    "AdManager",
    "ItemManager",
    "AchievementManager",
    "ArenaManager",
    "AudioManager",
    "CombatManager",
    "DeckManager",
    "LTEManager",
    "GuildManager",
    "ChatManager",
    "IapManager",
    "MissionManager",
    "NotificationManager",
    "SpriteManager",
    "StoreManager",
    "TutorialManager",
    "ChallengeManager",
    "GuildWarManager",
    "GuildSiegeManager",
    "HeroTrainingManager",
    "MailboxManager",
    "LoginBonusManager",
    "SlotMachineManager",
    "MinigameManager",
    "TimeManager",
};

using RegistryStartup = RegistryFixture;

TEST_F(RegistryStartup, Table_ListsEveryManagerInDeclarationOrderWithItsStage) {
    const ManagerTable& table = RegistryTable::Get();
    ASSERT_EQ(table.entries.size(), kTypeNames.size());
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) EXPECT_EQ(table.entries[i].typeName, kTypeNames[i]);
    EXPECT_EQ(table.entries.front().property, "App");
    EXPECT_EQ(table.entries.back().property, "GameTime");

    Managers& registry = CreateRegistry();
    const auto& stages = registry.InitializationOrder();
    std::vector<std::size_t> sizes;
    for (const auto& stage : stages) sizes.push_back(stage.size());
    // The sizes add up to 40, and their running totals (4, 6, 7, 9, 10 and so on) are what the
    // progress percentages are made from.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 2, 1, 2, 1, 1, 1, 1, 1, 26}));
    EXPECT_EQ(registry.TotalManagersCount(), 40);
    EXPECT_EQ(registry.AllManagers().size(), 40u);
    EXPECT_EQ(stages.back().back(), static_cast<IManager*>(Managers::GameTime()));
    // The eight stages before it hold 4+2+1+2+1+1+1+1 = 13 managers, so stage 8 begins at index
    // 13, which is Ostrolux.AssetBundleManager in the table.
    EXPECT_EQ(stages[8].front(), registry.AllManagers()[13]);
    EXPECT_TRUE(registry.Server() != nullptr);
    EXPECT_EQ(registry.gameObject().tag(), "Managers");
}

TEST_F(RegistryStartup, Startup_AllStartingAtOnceReportsEachStageOnceThenReady) {
    // Sign-in and "init" would otherwise wait on the network for a varying number of frames, and
    // the exact frame numbers below could not hold.
    RegistryObject().AddComponent<InstantAuthenticationManager>();
    RegistryObject().AddComponent<InstantInitializationManager>();
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());

    // Started managers * 100 / 40, truncated: 7 give 17 (from 17.5), 9 give 22 (from 22.5), and
    // the last stage of 26 jumps from 35 to 100.
    EXPECT_EQ(Percentages(), (std::vector<int>{10, 15, 17, 22, 25, 27, 30, 32, 35, 100}));
    // Each stage: an idle frame, the frame of the Startup calls, one check, and the frame that
    // ends it, which is the next stage's idle frame.
    ASSERT_EQ(progress.size(), 10u);
    for (std::size_t stage = 0; stage < progress.size(); ++stage) {
        SCOPED_TRACE(stage);
        // Stage 0 reports 3 frames after creation, stage 1 after 6 and stage 9 after 30; readiness
        // follows one frame later, at 31.
        EXPECT_EQ(progress[stage].frame, creationFrame + 3 * static_cast<std::int64_t>(stage + 1));
    }
    ASSERT_EQ(readyFrames.size(), 1u);
    EXPECT_EQ(readyFrames[0], progress.back().frame + 1);
    EXPECT_EQ(Managers::Instance()->ManagersStartedCount(), 40);
    for (IManager* manager : Managers::Instance()->AllManagers())
        EXPECT_EQ(manager->Status(), TManagerStatus::Started);
}

TEST_F(RegistryStartup, Startup_LateManagerHoldsLaterStagesAndProgressRepeats) {
    auto& late = RegistryObject().AddComponent<LateInitializationManager>(2.0);
    CreateRegistry();

    // The sign-in before it waits on the network, so its own wait is counted from its start.
    ASSERT_TRUE(RunUntil([&] { return late.Status() == TManagerStatus::Initializing; }));
    const double startedAt = engine_->time();
    while (engine_->time() < startedAt + 1.9) engine_->Step();
    // 1.9 s of the 2 s delay have passed. Card belongs to the next stage, so it already exists but
    // its start must not have been called.
    EXPECT_FALSE(Managers::IsReady());
    ASSERT_NE(Managers::Card(), nullptr);
    EXPECT_EQ(Managers::Card()->Status(), TManagerStatus::Uninitialized);
    EXPECT_EQ(Percentages().back(), 22);

    ASSERT_TRUE(StepUntilReady());
    const auto percentages = Percentages();
    // 22 is reported when stage 3 completes and again at each check while stage 4 waits, about 2 *
    // 60 = 120 times.
    const auto repeats = std::count(percentages.begin(), percentages.end(), 22);
    // Two seconds of frames at 60 per second, give or take the frames around the start.
    EXPECT_GE(repeats, 115);
    EXPECT_LE(repeats, 125);
    EXPECT_EQ(percentages.back(), 100);
    // Repeats are allowed here, but a percentage must not fall back.
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
}

TEST_F(RegistryStartup, Startup_FirstRunSendsInitAnalyticsAndLaterRunsNone) {
    struct Case {
        const char* name;
        const char* storedUserId;  // null: no key at all
    };
    for (const Case& c :
         {Case{"first run", nullptr}, Case{"later run", "1234"}, Case{"empty stored id", ""}}) {
        SCOPED_TRACE(c.name);
        // All cases share one engine and store, so what the previous one left is cleared, and the
        // id set, before the new registry is created.
        engine::PlayerPrefs::DeleteAll();
        if (c.storedUserId)
            engine::PlayerPrefs::SetString(AuthenticationManager::UserIdPref(), c.storedUserId);
        auto& object = engine::GameObject::Create("Managers");
        object.AddComponent<Managers>();
        ASSERT_TRUE(StepUntilReady());
        ASSERT_NE(Managers::Analytics(), nullptr);
        // The ad manager's consent step is reported on every run, first or not.
        std::vector<AnalyticsManager::BasicEvent> events;
        // Only the consent step is dropped. The start-up's own tutorial_step_ends has the type
        // "Initialize Client" and has to stay, as it is checked last below.
        for (const auto& event : Managers::Analytics()->SentBasicEvents())
            if (!(event.name == "tutorial_step_ends" && event.args.contains("tutorial_type") &&
                  event.args.at("tutorial_type") == AnalyticsValue(std::string("CMP Consent"))))
                events.push_back(event);
        // The pointer is tested, not the text: a key that exists at all makes this a later run, as
        // in the third case.
        EXPECT_EQ(Managers::Instance()->IsFirstLoad(), !c.storedUserId);
        if (c.storedUserId) {
            EXPECT_TRUE(events.empty());
        } else {
            // One init_complete for each of the 40 managers, in table order, plus the closing
            // tutorial step: 41 events.
            ASSERT_EQ(events.size(), kTypeNames.size() + 1);
            for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
                EXPECT_EQ(events[i].name, "init_complete");
                EXPECT_EQ(events[i].args, (AnalyticsArgs{{"manager", kTypeNames[i]}}));
            }
            EXPECT_EQ(events.back().name, "tutorial_step_ends");
            EXPECT_EQ(events.back().args, (AnalyticsArgs{{"tutorial_type", std::string("Initialize Client")},
                                                         {"is_final", 0},
                                                         {"description", std::string("Initialize Client")},
                                                         {"step_number", 5}}));
        }
        // Destroyed at once, not at the end of a frame, because StepUntilReady of the next case
        // would return immediately if it still found this registry ready.
        engine::DestroyImmediate(&object);
    }
}

}  // namespace
