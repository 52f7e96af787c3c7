// The store's home views in the running client after a real start-up against the fixture server:
// the main-menu offers by priority and their redraw, the VIP button's three cases, the rank popup
// opened from the HUD's rank bar with the player's tier scrolled to, and the VIP time running out
// while it is open, and the ad crate button's choice of crate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/Ui.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "ui/TimeTicker.h"
#include "engine/Application.h"
#include "store/AdCrateButton.h"
#include "store/AdCratePopup.h"
#include "store/MainMenuSaleItem.h"
#include "store/SaleDoubleBundleListPopup.h"
#include "store/SaleItemPopup.h"
#include "store/StoreHomeViews.h"
#include "store/StoreManager.h"
#include "store/VIPButton.h"
#include "store/VIPRankPopup.h"
#include "core/Messenger.h"
#include "engine/UiButton.h"
#include "ui/PopupManager.h"
#include "ui/home/PlayerHUD.h"
#include "ui/home/VIPRankBarPlayer.h"

namespace {

// Each test boots the client to its home screen, then hands server-shaped JSON straight to the
// response dispatch, so player and catalogue records change without a request being made. Widgets
// are found by their scene path and popups by their type, and both are read in the live client.
// What a dispatch or broadcast changes in a home widget is checked right after it, while popups,
// scrolling and network traffic are awaited with RunUntil. The boot has to come first, because the
// managers and the widgets belong to the running client.
void Dispatch(const std::string& json) { Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(json)); }

// Seconds of the game clock, not of the system clock. End times built from it therefore stay in
// step with the rank popup test, which moves that same clock forward by hand.
std::int64_t Now() { return Managers::GameTime()->seconds(); }

// `end` is an absolute time on the clock of Now(), not a duration. The inactive cases pass 0 for
// it.
void SetVIP(bool active, std::int64_t end, int rank) {
    Dispatch(nlohmann::json{{"user_vip_data", {{"vip_active", active}, {"vip_end_time", end}, {"vip_rank", rank}}}}.dump());
}

// The first popup of type P that has reached the Visible state. One that is listed but still in
// another state gives null, so callers poll this inside RunUntil instead of calling it once after
// a tap.
template <class P>
P* VisiblePopup() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* p = dynamic_cast<P*>(popup); p && p->State == Popup::TState::Visible) return p;
    return nullptr;
}

class VIPClient : public ClientFixture {
  protected:
    // Null stands both for a missing object and for an object without the component, so a test
    // asserts on the result before using it.
    static MainMenuSaleItem* Widget(const char* name) {
        engine::GameObject* object = engine::GameObject::FindByPath(std::string("/UIContainer/") + name);
        return object ? object->GetComponent<MainMenuSaleItem>() : nullptr;
    }
    static HomeVIPButton* Button() {
        engine::GameObject* object = engine::GameObject::FindByPath(std::string("/UIContainer/") + StoreHomeViews::kVIPButton);
        return object ? object->GetComponent<HomeVIPButton>() : nullptr;
    }
    // An ASSERT in a helper returns from the helper only: on a timeout the test is marked failed,
    // but the caller goes on with its next line.
    void CloseAll() {
        Managers::Popup()->HideAllPopups(true);
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    }
    // The catalogue of "init" with each item changed by the function.
    static void DispatchItems(const std::function<void(nlohmann::ordered_json&)>& change) {
        // Every call starts from the catalogue of "init" again and edits a copy, so changes made
        // by an earlier call do not add up. The full list is dispatched, not just the changed
        // items.
        nlohmann::ordered_json items = MergedInitJson()["store_items"];
        for (auto& item : items) change(item);
        Dispatch(nlohmann::ordered_json{{"store_items", items}}.dump());
    }

};

