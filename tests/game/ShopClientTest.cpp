// The shop in the running client after a real start-up against the fixture server: opened from
// the home screen's shop island, its four list tabs with their tiles (a picture of each), the
// tracking of every tab visit, a coin tile bought at once, a gem tile's sale prompt and the
// tutorial's buy action.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "fixture/BaseUrl.h"
#include "records/TutorialStepData.h"
#include "services/AnalyticsManager.h"
#include "store/SaleItemPopup.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopAsset.h"
#include "store/ShopItemView.h"
#include "store/ShopPopup.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"

namespace {

constexpr int kMegaPack = 940;      // featured, gems, ribbon, promo text
constexpr int kFlashSale = 941;     // featured, coins, about to end
constexpr int kGemHoard = 942;      // real money, limit 3, long limit
constexpr int kMastery = 943;       // mastery tab only
constexpr int kChampion = 944;      // requires an event the player does not hold
constexpr int kBackroom = 945;      // in no tab
constexpr int kExpired = 946;       // ended before the start-up
constexpr int kFogTrade = 855;      // paid in fog tokens

template <class T>
T* Visible() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* typed = dynamic_cast<T*>(popup); typed && popup->State == Popup::TState::Visible)
            return typed;
    return nullptr;
}

class ShopClient : public ClientFixture {
  protected:
    ShopPopup* OpenFromTheShopIsland() {
        BootHome();
        EXPECT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        server_->ClearRequests();
        // The path a player's tap takes in the running client.
        EXPECT_TRUE(engine::Ui::Tap("/IslandStrip/BackgroundScroller/Content/LowerIslandRow/ShopIsland"));
        EXPECT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
        RunUntil([] { return false; }, 20);
        return Visible<ShopPopup>();
    }
    void Picture(const std::string& name) {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // The tab names of the "nav_actions" events, in order.
    static std::vector<std::string> NavTabs() {
        std::vector<std::string> out;
        for (const auto& event : Managers::Analytics()->SentBasicEvents()) {
            if (event.name != "nav_actions") continue;
            const auto& tab = event.args.at("sub_nav_element_name");
            out.push_back(std::holds_alternative<std::string>(tab) ? std::get<std::string>(tab) : "-");
        }
        return out;
    }
    static std::vector<int> ShownItems(const ShopPopup& shop) {
        std::vector<int> ids;
        for (ShopItemView* view : shop.scrollingTab->Views())
            if (view->gameObject().activeSelf()) ids.push_back(view->Model->ItemID);
        return ids;
    }
    static bool Contains(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    testsupport::TempDir pictures_;
};

TEST_F(ShopClient, ShopIsland_OpensTheShopOnEachListTab_WithItsTilesAndTracking) {
    ShopPopup* shop = OpenFromTheShopIsland();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->scrollingTab);
    EXPECT_EQ(shop->CurrentTab(), static_cast<int>(ShopTab::Featured));
    EXPECT_TRUE(shop->scrollingTab->Visible());
    EXPECT_FALSE(shop->blackMarketTab->Visible());
    // The opening is reported once, on Featured.
    const std::vector<std::string> opened = NavTabs();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "shop_featured");
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "shop_featured"), 1);

    // Tiles: the ended offer is left out, the one in no tab is built but never shown.
    ScrollingShopTab& list = *shop->scrollingTab;
    EXPECT_EQ(list.GetShopItemByID(kExpired), nullptr);
    ASSERT_NE(list.GetShopItemByID(kBackroom), nullptr);
    EXPECT_EQ(list.GetShopItemByID(kMegaPack)->gameObject().name(), "ShopItem 940");
    const ShopItemView& mega = *list.GetShopItemByID(kMegaPack);
    EXPECT_EQ(mega.RibbonLabelText->text(), "Best Value");
    EXPECT_TRUE(mega.InfoButton->activeSelf());
    EXPECT_TRUE(mega._notificationBadge->activeSelf()) << "new on Featured";
    const ShopItemView& flash = *list.GetShopItemByID(kFlashSale);
    EXPECT_TRUE(flash.TimePanel->activeSelf());
    EXPECT_EQ(flash.TimeRemainingText->color().g, 0.0f)
        << "under a quarter of its span left: the critical colour";
    const ShopItemView& hoard = *list.GetShopItemByID(kGemHoard);
    EXPECT_EQ(hoard.LimitedText->text(), "Limit 3 Per Player");
    EXPECT_TRUE(hoard.LimitedBanner->activeSelf());
    EXPECT_FALSE(list.GetShopItemByID(kChampion)->IsLocked) << "its event is not held: shown unlocked";

    struct Case {
        ShopTab tab;
        const char* toggle;
        const char* tracked;
        int shown;
        int hidden;
    } cases[] = {
        {ShopTab::Featured, "Featured", "shop_featured", kFlashSale, kGemHoard},
        {ShopTab::Packs, "Packs", "shop_cards", kChampion, kGemHoard},
        {ShopTab::Currency, "Currency", "shop_gems", kGemHoard, kMegaPack},
        {ShopTab::Mastery, "Mastery", "shop_mastery", kMastery, kMegaPack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        if (c.tab != ShopTab::Featured) {
            engine::GameObject* toggle = shop->Tabs->gameObject().Find(c.toggle);
            ASSERT_NE(toggle, nullptr);
            if (!toggle->activeSelf()) {
                // The mastery tab shows only once combo mastery is unlocked for the player.
                shop->Tabs->Select(static_cast<int>(c.tab));
            } else {
                ASSERT_TRUE(engine::Ui::Tap(*toggle));
            }
            RunUntil([] { return false; }, 10);
            EXPECT_EQ(NavTabs().back(), c.tracked);
        }
        EXPECT_EQ(shop->CurrentTab(), static_cast<int>(c.tab));
        const std::vector<int> shown = ShownItems(*shop);
        EXPECT_TRUE(Contains(shown, c.shown));
        EXPECT_FALSE(Contains(shown, c.hidden));
        EXPECT_FALSE(Contains(shown, kBackroom));
        EXPECT_EQ(mega._notificationBadge->activeSelf(),
                  c.tab == ShopTab::Featured && Contains(shown, kMegaPack));
        Picture(std::string("ShopPopup-") + c.toggle + ".png");
    }
}

