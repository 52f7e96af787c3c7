// The deck editor's lower tabs and its tutorial side in the running client over the fixture
// server: the mythics entries owned and not, the foils tab's save and empty message, which list
// each card event changes, the mythics drag refusal, the shared filter, and the tutorial events,
// actions and free upgrade cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DeckScreenFixture.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardReceivedPopup.h"
#include "collection/CardArchivePopup.h"
#include "collection/DeckSelectPopup.h"
#include "engine/Display.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "records/TutorialStepData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/NewInventoryNotification.h"

namespace {

// This number serves as the mythic's card id and as the item id of its fragments, so the tests use
// it to find both the card record and the item's quantity.
constexpr int kMythicID = 10501;
constexpr int kOwnedMythicID = 601;
// Must match the key and unit_index of the unit that the owned-mythic test adds to the boot reply.
constexpr UnitIndex kMythicUnit = UnitIndex::FromRaw(24);
// The tests expect this card to start in the deck strip and the next one in the library strip; the
// card event test asserts both before it changes anything.
constexpr UnitIndex kDeckCard = UnitIndex::FromRaw(3);
constexpr UnitIndex kLibraryCard = UnitIndex::FromRaw(22);

// Every test boots for itself, with BootHome or an edited reply, and then calls Open. The helpers
// read the lists through the open editor, so they must not be used before that.
class DeckTabsClient : public DeckScreenClient {
  protected:
    DeckTabsClient() { bootInSetUp_ = false; }
    // Returns null when the editor could not be opened from the home screen, so each test checks
    // the result before going on.
    DeckEditorPopup* Open() { return OpenFromHome(nullptr, false) ? Editor() : nullptr; }
    // Searches the strip again on every call, because a refresh may replace the records. Hold the
    // returned pointer only to look at one state; call again after an update. Null means the card
    // isn't listed.
    static std::shared_ptr<const ServiceCardData> Mythic(int id = kMythicID) {
        for (const auto& record : Editor()->MythicsScroller->GetAllCardsData())
            if (record && record->CardID == id) return record;
        return nullptr;
    }
    // Matches by unit, not by card id, so two copies of the same card count as different entries.
    static bool Lists(const CardScrollerViewNew& strip, UnitIndex unit) {
        for (const auto& record : strip.GetAllCardsData())
            if (record && record->UnitIndex == unit) return true;
        return false;
    }
    // Sends an action holding nothing but its name, the way the tutorial tests drive the editor.
    static void Act(const std::string& name) {
        Quobbly::Data::TutorialAction action;
        action.Entries["name"] = name;
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
    }
};

TEST_F(DeckTabsClient, AnOwnedMythicIsItsCopy_ReadyWhenItsFragmentsPayTheNextLevel) {
    // A second mythic, owned, with fragments and places to find them.
    BootWith([](nlohmann::ordered_json& init) {
        // This copies the existing mythic's JSON, so the new card keeps every field except the id
        // and name changed below. The original entry stays, which is why two mythics are expected
        // later.
        nlohmann::ordered_json card = init["card_data"]["10501"];
        card["id"] = kOwnedMythicID;
        card["name"] = "Frost Wyrm";
        init["card_data"]["601"] = card;
        // The unit makes the card owned at level 1. Card, item and user item share the id 601,
        // which ties the 12 fragments to this card.
        init["user_units"]["24"] = {{"unit_id", kOwnedMythicID}, {"unit_index", 24}, {"level", 1}};
        init["item_data"].push_back({{"id", kOwnedMythicID}, {"name", "Frost Fragments"}, {"mythic", true},
                                     {"where_to_get", {{{"type", "raffle"}, {"id", 4}}, {{"type", "mystery_box"}}}}});
        init["user_items"].push_back({{"id", kOwnedMythicID}, {"number", 12}, {"mythic", true}});
    });
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    const auto mythic = Mythic(kOwnedMythicID);
    ASSERT_NE(mythic, nullptr);
    EXPECT_EQ(editor->MythicsScroller->Count(), 2);
    EXPECT_FALSE(mythic->IsUncrafted);
    EXPECT_EQ(mythic->UnitIndex, kMythicUnit);
    EXPECT_EQ(mythic->Fragments, 12);
    // The expectation is computed from the game's own cost for level 1 to 2, so the test holds
    // whether or not 12 fragments are enough under the fixture's costs.
    EXPECT_EQ(mythic->IsReadyToUpgrade, 12 >= Managers::Card()->GetCardUpgradeCost(5, 1, 2));
    ASSERT_TRUE(mythic->WhereToFind.has_value());
    // One entry for the raffle and one for the mystery box, even though the second has no id.
    EXPECT_EQ(mythic->WhereToFind->size(), 2u);
    EXPECT_EQ(editor->MythicCardCountText->text(), "2");
    // A crafted mythic also moves from the ordinary collection.
    EXPECT_TRUE(Lists(*editor->LibraryScroller, kMythicUnit));
}

TEST_F(DeckTabsClient, AnUnownedMythicIsANewLevelOneRecord_ReadyFromTheCraftingCost) {
    BootHome();
    // The cost from level 0 to level 1 is the crafting cost. It must be above zero, or craft - 1
    // below would be a negative quantity.
    const int craft = Managers::Card()->GetCardUpgradeCost(5, 0, 1);
    ASSERT_GT(craft, 0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Mythic(), nullptr);
    EXPECT_EQ(Mythic()->Fragments, 24);
    struct Case {
        int fragments;
        bool ready;
    };
    // The two sides of the limit: one fragment short is not ready, and exactly the cost is.
    for (const Case c : {Case{craft - 1, false}, Case{craft, true}}) {
        SCOPED_TRACE(c.fragments);
        // The items are shared records, so writing the quantity here changes the inventory itself,
        // without a server reply.
        for (const auto& item : Managers::Items()->GetAllUserItems())
            if (item && item->ItemID == kMythicID) item->Quantity = c.fragments;
        // The strip has to be rebuilt after the edit, since its records carry their own fragment
        // count.
        Editor()->UpdateMythicsScroller(false);
        const auto mythic = Mythic();
        ASSERT_NE(mythic, nullptr);
        EXPECT_TRUE(mythic->IsUncrafted);
        // With no copy owned, the record uses the card's id as its CardUID and shows level 1
        // although it isn't crafted.
        EXPECT_EQ(mythic->CardUID, kMythicID);
        EXPECT_EQ(mythic->Level, 1);
        EXPECT_EQ(mythic->Fragments, c.fragments);
        EXPECT_EQ(mythic->IsReadyToUpgrade, c.ready);
    }
}

TEST_F(DeckTabsClient, TabsShowTheirContents_TheFoilsTabSavesFirst_AndSaysWhenEmpty) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // The tab change has something to save only if the deck differs from the saved one, so a card
    // is moved out first. Landed waits for that move to finish before the change is checked.
    ASSERT_TRUE(editor->MoveToLibrary(kDeckCard));
    ASSERT_TRUE(Landed());
    ASSERT_TRUE(editor->HasUnsavedDeckChanges());
    editor->OnLowerTabChange(DeckEditorPopup::FOILS_TAB);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setDeckUnits").empty(); }));
    EXPECT_TRUE(editor->_foilsTabContents->activeSelf());
    EXPECT_FALSE(editor->MythicsTabContents->activeSelf());
    // activeInHierarchy also turns false when a parent is switched off, so this holds whichever
    // object the tab change hides.
    EXPECT_FALSE(editor->LibraryScroller->gameObject().activeInHierarchy());
    // Whether the message shows is derived from the inventory, so the test stays right if the
    // fixture gains or loses foil-able cards.
    const bool none = Managers::Deck()->FoilAvailableInventory().empty();
    EXPECT_EQ(editor->_foilTabEmptyMessage->activeSelf(), none);
    EXPECT_EQ(editor->_foilsScroller->Count(), static_cast<int>(Managers::Deck()->FoilAvailableInventory().size()));
    EXPECT_FALSE(editor->_foilsNotification->gameObject().activeSelf());
    // A tab's notification stops refreshing while that tab is open and starts again once it is
    // left. The mythics and inventory steps below check the same rule for both notifications.
    EXPECT_FALSE(editor->_foilsNotification->RefreshEnabled());

