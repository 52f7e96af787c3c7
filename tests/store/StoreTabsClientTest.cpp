// The shop's black market and adventure tabs, the gem refill popup and the full-screen shop in the
// running client after a real start-up against the fixture server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "campaign/MissionManager.h"
#include "core/LocalizationPackage.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "fixture/BaseUrl.h"
#include "game/ClientFixture.h"
#include "game/FixtureReplies.h"
#include "net/JSONObject.h"
#include "records/Campaign.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/AdventureTab.h"
#include "store/BlackMarketConfirmationPopup.h"
#include "store/BlackMarketItemView.h"
#include "store/BlackMarketTab.h"
#include "store/ShopPopup.h"
#include "store/ShopSceneController.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/CallToActionPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/TimeTicker.h"
#include "ui/home/PvEBar.h"

namespace {

// Drives the whole client against a local fixture server: a test starts it up to the home screen,
// opens popups or taps the interface, and runs the client until a condition holds. Balances and
// catalogues are changed by feeding reply text directly to the managers, while purchases and
// refills go through the server, whose request list shows what was really sent. Popups appear and
// hide over time, so a test waits for their state before it touches them or looks for their
// effects. Three pure calculations are also checked, two of them without a client.
template <class T>
T* Visible() {
    // A popup that is loaded, queued, or still opening or hiding is not counted, so waiting on
    // this function also waits for the opening to finish.
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* typed = dynamic_cast<T*>(popup); typed && popup->State == Popup::TState::Visible)
            return typed;
    return nullptr;
}

class StoreTabsClient : public ClientFixture {
  protected:
    // The optional change edits the merged start-up reply, for a test that needs other data from
    // the very beginning.
    void Boot(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        if (change) {
            nlohmann::ordered_json init = MergedInitJson();
            change(init);
            // The edited reply must be in place before BootHome(), which is when the client asks
            // for it. The server's address is filled in last, on the finished text.
            server_->SetReply(
                "init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
        }
        BootHome();
        // Loading can end with popups still open on the home screen, so both have to be over
        // before a test opens its own.
        ASSERT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        // Drops the start-up's requests, so that later counts show only what the test caused.
        server_->ClearRequests();
    }
    ShopPopup* OpenShop(ShopTab tab) {
        auto* shop = dynamic_cast<ShopPopup*>(Managers::Popup()->Shop({"test", "", -1}, tab, false, nullptr, false));
        if (!shop) return nullptr;
        shop->Show();
        EXPECT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
        // The condition never holds, so this simply lets the client run on for up to the limit of
        // 20 and the shop's content settle.
        RunUntil([] { return false; }, 20);
        // Looked up afresh, so a shop that closed in the meantime comes back as null and fails the
        // caller's check.
        return Visible<ShopPopup>();
    }
    // Goes past the server, so it adds nothing to the request list and takes effect at once.
    static void Feed(GameManager& manager, const std::string& text) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(text, false));
    }
    // The fixture's whole user record with another gem balance.
    static void Gems(int gems) {
        // Starting from the full record keeps the other user fields at the fixture's values. It
        // also puts the energy back to them, which the refill test needs for its second round.
        nlohmann::ordered_json user = MergedInitJson()["user_data"];
        user["tokens"] = gems;
        Feed(*Managers::Player(), nlohmann::ordered_json{{"user_data", user}}.dump());
    }
    // Hidden, or already gone with its hiding.
    bool WaitHidden(Popup& popup) {
        // The handle turns false when the popup is destroyed, so the state of a dead popup is not
        // read.
        const engine::Handle<Popup> held(&popup);
        return RunUntil([held] { return !held || held->State == Popup::TState::Hidden; });
    }
    void Picture(const std::string& name) {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        // Pictures go to a temporary directory. Setting this variable to a directory also copies
        // them there, replacing those of an earlier run.
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // An object that is gone counts as inactive, and an active object under a hidden parent does
    // too.
    static bool Active(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }

    testsupport::TempDir pictures_;
};

