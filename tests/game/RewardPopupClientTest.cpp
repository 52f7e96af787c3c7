// The reward popup in the running client: using an item after a real start-up opens it with the
// reply's tiles in order; its tiles answer taps; card details hide and restore the glow; and the
// client's print tells the tiles of every reward popup that opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "app/RewardTilesReport.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestsPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "net/JSONObject.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Covers the reward popup's tiles, their taps and the two managers that the rewards code reaches
// through interfaces, the store and the quests. Three tests go through UseStones, which boots,
// clears the start-up popups, uses item 30010 and hands back the popup when it takes touch; the
// other two only boot and call the managers directly. These strings are the tiles in display
// order, one per tile. The tests also address tiles by position, 7 for the stack of item 1001 and
// 10 for the foil card 102, so a change of order here moves those indexes too.
const std::vector<std::string> kUseItemTiles{
    "XP +150 (Crafted an Epic Card!)",
    "Energy +5 (Crafted an Epic Card!)",
    "Coins +800 (Crafted an Epic Card!)",
    "Gems +10 (Crafted an Epic Card!)",
    "Salvage +25 (Crafted an Epic Card!)",
    "Event points 17 +40 (Crafted an Epic Card!)",
    "Leader tokens 1006 +3 (Crafted an Epic Card!)",
    "Item 1001 +2 (Crafted an Epic Card!)",
    "Mythic fragments 10501 +5 (Crafted an Epic Card!)",
    "Mastery tokens 4100 +3 (Crafted an Epic Card!)",
    "Foil card 102 level 1 (Crafted an Epic Card!)",
    "Card 101 level 2 (Crafted an Epic Card!)",
    "Card 103 level 1 (Crafted an Epic Card!)",
    "Item 200010 +30 (Crafted an Epic Card!)",
};

class RewardPopupClient : public ClientFixture {
  protected:
    // Boots, uses the stones and waits for the reward popup's reveal to end.
    RewardPopup* UseStones() {
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        // Start-up shows login rewards in reward popups as well, so nothing may be open or loading
        // when the item is used; otherwise the search below could find one of those.
        EXPECT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        Managers::Items()->UseItem(30010, 1);
        RewardPopup* popup = nullptr;
        // Touch is off while tiles are being revealed, so waiting for it as well as for visibility
        // waits for the end of the reveal.
        EXPECT_TRUE(RunUntil([&] {
            popup = engine::GameObject::FindObjectOfType<RewardPopup>();
            return popup && popup->IsVisible() && popup->IsTouchEnabled();
        }));
        return popup;
    }

    // The message a tile's tap shows; the message is closed again.
    std::string TapMessage(RewardPopup& popup, std::size_t tile) {
        // The index is not checked against the number of tiles; callers pass positions from
        // kUseItemTiles.
        engine::GameObject* container = popup.Items()[tile].get();
        auto* touch = container ? container->GetComponentInChildren<engine::Button>(true) : nullptr;
        // The bracketed results equal no expected message, so a failed comparison tells which step
        // went wrong: no button on the tile, or no message within the limit of 300.
        if (!touch) return "<no touch>";
        // Runs the button's handlers directly, so it does not matter whether the carousel has the
        // tile in view.
        touch->onClick.Invoke({});
        if (!RunUntil([] { return engine::Ui::IsShown("/V2Container/MessagePopup"); }, 300)) return "<none>";
        const std::string text =
            engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message").value_or("");
        Managers::Popup()->HideTopPopup();
        // Without this wait the next tap could find the old message still shown and read its text.
        RunUntil([] { return !engine::Ui::IsShown("/V2Container/MessagePopup"); });
        return text;
    }
};

