// The campaign title frame's modes, fitting and art fallbacks; the adventure shop shortcut's badge;
// the adventure islands' entries (name frame, island, characters) and the popup's energy bar.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "campaign/AdventureIslandPopup.h"
#include "campaign/AdventureTabShortcutButton.h"
#include "campaign/CampaignTitleFrame.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SpriteCollection.h"
#include "engine/Templates.h"
#include "engine/TextMeasure.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/Campaign.h"
#include "records/ICardCatalog.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/home/PvEBar.h"

namespace {

// Stands in for the card catalogue with a single named card, 1006, which is the commander of
// mission 22 in the fixture's data. The other lookups give neutral answers: no card, order -1,
// levels handed back unchanged and fusion 0.
class OneCardCatalog : public ICardCatalog {
  public:
    std::shared_ptr<const Quobbly::Data::Card> GetCardByID(int) const override { return nullptr; }
    std::string getCardName(int cardID) const override { return cardID == 1006 ? "Sand Warden" : ""; }
    int getSkillOrder(const std::string&) const override { return -1; }
    int GetDisplayLevel(int, int level) const override { return level; }
    int GetDisplayMaxLevel(int, int level, int) const override { return level; }
    int GetFusionLevel(int, int) const override { return 0; }
    int GetMaxFusionLevel(int, int) const override { return 0; }
};

// A store whose stock is the public id set, so a test can change what is on offer between two
// steps. Each hit builds a new item carrying just its id, so two lookups of one id give different
// objects.
class OffersCatalog : public IStoreCatalog {
  public:
    std::set<int> ids;
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const override {
        // An id outside the set yields null, which is how a test plays an offer that has left the
        // store.
        if (!ids.count(itemID)) return nullptr;
        auto item = std::make_shared<ServiceStoreItemData>();
        item->ItemID = itemID;
        return item;
    }
    std::optional<std::vector<int>> BlackMarketItemIDs() const override { return std::nullopt; }
};

class TitleFrameAndShortcutTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetPlayer(&player, player.Watch());
        Managers::SetMission(&missions, missions.Watch());
        ICardCatalog::SetCurrent(&cards);
        IStoreCatalog::SetCurrent(&store);
        // Campaigns 1 and 2 are completed; 3 and 6 have no progress entry. Only 6 names a track.
        // Mission 22 is the one mission with a record, and each store item is 2200 plus its
        // campaign's id, which the expected offers below rely on.
        Send(missions, R"({"campaign_data":{"1":{"id":1,"missions":[11,12],"frame":"harbour","store_item":2201},)"
                       R"("2":{"id":2,"missions":[21,22],"frame":"dunes","store_item":2202},)"
                       R"("3":{"id":3,"store_item":2203},)"
                       R"("6":{"id":6,"track":"winter","store_item":2206}},)"
                       R"("mission_data":{"22":{"id":22,"commander":1006}},)"
                       R"("current_campaigns":{"1":{"id":1,"completed":true},"2":{"id":2,"completed":true}}})");
    }
    // The catalogues are members of the fixture and were registered by address, so they are
    // unregistered here, before the fixture's destruction would leave those addresses dangling.
    void TearDown() override {
        ICardCatalog::SetCurrent(nullptr);
        IStoreCatalog::SetCurrent(nullptr);
        testsupport::EngineTest::TearDown();
    }
    // Feeds a reply through the managers' own response entry, so records are parsed rather than
    // built by hand. Taking the base class lets one helper serve both the player and the missions.
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // A frame whose layout is 12 × 2 from its upper-left corner, with a title box 10 wide.
    CampaignTitleFrame& MakeFrame(float titleWidth = 10) {
        engine::GameObject& root = engine::GameObject::Create("TitleFrame");
        auto& frame = root.AddComponent<CampaignTitleFrame>();
        engine::GameObject& layout = engine::GameObject::Create("Layout", &root);
        frame.Layout = &layout.AddComponent<engine::LayoutContainer>();
        // Lower-left corner at (0, -2), 12 wide and 2 high: the top edge lies at y 0 and the
        // centre at (6, -1). The fitting test expects the horizontal centre to stay at 6.
        frame.Layout->SetRect({0, -2, 12, 2});
        frame.Panel = &engine::GameObject::Create("Panel", &layout).AddComponent<engine::SlicedSprite>();
        // The panel has its own units: 600 over a layout width of 12 and 120 over a height of 2.
        // The two scales differ, so width and height have to be scaled separately.
        frame.Panel->SetDimensions({600, 120});
        frame.LeftDecoration = &engine::GameObject::Create("Left", &layout).AddComponent<engine::SpriteView>();
        frame.RightDecoration = &engine::GameObject::Create("Right", &layout).AddComponent<engine::SpriteView>();
        frame.Title = &engine::GameObject::Create("Title", &layout).AddComponent<engine::Label>();
        frame.Title->SetSize({titleWidth, 1.5f});
        // The side margins, 0.2 and 0.3, leave 0.5 less room for a line than the box is wide.
        frame.Title->SetMargin({0.2f, 0, 0.3f, 0});
        return frame;
    }
    std::shared_ptr<const Quobbly::Data::Campaign> CampaignOf(int id) const { return missions.GetCampaign(id); }

    // Members are initialised in the order they are declared, so this object has to stay above the
    // player, whose initialiser adds a component to it.
    engine::GameObject& object = engine::GameObject::Create("Managers");
    PlayerManager& player = object.AddComponent<PlayerManager>();
    MissionManager& missions = engine::GameObject::Create("Missions").AddComponent<MissionManager>();
    OneCardCatalog cards;
    OffersCatalog store;
};

