// Offers in the running client after a real start-up against the fixture server: with offer prompts
// on, the home start prompts the first limited offer in its style and, once "getStoreData" brings a
// new limited offer, prompts that one at the next start; the shop's featured box cycles its cards
// and lists them on a tap; the shop tab makes every tile format; the VIP bar redraws its points
// when the inventory changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "cardviews/CardListPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "net/JSONObject.h"
#include "records/Card.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceStoreItemData.h"
#include "state/ItemManager.h"
#include "store/OfferStyleSkinner.h"
#include "store/SaleItemPopup.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopItemView.h"
#include "store/ShopItemViewVariants.h"
#include "store/ShopPopup.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"
#include "ui/home/PlayerHUD.h"
#include "ui/home/VIPRankBarPlayer.h"

namespace {

// Boots the client to its home screen, drives offers, the shop and the VIP bar through taps,
// direct calls and dispatched replies, and reads the outcome from the live views. Popups open over
// several frames, so the tests wait until Visible finds one of the wanted type, and the two shop
// tests share OpenShopOnPacks to reach their tiles. The offer prompt test starts the process
// itself, because its reply variant and preference must be set before the start; the others use
// BootHome. The item ids below have to match the catalogue in the fixture replies.
constexpr int kFeaturedBox = 1147;
constexpr int kFlashGems = 1148;
constexpr int kNewArrival = 1150;

// Gives the first popup that is a T, or derives from it, and has reached the Visible state; one
// still opening or closing is passed over. Null means none yet, which lets callers poll it from
// RunUntil.
template <class T>
T* Visible() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* typed = dynamic_cast<T*>(popup); typed && popup->State == Popup::TState::Visible)
            return typed;
    return nullptr;
}

// Replies come compact from the server: the client's reader takes no blanks around values.
void Dispatch(const std::string& json) {
    // Parsing and dumping again also sorts the object keys, as nlohmann::json keeps them in order,
    // so the text sent can differ from the literal in key order as well as in blanks.
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump()));
}

class OfferPromptsClient : public ClientFixture {
  protected:
    // A googletest ASSERT needs a function returning void, so a timeout is recorded with EXPECT
    // and the result is null. Callers must test the pointer before using it.
    SaleItemPopup* WaitForSalePopup() {
        SaleItemPopup* popup = nullptr;
        // The assignment inside the condition keeps the popup found on the last pass, so it need
        // not be looked up again.
        EXPECT_TRUE(RunUntil([&popup] { return (popup = Visible<SaleItemPopup>()) != nullptr; }));
        return popup;
    }
    // Leaves home and returns, so that a new home scene starts and can prompt again. A failed
    // ASSERT ends this helper only, not the test that called it.
    void NavigateAndBack() {
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Research));
        ASSERT_TRUE(RunUntil([] {
            return !Managers::Screen()->IsLoading() && Managers::Screen()->CurrentScreen() != TScreen::Home;
        }));
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Home));
        // The end of the load is not enough: the prompt belongs to the home start, so the
        // controller must also report its scene as started. It is searched for on each pass
        // because the new scene brings a new one.
        ASSERT_TRUE(RunUntil([] {
            auto* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
            return home && home->SceneStarted() && !Managers::Screen()->IsLoading();
        }));
    }
    ShopPopup* OpenShopOnPacks() {
        EXPECT_TRUE(engine::Ui::Tap("/IslandStrip/BackgroundScroller/Content/LowerIslandRow/ShopIsland"));
        EXPECT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
        ShopPopup* shop = Visible<ShopPopup>();
        if (!shop) return nullptr;
        if (engine::GameObject* toggle = shop->Tabs->gameObject().Find("Packs")) {
            EXPECT_TRUE(engine::Ui::Tap(*toggle));
        }
        // The condition is never true, so this just lets the client run for the full limit of 20
        // and the false result is ignored.
        RunUntil([] { return false; }, 20);
        return shop;
    }
};