// The HUD's energy bar prices the missing points; with enough gems the refill is sent once the
// popup has hidden and the processing popup goes with the reply; with too few the gem offer leads
// to the shop's Currency tab and nothing is sent.
TEST_F(StoreTabsClient, EnergyBar_OpensTheRefill_EnoughGemsSendsIt_TooFewOpensTheGemShop) {
    Boot();
    PvEBar* bar = engine::GameObject::FindObjectOfType<PvEBar>();
    ASSERT_NE(bar, nullptr);
    const PlayerManager& player = *Managers::Player();
    // The two rounds sit on either side of the limit: one gem less than the cost, then exactly the
    // cost. The short one comes first and sends nothing.
    for (const bool enough : {false, true}) {
        SCOPED_TRACE(enough ? "enough gems" : "too few gems");
        Gems(0);
        // Without missing energy there would be nothing to refill, and the cost would be 0.
        ASSERT_LT(player.Energy(), player.MaxEnergy());
        const int cost = (player.MaxEnergy() - player.Energy()) * player.EnergyRefillCost();
        Gems(enough ? cost : cost - 1);
        server_->ClearRequests();
        // The player's tap on the HUD's energy bar, once the home screen takes taps: the popups'
        // blocker stays while the dimmer fades out.
        ASSERT_TRUE(RunUntil([] {
            const engine::GameObject* blocker = Managers::Popup()->V2Blocker();
            return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled() &&
                   !(blocker && blocker->activeInHierarchy());
        }));
        // Taps by the object's path through the interface, so the bar has to be really reachable
        // and not just have its handler called.
        ASSERT_TRUE(engine::Ui::Tap(bar->gameObject().Path())) << bar->gameObject().Path();
        ASSERT_TRUE(RunUntil([] { return Visible<RechargePopup>() != nullptr; }));
        RechargePopup* offer = Visible<RechargePopup>();
        EXPECT_FALSE(offer->Stamina);
        EXPECT_EQ(offer->Cost, cost);
        EXPECT_EQ(offer->CostTexts.front()->text(), std::to_string(cost));
        EXPECT_FLOAT_EQ(offer->CostIcons.front()->transform().localPosition().x,
                        RechargePopup::CostIconX(cost));
        EXPECT_EQ(offer->MessageText->text(), "Recharge energy using gems?");
        if (!enough) Picture("RechargePopup.png");
        offer->OnRechargeClick();
        if (!enough) {
            ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() != nullptr; }));
            CallToActionPopup* cta = Visible<CallToActionPopup>();
            EXPECT_EQ(cta->Title->text(), "Not Enough Gems");
            EXPECT_EQ(cta->Message->text(), "Get more gems to recharge energy.");
            // The refill may be on screen or waiting in the queue behind the gem offer; both count
            // as staying.
            EXPECT_TRUE(offer->IsVisible() || Managers::Popup()->IsQueued(offer)) << "the refill stays";
            cta->OnAction();
            ASSERT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
            EXPECT_EQ(Visible<ShopPopup>()->CurrentTab(), static_cast<int>(ShopTab::Currency));
            EXPECT_TRUE(server_->RequestsFor("rechargeEnergy").empty());
            // The shop and the waiting refill are cleared away so that the second round starts
            // from a bare home screen.
            Managers::Popup()->HideAllPopups(true);
            ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
            continue;
        }
        // The request is waited for and not expected at once, because it leaves only after the
        // popup has hidden.
        ASSERT_TRUE(RunUntil([&] { return !server_->RequestsFor("rechargeEnergy").empty(); }));
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }))
            << "the reply hides the processing popup";
        // Counted after everything has closed, so a second refill sent along the way would show up
        // here.
        EXPECT_EQ(server_->RequestsFor("rechargeEnergy").size(), 1u);
    }
}