    editor->OnLowerTabChange(DeckEditorPopup::MYTHICS_TAB);
    EXPECT_TRUE(editor->MythicsTabContents->activeSelf());
    EXPECT_FALSE(editor->_foilsTabContents->activeSelf());
    EXPECT_FALSE(editor->FragmentsNotification->RefreshEnabled());
    editor->OnLowerTabChange(DeckEditorPopup::INVENTORY_TAB);
    EXPECT_TRUE(editor->LibraryScroller->gameObject().activeInHierarchy());
    EXPECT_FALSE(editor->MythicsTabContents->activeSelf());
    EXPECT_TRUE(editor->FragmentsNotification->RefreshEnabled());
    EXPECT_TRUE(editor->_foilsNotification->RefreshEnabled());
}

TEST_F(DeckTabsClient, EachCardEventChangesItsList) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // Builds a fresh copy from the deck manager, so a card can still be broadcast after the strips
    // have dropped it.
    const auto record = [](UnitIndex unit) { return ServiceCardData(*Managers::Deck()->GetCard(unit)); };
    ASSERT_TRUE(Lists(*editor->DeckScroller, kDeckCard));
    ASSERT_TRUE(Lists(*editor->LibraryScroller, kLibraryCard));

    // The same event goes out for a deck card and a library card, and each must leave the strip it
    // is in.
    Messenger::Broadcast<ServiceCardData>("REMOVE_CARD_FROM_INVENTORY", record(kDeckCard));
    Messenger::Broadcast<ServiceCardData>("REMOVE_CARD_FROM_INVENTORY", record(kLibraryCard));
    EXPECT_FALSE(Lists(*editor->DeckScroller, kDeckCard));
    EXPECT_FALSE(Lists(*editor->LibraryScroller, kLibraryCard));
    Messenger::Broadcast<ServiceCardData>("ADD_CARD_TO_INVENTORY", record(kDeckCard));
    Messenger::Broadcast<ServiceCardData>("ADD_CARD_TO_INVENTORY", record(kLibraryCard));
    EXPECT_TRUE(Lists(*editor->DeckScroller, kDeckCard));
    // The added card returns to the deck strip alone; appearing in the library too would show the
    // same unit twice.
    EXPECT_FALSE(Lists(*editor->LibraryScroller, kDeckCard));
    EXPECT_TRUE(Lists(*editor->LibraryScroller, kLibraryCard));

    // The mythics list's own events touch only it (and the copy's list for an update).
    const auto mythic = std::make_shared<ServiceCardData>(*Mythic());
    // The record was copied beforehand because Mythic() finds nothing once the strip is empty. The
    // fixture has one mythic, so the count goes from 1 to 0 and back to 1.
    Messenger::Broadcast<ServiceCardData>("REMOVE_CARD_FROM_MYTHICS_INVENTORY", *mythic);
    EXPECT_EQ(editor->MythicsScroller->Count(), 0);
    Messenger::Broadcast<ServiceCardData>("ADD_CARD_TO_MYTHICS_INVENTORY", *mythic);
    EXPECT_EQ(editor->MythicsScroller->Count(), 1);

    // A foil goes in only while the foil-able inventory holds more of it than the list shows.
    const auto& foilable = Managers::Deck()->FoilAvailableInventory();
    const int before = editor->_foilsScroller->Count();
    // With nothing foil-able, a library card takes the place of a foil. The expected count is the
    // same either way, as that card can neither be added nor found for removal.
    ServiceCardData foil = foilable.empty() ? record(kLibraryCard) : ServiceCardData(foilable.front());
    Messenger::Broadcast<ServiceCardData>("ADD_CARD_TO_FOILS_INVENTORY", foil);
    // The strip already shows as many copies as the inventory holds, so the extra add is ignored.
    EXPECT_EQ(editor->_foilsScroller->Count(), before);
    // Removing first makes room: with one foil-able card listed, the count goes 1, 0, 1. An add
    // without that removal would leave it at 1.
    Messenger::Broadcast<ServiceCardData>("REMOVE_CARD_FROM_FOILS_INVENTORY", foil);
    Messenger::Broadcast<ServiceCardData>("ADD_CARD_TO_FOILS_INVENTORY", foil);
    EXPECT_EQ(editor->_foilsScroller->Count(), before);
}