TEST_F(TitleFrameAndShortcutTest, LineWidthsFollowTheBoxWidth) {
    engine::GameObject& object = engine::GameObject::Create("Text");
    auto& label = object.AddComponent<engine::Label>("Harbour Town Harbour Town");
    EXPECT_EQ(engine::LineWidths(label).size(), 1u) << "no box width: no wrapping";
    const float oneLine = engine::LineWidths(label)[0];
    EXPECT_NEAR(oneLine, label.preferredWidth(), 1e-4);
    // The text is the same two words twice with a space between, so each half is a little under
    // 0.5 of the full line. A box of 0.7 cannot hold both halves but holds either one, hence
    // exactly two lines.
    label.SetSize({oneLine * 0.7f, 1});
    const auto lines = engine::LineWidths(label);
    ASSERT_EQ(lines.size(), 2u);
    for (float width : lines) EXPECT_LE(width, oneLine * 0.7f);
    // Margins of 0.1 on both sides cut the usable width from 0.7 to 0.5 of the full line, which is
    // the bound checked below.
    label.SetMargin({oneLine * 0.1f, 0, oneLine * 0.1f, 0});
    EXPECT_GT(engine::LineWidths(label)[0], 0);
    EXPECT_LE(engine::LineWidths(label)[0], oneLine * 0.5f + 1e-4) << "the margins are kept free";
}

TEST_F(TitleFrameAndShortcutTest, ChapterModeFitsTheLayoutToTheTitle) {
    struct Case {
        const char* name;
        float titleWidth;
    };
    // A box of 10 leaves the title on one line and 0.9 forces it to wrap. At 0.1 the box is
    // narrower than its own margins, and measuring must still return at least one line.
    for (const Case c : {Case{"one line", 10}, Case{"two lines", 0.9f}, Case{"narrow frame", 0.1f}}) {
        SCOPED_TRACE(c.name);
        CampaignTitleFrame& frame = MakeFrame(c.titleWidth);
        // Mission id 0 selects the chapter title, the mode that reshapes the layout.
        frame.Init(CampaignOf(2), 0);
        EXPECT_EQ(frame.CampaignID(), 2);
        // These three report the sizes from before the fit: 12, 2 and 600. They must not follow
        // the shrunken layout, because the scaling is relative to them.
        EXPECT_FLOAT_EQ(frame.maxWidth(), 12);
        EXPECT_FLOAT_EQ(frame.maxHeight(), 2);
        EXPECT_FLOAT_EQ(frame.dimensions().x, 600);
        const std::vector<float> lines = engine::LineWidths(*frame.Title);
        ASSERT_FALSE(lines.empty());
        float longest = lines[0];
        // Just the first two lines count towards the longest one, even if a very narrow box wraps
        // the title further.
        if (lines.size() > 1) longest = std::max(longest, lines[1]);
        const float spare = c.titleWidth - 2 * 0.2f - 2 * 0.3f - longest;
        // The layout gives up the spare room but never goes below 7.5: a spare of 3 gives 9, a
        // spare of 6 would give 6 and is raised to 7.5. A negative spare counts as 0, so the two
        // narrow boxes keep the full 12.
        const float width = std::max(12 - std::max(spare, 0.0f), 7.5f);
        const engine::Rect rect = frame.Layout->rect();
        EXPECT_NEAR(rect.width, width, 1e-4);
        EXPECT_NEAR(rect.x + rect.width / 2, 6, 1e-4) << "centred on its old centre";
        // A single line lowers the frame to 1.6; more lines keep the full height of 2.
        EXPECT_NEAR(rect.height, lines.size() == 1 ? 1.6f : 2.0f, 1e-4);
        // The panel stretches with the layout and stays in its middle, with the title.
        EXPECT_NEAR(frame.Panel->dimensions().x, 600 * width / 12, 1e-3);
        // The height follows the same rule as the width: 120 * 1.6 / 2 = 96 for one line, and the
        // full 120 otherwise.
        EXPECT_NEAR(frame.Panel->dimensions().y, 120 * rect.height / 2, 1e-3);
        for (const engine::Component* part : {static_cast<const engine::Component*>(frame.Panel.get()),
                                              static_cast<const engine::Component*>(frame.Title.get())}) {
            EXPECT_NEAR(part->transform().localPosition().x, 6, 1e-4);
            EXPECT_NEAR(part->transform().localPosition().y, rect.y + rect.height / 2, 1e-4);
        }
        // Confirms that the chosen box widths really produce the wrapping their names promise;
        // otherwise both cases could run through the same height unnoticed.
        if (std::string(c.name) == "one line") { EXPECT_EQ(lines.size(), 1u); }
        if (std::string(c.name) == "two lines") { EXPECT_GE(lines.size(), 2u); }
        engine::Destroy(&frame.gameObject());
    }
}

