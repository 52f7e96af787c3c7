// The card reveal popup in the running client: loaded like any popup, it announces the cards and,
// dismissed, hands them to a reward popup shown next, which reveals them as level-1 cards, offers
// buy-more for a store item still on sale, and on closing raises the after-rewards report when one
// is set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "battle/EffectsManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "game/RegistryTable.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/RevealCardsPopup.h"
#include "rewards/RewardPopup.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class RevealCardsClient : public ClientFixture {
  protected:
};

TEST_F(RevealCardsClient, Dismissed_HandsTheCardsToARewardPopup_ThatReportsBackWhenClosed) {
    BootHome();
    StoreManager* store = Managers::Store();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->GetStoreItemByID(301), nullptr);
    // No longer on sale: a store item the store does not list.
    auto gone = std::make_shared<ServiceStoreItemData>(*store->GetStoreItemByID(301));
    gone->ItemID = 9301;
    struct Case {
        const char* name;
        std::shared_ptr<ServiceStoreItemData> item;
        bool reportSet;
        const char* button;
    };
    for (const Case& c : {
             Case{"on sale, reported", store->GetStoreItemByID(301), true, "BuyContinueContainer/ContinueButton"},
             Case{"not on sale, no report", gone, false, "CloseContainer/CloseButton"},
             Case{"no store item, reported", nullptr, true, "ContinueButton"},
         }) {
        SCOPED_TRACE(c.name);
        auto* popup = Managers::Popup()->Load<RevealCardsPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init("New Cards", "Three cards join you.", {101, 103, 102}, c.item);
        std::vector<RevealCardsPopup*> reports;
        if (c.reportSet) popup->setOnAfterRewards([&reports](RevealCardsPopup* from) { reports.push_back(from); });
        EXPECT_EQ(popup->HideSound, "");
        popup->Show();
        ASSERT_TRUE(RunUntil([popup] { return popup->State == Popup::TState::Visible; }));
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/RevealCardsPopup/Contents/Title"), "New Cards");
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/RevealCardsPopup/Contents/Message"), "Three cards join you.");
        EXPECT_EQ(popup->PopAnimation, Popup::TPopAnimation::Custom);
        EXPECT_EQ(engine::GameObject::FindObjectOfType<RewardPopup>(), nullptr);

        // The player dismisses it: the reward popup is prepared at once and shown once it has gone.
        const engine::Handle<RevealCardsPopup> announcement(popup);
        Managers::Popup()->HideTopPopup();
        ASSERT_TRUE(RunUntil([&announcement] { return announcement && announcement->Rewards(); }));
        RewardPopup* rewards = announcement->Rewards();
        EXPECT_FALSE(rewards->IsVisible());
        ASSERT_TRUE(RunUntil([rewards] { return rewards->IsVisible() && rewards->IsTouchEnabled(); }));
        EXPECT_EQ(engine::GameObject::FindObjectOfType<RevealCardsPopup>(), nullptr);
        std::vector<int> ids;
        for (const auto& tile : rewards->Tiles()) {
            EXPECT_EQ(tile.kind, RewardPopup::TileKind::Card);
            EXPECT_EQ(tile.amount, 1) << "level";
            ids.push_back(tile.id);
        }
        EXPECT_THAT(ids, UnorderedElementsAre(101, 102, 103));
        EXPECT_EQ(rewards->StoreItem() != nullptr, c.item != nullptr);
        EXPECT_FALSE(rewards->SpawnBox());
        EXPECT_TRUE(rewards->ShowOpenEffect());
        EXPECT_TRUE(rewards->CloseOnContinue());

        const std::string button = std::string("/V2Container/RewardPopup/") + c.button;
        ASSERT_TRUE(RunUntil([&button] { return engine::Ui::IsShown(button); }));
        EXPECT_TRUE(reports.empty());
        const engine::Handle<RewardPopup> closing(rewards);
        ASSERT_TRUE(engine::Ui::Click(button));
        ASSERT_TRUE(RunUntil([&closing] { return !closing; }));
        // Gone by then, the announcement reports itself as none.
        if (c.reportSet) {
            EXPECT_THAT(reports, ElementsAre(nullptr));
        }
        EXPECT_FALSE(Managers::Popup()->popupIsOpen());
    }
}

// Nothing starts the effects utility: the registry has no property for it.
TEST_F(RevealCardsClient, EffectsManager_IsNoManagerOfTheRegistry) {
    for (const auto& entry : RegistryTable::Get().entries) EXPECT_NE(entry.typeName, "EffectsManager");
    BootHome();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<EffectsManager>(), nullptr);
}

}  // namespace