TEST_F(DeckTabsClient, AnItemUpdateWaitsWhileAPopupIsOpen) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Mythic()->Fragments, 24);
    // Changes the quantity behind the strip's back; the strip should keep showing 24 until an
    // update event is acted on.
    for (const auto& item : Managers::Items()->GetAllUserItems())
        if (item && item->ItemID == kMythicID) item->Quantity = 30;
    // Any open popup will do to hold the update back, so a plain message is used. The wait makes
    // sure it is showing before the event goes out.
    Managers::Popup()->Message("busy", {}, {}, 0);
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    Messenger::Broadcast("ITEM_INVENTORY_UPDATED");
    EXPECT_EQ(Mythic()->Fragments, 24);
    CloseMessage();
    // The event is sent again after closing, so the test requires a refresh on this second event
    // and makes no demand that the earlier one be replayed.
    Messenger::Broadcast("ITEM_INVENTORY_UPDATED");
    EXPECT_EQ(Mythic()->Fragments, 30);
}

TEST_F(DeckTabsClient, AMythicDraggedOutIsRefused_WithTheTabsText) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // The card is built by hand so that the drag's end can be called directly, without simulating
    // touches. An ordinary library card is enough: the refusal is expected because the drag comes
    // from the mythics strip.
    engine::GameObject* object = CardView::instantiateCard(&editor->gameObject());
    ASSERT_NE(object, nullptr);
    CardView& card = *object->GetComponent<CardView>();
    card.Initialize(kLibraryCard, CardView::CardStatus::offScreen, 0);
    const char* more = " Collect more fragments to craft this Mythic card.";
    // The card's position decides which list it was dropped on, so placing it at a strip's own
    // position counts as a drop there.
    card.transform().SetPosition(editor->DeckScroller->transform().position());
    EXPECT_FALSE(editor->OnMythicsDragEnd(*editor->MythicsScroller, 0, card));
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), std::string("Can't add un-crafted card to your deck.") + more);
    CloseMessage();
    // The recycle strip takes the place of the deck strip, so the tab must change before the
    // second drop. Touch returning marks the end of the switch.
    editor->OnUpperTabChange(DeckEditorPopup::RECYCLE_TAB);
    ASSERT_TRUE(RunUntil([editor] { return editor->TouchEnabled(); }));
    card.transform().SetPosition(editor->RecycleScroller->transform().position());
    EXPECT_FALSE(editor->OnMythicsDragEnd(*editor->MythicsScroller, 0, card));
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), std::string("Can't recycle un-crafted card.") + more);
    CloseMessage();
    // Away from either list nothing is said.
    card.transform().SetPosition({100, 100, 0});
    EXPECT_FALSE(editor->OnMythicsDragEnd(*editor->MythicsScroller, 0, card));
    // A message may take a frame to show, so a check straight after the call could pass too early.
    Engine().StepFrames(2);
    EXPECT_FALSE(MessageShown());
    // Covers all three drops: a refused card must not have ended up in the bin.
    EXPECT_TRUE(editor->RecycleBin().empty());
}