// The icon sits beside one, two or three digits; the confirmation form hides the inventory button
// and names energy in general when it is short of gems.
TEST_F(StoreTabsClient, RechargeForms_PlaceTheGemIcon_AndTheConfirmationRunsItsActionAfterHiding) {
    Boot();
    struct Case {
        int cost;
        float x;
    };
    // One cost for each number of digits; the more digits, the further left the icon has to move.
    for (const Case& c : {Case{5, 1.02f}, Case{14, 0.84f}, Case{150, 0.72f}}) {
        SCOPED_TRACE(c.cost);
        RechargePopup* popup = Managers::Popup()->Load<RechargePopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(
            c.cost, "fuel", [] {}, StoreNavigationData("test", "", -1));
        EXPECT_FLOAT_EQ(popup->CostIcons.front()->transform().localPosition().x, c.x);
        EXPECT_EQ(popup->MessageText->text(), "Recharge fuel using gems?");
        // These popups are never shown, so no hiding would remove them and the test does it
        // itself.
        engine::Destroy(&popup->gameObject());
    }
    RechargePopup* confirm = Managers::Popup()->Load<RechargePopup>();
    int runs = 0;
    // This form takes the question, the button's text and an action to run, instead of a resource
    // to refill.
    confirm->Init("Finish now?", "Finish", 20, StoreNavigationData("test", "", -1), [&runs] { ++runs; });
    EXPECT_FALSE(confirm->InventoryButton->activeSelf());
    EXPECT_EQ(confirm->ButtonTexts.front()->text(), "Finish");
    confirm->Show();
    ASSERT_TRUE(RunUntil([confirm] { return confirm->IsVisible(); }));
    Gems(20);
    confirm->OnRechargeClick();
    ASSERT_TRUE(WaitHidden(*confirm));
    EXPECT_EQ(runs, 1) << "exactly enough gems: the action runs once the popup has hidden";
    RechargePopup* shortOf = Managers::Popup()->Load<RechargePopup>();
    // The balance is still 20, since the first action only counted its run, so a cost of 21 is one
    // gem short.
    shortOf->Init("Finish now?", "Finish", 21, StoreNavigationData("test", "", -1), [&runs] { ++runs; });
    shortOf->Show();
    ASSERT_TRUE(RunUntil([shortOf] { return shortOf->IsVisible(); }));
    shortOf->OnRechargeClick();
    ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() != nullptr; }));
    EXPECT_EQ(Visible<CallToActionPopup>()->Message->text(), "Get more gems to recharge energy.");
    // Being short of gems must not run the action, so the count stays at the 1 of the first popup.
    EXPECT_EQ(runs, 1);
}