TEST_F(OfferPromptsClient, HomeStart_PromptsTheFirstLimitedOfferInItsStyle_ThenTheOneGetStoreDataBrings) {
    UseVariant("replies-offers");
    // Set before StartProcess, like the variant, so that the boot already runs with both.
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    CloseHomeStartupPopups();
    SaleItemPopup* offer = WaitForSalePopup();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->Item());
    EXPECT_EQ(offer->Item()->ItemID, kFlashGems) << "the first limited real-money offer by priority";
    EXPECT_EQ(offer->ItemQuantity->text(), "x2");
    EXPECT_EQ(offer->Navigation().NavElement(), "offer_prompt");
    // Dressed in its "gold" style.
    auto* frame = offer->gameObject().Find("Frame/Sprite");
    ASSERT_NE(frame, nullptr);
    // The style's sprite may arrive after the popup is visible, so its name is waited for rather
    // than read once.
    EXPECT_TRUE(RunUntil(
        [frame] { return frame->GetComponent<engine::SpriteView>()->spriteName() == "frame_small"; }));
    Picture("SaleItemPopup-OfferPrompt-FlashGems.png");
    Managers::Popup()->HideAllPopups(true);
    // The first offer must be gone before the next step, or WaitForSalePopup could find it again
    // in place of the new one.
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // The catalogue from "getStoreData" holds a limited offer the last one did not.
    bool refreshed = false;
    Managers::Store()->Refresh([&refreshed] { refreshed = true; });
    // The callback writes to a local by reference, so the test has to wait for it here before
    // going on.
    ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }));
    EXPECT_EQ(StoreManager::NewStoreItemID(), kNewArrival);
    NavigateAndBack();
    CloseHomeStartupPopups();
    offer = WaitForSalePopup();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Item()->ItemID, kNewArrival) << "a new offer is prompted whatever the interval";
    // Prompting the offer uses up the stored id: it was 1150 after the refresh and is 0 now.
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
    Picture("SaleItemPopup-OfferPrompt-NewArrival.png");
}

TEST_F(OfferPromptsClient, FeaturedBox_FromTheShop_CyclesItsCardsWhileShown_AndListsThemOnATap) {
    BootHome();
    ShopPopup* shop = OpenShopOnPacks();
    ASSERT_NE(shop, nullptr);
    ShopItemView* tile = shop->scrollingTab->GetShopItemByID(kFeaturedBox);
    ASSERT_NE(tile, nullptr);
    // Called on the tile directly, so the tile need not be scrolled into view for a tap.
    tile->BuyClicked();
    SaleItemPopup* popup = WaitForSalePopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->UsesFeatureDisplay());
    // The popup holds two layouts, and a featured item must show the second with the first
    // switched off.
    EXPECT_TRUE(popup->ContentV2->activeInHierarchy());
    EXPECT_FALSE(popup->Content->activeInHierarchy());
    EXPECT_EQ(popup->PackDescription->text(), "Cards of every island");
    EXPECT_EQ(popup->PackDescription2->text(), "One card each pull");
    EXPECT_TRUE(popup->DropRateButtonV2->activeInHierarchy());
    // rfind with position 0 gives 0 only if the text begins with this prefix. The time after it
    // changes as the clock runs, so it is not compared.
    EXPECT_EQ(popup->RotationTimeText->text().rfind("Cards will rotate in: ", 0), 0u)
        << popup->RotationTimeText->text();
    ASSERT_FALSE(popup->FeatureCards().empty());
    std::set<int> matching;
    for (const auto& card : popup->FeatureCards()) matching.insert(card->ID);
    ASSERT_TRUE(RunUntil([popup] { return popup->FeatureCardView() != nullptr; }));
    Picture("SaleItemPopup-FeaturedBox.png");
    std::set<int> shown;
    ASSERT_TRUE(RunUntil(
        [popup, &shown] {
            // A set ignores repeats, so a size of 2 proves two different cards and not one card
            // shown twice. The card is tested for null first, as there may be none on some passes.
            if (popup->FeaturedCard()) shown.insert(popup->FeaturedCard()->ID);
            return shown.size() >= 2;
        },
        3600));
    for (int id : shown) EXPECT_TRUE(matching.count(id)) << id;

    popup->OnFeatureClick();
    CardListPopup* list = nullptr;
    ASSERT_TRUE(RunUntil([&list] { return (list = Visible<CardListPopup>()) != nullptr; }));
    std::set<int> listed;
    for (const auto& card : list->Cards()) listed.insert(card.UnitId);
    // The cards seen so far only had to be among the matching ones; the list has to hold exactly
    // all of them. Both sides are sets, so order and duplicates do not count.
    EXPECT_EQ(listed, matching);
    Picture("SaleItemPopup-FeaturedBox-List.png");
}

