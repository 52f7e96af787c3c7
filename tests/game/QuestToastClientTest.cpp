// The quest toast and the automatic display of finished quests by screen: none on the combat
// screen, both back on the screen the battle returns to.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class QuestToastClient : public BattleFixture {};

TEST_F(QuestToastClient, Combat_DropsTheToastAndTheAutomaticDisplayUntilTheBattleReturns) {
    Boot();
    AchievementManager& quests = *Managers::Achievement();
    ASSERT_NE(quests.QuestToast(), nullptr);
    EXPECT_TRUE(quests.AutoShowCompleted());
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }, 20000));
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }, 20000));
    EXPECT_EQ(quests.QuestToast(), nullptr) << "gone with the navigation to the combat screen";
    EXPECT_FALSE(quests.AutoShowCompleted());

    ASSERT_TRUE(RunUntil([this] { return LeftTheBattleFor("MapScreen"); }, 20000));
    ASSERT_NE(quests.QuestToast(), nullptr) << "made again on the map";
    EXPECT_EQ(quests.QuestToast()->transform().parent(), &Managers::Popup()->V2Container()->transform());
    EXPECT_TRUE(quests.AutoShowCompleted());
}

}  // namespace