// Priorities 5, 1, 3 fill the row as 1, 3, 5 and the fourth view hides; the card offer reads "x3"
// and "2/4"; the sold-out offer greys, hides its buy button and count; a buy of it, or after the
// market's end, opens nothing; a buy opens the confirmation, which sends the purchase and hides.
TEST_F(StoreTabsClient, BlackMarket_OrdersByPriority_ShowsCountsAndSoldOut_AndBuysThroughTheConfirmation) {
    Boot();
    ShopPopup* shop = OpenShop(ShopTab::BlackMarket);
    ASSERT_NE(shop, nullptr);
    auto* tab = dynamic_cast<BlackMarketTab*>(shop->blackMarketTab.get());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->Visible());
    ASSERT_EQ(tab->itemViews.size(), 4u);
    std::vector<int> ids;
    // A view without an offer is hidden but stays in the list, so hidden ones are left out before
    // the order is compared.
    for (const auto& view : tab->itemViews)
        if (view->gameObject().activeSelf()) ids.push_back(view->Offer()->ItemID);
    EXPECT_EQ(ids, (std::vector<int>{1083, 1084, 1082}));
    BlackMarketItemView& cards = *tab->itemViews[0];
    EXPECT_TRUE(cards.IsCardOffer());
    EXPECT_EQ(cards.quantityLabel->text(), "x3");
    // Available and total count, while the label above is how many one purchase gives.
    EXPECT_EQ(cards.availableLabel->text(), "2/4");
    EXPECT_TRUE(Active(cards.buyButton));
    BlackMarketItemView& stamina = *tab->itemViews[1];
    EXPECT_FALSE(stamina.IsCardOffer());
    EXPECT_EQ(stamina.availableLabel->text(), "3/4");
    BlackMarketItemView& soldOut = *tab->itemViews[2];
    EXPECT_TRUE(Active(soldOut.soldOut));
    EXPECT_FALSE(Active(soldOut.buyButton));
    EXPECT_FALSE(Active(soldOut.availableContainer));
    ASSERT_TRUE(tab->characterOfTheDay && tab->objectOfTheDay);
    EXPECT_EQ(tab->characterOfTheDay->Offer()->ItemID, 1080);
    EXPECT_EQ(tab->objectOfTheDay->Offer()->ItemID, 1081);
    Picture("ShopPopup-BlackMarketTab.png");

    // The buy is called directly because the button is hidden. The client then runs on for a
    // while, so that a popup opened late would still be noticed.
    soldOut.BuyItem();
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Visible<BlackMarketConfirmationPopup>(), nullptr) << "sold out";
    // An end time of 1 lies far in the past, so the timer counts as run out although the offer
    // itself still has stock.
    stamina.Timer()->Init(1, -1, 0.25f, nullptr);
    stamina.BuyItem();
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Visible<BlackMarketConfirmationPopup>(), nullptr) << "the market has ended";
    // Filling the view again from the same offer gives it back its real end time, so the next buy
    // can go through.
    stamina.Init(stamina.Offer(), shop->Navigation);

    stamina.BuyItem();
    ASSERT_TRUE(RunUntil([] { return Visible<BlackMarketConfirmationPopup>() != nullptr; }));
    BlackMarketConfirmationPopup* confirm = Visible<BlackMarketConfirmationPopup>();
    EXPECT_EQ(confirm->Offer()->ItemID, 1084);
    EXPECT_EQ(confirm->descriptionText->text(), "Two small stamina refills.");
    // The expected width is worked out from the label's own text width, so the check holds for
    // whatever name the offer has.
    EXPECT_FLOAT_EQ(confirm->nameFrame->dimensions().x,
                    BlackMarketConfirmationPopup::NameFrameWidth(confirm->nameLabel->preferredWidth()));
    Picture("BlackMarketConfirmationPopup.png");
    confirm->OnBuyItem();
    // Touch is off as soon as the purchase starts, which keeps a second tap from buying twice.
    EXPECT_FALSE(confirm->IsTouchEnabled());
    ASSERT_TRUE(RunUntil([&] { return !server_->RequestsFor("buyStoreItem").empty(); }));
    ASSERT_TRUE(WaitHidden(*confirm)) << "a successful purchase hides the confirmation";
    const auto sent = server_->RequestsFor("buyStoreItem");
    ASSERT_EQ(sent.size(), 1u);
    // The request has to name the offer that was confirmed; a missing field reads as empty text
    // and fails the comparison.
    EXPECT_EQ(sent.front().FormValue("item_id").value_or(""), "1084");
}

// A text width of 0.5 gives the minimum of 105, and 3.0 widens the frame to 360.
TEST(BlackMarketConfirmation, NameFrame_WidensWithALongName_KeepsTheMinimumForAShortOne) {
    EXPECT_FLOAT_EQ(BlackMarketConfirmationPopup::NameFrameWidth(0.5f), 105.0f);
    EXPECT_FLOAT_EQ(BlackMarketConfirmationPopup::NameFrameWidth(3.0f), 360.0f);
}