TEST_F(ShopClient, Tiles_ACoinTileBuysAtOnce_AGemTileOpensItsSalePrompt_AndTheTutorialsBuyAction) {
    ShopPopup* shop = OpenFromTheShopIsland();
    ASSERT_NE(shop, nullptr);
    const engine::Handle<ShopPopup> open(shop);
    ShopItemView* flash = shop->scrollingTab->GetShopItemByID(kFlashSale);
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(StoreManager::HasNotifiedStoreItem(kFlashSale));
    ASSERT_TRUE(engine::Ui::Tap(
        "/V2Container/ShopPopup/ScrollingShopTab/Content/Scroll/Items/ShopItem 941/BuyButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyStoreItem").empty(); }));
    EXPECT_TRUE(StoreManager::HasNotifiedStoreItem(kFlashSale)) << "a tapped buy button marks the item seen";
    EXPECT_TRUE(FinishRewardReveals());
    ASSERT_TRUE(RunUntil([] {
        PopupManager* popups = Managers::Popup();
        for (Popup* popup : popups->visiblePopups())
            if (!dynamic_cast<ShopPopup*>(popup)) {
                popups->Hide(popup);
                return false;
            }
        return Visible<ShopPopup>() != nullptr;
    }));

    // A gem pack opens its sale prompt over the shop.
    ShopItemView* mega = open->scrollingTab->GetShopItemByID(kMegaPack);
    ASSERT_NE(mega, nullptr);
    mega->BuyClicked();
    ASSERT_TRUE(RunUntil([] { return Visible<SaleItemPopup>() != nullptr; }));
    Picture("ShopPopup-PurchasePrompt.png");
    const engine::Handle<SaleItemPopup> prompt(Visible<SaleItemPopup>());
    prompt->Hide();
    ASSERT_TRUE(RunUntil([prompt] { return !prompt; }));

    // The tutorial's buy action clicks the named tile; another action does nothing.
    Quobbly::Data::TutorialAction other;
    other.Entries = {{"name", "sellItem"}, {"itemId", "940"}};
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", other);
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Visible<SaleItemPopup>(), nullptr);
    Quobbly::Data::TutorialAction buy;
    buy.Entries = {{"name", "buyItem"}, {"itemId", "940"}};
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", buy);
    EXPECT_TRUE(RunUntil([] { return Visible<SaleItemPopup>() != nullptr; }));
}