TEST_F(VIPClient, MainMenuOffers_ShowTheirPlaceByPriority_RedrawOnNewItems_AndOpenThePrompt) {
    BootHome();
    MainMenuSaleItem* first = Widget(StoreHomeViews::kSaleItem1);
    MainMenuSaleItem* second = Widget(StoreHomeViews::kSaleItem2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Priorities 9, 2 and 5: offsets 0 and 1 show 2 and 5.
    ASSERT_NE(first->StoreItem(), nullptr);
    ASSERT_NE(second->StoreItem(), nullptr);
    EXPECT_EQ(first->StoreItem()->ItemID, 1121);
    EXPECT_EQ(second->StoreItem()->ItemID, 1122);
    EXPECT_TRUE(first->gameObject().activeSelf());
    // An end time: the countdown; a quantity limit without one: the limit text.
    EXPECT_TRUE(first->timeTicker->gameObject().activeSelf());
    EXPECT_FALSE(second->timeTicker->gameObject().activeSelf());
    EXPECT_TRUE(second->text->gameObject().activeSelf());
    EXPECT_EQ(second->text->text(), "Limit 2 Per Player");
    EXPECT_TRUE(first->discountBadge->activeSelf());
    EXPECT_EQ(first->discountText->text(), "30%");
    EXPECT_FALSE(second->discountBadge->activeSelf());
    Picture("home-offers.png");

    // One flagged offer left, without a limit: the second widget hides, the first shows no text.
    DispatchItems([](nlohmann::ordered_json& item) {
        // Erasing a key that an item does not have is harmless, so the items that were never
        // flagged need no check.
        if (item["id"] != 1122) item.erase("show_on_main_menu");
        if (item["id"] == 1122) item.erase("num_available");
    });
    // Item 1122 stood at offset 1 and now stands at offset 0, so it moves from the second widget
    // to the first. Offset 1 has nothing left to show.
    EXPECT_EQ(first->StoreItem()->ItemID, 1122);
    // 1122 had no end time, and its limit is now gone too, so neither the countdown nor the limit
    // text has anything to say.
    EXPECT_FALSE(first->text->gameObject().activeSelf());
    EXPECT_FALSE(first->timeTicker->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_FALSE(second->Listening());

    // The tap asks the home screen for the item's purchase prompt.
    int shown = 0;
    StoreNavigationData navigation;
    // The listener writes into locals of this test by reference, so it is removed by its id as
    // soon as the tap has arrived. `shown` starts at 0, which is no item's id here, and so doubles
    // as the sign of arrival.
    const int id = Managers::Store()->DisplayStoreItemEvent().AddListener(
        engine::LifetimeWatch{}, [&](int item, const StoreNavigationData& nav) {
            shown = item;
            navigation = nav;
        });
    ASSERT_TRUE(engine::Ui::Tap(first->gameObject()));
    ASSERT_TRUE(RunUntil([&shown] { return shown != 0; }));
    Managers::Store()->DisplayStoreItemEvent().RemoveListener(id);
    EXPECT_EQ(shown, 1122);
    EXPECT_EQ(navigation.NavElement(), "main_menu_sale_item");
    EXPECT_EQ(navigation.ShopTabIndex(), -1);
}

TEST_F(VIPClient, VIPButton_HiddenWithoutThePassItem_OpensTheSaleOrTheDoubleBundlePopup) {
    BootHome();
    HomeVIPButton* button = Button();
    ASSERT_NE(button, nullptr);
    // Active VIP: hidden.
    EXPECT_FALSE(button->IsVisible());
    // Not active, but the catalogue of "init" has no pass: hidden, and a tap does nothing.
    SetVIP(false, 0, 2);
    EXPECT_FALSE(button->IsVisible());
    button->OnButtonClick();
    // The condition is never true, so this simply runs the client up to the limit of 10, giving a
    // wrongly opened popup the chance to appear. The result is ignored because running out is what
    // is expected.
    RunUntil([] { return false; }, 10);
    EXPECT_FALSE(Managers::Popup()->popupIsOpen());

    // The refresh brings in the catalogue that holds the pass item; the callback tells when it can
    // be relied on.
    bool refreshed = false;
    Managers::Store()->Refresh([&refreshed] { refreshed = true; });
    ASSERT_TRUE(RunUntil([&refreshed] { return refreshed; }));
    // The same values as in the call before. Only the catalogue differs, so the button's
    // appearance now comes from the pass being in it.
    SetVIP(false, 0, 2);
    ASSERT_TRUE(button->IsVisible());
    Picture("home-vip-button.png");
    ASSERT_TRUE(engine::Ui::Tap(button->_vipButton->gameObject()));
    SaleItemPopup* sale = nullptr;
    // The condition also stores what it finds, so `sale` is set whenever the wait succeeds. The
    // later popup waits work the same way.
    ASSERT_TRUE(RunUntil([&sale] { return (sale = VisiblePopup<SaleItemPopup>()) != nullptr; }));
    EXPECT_EQ(sale->Item()->ItemID, 2120);
    EXPECT_EQ(sale->Navigation().NavElement(), "vip_home");
    CloseAll();

    // With a linked bundle, the double bundle popup of the pass and the bundle.
    nlohmann::ordered_json items = nlohmann::ordered_json::parse(ReplyFile("getStoreData.json"))["store_items"];
    // The pass 2120 comes from the "getStoreData" reply and the bundle 964 is copied over from the
    // "init" catalogue, so that both ends of the link are in the one list dispatched.
    for (auto& item : items)
        if (item["id"] == 2120) item["linked_bundle_id"] = 964;
    const nlohmann::ordered_json init = MergedInitJson();
    for (const auto& item : init["store_items"])
        if (item["id"] == 964) items.push_back(item);
    Dispatch(nlohmann::ordered_json{{"store_items", items}}.dump());
    // The button takes the new pass item with the next VIP record.
    SetVIP(false, 0, 2);
    button->OnButtonClick();
    SaleDoubleBundleListPopup* pair = nullptr;
    ASSERT_TRUE(RunUntil([&pair] { return (pair = VisiblePopup<SaleDoubleBundleListPopup>()) != nullptr; }));
    // The link replaces the single sale popup; it does not add a second popup beside it.
    EXPECT_EQ(VisiblePopup<SaleItemPopup>(), nullptr);
}

TEST_F(VIPClient, RankPopup_FromTheHudBar_ScrollsToTheRank_AndAsksAgainWhenTheTimeRunsOut) {
    BootHome();
    auto* hud = engine::GameObject::FindObjectOfType<PlayerHUD>();
    ASSERT_NE(hud, nullptr);
    VIPRankBarPlayer* bar = hud->_vipRankBar.get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->gameObject().activeInHierarchy());
    EXPECT_EQ(bar->_vipRankText->text(), "2");
    EXPECT_EQ(bar->_vipPointsText->text(), "650") << "the points that rank 2 stands on";
    EXPECT_TRUE(bar->Listening()) << "the inventory event redraws the bar";

    // The end must lie ahead for the popup to open with VIP active, yet within reach of the jump
    // made later. With the clock at 1000 the end is 1003, and a jump to 1010 passes it.
    SetVIP(true, Now() + 3, 2);
    ASSERT_TRUE(engine::Ui::Tap(bar->gameObject()));
    VIPRankPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] { return (popup = VisiblePopup<VIPRankPopup>()) != nullptr; }));
    ASSERT_EQ(popup->Tiers().size(), 4u);
    // The tiers are indexed from 0 and the ranks from 1, so rank 2 is the entry at index 1.
    EXPECT_FALSE(popup->Tiers()[0]->IsCurrent());
    EXPECT_TRUE(popup->Tiers()[1]->IsCurrent());
    EXPECT_EQ(popup->Tiers()[1]->Lines(),
              (std::vector<std::string>{"# Permanent Bonuses", "10% more coins", "Daily gem gift", "# Active Bonuses",
                                        "One extra auto-battle", "Skip every ad"}));
    // The activate button and the watch on the end time are opposites: while VIP runs the button
    // is hidden and the time is watched, and after the end both are reversed.
    EXPECT_FALSE(popup->_activateButton->activeSelf());
    EXPECT_TRUE(popup->WatchingEndTime());
    // The target is read once and the wait lets the scroller travel to it. The offset is a float,
    // so coming within 0.001 counts as having arrived.
    const float target = popup->ScrollTarget().value_or(-1);
    ASSERT_TRUE(RunUntil([popup, target] { return std::abs(popup->_rankTierScroller->contentOffset() - target) < 1e-3f; }));
    Picture("vip-rank-popup.png");

    // The active time runs out: "getVIPData", then "getStoreData" once its reply says VIP ended.
    server_->ClearRequests();
    // Moves the game clock past the end time, so the test does not have to sit through the
    // remaining seconds.
    Managers::GameTime()->updateTime(Now() + 10);
    ASSERT_TRUE(RunUntil([this] {
        const auto sent = Messages();
        return std::find(sent.begin(), sent.end(), "getStoreData") != sent.end();
    }));
    const auto sent = Messages();
    const auto vip = std::find(sent.begin(), sent.end(), "getVIPData");
    ASSERT_NE(vip, sent.end());
    // Compares positions in the list of messages: with "getVIPData" at 0 and "getStoreData" at 1
    // this is 0 < 1. The second search cannot fail, since the wait above ended on finding that
    // message.
    EXPECT_LT(vip - sent.begin(), std::find(sent.begin(), sent.end(), "getStoreData") - sent.begin());
    EXPECT_TRUE(popup->_activateButton->activeSelf());
    EXPECT_FALSE(popup->WatchingEndTime());

    // Activating offers the pass in the sale item popup.
    ASSERT_TRUE(RunUntil([] { return Managers::Store()->GetStoreItemByID(2120) != nullptr; }));
    popup->OnActivateButtonTap();
    SaleItemPopup* sale = nullptr;
    ASSERT_TRUE(RunUntil([&sale] { return (sale = VisiblePopup<SaleItemPopup>()) != nullptr; }));
    EXPECT_EQ(sale->Item()->ItemID, 2120);
    EXPECT_EQ(sale->Navigation().NavElement(), "vip_rank_popup");
}