// The adventure tab shows the one completed campaign whose offer the store holds, with no arrows,
// and saves the count; limited offers come first; an empty catalogue and an unfinished track give
// their messages.
// A tab filled before the localisation data arrived shows the track's name translated once the
// player comes to it.
TEST_F(StoreTabsClient, Adventure_NameLookedUpAgainWhenTheTabIsShown) {
    Boot();
    LocalizationPackage& package = LocalizationPackage::Instance();
    // Holding the source here keeps it alive while the package is without it, so that the same one
    // can be added back.
    const std::shared_ptr<const LanguageSource> source = Managers::Assets()->LoadedLanguagesSourceData();
    ASSERT_TRUE(source);
    package.RemoveSource(source);
    // The shop opens on another tab, so the adventure tab is filled in while hidden and without
    // translations.
    ShopPopup* shop = OpenShop(ShopTab::Packs);
    ASSERT_NE(shop, nullptr);
    auto* tab = dynamic_cast<AdventureTab*>(shop->adventureTab.get());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->StoreItem());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    // With no source loaded the name shows its raw key.
    EXPECT_EQ(tab->campaignNameText->text().rfind("adventure_track_name_classic ", 0), 0u)
        << tab->campaignNameText->text();
    package.AddSource(source, true);
    // Adding the source alone is not what is tested; the name is looked up again when the player
    // comes to the tab.
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/ShopPopup/Tabs/Adventure"));
    ASSERT_TRUE(RunUntil([tab] { return tab->Visible(); }));
    EXPECT_EQ(tab->campaignNameText->text().rfind("Classic Adventure Chapter 1: ", 0), 0u)
        << tab->campaignNameText->text();
}

TEST_F(StoreTabsClient, Adventure_ListsCompletedCampaignsWithOffers_LimitedFirst_AndItsEmptyStates) {
    // Adds a second completed campaign and gives item 2203 an end time, which makes it the limited
    // offer. This has to be in the start-up reply, as the tab reads what the managers hold.
    Boot([](nlohmann::ordered_json& init) {
        init["current_campaigns"]["3"] = {{"id", 3}, {"completed", true}, {"name", "Reef Isles"}};
        for (auto& item : init["store_items"])
            if (item["id"] == 2203) item["end_time"] = 1767308401;
    });
    ShopPopup* shop = OpenShop(ShopTab::Adventure);
    ASSERT_NE(shop, nullptr);
    auto* tab = dynamic_cast<AdventureTab*>(shop->adventureTab.get());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->Campaigns().has_value());
    std::vector<int> order;
    for (const auto& campaign : *tab->Campaigns()) order.push_back(campaign->ID);
    // Campaign 3 would follow 1 by id, but its offer runs out and so goes ahead.
    EXPECT_EQ(order, (std::vector<int>{3, 1})) << "the limited offer first";
    EXPECT_EQ(tab->StoreItem()->ItemID, 2203);
    EXPECT_TRUE(Active(tab->timerObject));
    // At the first entry there is no way back, only forward; after the shift below it is the other
    // way round.
    EXPECT_FALSE(Active(tab->previousButton));
    EXPECT_TRUE(Active(tab->nextButton));
    EXPECT_EQ(tab->campaignNameText->text().rfind("Classic Adventure ", 0), 0u)
        << tab->campaignNameText->text();
    // The -1 would show that nothing was saved; 2 is the number of campaigns listed.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdventureTab::kCountPref, -1), 2);
    Picture("ShopPopup-AdventureTab.png");
    tab->ShiftRight();
    EXPECT_EQ(tab->StoreItem()->ItemID, 2201);
    EXPECT_FALSE(Active(tab->timerObject));
    EXPECT_TRUE(Active(tab->previousButton));
    EXPECT_FALSE(Active(tab->nextButton));

    // Nothing completed: the offers exist, none is available yet.
    Feed(*Managers::Mission(),
         R"({"current_campaigns":{"1":{"id":1,"completed":false},"3":{"id":3,"completed":false}}})");
    // The tab does not follow the managers by itself here, so it is filled again after the feed.
    tab->Init(nullptr, shop->Navigation, {});
    EXPECT_FALSE(tab->ContentVisible());
    EXPECT_TRUE(Active(tab->noCampaignAvailableMessage));
    EXPECT_FALSE(Active(tab->allCampaignsBoughtMessage));
    // No offer in the catalogue: everything has been bought.
    Feed(*Managers::Store(), R"({"store_items":[{"id":5,"item_type":3,"name":"Gems","hc_cost":1}]})");
    // The new catalogue holds no campaign offer. The two empty states exclude each other: this one
    // wins although no campaign is completed either.
    tab->Init(nullptr, shop->Navigation, {});
    EXPECT_TRUE(Active(tab->allCampaignsBoughtMessage));
    EXPECT_FALSE(Active(tab->noCampaignAvailableMessage));
}

