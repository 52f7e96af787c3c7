// Leaders in the running client: a leader bought from the leader select popup is celebrated by the
// unlock popup on arrival at the arena, which closes by itself; a leader island that gets a second
// leader while the first one's art still comes from its bundle shows only the second.
#include <gtest/gtest.h>

#include <string>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "heroes/LeaderList.h"
#include "heroes/LeaderSelectPopup.h"
#include "portraits/LeaderIsland.h"
#include "portraits/LeaderUnlockPopup.h"
#include "records/ICardCatalog.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

namespace {

using engine::GameObject;

class LeaderUnlockClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        BootHome();
        server_->ClearRequests();
    }
    static LeaderUnlockPopup* ShownUnlockPopup() {
        LeaderUnlockPopup* popup = GameObject::FindObjectOfType<LeaderUnlockPopup>();
        return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
    }
};

TEST_F(LeaderUnlockClient, BoughtLeader_CelebratedOnArrivalAtTheArena_ThenTheArenaGoesOn) {
    const auto ash = CardCatalog::GetCardByID(1011);
    ASSERT_NE(ash, nullptr);
    LeaderSelectPopup* select = Managers::Popup()->Load<LeaderSelectPopup>();
    select->Init();
    select->Show();
    RunUntil([] { return false; }, 20);
    ASSERT_NE(select->Leaders.get(), nullptr);
    const int index = select->Leaders->FindLeaderIndex(*ash);
    ASSERT_GE(index, 0);
    select->Purchase(index);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyHero").empty(); }));
    EXPECT_EQ(server_->RequestsFor("buyHero")[0].FormValue("hero_id").value_or(""), "1011");
    ASSERT_TRUE(RunUntil([] { return Managers::Deck()->UnlockedCommanderID == 1011; }));
    EXPECT_EQ(ShownUnlockPopup(), nullptr) << "celebrated where the next screen arrives";
    select->Hide();
    RunUntil([] { return false; }, 20);

    Managers::Screen()->NavigateTo(TScreen::PvP);
    LeaderUnlockPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] { return (popup = ShownUnlockPopup()) != nullptr; }));
    EXPECT_EQ(popup->CardID(), 1011);
    EXPECT_EQ(popup->Title->text(), "You Unlocked " + ash->Name() + "!");
    ASSERT_NE(popup->Island.get(), nullptr);
    EXPECT_EQ(popup->Island->model(), ash);
    EXPECT_EQ(Managers::Deck()->UnlockedCommanderID, 0) << "celebrated once";
    // The fanfare breaks the lock, colours the leader, and the popup closes by itself.
    ASSERT_TRUE(RunUntil([&popup] { return !popup->Island->IsLocked() && !popup->Lock->activeSelf(); }));
    ASSERT_TRUE(RunUntil([] { return ShownUnlockPopup() == nullptr; }));
    EXPECT_TRUE(
        RunUntil([] { return Managers::Screen()->TouchEnabled() && !Managers::Popup()->popupIsOpen(); }));
}

TEST_F(LeaderUnlockClient, Island_ASecondLeaderWhileTheFirstArtLoadsShowsOnlyTheSecond) {
    GameObject& root = GameObject::Create("TestIsland");
    LeaderIsland& island = root.AddComponent<LeaderIsland>();
    island.Portrait = &GameObject::Create("Portrait", &root).AddComponent<engine::SpriteView>();
    island.Island = &GameObject::Create("Ground", &root).AddComponent<engine::SpriteView>();
    island.Flipped = true;
    // Both leaders' art comes from their bundle, the second Init before the first load is over.
    island.Init(CardCatalog::GetCardByID(1006), 1, 1);
    island.Init(CardCatalog::GetCardByID(1005), 2, 3);
    ASSERT_TRUE(RunUntil([&island] { return !island.PortraitLoading(); }));
    RunUntil([] { return false; }, 120);
    EXPECT_EQ(island.Portrait->spriteName(), "loam_dialog_flipped");
    EXPECT_FALSE(island.Portrait->flipX());
    EXPECT_EQ(island.island(), 3);
    EXPECT_EQ(island.Island->spriteName(), "character_island_3");
    engine::Destroy(&root);
}

}  // namespace
