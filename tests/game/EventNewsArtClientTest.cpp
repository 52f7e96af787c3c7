// The event news popup as a player sees it in the running client: every row draws the picture its
// event names, and the challenge store draws its prices and balances with their currency's icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "assets/AssetPrefab.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/UiSpriteView.h"
#include "events/ChallengeBars.h"
#include "events/EventEntries.h"
#include "events/EventPopups.h"
#include "records/ServiceEventData.h"
#include "store/ShopItemView.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/HomeSceneController.h"

namespace {

// Drives the real popup through the events button and reads the picture back for missing art.
// Open, Row and NoSpriteLacksArt are the steps both tests build on; a test opens the popup first,
// since Row reads the popup without checking that there is one.
class EventNewsArtClient : public ClientFixture {
  protected:
    static EventNewsPopup* News() { return engine::GameObject::FindObjectOfType<EventNewsPopup>(); }
    EventNewsPopup* Open() {
        BootHome();
        EXPECT_TRUE(RunUntil([] {
            if (engine::GameObject::FindByPath("/UIContainer/EventsButton"))
                return engine::Ui::Click("/UIContainer/EventsButton");
            return false;
        }));
        // A popup can exist before it is shown or filled, so the wait asks for all three. These
        // are EXPECTs because an ASSERT cannot return from a function with a result; callers check
        // the pointer themselves.
        EXPECT_TRUE(RunUntil(
            [] { return News() && News()->State == Popup::TState::Visible && !News()->rows().empty(); }));
        return News();
    }
    void NoSpriteLacksArt(const std::string& picture) {
        Picture(picture);
        // Read after Picture, so that the report belongs to the frame just drawn. The names go
        // into the failure text, which otherwise would give a bare count.
        const engine::Display::ArtReport art = engine::Display::LastMissingArt();
        std::string names;
        for (const std::string& name : art.names) names += name + " ";
        EXPECT_EQ(art.missing, 0) << picture << ": " << names;
    }
    static BaseEventEntry* Row(int eventID) {
        for (BaseEventEntry* row : News()->rows())
            if (row->model()->EventID == eventID) return row;
        return nullptr;
    }
};

TEST_F(EventNewsArtClient, Rows_ShowTheirEventsPicture_AndNoSpriteLacksArt) {
    // Capturing starts before the client boots, so bundle errors from the start-up are counted as
    // well as those from the rows.
    engine::LogCapture log;
    ASSERT_NE(Open(), nullptr);
    const struct {
        int event;
        const char* picture;  // the event's template, loaded under the row's image
    } cases[] = {{18, "ChallengeArt"}, {23, "ArenaArt"}, {24, "SquadArt"}, {26, "HuntArt"}, {28, "SiegeArt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        BaseEventEntry* row = Row(c.event);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->imageAsset);
        engine::GameObject& image = row->imageAsset->gameObject();
        // The art loads over several frames and appears as a child named after its template, hence
        // a poll and not a single look.
        EXPECT_TRUE(RunUntil([&image, &c] { return image.Find(c.picture) != nullptr; }));
    }
    NoSpriteLacksArt("EventNews-Rows.png");
    EXPECT_EQ(log.CountContaining("Cannot find bundle id=4"), 0u);
    EXPECT_EQ(log.CountContaining("from the bundle (4)"), 0u);
}

// A challenge item is paid in an item: its price and the bar of that item show the item's small
// icon, the icon's name followed by "_small".
TEST_F(EventNewsArtClient, Store_PricesAndBalancesShowTheirItemsIcon) {
    EventNewsPopup* news = Open();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/EventNewsPopup/MainPanel/Tabs/StoreTab"));
    ASSERT_TRUE(RunUntil([news] { return news->storePanel->activeSelf(); }));
    engine::GameObject* tile = engine::GameObject::FindByPath(
        "/V2Container/EventNewsPopup/MainPanel/StorePanel/StoreScroller/Container/ShopItem 313");
    ASSERT_NE(tile, nullptr);
    auto* view = tile->GetComponent<ShopItemView>();
    ASSERT_TRUE(view && view->CostDisplay);
    const ShopCostDisplay& cost = *view->CostDisplay;
    EXPECT_TRUE(cost.ItemCurrencyIcon->activeSelf());
    EXPECT_FALSE(cost.HardCurrencyIcon->activeSelf());
    EXPECT_FALSE(cost.SoftCurrencyIcon->activeSelf());
    // Looks the sprite view up afresh on each call, as it may not be there until the icon has
    // loaded. The result can be null, so the wait below tests it before reading the name.
    const auto priceIcon = [&cost] {
        return cost.ItemCurrencyIcon->GetComponentInChildren<engine::SpriteView>(true);
    };
    ASSERT_TRUE(RunUntil([&] { return priceIcon() && !priceIcon()->spriteName().empty(); }));
    // The suffix is doubled on purpose: the item's icon is already named "item_energy_small", and
    // the small variant adds another "_small".
    EXPECT_EQ(priceIcon()->spriteName(), "item_energy_small_small");
    ASSERT_FALSE(news->currencyBars.empty());
    ChallengeCurrencyBar& bar = *news->currencyBars[0];
    EXPECT_EQ(bar.itemID(), 1001);
    const auto barIcon = [&bar] {
        return bar.ItemAsset->gameObject().GetComponentInChildren<engine::SpriteView>(true);
    };
    // The bar itself must be active too; an icon name alone would pass on a bar the player cannot
    // see.
    ASSERT_TRUE(RunUntil(
        [&] { return barIcon() && !barIcon()->spriteName().empty() && bar.gameObject().activeSelf(); }));
    EXPECT_EQ(barIcon()->spriteName(), "item_energy_small_small");
    // A sprite view can carry a name that no art answers to, so the name is looked up among the
    // art as well.
    EXPECT_NE(engine::SpriteView::FindArtByName("item_energy_small_small"), nullptr) << "the small icon has art";
    NoSpriteLacksArt("EventNews-Store.png");
}

}  // namespace