TEST_F(DeckTabsClient, OneFilterForTheThreeCollectionLists_NeverTheDeckOrTheBin) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    editor->ShowCardFilterPopup();
    CardFilterPopup* filter = editor->FilterPopup();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->ViewType(), FilterViewType::Inventory);
    filter->OnAction();
    // This must come before the comparisons: if no filter had been set, three null filters would
    // also compare equal.
    ASSERT_NE(editor->LibraryScroller->CardFilter(), nullptr);
    // The same filter object is expected in all three strips, not merely equal settings.
    EXPECT_EQ(editor->MythicsScroller->CardFilter(), editor->LibraryScroller->CardFilter());
    EXPECT_EQ(editor->_foilsScroller->CardFilter(), editor->LibraryScroller->CardFilter());
    EXPECT_NE(editor->DeckScroller->CardFilter(), editor->LibraryScroller->CardFilter());
    EXPECT_NE(editor->RecycleScroller->CardFilter(), editor->LibraryScroller->CardFilter());
}

// The filter panel opened from the editor shows every group's toggles side by side inside its frame,
// tells a toggle that is on from one that is off, and its apply button hands the filter over.
TEST_F(DeckTabsClient, FilterPanel_TogglesInsideItsFrame_ApplyButtonFilters) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    editor->ShowCardFilterPopup();
    CardFilterPopup* filter = editor->FilterPopup();
    ASSERT_NE(filter, nullptr);
    // A condition that never holds turns RunUntil into a plain wait, so the panel has settled
    // before positions are read.
    RunUntil([] { return false; }, 60);
    const auto* frame = filter->gameObject().GetComponent<engine::SpriteView>();
    ASSERT_NE(frame, nullptr);
    const engine::Vector3 centre = filter->transform().position();
    // Positions are measured from the panel's centre, so half the frame is the limit. With a frame
    // 800 wide, a toggle 390 from the centre passes and one at 410 fails.
    const engine::Vector2 half{frame->size().x / 2, frame->size().y / 2};
    for (const auto* list : {&filter->Rarities, &filter->Fusions, &filter->SortTypes}) {
        // Starts far to the left so the first toggle of each group passes the spacing check; it is
        // reset for every group.
        float previousX = -1e9f;
        for (const auto& toggle : *list) {
            SCOPED_TRACE(toggle->gameObject().name());
            // Hidden toggles take no part in the row, so they neither need to fit nor move
            // previousX.
            if (!toggle->gameObject().activeSelf()) continue;
            const engine::Vector3 at = toggle->transform().position();
            EXPECT_LT(std::abs(at.x - centre.x), half.x);
            EXPECT_LT(std::abs(at.y - centre.y), half.y);
            // Compares the distance between centres with the toggle's width. Two toggles 100 wide
            // must be at least 100 apart, and one placed to the left of its predecessor gives a
            // negative distance and fails.
            EXPECT_GE(at.x - previousX, toggle->size().x) << "toggles of a row do not overlap";
            previousX = at.x;
        }
    }
    // The third toggle stands for rarity 3, the value expected in the filter at the end: index 2,
    // value 3.
    engine::Toggle& epic = *filter->Rarities[2];
    ASSERT_TRUE(epic.Click());
    Engine().StepFrames(2);
    const auto colour = [](const engine::Toggle& t) { return t.gameObject().GetComponent<engine::SpriteView>()->color(); };
    // The first rarity was not clicked, so it serves as the example of a toggle that is off.
    EXPECT_GT(colour(epic).r, colour(*filter->Rarities[0]).r) << "the chosen rarity shows brighter";
    engine::GameObject* apply = filter->gameObject().Find("ApplyButton");
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([filter] { return !filter->gameObject().activeInHierarchy(); }));
    ASSERT_NE(editor->LibraryScroller->CardFilter(), nullptr);
    // Exactly one value proves that the click reached the filter and that no other rarity was
    // chosen along with it.
    EXPECT_EQ(editor->LibraryScroller->CardFilter()->Rarities, (std::vector<int>{3}));
}