// Each tile draws its item's picture and its price with the icon of its currency, and the side
// masks cover the list where it runs past the panel; the picture has no sprite without art.
TEST_F(ShopClient, Tiles_ShowTheirPictureAndTheirCurrencyIcon_AndNoSpriteLacksArt) {
    ShopPopup* shop = OpenFromTheShopIsland();
    ASSERT_NE(shop, nullptr);
    ScrollingShopTab& list = *shop->scrollingTab;
    struct Case {
        int item;
        const char* picture;  // the item's template, loaded under its visual
        const char* icon;     // the currency icon shown beside the price
    } cases[] = {
        {kMegaPack, "CardPack", "HardCurrencyIcon"},
        {kFlashSale, "CardPack", "SoftCurrencyIcon"},
        {kFogTrade, "TokenPile", "ItemCurrencyIcon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ShopItemView* view = list.GetShopItemByID(c.item);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->ShopItemAsset);
        engine::GameObject& visual = view->ShopItemAsset->gameObject();
        EXPECT_TRUE(RunUntil([&] { return visual.Find(c.picture) != nullptr; })) << "the item's picture loads";
        const ShopCostDisplay& cost = *view->CostDisplay;
        for (const auto* icon : {&cost.SoftCurrencyIcon, &cost.HardCurrencyIcon, &cost.ItemCurrencyIcon})
            EXPECT_EQ((*icon)->activeSelf(), (*icon)->name() == c.icon) << (*icon)->name();
    }
    // The fog tokens' icon is the item's own small icon.
    const ShopCostDisplay& fog = *list.GetShopItemByID(kFogTrade)->CostDisplay;
    const auto* token = fog.ItemCurrencyIcon->GetComponentInChildren<engine::SpriteView>(true);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->spriteName(), "fog_token_small");
    for (const auto* mask : {&shop->leftMask, &shop->rightMask}) {
        ASSERT_TRUE(*mask);
        EXPECT_TRUE((*mask)->activeSelf());
        EXPECT_NE((*mask)->Find("Cover"), nullptr);
    }

    Picture("ShopPopup-Tiles.png");
    const engine::Display::ArtReport art = engine::Display::LastMissingArt();
    std::string names;
    for (const std::string& name : art.names) names += name + " ";
    EXPECT_EQ(art.missing, 0) << names;
}

// Without featured items the shop opens on Packs while the visit keeps Featured; the black market
// at tab position 0 comes first; without a mastery currency the salvage balance stays on the
// Mastery tab; a player above level 2 sees the meta currency from then on.
TEST_F(ShopClient, Init_FallsBackToPacks_BlackMarketFirst_SalvageKeptWithoutMasteryCurrency) {
    nlohmann::ordered_json init = MergedInitJson();
    for (auto& item : init["store_items"]) item.erase("banner");
    init["black_market"]["tab_position"] = 0;
    init["config_data"]["masterycurrency_id"] = 0;
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    BootHome();
    ASSERT_TRUE(
        RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
    engine::PlayerPrefs::DeleteKey("ShowMetaCurrency");
    const std::size_t before = NavTabs().size();
    auto* shop = dynamic_cast<ShopPopup*>(Managers::Popup()->Shop({"test", "", -1}, ShopTab::Featured, false, nullptr, false));
    ASSERT_NE(shop, nullptr);
    shop->Show();
    ASSERT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
    EXPECT_FALSE(shop->scrollingTab->HasFeaturedItems);
    EXPECT_EQ(shop->CurrentTab(), static_cast<int>(ShopTab::Packs));
    EXPECT_EQ(shop->Navigation.ShopTabIndex(), static_cast<int>(ShopTab::Featured));
    const std::vector<std::string> tabs = NavTabs();
    ASSERT_EQ(tabs.size(), before + 1) << "the Init reports once";
    EXPECT_EQ(tabs.back(), "shop_featured");
    const auto row = shop->tabContainerSizer->items();
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.front().object->name(), "BlackMarket");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowMetaCurrency", 0), 1);
    EXPECT_TRUE(shop->MetaCurrencyDisplay->activeSelf());
    shop->Tabs->Select(static_cast<int>(ShopTab::Mastery));
    EXPECT_FALSE(shop->MasteryCurrencyDisplay->activeSelf());
    EXPECT_TRUE(shop->WattCurrencyDisplay->activeSelf());
    // The black market hides the list and shows its own body.
    shop->Tabs->Select(static_cast<int>(ShopTab::BlackMarket));
    EXPECT_FALSE(shop->scrollingTab->Visible());
    EXPECT_TRUE(shop->blackMarketTab->Visible());
    Picture("ShopPopup-BlackMarket.png");
}

}  // namespace