TEST_F(TitleFrameAndShortcutTest, MissionModeNamesChapterMissionAndOpponent) {
    CampaignTitleFrame& frame = MakeFrame();
    // Campaign 2 is the second chapter and 22 the second entry of its mission list, which gives
    // 2-2. The opponent's name goes from the mission's commander, 1006, to the card catalogue.
    frame.Init(CampaignOf(2), 22);
    EXPECT_EQ(frame.Title->text(), "2-2: Sand Warden");
    EXPECT_FLOAT_EQ(frame.Layout->rect().width, 12) << "no reshape";
    // The same frame is initialised again, so the new title has to replace the old one completely.
    // Campaign 6 lists no missions, and the mission number then comes out as 1.
    frame.Init(CampaignOf(6), 61);
    EXPECT_EQ(frame.Title->text(), "1-1: ") << "chapter 1 of its own track; an unknown mission has no opponent";
}

TEST_F(TitleFrameAndShortcutTest, FrameArtFallsBackToTheDefaultFrame) {
    auto collection = std::make_shared<engine::SpriteCollection>();
    collection->name = "UI_Titles";
    // The collection holds full sets for harbour and for the default, brindlewood, but none for
    // dunes, the frame campaign 2 asks for. That gap is what triggers the fallback.
    for (const char* name : {"title_harbour_frame", "title_harbour_left_decor", "title_harbour_right_decor",
                             "title_brindlewood_frame", "title_brindlewood_left_decor",
                             "title_brindlewood_right_decor"}) {
        engine::SpriteDefinition definition;
        definition.name = name;
        definition.width = definition.height = 64;
        collection->sprites.push_back(definition);
    }
    struct Case {
        int campaign;
        bool withCollection;
        const char* frame;
        const char* left;
    };
    const Case cases[] = {{1, true, "title_harbour_frame", "title_harbour_left_decor"},
                          {2, true, "title_brindlewood_frame", "title_brindlewood_left_decor"},
                          {2, false, "title_brindlewood_frame", "title_brindlewood_left_decor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.campaign) + (c.withCollection ? " collection" : " by name"));
        CampaignTitleFrame& frame = MakeFrame();
        // The test hands the collection over only through the sprites already set on the parts.
        // Without it the parts start blank and the default art is expected by name alone.
        if (c.withCollection) {
            frame.Panel->SetSprite(collection, "title_brindlewood_frame");
            frame.LeftDecoration->SetSprite(collection, "title_brindlewood_left_decor");
            frame.RightDecoration->SetSprite(collection, "title_brindlewood_right_decor");
        }
        frame.Init(CampaignOf(c.campaign), 0);
        EXPECT_EQ(frame.Panel->spriteName(), c.frame);
        EXPECT_EQ(frame.LeftDecoration->spriteName(), c.left);
        // The right decoration's name is the left one's with that one word swapped:
        // title_harbour_left_decor becomes title_harbour_right_decor. Both sides must therefore
        // come from the same set.
        EXPECT_EQ(frame.RightDecoration->spriteName(),
                  std::string(c.left).replace(std::string(c.left).find("left"), 4, "right"));
        engine::Destroy(&frame.gameObject());
    }
}

TEST_F(TitleFrameAndShortcutTest, ShortcutBadgeCountsCompletedOffersAgainstTheSeenCount) {
    struct Case {
        const char* name;
        bool iaps;
        std::set<int> storeItems;
        // Left unset, the key is not written at all, which differs from a stored 0. The badge
        // shows when there are more completed offers in the store than this count: 2 against 1
        // shows it, 2 against 2 does not.
        std::optional<int> seenCount;
        // An older list of seen offers, whose length takes the place of the stored count. Four
        // entries against two offers hide the badge although the stored count is 0, and in the
        // last case a stored 9 does not hide it.
        std::optional<std::string> legacy;
        bool visible;
        bool badge;
    };
    // No limited track: the classic offers count once, as the adventure tab lists them (campaigns
    // 1 and 2 completed, 3 not).
    const Case cases[] = {
        {"iaps off", false, {2201, 2202}, std::nullopt, std::nullopt, false, false},
        {"nothing seen", true, {2201, 2202}, std::nullopt, std::nullopt, true, true},
        {"one seen of two", true, {2201, 2202, 2203}, 1, std::nullopt, true, true},
        {"both seen", true, {2201, 2202, 2203}, 2, std::nullopt, true, false},
        {"offer gone from the store", true, {2201}, 1, std::nullopt, true, false},
        {"legacy list of four", true, {2201, 2202}, 0, std::string("a,b,c,d"), true, false},
        {"legacy list of one", true, {2201, 2202}, 9, std::string(""), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preferences outlast a single case, so a seen count or legacy list left by the previous
        // one would decide the next badge.
        engine::PlayerPrefs::DeleteAll();
        Send(player, std::string(R"({"config_data":{"adventure_iaps_enabled":)") + (c.iaps ? "true" : "false") + "}}");
        store.ids = c.storeItems;
        if (c.seenCount) engine::PlayerPrefs::SetInt(AdventureTabShortcutButton::kSeenCountKey, *c.seenCount);
        if (c.legacy) engine::PlayerPrefs::SetString(AdventureTabShortcutButton::kLegacySeenKey, *c.legacy);
        engine::GameObject& root = engine::GameObject::Create("Shortcut");
        auto& shortcut = root.AddComponent<AdventureTabShortcutButton>();
        shortcut.Badge = &engine::GameObject::Create("Badge", &root);
        // Switch, store stock and preferences are all in place before this call, because it
        // already settles both the visibility and the badge.
        shortcut.Init(StoreNavigationData("map_adventure_shortcut", "Map"));
        EXPECT_EQ(root.activeSelf(), c.visible);
        // With purchases switched off the whole shortcut is hidden, so its badge state is left
        // unchecked.
        if (c.visible) { EXPECT_EQ(shortcut.HasNewOffers(), c.badge); }
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(AdventureTabShortcutButton::kLegacySeenKey) && c.visible)
            << "the legacy list is read once and deleted";
        engine::Destroy(&root);
        StepFrames(1);
    }
}

TEST_F(TitleFrameAndShortcutTest, ShortcutFollowsMissionUpdatesAndOpeningHidesTheBadge) {
    Send(player, R"({"config_data":{"adventure_iaps_enabled":true}})");
    store.ids = {2201, 2202};
    engine::PlayerPrefs::SetInt(AdventureTabShortcutButton::kSeenCountKey, 2);
    engine::GameObject& root = engine::GameObject::Create("Shortcut");
    auto& shortcut = root.AddComponent<AdventureTabShortcutButton>();
    shortcut.Badge = &engine::GameObject::Create("Badge", &root);
    shortcut.Init(StoreNavigationData("map_adventure_shortcut", "Map"));
    EXPECT_FALSE(shortcut.HasNewOffers());
    // Writing the preference does not touch the badge by itself. The invoked event makes the
    // shortcut compare again, now two offers against one seen.
    engine::PlayerPrefs::SetInt(AdventureTabShortcutButton::kSeenCountKey, 1);
    missions.MissionsUpdated.Invoke();
    EXPECT_TRUE(shortcut.HasNewOffers()) << "refreshed on the missions' update";
    // Opening the shop has to clear the badge at once, with no further mission update in between.
    shortcut.OpenShop();
    EXPECT_FALSE(shortcut.HasNewOffers());
}

TEST_F(TitleFrameAndShortcutTest, CompletedOffersTakeTheLimitedTrackWhenOffered) {
    // All four offers are in stock, so stock is not what shortens the list: campaigns 3 and 6 are
    // left out because neither is completed.
    store.ids = {2201, 2202, 2203, 2206};
    const auto ids = [this] {
        std::vector<int> out;
        for (const auto& campaign : missions.CompletedAdventureOffers()) out.push_back(campaign->ID);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{1, 2})) << "no limited track: the classic track once";
}