TEST_F(DeckTabsClient, ArchiveButtonsOpenTheArchiveOnTheirTabs_KeptForReuse) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // Pairs each opening method with the tab it must lead to, so one loop can run all three
    // through member pointers.
    const std::pair<void (DeckEditorPopup::*)(), CardArchivePopup::Tab> cases[] = {
        {&DeckEditorPopup::ShowCardArchive, CardArchivePopup::Tab::Card},
        {&DeckEditorPopup::ShowDeckComboArchive, CardArchivePopup::Tab::DeckCombos},
        {&DeckEditorPopup::ShowBuyBack, CardArchivePopup::Tab::Buyback},
    };
    CardArchivePopup* first = nullptr;
    for (const auto& [open, tab] : cases) {
        SCOPED_TRACE(static_cast<int>(tab));
        (editor->*open)();
        ASSERT_TRUE(RunUntil([] { return Visible<CardArchivePopup>() != nullptr; }));
        CardArchivePopup* archive = Visible<CardArchivePopup>();
        EXPECT_EQ(archive->InitialTab(), tab);
        EXPECT_TRUE(archive->DontDestroyOnHide);
        if (!first) first = archive;
        // Reuse means the same object every time, so the tab check above also proves that a kept
        // popup takes the newly requested tab.
        EXPECT_EQ(archive, first);
        archive->Hide();
        // The next round looks for a visible archive, so it must not find this one while it is
        // still closing.
        ASSERT_TRUE(RunUntil([] { return Visible<CardArchivePopup>() == nullptr; }));
    }
}

// The upgrade-boost card in the collection is drawn as a dust card as large as the card frames
// beside it, with art, and under its own name plate.
TEST_F(DeckTabsClient, TheBoostCardIsADustCardOfACardsSize_UnderItsName) {
    BootHome();
    ASSERT_NE(Open(), nullptr);
    RunUntil([] { return false; }, 30);
    // The capture draws the frame that the list of drawn sprites is then read from, so it has to
    // come first.
    ASSERT_FALSE(engine::Display::CapturePng(1920, 1080).png.empty());
    const auto& drawn = engine::Display::LastDrawnSprites();
    // The list's size means "not found". It also lets the loop keep only the first dust card, as
    // the index changes once.
    std::size_t dust = drawn.size();
    float frameWidth = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].path.find("LibraryScroller") == std::string::npos) continue;
        if (drawn[i].sprite == "dustCard_01" && dust == drawn.size()) dust = i;
        // Each frame overwrites the width, so the last one in the library strip is used; this
        // relies on the cards in the strip having one size.
        if (drawn[i].path.ends_with("/Scaler/Frame/BaseFrame")) frameWidth = drawn[i].pixels.width;
    }
    ASSERT_LT(dust, drawn.size()) << "the dust card is drawn";
    EXPECT_GT(frameWidth, 0);
    // A tenth either way is allowed: beside a frame 200 pixels wide, the dust card may measure 180
    // to 220.
    EXPECT_NEAR(drawn[dust].pixels.width, frameWidth, frameWidth * 0.1f);
    // The path up to the scaler identifies one card, so the name plate found below must belong to
    // this card and not to a neighbour.
    const std::string card = drawn[dust].path.substr(0, drawn[dust].path.find("/Scaler/"));
    bool nameAfter = false;
    // Later entries are drawn on top, so the search starts after the dust card; a plate found only
    // before it would be hidden beneath.
    for (std::size_t i = dust + 1; i < drawn.size(); ++i)
        if (drawn[i].path == card + "/Scaler/NameFrame") nameAfter = true;
    EXPECT_TRUE(nameAfter) << "the name plate is drawn over the dust card";
    const auto missing = engine::Display::LastMissingArt().names;
    // A sprite can be listed as drawn although its art was not found, so the missing names are
    // checked as well.
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "dustCard_01"), 0);
}

