/*
 * Checks what the registry passes on to its managers, namely replies, the shared transport and
 * shutdown, and in which order. Recording doubles append to one journal, which the tests filter by
 * prefix and compare with the table's property order, or with its reverse for a tear-down. The
 * doubles have to be on the registry object before CreateRegistry, since the registry takes the
 * managers it finds there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingManagers.h"
#include "RegistryFixture.h"
#include "arena/ArenaManager.h"
#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "assets/SplashScreenManager.h"
#include "assets/SpriteManager.h"
#include "battle/CombatManager.h"
#include "campaign/AchievementManager.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MissionManager.h"
#include "core/EpicGamesScript.h"
#include "core/SteamScript.h"
#include "events/LTEManager.h"
#include "events/MinigameManager.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "heroes/HeroTrainingManager.h"
#include "net/DataCacheManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "rewards/LoginBonusManager.h"
#include "rewards/MailboxManager.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationManager.h"
#include "services/PerformanceManager.h"
#include "session/AppManager.h"
#include "session/AuthenticationManager.h"
#include "session/InitializationManager.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/IapManager.h"
#include "store/SlotMachineManager.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// A component of another object that runs the tear-down, as the lost-connection screen does.
class TearDownRunner : public engine::Component {};

class RegistryReplies : public RegistryFixture {
  protected:
    // Every manager is a recording double, named after its property; App fails on replies.
    void AddRecordingManagers() {
// The property name is turned into the journal name, so entries can be compared with the table
// directly: App becomes Recording<AppManager>(&journal, "App", true), and the others get false.
#define QUOBBLY_ADD_RECORDING(Property, Type, Attribute) \
    RegistryObject().AddComponent<Recording<Type>>(&journal, #Property, std::string(#Property) == "App");
        // GameTime is not part of this macro list, so it is added by hand after it, matching its
        // last place in the table.
        QUOBBLY_MANAGERS(QUOBBLY_ADD_RECORDING)
#undef QUOBBLY_ADD_RECORDING
        RegistryObject().AddComponent<Recording<TimeManager>>(&journal, "GameTime");
    }

    // Returns the matching entries in the order they were written, without the prefix: "reply:App"
    // with prefix "reply:" gives "App".
    std::vector<std::string> Journal(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        return out;
    }

    // The doubles hold a raw pointer to this vector. TearDown destroys the engine before the
    // fixture's members go, so the vector is still there for entries written during that.
    std::vector<std::string> journal;
};

std::vector<std::string> TableProperties() {
    std::vector<std::string> out;
    for (const auto& entry : RegistryTable::Get().entries) out.push_back(entry.property);
    return out;
}

TEST_F(RegistryReplies, DispatchAPIResponse_ReachesEveryManagerInTableOrderDespiteAFailingOne) {
    AddRecordingManagers();
    CreateRegistry();
    auto reply = VyxCore::Data::JSONObject::FromText(R"({"result":true,"time":1700000000})");
    engine::LogCapture log;

    Managers::DispatchAPIResponse(*reply);

    const auto reached = Journal("reply:");
    // App comes first in the table and throws, so the full list proves that one failing handler
    // does not stop the rest. App itself is listed because the double writes its entry before it
    // throws.
    EXPECT_EQ(reached, TableProperties());
    EXPECT_EQ(reached.back(), "GameTime");
    EXPECT_TRUE(log.Contains("OnAPIResponse of AppManager failed"));
    // Every manager holds the one transport of the registry.
    const ServerMessageHandler* server = Managers::Instance()->Server().get();
    ASSERT_NE(server, nullptr);
    for (auto* card : RegistryObject().GetComponents<Recording<CardManager>>())
        EXPECT_EQ(card->ServerSeen(), server);
    EXPECT_EQ(RegistryObject().GetComponent<Recording<TimeManager>>()->ServerSeen(), server);
}

TEST_F(RegistryReplies, DestroyAllManagers_ShutsDownLastStageFirstAndIgnoresLaterReplies) {
    AddRecordingManagers();
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // The tear-down destroys the registry, so its coroutine runs on an object that outlives it.
    auto& runner = engine::GameObject::Create("Runner").AddComponent<TearDownRunner>();
    // A handle, unlike a raw pointer, can still be tested after the registry is destroyed, as done
    // at the end.
    auto registry = engine::Handle<Managers>(static_cast<Managers*>(Managers::Instance()));
    // The start-up's own replies ("init") came before.
    journal.clear();

    runner.StartCoroutine(registry->DestroyAllManagers());
    auto reply = VyxCore::Data::JSONObject::FromText(R"({"result":true})");
    // No frame has passed since the coroutine was started, so its first part alone has to drop
    // readiness and cut off replies.
    Managers::DispatchAPIResponse(*reply);
    EXPECT_FALSE(Managers::IsReady());
    engine_->StepFrames(2);

    EXPECT_TRUE(Journal("reply:").empty());
    // Reversing the table puts GameTime first and App last, so managers go down before those of
    // earlier stages.
    auto expected = TableProperties();
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Journal("shutdown:"), expected);
    EXPECT_EQ(shutdownBroadcasts, 1);
    EXPECT_FALSE(registry);
    EXPECT_EQ(Managers::Card(), nullptr);
    EXPECT_EQ(Managers::GameTime(), nullptr);
}

TEST_F(RegistryReplies, ShutdownManagers_SkipsManagersThatNeverStarted) {
    // This object gets two managers of type InitializationManager, this one and the recording
    // double. The late one is added first and has to be the one the registry takes, or start-up
    // would not halt at stage 4.
    RegistryObject().AddComponent<LateInitializationManager>(2.0);
    AddRecordingManagers();
    CreateRegistry();
    // Stages 0 to 3 started (the sign-in answered), Initialization still starting.
    for (int i = 0; i < 3000 && Managers::Instance()->ManagersStartedCount() < 9; ++i) StepFrame();
    ASSERT_EQ(Managers::Instance()->ManagersStartedCount(), 9);
    auto& runner = engine::GameObject::Create("Runner").AddComponent<TearDownRunner>();

    runner.StartCoroutine(Managers::Instance()->ShutdownManagers());
    engine_->Step();

    // Stages 3, 2, 1 and 0 read backwards, nine names in all. Card and the later managers are
    // recording doubles too, but were never started and so must not appear.
    EXPECT_EQ(Journal("shutdown:"),
              (std::vector<std::string>{"Steam", "EpicGames", "DataCache", "Performance", "Authentication",
                                        "Analytics", "Popup", "Screen", "App"}));
    EXPECT_EQ(shutdownBroadcasts, 1);
}

}  // namespace
