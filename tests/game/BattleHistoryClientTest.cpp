// The results of auto-battle batches in the running client: the reward popup with the batch's
// victories and defeats, the battle history behind its results button, and the history popup that
// the batch's kind calls for, with the templates and the challenge test the client installs.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ClientFixture.h"
#include "battle/ArenaResultEntry.h"
#include "battle/BattleBatches.h"
#include "battle/BattleResultsPopup.h"
#include "battle/ResultsPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "records/Card.h"
#include "records/ServiceChallengeData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Opens the results routine through the popup manager, then works the popups as a player would,
// finding and tapping widgets by their scene path. Popups come and go over several frames, so each
// tap waits through RunUntil until its button is shown. The handle from Run tells when the whole
// flow is over: it stays running while the player moves between the rewards and the history, and
// ends on the last dismissal. One test takes the route through the reward popup, the other the
// route of a batch without rewards.
constexpr const char* kRewards = "/V2Container/RewardPopupAutoBattle";

class BattleHistoryClient : public ClientFixture {
  protected:
    // Needs a booted client, because the popup manager has to exist to host the coroutine. The
    // batch, icon and challenge are moved into the routine, so nothing in it depends on the
    // caller's locals.
    static engine::RoutineHandle Run(BattleResultsPopup::CombatDataList batch,
                                     std::optional<ServiceAssetPrefabData> icon = std::nullopt,
                                     std::shared_ptr<const ServiceChallengeData> challenge = nullptr) {
        return Managers::Popup()->StartPopupCoroutine(BattleResultsPopup::ShowAutoBattleResults(
            std::move(batch), std::move(icon), std::move(challenge)));
    }
    // Path("ArenaResultsPopup", "CloseButton") gives "/V2Container/ArenaResultsPopup/CloseButton";
    // with nothing below, the popup's own path comes back without a trailing slash.
    static std::string Path(const char* popup, const std::string& below = {}) {
        return std::string("/V2Container/") + popup + (below.empty() ? "" : "/" + below);
    }
};

TEST_F(BattleHistoryClient, AutoBattleResults_TheCountsOfAllRowsAndTheHistoryAsOftenAsAsked) {
    BootHome();
    // This batch has to come out as six results: 4 victories and 2 defeats in the label, and 6
    // children under Rows in the history.
    engine::RoutineHandle run = Run(battlebatches::Batch({0, 1, 2}));
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown(std::string(kRewards) + "/ExitButton"); }));
    // The raw label text is compared, so the colour tags are part of the expectation.
    EXPECT_EQ(engine::Ui::LabelText(std::string(kRewards) + "/MultiAutoBattleResult"),
              "<color=#4AEF23>4 Victories <color=#FF1E1C>2 Defeats");
    const std::string history = Path("AdventureResultsPopup");
    // The second pass shows that closing the history brings back a reward popup whose results
    // button still works.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(engine::Ui::Tap(std::string(kRewards) + "/ResultsButton"));
        ASSERT_TRUE(RunUntil([&] { return engine::Ui::IsShown(history + "/CloseButton"); }));
        EXPECT_FALSE(engine::Ui::IsShown(kRewards)) << "set aside behind the history";
        EXPECT_EQ(engine::Ui::LabelText(history + "/Title"), "Battle History");
        EXPECT_EQ(engine::Ui::LabelText(history + "/ColumnMastery"), "Mastery");
        engine::GameObject* rows = engine::GameObject::FindByPath(history + "/ResultList/Rows");
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->childCount(), 6u);
        EXPECT_EQ(engine::Ui::LabelText(history + "/ResultList/Rows/AdventureResultEntry/Name"),
                  "Training Dummy");
        ASSERT_TRUE(engine::Ui::Tap(history + "/CloseButton"));
        ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown(std::string(kRewards) + "/ExitButton"); }));
        // Closing the history must not finish the routine; here only the exit button does.
        EXPECT_TRUE(run.IsRunning());
    }
    ASSERT_TRUE(engine::Ui::Tap(std::string(kRewards) + "/ExitButton"));
    ASSERT_TRUE(RunUntil([&run] { return !run.IsRunning(); }));
    // The dismiss ends the routine; the popup finishes hiding after it.
    EXPECT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
}

TEST_F(BattleHistoryClient, AutoBattleResults_WithoutRewardsTheHistoryOfTheBatchKind) {
    BootHome();
    ServiceAssetPrefabData icon;
    icon.assetName = "icon_points";
    auto pvp = std::make_shared<ServiceChallengeData>();
    pvp->Type = 2;
    struct Case {
        const char* popup;
        int battleType;
        std::shared_ptr<const ServiceChallengeData> challenge;
        const char* row;
    };
    for (const Case& c : {Case{"ArenaResultsPopup", 5, nullptr, "ArenaResultEntry"},
                          Case{"PVPChallengeResultsPopup", 9, pvp, "PVPChallengeResultEntry"}}) {
        SCOPED_TRACE(c.popup);
        auto batch = battlebatches::Batch({0}, c.battleType);
        // The cast shares the batch's own record, so the changes below are seen through the batch.
        // They have to be made before Run hands it over.
        auto record = std::const_pointer_cast<ServiceCombatData>(batch[0]);
        record->HasRewards = false;
        record->Rewards.clear();
        engine::RoutineHandle run = Run(batch, icon, c.challenge);
        ASSERT_TRUE(RunUntil([&] { return engine::Ui::IsShown(Path(c.popup, "CloseButton")); }));
        // With no rewards to show, the history comes up directly.
        EXPECT_FALSE(engine::Ui::IsShown(kRewards));
        const std::string row = Path(c.popup, std::string("ResultList/Rows/") + c.row);
        EXPECT_EQ(engine::Ui::LabelText(row + "/Guild"), "Ironroot");
        // Both cases pass the icon, so it is the kind of battle that decides: hidden for 5, shown
        // for 9.
        EXPECT_EQ(engine::Ui::IsShown(row + "/PointsIcon"), c.battleType == 9);
        if (c.battleType == 5) {
            // The first row's opponent leads with the fixture's card 1006, at level 1.
            auto* entry = engine::GameObject::FindByPath(row)->GetComponent<ArenaResultEntry>();
            ASSERT_TRUE(entry->_commanderPortrait);
            ASSERT_NE(entry->_commanderPortrait->Card(), nullptr);
            EXPECT_EQ(entry->_commanderPortrait->Card()->ID, 1006);
            EXPECT_EQ(entry->_commanderPortrait->Level(), 1);
        }
        ASSERT_TRUE(engine::Ui::Tap(Path(c.popup, "CloseButton")));
        // With no reward popup to return to, closing the history ends the routine, and it must end
        // before the next case starts its own.
        ASSERT_TRUE(RunUntil([&run] { return !run.IsRunning(); }));
    }
}

}  // namespace