// --- Tutorials ---

// Every tutorial complete but the listed ones (the home screen's own gates stay open).
class TutorialsLeft : public TutorialProgress {
  public:
    // Ids that are left to the base class to decide; every id outside this list counts as
    // complete.
    std::vector<int> incomplete;
    // An id outside the list is complete at once; a listed one gets the base's answer. With 550
    // listed it starts incomplete, and becomes complete once the base counts it as such, without
    // leaving the list.
    bool IsTutorialComplete(int id) const override {
        return std::find(incomplete.begin(), incomplete.end(), id) == incomplete.end() ||
               TutorialProgress::IsTutorialComplete(id);
    }
};

class DeckTutorialClient : public DeckTabsClient {
  protected:
    // Declared before the lifetime on purpose: members are destroyed in reverse order, so the
    // watch ends before the object it guards is gone.
    TutorialsLeft tutorials;
    engine::Lifetime owner;
    // Tests call this after booting and before opening the editor, because the opening itself
    // already raises or completes tutorials.
    void Install(std::vector<int> incomplete) {
        tutorials.incomplete = std::move(incomplete);
        IHomeTutorial::SetCurrent(&tutorials, owner.Watch());
    }
    // Adds to the base's list and leaves the incomplete list alone, since the check accepts either
    // source.
    void Complete(int id) { tutorials.complete.push_back(id); }
    void Uncomplete(int id) { tutorials.incomplete.push_back(id); }
    // Boots without the mythic's fragments, and with one or two decks, so the opening takes the
    // path where the deck count decides.
    void OpenWithoutFragments(bool twoDecks) {
        BootWith([twoDecks](nlohmann::ordered_json& init) {
            auto& items = init["user_items"];
            // The loop has no step of its own: erase returns the next element, and advancing after
            // it as well would skip one.
            for (auto it = items.begin(); it != items.end();)
                it = (*it)["id"] == kMythicID ? items.erase(it) : it + 1;
            // Index 1 is the second deck, so the first one remains.
            if (!twoDecks) init["user_decks"].erase(1);
        });
        Install({650, 660});
        ASSERT_NE(Open(), nullptr);
    }
    // The offered names build up over a test, so clear the list before checking that something is
    // raised again or not at all.
    bool Offered(const std::string& name) const {
        return std::find(tutorials.offered.begin(), tutorials.offered.end(), name) != tutorials.offered.end();
    }
};

TEST_F(DeckTutorialClient, OpeningWithFragments_SelectsTheMythicsTab_AndCompletesItsTabTutorial) {
    BootHome();
    Install({550, 640, 650, 660});
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Offered("triggerMythicsTutorial"));
    // The multiple-decks tutorial is also incomplete here, so this shows that having fragments
    // takes precedence over it.
    EXPECT_FALSE(Offered("triggerMultipleDecksTutorial"));
    // The exact list matters: 550, 650 and 660 are incomplete too and must not be completed by the
    // opening.
    EXPECT_EQ(tutorials.autoCompleted, std::vector<int>{640});
    EXPECT_EQ(editor->LowerTab(), DeckEditorPopup::MYTHICS_TAB);
    EXPECT_TRUE(editor->MythicsTabContents->activeSelf());
}