TEST_F(RewardPopupClient, UsingAnItem_OpensTheRewardPopupWithItsTilesInOrder) {
    std::vector<std::string> printed;
    RewardTilesReport report([&printed](const std::string& line) { printed.push_back(line); });
    // Attached before the boot, because the popups shown during start-up are part of the expected
    // print.
    report.Attach();
    RewardPopup* popup = UseStones();
    ASSERT_NE(popup, nullptr);
    EXPECT_THAT(popup->DescribeTiles(), ElementsAreArray(kUseItemTiles));
    EXPECT_TRUE(engine::Ui::IsShown("/V2Container/RewardPopup"));
    EXPECT_TRUE(popup->_continueButton->activeInHierarchy());
    EXPECT_TRUE(popup->_bannerAsset->gameObject().activeSelf());
    EXPECT_TRUE(popup->_megaQuest->gameObject().activeSelf());
    EXPECT_EQ(popup->BoxOpenSound(), "UI/stones_open");

    // The home screen's start-up shows the reward stored at login first, then the login bonus.
    std::vector<std::string> expected{"reward tiles: 2", "  Coins +500 (VIP Reward)", "  Gems +50 (VIP Reward)",
                                      "reward tiles: 5", "  Gems +10 (Daily Login Bonus (VIP))",
                                      "  Salvage +25 (Daily Login Bonus)", "  Coins +150 (Daily Login Bonus)",
                                      "  Coins +300 (Daily Login Bonus (January))",
                                      "  Coins +100 (Daily Login Bonus (7-Day))",
                                      "reward tiles: " + std::to_string(kUseItemTiles.size())};
    // Each popup prints a header with its tile count and then one indented line per tile: 1 + 2
    // for the stored reward, 1 + 5 for the login bonus and 1 + 14 for the stones, 24 lines in all.
    for (const auto& tile : kUseItemTiles) expected.push_back("  " + tile);
    // The whole print is compared, so an extra popup or a popup reported twice fails here.
    EXPECT_EQ(printed, expected);

    ASSERT_TRUE(engine::Ui::Click("/V2Container/RewardPopup/ContinueButton"));
    EXPECT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<RewardPopup>() == nullptr; }));
}

TEST_F(RewardPopupClient, TileTaps_ShowTheirMessages) {
    RewardPopup* popup = UseStones();
    ASSERT_NE(popup, nullptr);
    struct Case {
        std::size_t tile;
        const char* message;
    };
    // One popup serves all cases, since TapMessage closes each message before the next tap. The
    // item's message ends in a line break, which is part of the comparison.
    for (const Case& c : {
             Case{0, "XP"},
             Case{1, "Energy"},
             Case{2, "Coins"},
             Case{3, "Gems"},
             Case{4, "Salvage"},
             Case{5, "New Year Brawl Points"},
             Case{7, "Small Energy Refill\n"},
         }) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(TapMessage(*popup, c.tile), c.message);
    }
}

TEST_F(RewardPopupClient, CardDetails_HideTheGlowAndShowItAgainAfterwards) {
    RewardPopup* popup = UseStones();
    ASSERT_NE(popup, nullptr);
    // The foil card 102 is rare: it has a glow.
    engine::GameObject* tile = popup->Items()[10]->Find("Slot")->GetChild(0);
    ASSERT_NE(tile, nullptr);
    engine::GameObject* glow = tile->Find("RarityEffect");
    ASSERT_NE(glow, nullptr);
    // Switched on by hand so that the tap has something to hide, whatever state the reveal left
    // the glow in.
    glow->SetActive(true);
    auto* card = tile->GetComponentInChildren<CardView>(true);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->_uiItem);
    EXPECT_TRUE(card->ScaleCardOnPress);
    // The card's own handler hides the glow within the call; no frame is stepped before the next
    // check.
    card->_uiItem->onClick.Invoke({});
    EXPECT_FALSE(glow->activeSelf());
    // The details popup exists as soon as the tap returns, but becomes visible only some frames
    // later.
    CardInfoPopup* info = popup->InfoPopup();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([info] { return info->IsVisible(); }));
    EXPECT_EQ(info->CardData(), card->CardData());
    EXPECT_EQ(info->SourceCard(), card);
    info->Hide();
    // The glow comes back with the end of the hide, so the wait is for hidden and not just for the
    // call to return.
    ASSERT_TRUE(RunUntil([info] { return info->IsHidden(); }));
    EXPECT_TRUE(glow->activeSelf());
    // Showing the glow again does not switch on everything under it: only children whose names end
    // in _cardGlow are active, the others stay off.
    for (engine::GameObject* child : glow->Children())
        EXPECT_EQ(child->activeSelf(), child->name().ends_with("_cardGlow")) << child->name();
    EXPECT_EQ(popup->InfoPopup(), info) << "kept for the popup's life";

    // The other details handler hides the glow once the details show.
    popup->OnCardTap(*card->_uiItem);
    // Still on right after the call, unlike the first handler; it goes off once the details are
    // visible.
    EXPECT_TRUE(glow->activeSelf());
    ASSERT_TRUE(RunUntil([info] { return info->IsVisible(); }));
    EXPECT_FALSE(glow->activeSelf());
}

