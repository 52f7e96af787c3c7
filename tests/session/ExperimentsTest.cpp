// Experiment variables as stored and read, and the developer's user-id overlay: never on a release
// build, the user line per server, branch, local server and time offset, the enemy lines on the
// combat screen, the switch followed on the next frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../ui/NavigationFixture.h"
#include "battle/CombatManager.h"
#include "core/AppInfo.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiLabel.h"
#include "net/JSONObject.h"
#include "records/ServiceCombatData.h"
#include "services/DebugController.h"
#include "session/ExperimentManager.h"
#include "session/UserIDOverlay.h"
#include "state/PlayerManager.h"

namespace {

using engine::GameObject;

// Feeds parsed JSON replies straight into the managers, with no server involved, and checks what
// they store and what the overlay's labels then show. Overlay tests depend on order: Build selects
// the configuration, StartWithPlayer sets up the registry with its player and combat managers, and
// MakeOverlay comes after both. The labels are then refreshed by a broadcast, a screen change or a
// stepped frame, depending on the test. The reply text must be valid JSON, since the parsed result
// is dereferenced unchecked.
void Reply(GameManager& manager, const std::string& json) {
    manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json, false));
}

class Experiments : public testsupport::EngineTest {};

TEST_F(Experiments, Variables_KeepTheirJsonTextAndReadAsIntegersOnlyWhenDecimal) {
    ExperimentManager& manager = GameObject::Create("Managers").AddComponent<ExperimentManager>();
    manager.Startup();
    EXPECT_EQ(manager.Status(), TManagerStatus::Started);
    Reply(
        manager,
        R"({"variables":{"slots":30,"negative":-4,"name":"abc","quoted":"12","real":1.5,"mixed":"12a","big":12345678901}})");
    EXPECT_TRUE(log.Contains("Experiment variable: slots=30"));
    EXPECT_TRUE(log.Contains("Experiment variable: name=\"abc\""));
    // Set directly, because no JSON value has an empty text and a reply could not produce this
    // case.
    manager.variables["blank"] = "";
    // Strings keep their quotes, so "12" in quotes is not a decimal and gives the default. So does
    // 12345678901, which is above the int limit of 2147483647. The -4 shows that a negative number
    // is read and not mistaken for the default of -1.
    const struct {
        const char* key;
        std::string text;
        int value;
    } cases[] = {
        {"slots", "30", 30},        {"negative", "-4", -4}, {"name", "\"abc\"", -1},
        {"quoted", "\"12\"", -1},   {"real", "1.5", -1},    {"mixed", "\"12a\"", -1},
        {"big", "12345678901", -1}, {"blank", "", -1},      {"missing", "fallback", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(manager.getVariableString(c.key, "fallback"), c.text);
        EXPECT_EQ(manager.getVariableInt(c.key, -1), c.value);
    }

    Reply(manager, R"({"user_data":{}})");
    EXPECT_EQ(manager.getVariableInt("slots", -1), 30) << "a reply without variables keeps them";
    Reply(manager, R"({"variables":{"other":1}})");
    EXPECT_EQ(manager.getVariableInt("slots", -1), -1) << "a newer set replaces the whole set";
    EXPECT_EQ(manager.getVariableInt("other", -1), 1);
}

// The overlay on the screen navigator's registry, with the player and the battle managers.
class Overlay : public navtest::NavigationTest {
  protected:
    // Build leaves AppInfo reading from this test's temporary folder. Unloading makes the next
    // test read its settings afresh.
    void TearDown() override {
        AppInfo::Unload();
        NavigationTest::TearDown();
    }

    // A build of the given configuration (0 development, 2 release).
    void Build(int configuration) {
        std::ifstream in(std::filesystem::path(QUOBBLY_RESOURCES_DIR) / "AppInfo.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string settings = text.str();
        const std::string key = "\"_buildConfiguration\": 0";
        // The key includes the value 0, so the source file must contain exactly this text. If it
        // does not, find returns npos and replace throws std::out_of_range. For configuration 2
        // the line ends in 2 and the other settings stay unchanged.
        settings.replace(settings.find(key), key.size(),
                         "\"_buildConfiguration\": " + std::to_string(configuration));
        const std::filesystem::path folder = tempDir() / "resources";
        std::filesystem::create_directories(folder);
        std::filesystem::copy(
            QUOBBLY_RESOURCES_DIR, folder,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        // Written after the copy, so the edited settings replace the copied ones. Skipping
        // existing files lets Build run again on the same folder.
        std::ofstream(folder / "AppInfo.json") << settings;
        engine::Paths::SetResourcesDir(folder);
        // Settings already loaded would hide the new folder, so they are dropped and read again on
        // next use.
        AppInfo::Unload();
    }

    void StartWithPlayer() {
        Start();
        // The registry exists only after Start. Both managers are components of its object, which
        // owns them.
        GameObject& registry = Managers::Instance()->gameObject();
        player = &registry.AddComponent<PlayerManager>();
        Managers::SetPlayer(player, player->Watch());
        combat = &registry.AddComponent<CombatManager>();
        Managers::SetCombat(combat, combat->Watch());
    }

    UserIDOverlay& MakeOverlay() {
        GameObject& root = GameObject::Create("UserIDOverlay");
        // Keeps the overlay alive when a test moves between screens.
        engine::DontDestroyOnLoad(&root);
        UserIDOverlay& overlay = root.AddComponent<UserIDOverlay>();
        // The labels are assigned after the component is added, so a test must not step a frame
        // until this method has returned.
        overlay._text = &GameObject::Create("Text", &root).AddComponent<engine::Label>();
        overlay._enemyID = &GameObject::Create("EnemyID", &root).AddComponent<engine::Label>();
        overlay._enemyScore = &GameObject::Create("EnemyScore", &root).AddComponent<engine::Label>();
        return overlay;
    }

    // Reads each label's own flag, so an inactive parent would not change the result.
    static bool TextsShown(const UserIDOverlay& overlay) {
        return overlay._text->gameObject().activeSelf() && overlay._enemyID->gameObject().activeSelf() &&
               overlay._enemyScore->gameObject().activeSelf();
    }

    // Not owned, and null until StartWithPlayer has run.
    PlayerManager* player = nullptr;
    CombatManager* combat = nullptr;
};

TEST_F(Overlay, ReleaseBuild_DeactivatesItselfForGood) {
    Build(2);
    // The switch is turned on so that only the release configuration can explain the overlay going
    // inactive.
    DebugController::SetShowIDs(true);
    StartWithPlayer();
    UserIDOverlay& overlay = MakeOverlay();
    StepFrames(2);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    overlay.gameObject().SetActive(true);
    Step();
    EXPECT_FALSE(DebugController::ShowIDs()) << "the switch reads off outside a developer build";
}

TEST_F(Overlay, UserLine_NamesTheServerBranchLocalServerAndTimeOffset) {
    Build(0);
    StartWithPlayer();
    Reply(*player, R"({"user_data":{"user_id":123}})");
    UserIDOverlay& overlay = MakeOverlay();
    Step();
    // The branch name takes the place of Development and is ignored for production. Offsets are in
    // seconds: 90060 is 86400 + 3600 + 60, shown as 1d 1h 1m. Parts that are zero are left out, so
    // -7200 gives -2h, and 30 seconds gives no suffix.
    const struct {
        const char* name;
        int server;  // the developer's target: 0 development, 2 production
        const char* branch;
        bool local;
        float offset;
        const char* line;
    } cases[] = {
        {"production", 2, "", false, 0, "User ID: 123 (Production)"},
        {"branch on development", 0, "feature1", false, 0, "User ID: 123 (feature1)"},
        {"branch ignored on production", 2, "feature1", false, 0, "User ID: 123 (Production)"},
        {"local development", 0, "", true, 0, "User ID: 123 (Development) LOCAL"},
        {"a day ahead", 2, "", false, 90060, "User ID: 123 (Production) <color=red>(1d 1h 1m)</color>"},
        {"two hours back", 2, "", false, -7200, "User ID: 123 (Production) <color=red>(-2h)</color>"},
        {"under a minute", 2, "", false, 30, "User ID: 123 (Production)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case sets all four settings, because they persist from one case to the next.
        AppInfo::SetDevServerOverride(c.server);
        AppInfo::SetDevBranch(c.branch);
        AppInfo::SetUseLocalServer(c.local);
        player->SetTimeOffsetSetting(c.offset);
        // The line is rebuilt during the broadcast itself, so no frame is stepped before the
        // check.
        Messenger::Broadcast("PLAYER_DATA_UPDATED");
        EXPECT_EQ(overlay._text->text(), c.line);
    }
}

TEST_F(Overlay, EnemyLines_OnlyOnTheCombatScreenWithAnEnemy) {
    Build(0);
    StartWithPlayer();
    UserIDOverlay& overlay = MakeOverlay();
    auto battle = std::make_shared<ServiceCombatData>();
    battle->EnemyID = 4321;
    battle->EnemyRank = 7;
    // The manager shares this object with the test, so later changes to it reach the overlay
    // without being assigned again.
    combat->CombatData = battle;
    GoTo(TScreen::Home);
    EXPECT_EQ(overlay._enemyID->text(), "");
    GoTo(TScreen::Combat);
    EXPECT_EQ(overlay._enemyID->text(), "Enemy ID: 4321");
    EXPECT_EQ(overlay._enemyScore->text(), "Enemy Rank: 7");
    battle->EnemyRank = 0;
    // Changing the data does not refresh the labels, so the screen event is repeated. A rank of 0
    // blanks only the rank line, while an enemy ID of 0 counts as no enemy.
    Messenger::Broadcast("SCREEN_LOADED");
    EXPECT_EQ(overlay._enemyScore->text(), "");
    battle->EnemyID = 0;
    Messenger::Broadcast("SCREEN_LOADED");
    EXPECT_EQ(overlay._enemyID->text(), "");
}

TEST_F(Overlay, ShowIDs_FollowedOnTheNextFrame) {
    Build(0);
    StartWithPlayer();
    DebugController::SetShowIDs(true);
    UserIDOverlay& overlay = MakeOverlay();
    Step();
    EXPECT_TRUE(TextsShown(overlay));
    DebugController::SetShowIDs(false);
    // No frame has run since the switch changed, so the labels still show their earlier state.
    EXPECT_TRUE(TextsShown(overlay));
    Step();
    EXPECT_FALSE(overlay._text->gameObject().activeSelf());
    EXPECT_FALSE(overlay._enemyID->gameObject().activeSelf());
    EXPECT_FALSE(overlay._enemyScore->gameObject().activeSelf());
    EXPECT_TRUE(overlay.gameObject().activeSelf()) << "the overlay itself stays to follow the switch";
    DebugController::SetShowIDs(true);
    Step();
    EXPECT_TRUE(TextsShown(overlay));
}

}  // namespace