TEST(AdventureTabStart, StartingIndex_TheShownCampaign_ElseTheLastOfItsTrackBeforeIt_Else0) {
    // Only the id and track are set, and an absent track stands for the classic one.
    const auto campaign = [](int id, std::optional<std::string> track) {
        auto c = std::make_shared<Quobbly::Data::Campaign>();
        c->ID = id;
        c->Track = std::move(track);
        return std::shared_ptr<const Quobbly::Data::Campaign>(c);
    };
    const std::vector<AdventureTab::CampaignPtr> list = {campaign(10, "winter"), campaign(1, std::nullopt),
                                                         campaign(3, std::nullopt), campaign(6, std::nullopt),
                                                         campaign(12, "winter")};
    struct Case {
        std::optional<std::string> track;
        int shown;
        int index;
    };
    // Results are positions in the whole list, not within a track. Classic 4 is not listed, so the
    // last classic before it, 3, gives index 2, and 99 gives 6 at index 3. Nothing classic comes
    // before 0, and the first classic entry, index 1, is taken. Winter 11 falls back to 10 at
    // index 0, and a track with no campaigns gives 0.
    const Case cases[] = {{std::nullopt, 3, 2},  {std::nullopt, 4, 2}, {std::nullopt, 0, 1},
                          {std::nullopt, 99, 3}, {"winter", 11, 0},    {"winter", 12, 4},
                          {"spring", 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.track ? *c.track : "classic") + " " + std::to_string(c.shown));
        EXPECT_EQ(AdventureTab::StartingIndex(list, c.track, c.shown), c.index);
    }
}

// The full-screen shop: the first visit once combo mastery is unlocked opens on Mastery after the
// notice and remembers it; closing with nothing queued goes home; the next visit opens on Featured.
TEST_F(StoreTabsClient, ShopScreen_MasteryFirstWithItsNotice_ThenFeatured_ClosingGoesHome) {
    Boot();
    ASSERT_TRUE(ShopPopup::ComboMasteryUnlocked());
    // The preference may be left from the start-up or an earlier run, and with it set the first
    // visit would already open on Featured.
    engine::PlayerPrefs::DeleteKey(ShopSceneController::kMasteryTabSeenPref);
    // The order matters: the first round sets the preference that makes the second one a later
    // visit.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first visit" : "second visit");
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Shop));
        ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Shop; }));
        if (first) {
            // The notice comes before the shop, and the visit is already remembered while the
            // notice is still open.
            ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; }));
            EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopSceneController::kMasteryTabSeenPref, 0), 1);
        }
        ASSERT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }, 2000));
        ShopPopup* shop = Visible<ShopPopup>();
        EXPECT_TRUE(shop->FullScreen);
        EXPECT_EQ(shop->Tab, first ? ShopTab::Mastery : ShopTab::Featured);
        // The shop cannot be closed the moment it is visible, so hiding it waits for both the
        // popup and the screen to allow it.
        ASSERT_TRUE(RunUntil([shop] { return shop->CanClose && Managers::Screen()->TouchEnabled(); }));
        if (first) Picture("ShopScreen.png");
        shop->Hide();
        ASSERT_TRUE(RunUntil([] {
            return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
        }));
        // Going home must take the shop's controller and popup with it, or the second round would
        // find the old ones.
        EXPECT_EQ(engine::GameObject::FindObjectOfType<ShopSceneController>(), nullptr);
        EXPECT_EQ(Visible<ShopPopup>(), nullptr);
        // Whatever the home screen offers on arrival is closed before the next visit.
        Managers::Popup()->HideAllPopups(true);
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    }
}

}  // namespace