// The store's side of buy-more after a real start-up: the player holds 250 gems, 12000 coins and
// two small energy refills (item 1001).
TEST_F(RewardPopupClient, Store_CanBuyItemAgainstWhatThePlayerHolds_AndRecordsThePurchaseAsked) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    StoreManager* store = Managers::Store();
    ASSERT_NE(store, nullptr);
    // The rewards code sees the store only as this interface, and it must be the running client's
    // manager.
    EXPECT_EQ(IRewardStore::Current(), store);
    struct Case {
        const char* item;
        bool canBuy;
    };
    // The cases sit on the limits: 250 gems pay a cost of 250 but not 251, 12000 coins do not pay
    // 12001, and two refills pay for two but not three. Holding exactly the cost is enough.
    for (const Case& c : {
             Case{R"({"id":1,"hc_cost":250})", true},
             Case{R"({"id":1,"hc_cost":251})", false},
             Case{R"({"id":1,"sc_cost":12001})", false},
             Case{R"({"id":1,"cost":{"item":1001,"num":2}})", true},
             Case{R"({"id":1,"cost":{"item":1001,"num":3}})", false},
         }) {
        SCOPED_TRACE(c.item);
        auto tree = VyxCore::Data::JSONObject::FromText(c.item, false);
        EXPECT_EQ(store->CanBuyItem(ServiceStoreItemData(tree)), c.canBuy);
    }
    auto item = std::make_shared<ServiceStoreItemData>();
    item->ItemID = 55;
    store->BuyItem(item, StoreNavigationData{"reward_popup", "", -1}, {}, 1, -1, nullptr, true, false);
    // The request is recorded within the call, so no frames are stepped first.
    ASSERT_EQ(store->PurchaseRequests().size(), 1u);
    // Compares pointers: the request holds the very item that was passed in.
    EXPECT_EQ(store->PurchaseRequests()[0].item, item);
    EXPECT_TRUE(store->PurchaseRequests()[0].buyMore);
    EXPECT_EQ(store->PurchaseRequests()[0].navigation.NavElement(), "reward_popup");
}

// Claim opens the quests popup on its Rewards tab; asked again, the open popup changes tab.
TEST_F(RewardPopupClient, ShowQuestsPopup_OpensOnTheTabOrSelectsItWhenOpen) {
    BootHome();
    ASSERT_EQ(IRewardQuests::Current(), Managers::Achievement());
    // The interface takes the tab as a number: 0 comes out as Rewards here, and 1 as MegaQuests
    // below.
    IRewardQuests::Current()->ShowQuestsPopupOnTab(0);
    QuestsPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] {
        popup = engine::GameObject::FindObjectOfType<QuestsPopup>();
        return popup && popup->IsVisible();
    }));
    EXPECT_EQ(popup->Tab(), QuestsPopup::QuestTab::Rewards);
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/QuestsPopup/Tab"), "Rewards");
    IRewardQuests::Current()->ShowQuestsPopupOnTab(1);
    // An open popup changes tab within the call, so there is no wait as there was for opening it.
    EXPECT_EQ(popup->Tab(), QuestsPopup::QuestTab::MegaQuests);
    // The second request reused the popup; a second instance would make this two.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<QuestsPopup>().size(), 1u);
}

}  // namespace