TEST_F(VIPClient, AdCrateButton_ChoosesTheCrateByPlatformAndHoldings_HiddenWithoutCrates) {
    BootHome();
    engine::GameObject* object =
        engine::GameObject::FindByPath(std::string("/UIContainer/") + StoreHomeViews::kAdCrateButton);
    ASSERT_NE(object, nullptr);
    AdCrateButton* button = object->GetComponent<AdCrateButton>();
    ASSERT_NE(button, nullptr);
    // The platform is a setting of the whole application, so it is put back after the loop for the
    // tests that follow. The loop uses EXPECT and not ASSERT, so a failed case still reaches that
    // line.
    const engine::RuntimePlatform saved = engine::Application::platform();
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        bool ad, loot;
        int crate;  // 0: none, the button hidden
    };
    // With both crates held the platform decides: the ad crate on a phone, the loot crate on the
    // desktop. With just one held, that one is expected, even the ad crate on the desktop.
    const Case cases[] = {
        {"phone, both", engine::RuntimePlatform::Android, true, true, AdCrateButton::AD_CRATE_ID},
        {"phone, loot only", engine::RuntimePlatform::Android, false, true, AdCrateButton::LOOT_CRATE_ID},
        {"phone, ad only", engine::RuntimePlatform::Android, true, false, AdCrateButton::AD_CRATE_ID},
        {"desktop, both", engine::RuntimePlatform::LinuxPlayer, true, true, AdCrateButton::LOOT_CRATE_ID},
        {"desktop, ad only", engine::RuntimePlatform::LinuxPlayer, true, false, AdCrateButton::AD_CRATE_ID},
        {"none", engine::RuntimePlatform::Android, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        // Each dispatch has to replace the holdings of the case before: "phone, loot only" follows
        // a case with both crates and must no longer find the ad crate. For "none" the array is
        // sent empty.
        nlohmann::json items = nlohmann::json::array();
        if (c.ad) items.push_back({{"id", 30001}, {"name", "Ad Crate"}, {"number", 2}, {"quantity_cap", 5}});
        if (c.loot) items.push_back({{"id", 30002}, {"name", "Loot Crate"}, {"number", 1}, {"quantity_cap", 3}});
        Dispatch(nlohmann::json{{"user_items", items}}.dump());
        // Sent after the dispatch, so that the choice read next is made from the new holdings.
        Messenger::Broadcast("AD_LOOT_CRATE_OPENED");
        EXPECT_EQ(button->Crate() ? button->Crate()->ItemID : 0, c.crate);
        EXPECT_EQ(button->_adCrateButton->activeSelf(), c.crate != 0);
        // The text is the number held over the cap: 2 of 5 for the ad crate, 1 of 3 for the loot
        // crate.
        if (c.crate == AdCrateButton::AD_CRATE_ID) { EXPECT_EQ(button->_amountText->text(), "2/5"); }
        if (c.crate == AdCrateButton::LOOT_CRATE_ID) { EXPECT_EQ(button->_amountText->text(), "1/3"); }
    }
    engine::Application::SetPlatform(saved);
    // The popup is kept and survives its hide.
    ASSERT_NE(button->AdCratePopupup(), nullptr);
    EXPECT_TRUE(button->AdCratePopupup()->DontDestroyOnHide);
}

}  // namespace