TEST_F(TitleFrameAndShortcutTest, EntriesNameFrameIslandAndCharacters) {
    AdventureIslandPopup::RegisterTemplate();
    struct Case {
        const char* name;
        std::optional<ServiceAssetPrefabData> island;
        std::optional<std::string> track;
        bool showCharacters;
        bool logged;
        bool charactersActive;
    };
    // Prefab data for the one island that has any; the other two entries are initialised without
    // it.
    ServiceAssetPrefabData winter;
    winter.assetName = "WinterIsland";
    winter.assetBundleID = 14;
    const Case cases[] = {
        {"W", std::nullopt, std::nullopt, true, false, true},
        {"Winter Wonder", winter, std::string("winter"), false, false, false},
        {"Spring Fling", std::nullopt, std::string("spring"), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so a message from an earlier entry cannot satisfy or
        // spoil the check below.
        log.Clear();
        engine::GameObject* object = engine::Templates::Instantiate(AdventureIslandPopup::kEntryTemplate);
        ASSERT_NE(object, nullptr);
        auto* entry = object->GetComponent<AdventureIslandEntry>();
        int clicks = 0;
        entry->Init(c.name, c.island, [&clicks] { ++clicks; }, c.track, c.showCharacters);
        EXPECT_EQ(entry->Name->text(), c.name);
        // The name frame is 120 times the text width with a floor of 135, so any name narrower
        // than 1.125 gets the same minimum frame.
        EXPECT_FLOAT_EQ(entry->NameFrame->dimensions().x,
                        std::max(entry->Name->preferredWidth() * 120, 135.0f));
        EXPECT_FLOAT_EQ(entry->NameFrame->dimensions().y, 60);
        // Missing prefab data is reported just when the entry names a track. The first entry has
        // neither track nor data and must stay silent.
        EXPECT_EQ(log.Contains(std::string("Asset Prefab data for '") + c.name + "' island not found."), c.logged);
        EXPECT_EQ(entry->Island->assetName(), c.island ? "WinterIsland" : "");
        EXPECT_EQ(entry->Characters->activeSelf(), c.charactersActive);
        entry->OnClick();
        EXPECT_EQ(clicks, 1);
        engine::Destroy(object);
        StepFrames(1);
    }
}

TEST_F(TitleFrameAndShortcutTest, FullEnergyMovesTheBarAndHidesTheAddButton) {
    AdventureIslandPopup::RegisterTemplate();
    engine::GameObject& root = engine::GameObject::Create("Popup");
    auto& popup = root.AddComponent<AdventureIslandPopup>();
    engine::GameObject& bar = engine::GameObject::Create("EnergyBar", &root);
    popup.EnergyBar = &bar.AddComponent<PvEBar>();
    popup.EnergyAddButton = &engine::GameObject::Create("Add", &root);
    popup.FullEnergyPosition = &engine::GameObject::Create("Full", &root);
    popup.FullEnergyPosition->transform().SetLocalPosition({3, 1, 0});
    // Enabled again now that its parts are set.
    root.SetActive(false);
    root.SetActive(true);
    popup.EnergyBar->OnProgressComplete.Invoke();
    EXPECT_FLOAT_EQ(bar.transform().localPosition().x, 3);
    EXPECT_FALSE(popup.EnergyAddButton->activeSelf());
    // The button is shown again by hand before the popup is switched off. If the handler still ran
    // on the next event, it would hide the button and the last check would fail.
    popup.EnergyAddButton->SetActive(true);
    root.SetActive(false);
    popup.EnergyBar->OnProgressComplete.Invoke();
    EXPECT_TRUE(popup.EnergyAddButton->activeSelf()) << "only while the popup is enabled";
}

}  // namespace