// Without fragments the deck count decides the multiple-decks tutorial.
TEST_F(DeckTutorialClient, OpeningWithoutFragmentsAndTwoDecks_CompletesTheMultipleDecksTutorial) {
    OpenWithoutFragments(true);
    EXPECT_FALSE(Offered("triggerMythicsTutorial"));
    EXPECT_FALSE(Offered("triggerMultipleDecksTutorial"));
    // With a second deck already there, 660 is completed without its tutorial being raised.
    EXPECT_EQ(tutorials.autoCompleted, std::vector<int>{660});
    EXPECT_EQ(Editor()->LowerTab(), DeckEditorPopup::INVENTORY_TAB);
    // The mythics tab without fragments says it was tapped.
    Editor()->OnLowerTabChange(DeckEditorPopup::MYTHICS_TAB);
    EXPECT_TRUE(Offered("mythicsTabTapped"));
    EXPECT_FALSE(Offered("triggerMythicsTutorial"));
}

TEST_F(DeckTutorialClient, OpeningWithoutFragmentsAndOneDeck_RaisesTheMultipleDecksTutorial) {
    OpenWithoutFragments(false);
    EXPECT_FALSE(Offered("triggerMythicsTutorial"));
    EXPECT_TRUE(Offered("triggerMultipleDecksTutorial"));
    // The opposite of the two-deck case: the tutorial is raised, so it must not be completed at
    // the same time.
    EXPECT_TRUE(tutorials.autoCompleted.empty());
}

TEST_F(DeckTutorialClient, TheRecycleTabRaisesItsTutorialUntilComplete) {
    BootHome();
    Install({550});
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    editor->OnUpperTabChange(DeckEditorPopup::RECYCLE_TAB);
    ASSERT_TRUE(RunUntil([this] { return Offered("triggerRecycleTutorial"); }));
    EXPECT_EQ(editor->LowerTab(), DeckEditorPopup::INVENTORY_TAB);
    // Going back to the deck tab makes the next switch to the recycle tab a real change.
    editor->OnUpperTabChange(DeckEditorPopup::DECK_TAB);
    tutorials.offered.clear();
    Complete(550);
    editor->OnUpperTabChange(DeckEditorPopup::RECYCLE_TAB);
    // Gives a late event some frames to arrive, since the first raise was also waited for.
    Engine().StepFrames(3);
    EXPECT_FALSE(Offered("triggerRecycleTutorial"));
}

TEST_F(DeckTutorialClient, ActionsByName_UnknownOnesIgnored) {
    BootHome();
    Install({});
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // Unknown: nothing shows, nothing goes out.
    const std::size_t popupsBefore = Managers::Popup()->visiblePopups().size();
    Act("danceAJig");
    Act("");
    Engine().StepFrames(3);
    // Neither the unknown name nor the empty one may open anything.
    EXPECT_EQ(Managers::Popup()->visiblePopups().size(), popupsBefore);

    Act("selectCardToUpgrade");
    ASSERT_TRUE(RunUntil([] { return Visible<CardInfoPopup>() != nullptr; }));
    // The card's details open without touch, so the player can't act on them outside the tutorial.
    EXPECT_FALSE(Visible<CardInfoPopup>()->IsTouchEnabled());
    Visible<CardInfoPopup>()->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<CardInfoPopup>() == nullptr; }));

    // The next two actions work on the selection popup, so it has to be open before a deck is
    // added or selected.
    Act("showDeckSelectPopup");
    ASSERT_TRUE(RunUntil([] { return Visible<DeckSelectPopup>() != nullptr; }));
    Act("addDeck");
    // The request is recorded before its reply has been dealt with. Waiting for the loading popup
    // to go as well makes sure the deck exists before it is selected.
    ASSERT_TRUE(RunUntil([this] {
        return !server_->RequestsFor("enableAdditionalDeck").empty() && Visible<LoadingPopup>() == nullptr;
    }));
    ASSERT_TRUE(Offered("deckAdded"));
    Act("selectSecondDeck");
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setActiveDeck").empty(); }));
    EXPECT_EQ(server_->RequestsFor("setActiveDeck").back().FormValue("deck_id"), "2");

    Act("showFreeUpgradeCard");
    ASSERT_TRUE(RunUntil([] { return Visible<CardReceivedPopup>() != nullptr; }));
    // The editor keeps hold of this popup, which lets the later action by name close it.
    EXPECT_EQ(editor->TutorialFreeUpgradeCardReceivedPopup(), Visible<CardReceivedPopup>());
    Act("putFreeUpgradeCardInInventory");
    ASSERT_TRUE(RunUntil([] { return Visible<CardReceivedPopup>() == nullptr; }));
}

