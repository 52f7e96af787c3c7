/*
 * Checks managers with little or nothing behind them: a store script without its store,
 * crash-report keys at their limits, and a screen manager whose registry is not ready. The first
 * two tests create the registry and step it until ready, while the other two add just the
 * component under test to the registry object.
 */
#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "core/EpicGamesScript.h"
#include "core/SteamScript.h"
#include "engine/CrashReports.h"
#include "services/AnalyticsManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

namespace {

using ManagerLeastForms = RegistryFixture;

TEST_F(ManagerLeastForms, SteamScript_AnswersEmptyWithoutTheStoreAndMapsLanguages) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    SteamScript* steam = Managers::Steam();
    ASSERT_NE(steam, nullptr);

    EXPECT_EQ(steam->GetAuthTicket(), "");
    EXPECT_FALSE(steam->SteamUserID().has_value());
    EXPECT_FALSE(steam->SteamLanguage().has_value());
    EXPECT_FALSE(steam->HasReceivedAuth());
    EXPECT_EQ(Managers::EpicGames()->Status(), TManagerStatus::Started);

    EXPECT_EQ(SteamScript::languageConversion.size(), 28u);
    const std::pair<const char*, const char*> cases[] = {{"", "en"},          {"brazilian", ""},
                                                         {"schinese", "chi"}, {"tchinese", "chi"},
                                                         {"koreana", "ko"},   {"ukrainian", "uk"}};
    for (const auto& [store, code] : cases) {
        SCOPED_TRACE(store);
        // Uses at, which throws on a missing key, so a lost entry fails here instead of being
        // added silently. Both Chinese names share "chi", so a code does not lead back to one
        // store name.
        EXPECT_EQ(SteamScript::languageConversion.at(store), code);
    }
}

TEST_F(ManagerLeastForms, SteamScript_ListensForReadinessOnlyWhileStarted) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // Taken as a baseline because others may listen too; shutting down has to remove exactly one
    // listener.
    const auto listening = MessengerInternal::ListenerCount("MANAGERS_BECAME_READY");

    Managers::Steam()->Shutdown();

    EXPECT_EQ(Managers::Steam()->Status(), TManagerStatus::Shutdown);
    EXPECT_EQ(MessengerInternal::ListenerCount("MANAGERS_BECAME_READY"), listening - 1);
}

TEST_F(ManagerLeastForms, AnalyticsManager_CrashReportKeysAreCutAndNeverEmpty) {
    engine::CrashReports::Reset();
    AnalyticsManager& analytics = RegistryObject().AddComponent<AnalyticsManager>();

    analytics.SetExceptionReportCustomKey("", "ignored");
    analytics.SetExceptionReportCustomKey("screen", "");
    // Both parts are too long: the key is cut from 300 to 255 characters and the value from 2000
    // to 1024, so the lookup below uses the shortened key.
    analytics.SetExceptionReportCustomKey(std::string(300, 'k'), std::string(2000, 'v'));
    analytics.SetExceptionReportUserID("4711");

    // Four calls leave three keys, "screen", the cut one and "user_id"; the first call adds none.
    EXPECT_EQ(engine::CrashReports::CustomKeys().size(), 3u);
    EXPECT_EQ(engine::CrashReports::CustomKey("screen"), " ");
    EXPECT_EQ(engine::CrashReports::CustomKey(std::string(255, 'k')), std::string(1024, 'v'));
    EXPECT_EQ(engine::CrashReports::CustomKey("user_id"), "4711");
    engine::CrashReports::Reset();
}

TEST_F(ManagerLeastForms, ScreenManager_WaitsForTheRegistryBeforeLoadingAScreen) {
    ScreenManager& screens = RegistryObject().AddComponent<ScreenManager>();

    // No registry is ready here: the request is refused and remembered as the next screen.
    EXPECT_FALSE(screens.NavigateTo(TScreen::LostConnection, false));
    EXPECT_EQ(screens.CurrentScreen(), TScreen::Start);
    EXPECT_EQ(screens.NextScreen(), TScreen::LostConnection);
    // The frames give the refused request a chance to load something late; no scene may follow.
    engine_->StepFrames(3);

    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_EQ(TScreenNames::Get(TScreen::Transition), "TransferScreen");
    EXPECT_EQ(TScreenNames::Get(TScreen::MinigameThreeCardMonte), "Minigame_ThreeCardMonte");
}

}  // namespace