TEST_F(OfferPromptsClient, ShopPacksTab_MakesEveryTileFormat) {
    BootHome();
    ShopPopup* shop = OpenShopOnPacks();
    ASSERT_NE(shop, nullptr);
    ScrollingShopTab& list = *shop->scrollingTab;
    // The second argument is a null pointer that only carries the type to test for and is never
    // followed. For 1140 T becomes ShopItemViewNoDescription, and the result is false both for a
    // missing tile and for one of another class.
    const auto is = [&list](int id, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        ShopItemView* view = list.GetShopItemByID(id);
        return view && dynamic_cast<T*>(view) != nullptr;
    };
    EXPECT_TRUE(is(1140, static_cast<ShopItemViewNoDescription*>(nullptr)));
    EXPECT_TRUE(is(1141, static_cast<ShopItemViewExpanded*>(nullptr)));
    EXPECT_TRUE(is(1142, static_cast<ShopItemViewRewardGrid*>(nullptr)));
    EXPECT_TRUE(is(1143, static_cast<ShopItemViewRewardList*>(nullptr)));
    EXPECT_TRUE(is(1144, static_cast<ShopItemViewVIPPass*>(nullptr)));
    EXPECT_TRUE(is(1145, static_cast<ShopItemViewBGE*>(nullptr)));
    EXPECT_TRUE(is(1146, static_cast<ShopItemViewMegaQuest*>(nullptr)));
    // The check above only gave a bool, so the tile is cast again to reach its effect.
    auto* fog = dynamic_cast<ShopItemViewBGE*>(list.GetShopItemByID(1145));
    ASSERT_NE(fog, nullptr);
    ASSERT_TRUE(fog->Effect());
    EXPECT_EQ(fog->Effect()->EffectID, 12) << "the fixture's active event with the fog";
    auto* season = dynamic_cast<ShopItemViewMegaQuest*>(list.GetShopItemByID(1146));
    ASSERT_NE(season, nullptr);
    EXPECT_TRUE(season->instantCard->gameObject().activeSelf());
    list.ScrollToItem(1140, false);
    Picture("ShopPopup-Packs-Formats-1.png");
    list.RefreshScrollers(true);
    list.ScrollToItem(1145, false);
    Picture("ShopPopup-Packs-Formats-2.png");
}

TEST_F(OfferPromptsClient, VIPBar_RedrawsThePointsWhenTheInventoryChanges) {
    BootHome();
    auto* hud = engine::GameObject::FindObjectOfType<PlayerHUD>();
    ASSERT_NE(hud, nullptr);
    VIPRankBarPlayer* bar = hud->_vipRankBar.get();
    ASSERT_NE(bar, nullptr);
    // Checked before the dispatch, since a bar that is not listening would keep its old text.
    ASSERT_TRUE(bar->Listening());
    EXPECT_EQ(bar->_vipPointsText->text(), "650");
    Dispatch(R"({"user_items": [{"id": 1130, "name": "VIP Points", "number": 900}]})");
    EXPECT_EQ(Managers::Items()->GetNumItem(1130), 900);
    EXPECT_EQ(Managers::Items()->VIPPoints(), 900);
    // No frame is stepped after the dispatch, so the bar must redraw while the reply is handled:
    // item 1130 goes to 900, VIPPoints() reads that number, and the text changes from "650" to
    // "900".
    EXPECT_EQ(bar->_vipPointsText->text(), "900");
}

}  // namespace