TEST_F(DeckTutorialClient, FreeUpgradeCards_TheOwnedBoostsUnitsInReplyOrder_OthersSkipped) {
    // Three ids come back, but only one is expected to lead to a unit, with index 6. The others
    // must drop out without stopping the rest.
    server_->SetReply("tutorialGiveUpgradeCard",
                      fixture::FixtureReply::Text(
                          R"({"result":true,"message":"tutorialGiveUpgradeCard","new_cards":[4242,7001,101]})"));
    BootHome();
    Install({});
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    Act("giveFreeUpgradeCard");
    ASSERT_TRUE(RunUntil([this] { return Offered("freeUpgradeCardReceived"); }));
    EXPECT_EQ(server_->RequestsFor("tutorialGiveUpgradeCard").size(), 1u);
    EXPECT_EQ(editor->TutorialFreeUpgradeCardUnitIndices(), std::vector<UnitIndex>{UnitIndex::FromRaw(6)});
    // The gift counts as an unsaved change although the player moved no card.
    EXPECT_TRUE(editor->HasUnsavedDeckChanges());
    ASSERT_NE(editor->LibraryScroller->CardFilter(), nullptr);
}

TEST_F(DeckTutorialClient, ATutorialsStartSavesAndItsEndGivesTouchBack) {
    BootHome();
    Install({});
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // A pending change is needed, or the tutorial's start would have nothing to save.
    ASSERT_TRUE(editor->MoveToLibrary(kDeckCard));
    ASSERT_TRUE(Landed());
    Messenger::Broadcast("TUTORIAL_ACTIVATED");
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setDeckUnits").empty(); }));
    // Touch is switched off by hand, so finding it on afterwards can only come from the tutorial's
    // end.
    editor->TouchEnabled(false);
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    EXPECT_TRUE(editor->TouchEnabled());
    // Between the upgrade tutorial's parts, its end leads into the second part a second later.
    Uncomplete(501);
    tutorials.offered.clear();
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    // Five frames are far less than the second's delay, so the event must not have come yet; the
    // wait below then catches it. The earlier end raised no such step, as 501 was still complete.
    Engine().StepFrames(5);
    EXPECT_FALSE(Offered("cardUpgraded"));
    ASSERT_TRUE(RunUntil([this] { return Offered("cardUpgraded"); }));
}

}  // namespace

TEST_F(DeckTabsClient, ADetailPopupShownSavesTheDeckFirst_TouchBackOnceSaved) {
    BootHome();
    DeckEditorPopup* editor = Open();
    ASSERT_NE(editor, nullptr);
    // The strips are held as plain pointers that the editor owns, so the editor must stay open for
    // the whole loop.
    struct Case {
        const char* name;
        bool change;
        CardScrollerViewNew* strip;
    };
    const Case cases[] = {{"library after a change", true, editor->LibraryScroller.get()},
                          {"deck without a change", false, editor->DeckScroller.get()},
                          {"mythics after a change", true, editor->MythicsScroller.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.change) {
            // The same card goes back and forth: the first case moves it to the library, and the
            // third finds it there and returns it to the deck. Either move leaves a real change to
            // save.
            ASSERT_TRUE(Lists(*editor->DeckScroller, kDeckCard) ? editor->MoveToLibrary(kDeckCard)
                                                               : editor->MoveToDeck(kDeckCard));
            ASSERT_TRUE(Landed());
        }
        // For the deck case this also relies on the first case having saved, as nothing else
        // resets the change.
        ASSERT_EQ(editor->HasUnsavedDeckChanges(), c.change);
        // Clearing here lets each case count only its own saves.
        server_->ClearRequests();
        ASSERT_GT(c.strip->Count(), 0);
        // The popup is taken from the strip under test, so all three strips are shown to save, not
        // only the library's.
        CardInfoPopup* details = c.strip->InfoPopup();
        ASSERT_NE(details, nullptr);
        details->Init(c.strip->GetAllCardsData(), 0, nullptr, std::nullopt, std::nullopt, false);
        details->Show();
        ASSERT_TRUE(RunUntil([&] { return details->State == Popup::TState::Visible; }));
        // Touch comes back only after the save, so this wait has to come before the requests are
        // counted: one after a change, none without.
        ASSERT_TRUE(RunUntil([&] { return details->IsTouchEnabled(); }));
        EXPECT_EQ(server_->RequestsFor("setDeckUnits").size(), c.change ? 1u : 0u);
        EXPECT_FALSE(editor->HasUnsavedDeckChanges());
        details->Hide();
        // The next case must start with this popup fully hidden, not still on its way out.
        ASSERT_TRUE(RunUntil([&] { return details->State == Popup::TState::Hidden; }));
    }
}
