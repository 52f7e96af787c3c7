// The items popup in the running client: opened from the home menu's inventory button over the
// fixture's inventory, every use path against the fixture server, and the list rebuilt from the
// replies' inventory with the used item still selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "fixture/FixtureReply.h"
#include "heroes/ResearchScreen.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "platform/RecordingRewardedVideo.h"
#include "records/ServiceItemData.h"
#include "records/ServiceUserData.h"
#include "rewards/InventoryButton.h"
#include "rewards/ItemsPopup.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "support/TempDir.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SliderPopup.h"

namespace {

// Tied to the layout of the home menu: if an object on this path is renamed or moved, OpenFromHome
// finds no button and returns null.
constexpr const char* kInventoryButton = "/UIContainer/SlidingMenu/Container/InnerFrame/Inventory Button";

class ItemsClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. The
        // platform side owns the recorder from then on, so video_ must not be used once TearDown
        // has replaced it.
        video_ = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
    }
    void TearDown() override {
        platform::RewardedVideo::SetCurrent(nullptr);
        ClientFixture::TearDown();
    }

    // Boots to the home screen with the stone tutorials done and taps the inventory button.
    ItemsPopup* OpenFromHome() {
        // These preferences are written before StartProcess so that the client already finds them
        // when it starts. The loop sets TutorialComplete_701 to TutorialComplete_705.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        for (int tutorial = 701; tutorial <= 705; ++tutorial)
            engine::PlayerPrefs::SetInt("TutorialComplete_" + std::to_string(tutorial), 1);
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        // The tap waits for a settled home screen, with loading over and the start-up popups gone.
        EXPECT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        engine::GameObject* button = engine::GameObject::FindByPath(kInventoryButton);
        // GoogleTest's fatal assertions need a function returning void, so this helper only
        // expects and hands back null. The tests assert on the result before they use it.
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        EXPECT_NE(button->GetComponent<InventoryButton>(), nullptr);
        // Calls the button's click handler directly, so whether a touch at that place on the
        // screen would reach the button is not covered here.
        button->GetComponent<engine::Button>()->onClick.Invoke(engine::Vector2{});
        ItemsPopup* popup = engine::GameObject::FindObjectOfType<ItemsPopup>();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            EXPECT_TRUE(RunUntil([popup] { return popup->IsVisible() && popup->IsTouchEnabled(); }));
        }
        return popup;
    }

    static std::vector<int> TileIDs(const ItemsPopup& popup) {
        std::vector<int> ids;
        // An empty tile is listed as -1, so it shows up as a difference in the comparison instead
        // of being dereferenced.
        for (const auto& tile : popup.Tiles()) ids.push_back(tile ? tile->itemID() : -1);
        return ids;
    }
    static void Select(ItemsPopup& popup, int itemID) {
        for (const auto& tile : popup.Tiles())
            if (tile && tile->itemID() == itemID) tile->ShowInfo();
        // A failed assertion leaves only this helper. The test is marked as failed but its next
        // lines still run.
        ASSERT_TRUE(popup.SelectedItem() && popup.SelectedItem()->ItemID == itemID);
    }
    std::optional<fixture::RecordedRequest> Last(const std::string& message) const {
        std::optional<fixture::RecordedRequest> found;
        // There is no early exit, so a later match replaces an earlier one: after two useItem
        // requests the second is returned.
        for (const auto& request : server_->Requests())
            if (request.message == message) found = request;
        return found;
    }
    // Looks through all the server has recorded, start-up included, so a check that something was
    // not sent covers the whole test up to that point.
    bool Sent(const std::string& message) const { return Last(message).has_value(); }

    // Not owned; set in SetUp and valid until TearDown.
    platform::RecordingRewardedVideo* video_ = nullptr;
    testsupport::TempDir pictures_;
};

TEST_F(ItemsClient, UseItem_SendsUseItem_ShowsTheRewards_AndRebuildsWithTheItemStillSelected) {
    ItemsPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    // By order, the fragments (10501) and shards (2004100) left out; the unordered ones last.
    EXPECT_EQ(TileIDs(*popup), (std::vector<int>{1001, 200001, 200002, 1003, 1023, 30020, 3001, 3002, 4001,
                                                 7100, 212, 1021, 30010, 200010, 1130, 30001, 30002}));
    // Nothing has been picked by the test: the popup itself selects its first tile, 1001. Holding
    // 2 of it matters, because one is left after the use and the selection can survive the
    // rebuild.
    ASSERT_EQ(popup->SelectedItem()->ItemID, 1001);
    EXPECT_EQ(popup->SelectedItem()->Quantity, 2);
    EXPECT_TRUE(popup->InfoButton && !popup->InfoButton->activeSelf());

    popup->UseItem();
    EXPECT_FALSE(popup->IsTouchEnabled()) << "touch is off while the use is in flight";
    RewardPopup* rewards = nullptr;
    // The reward popup does not exist until the reply has been handled, so it is looked up afresh
    // on every pass. Touch coming back is part of the condition because the use is only over then.
    ASSERT_TRUE(RunUntil([&] {
        rewards = engine::GameObject::FindObjectOfType<RewardPopup>();
        return rewards && rewards->IsVisible() && popup->IsTouchEnabled();
    }));
    const auto use = Last("useItem");
    ASSERT_TRUE(use);
    EXPECT_EQ(use->FormValue("item_id"), "1001");
    EXPECT_EQ(use->FormValue("quantity"), "1");
    // Down from 17 tiles to 13 although a single item was used: the list is rebuilt from the
    // inventory in the reply, not patched by lowering one count.
    ASSERT_EQ(popup->Tiles().size(), 13u);
    ASSERT_NE(popup->SelectedItem(), nullptr);
    EXPECT_EQ(popup->SelectedItem()->ItemID, 1001) << "still held, still selected";
    EXPECT_EQ(popup->SelectedItem()->Quantity, 1) << "the rebuilt list's record";
    rewards->Hide();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<RewardPopup>() == nullptr; }));
    ASSERT_TRUE(RunUntil([popup] { return popup->IsVisible(); }));
    // The loading popup may be destroyed or just hidden after use, and either will do.
    const auto* loading = engine::GameObject::FindObjectOfType<LoadingPopup>();
    EXPECT_TRUE(loading == nullptr || !loading->IsVisible()) << "the loading popup has gone";
}

// Each tile shows its item's icon, fitted to the tile, beside a name that keeps to the tile; the
// popup stands on its own panel and its picture has no sprite without art.
TEST_F(ItemsClient, Tiles_ShowEachItemsIconFittedBesideItsName_OnThePopupsPanel) {
    ItemsPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* panel = popup->gameObject().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    struct Case {
        int item;
        const char* icon;
    } cases[] = {{1001, "item_energy_small"}, {200001, "item_mythic_stones"}, {30020, "ad_crate"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const ItemView* tile = nullptr;
        for (const auto& shown : popup->Tiles())
            if (shown && shown->itemID() == c.item) tile = shown.get();
        ASSERT_NE(tile, nullptr);
        const engine::SpriteView* sprite = nullptr;
        ASSERT_TRUE(RunUntil([&] {
            sprite = tile->IconAsset->gameObject().GetComponentInChildren<engine::SpriteView>(true);
            // The sprite may be there before its icon is, so the wait goes on until it has a name.
            return sprite && !sprite->spriteName().empty();
        }));
        EXPECT_EQ(sprite->spriteName(), c.icon);
        EXPECT_TRUE(sprite->HasCollection()) << "the icon's art is known, so is its size";
        const engine::Rect bounds = sprite->GetBounds();
        // The size as drawn is the longer side times the scale. Bounds of 80 by 40 at a scale of
        // 0.5 give 40, and that is what has to match ItemTargetSize; the shorter side only
        // follows.
        const float drawn = std::max(bounds.width, bounds.height) * sprite->transform().localScale().x;
        EXPECT_NEAR(drawn, tile->ItemTargetSize, 1e-3f);
        EXPECT_LT(tile->ItemTargetSize, ItemsPopup::kTileSize.y) << "the icon fits the tile's height";
        EXPECT_GT(tile->TitleText->size().x, 0.0f) << "the name wraps within the tile";
        EXPECT_LT(tile->TitleText->size().x, ItemsPopup::kTileSize.x);
    }
    // The capture has to come first, because the report read next is about the last picture drawn.
    EXPECT_TRUE(engine::Display::Capture(pictures_.path() / "ItemsPopup.png"));
    const engine::Display::ArtReport art = engine::Display::LastMissingArt();
    // The names are gathered only for the failure message, so a failure says which art was missing
    // and not just how much.
    std::string names;
    for (const std::string& name : art.names) names += name + " ";
    EXPECT_EQ(art.missing, 0) << names;
}

// One long run whose steps build on each other: the crate refused without a video is the one
// opened after it, and every popup is closed before the next item is used. Moving a step changes
// what the later ones find.
TEST_F(ItemsClient, UsePaths_AdCrateBoostsLinksAndTheSlider) {
    ItemsPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);

    // No video to show: the ad manager says so and the crate stays closed.
    video_->SetAvailable(false);
    Select(*popup, 30020);
    popup->UseItem();
    EXPECT_FALSE(Sent("recordAdBoost"));
    MessagePopup* message = nullptr;
    ASSERT_TRUE(RunUntil([&message] {
        message = engine::GameObject::FindObjectOfType<MessagePopup>();
        return message && message->IsVisible();
    }));
    message->Hide();
    ASSERT_TRUE(RunUntil([] {
        return !Managers::Popup()->popupIsOpen() ||
               engine::GameObject::FindObjectOfType<MessagePopup>() == nullptr;
    }));
    // Asked only after the message has closed, since a crate opens on the close of a message when
    // the video was watched. Asked earlier, this would pass without proving anything.
    EXPECT_FALSE(Sent("useAdLockedItem"));

    // Watched: thanked, and the crate opened once the thanks close.
    video_->SetAvailable(true);
    // Declared before the watcher so that it outlives it: locals go in reverse order, and the
    // listener counts into this variable by reference.
    int opened = 0;
    engine::Lifetime watcher;
    Messenger::AddListener<>("AD_LOOT_CRATE_OPENED", watcher.Watch(), [&opened] { ++opened; });
    // No Select is needed, because 30020 is still selected from the refused attempt.
    popup->UseItem();
    EXPECT_EQ(video_->Calls().back(), "Show AdRewardCrate");
    ASSERT_TRUE(RunUntil([] {
        MessagePopup* thanks = engine::GameObject::FindObjectOfType<MessagePopup>();
        return thanks && thanks->IsVisible();
    }));
    EXPECT_FALSE(Sent("recordAdBoost")) << "only the boost placement records its ad";
    EXPECT_FALSE(Sent("useAdLockedItem")) << "not before the thanks close";
    engine::GameObject::FindObjectOfType<MessagePopup>()->Hide();
    ASSERT_TRUE(RunUntil([&opened] { return opened == 1; }));
    ASSERT_TRUE(Last("useAdLockedItem"));
    EXPECT_EQ(Last("useAdLockedItem")->FormValue("item_id"), "30020");
    ASSERT_TRUE(RunUntil([popup] {
        const auto ids = TileIDs(*popup);
        return std::find(ids.begin(), ids.end(), 30020) == ids.end();
    })) << "the reply's inventory no longer holds the crate";
    // Its rewards: the reward popup, closed again.
    ASSERT_TRUE(RunUntil([] {
        auto* rewards = engine::GameObject::FindObjectOfType<RewardPopup>();
        return rewards && rewards->IsVisible();
    }));
    engine::GameObject::FindObjectOfType<RewardPopup>()->Hide();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<RewardPopup>() == nullptr; }));

    // Several energy refills at once: a slider up to what the held count and the energy allow.
    ASSERT_TRUE(RunUntil([popup] { return popup->IsTouchEnabled(); }));
    Select(*popup, 1003);
    popup->UseItem();
    SliderPopup* slider = nullptr;
    ASSERT_TRUE(RunUntil([&slider] {
        slider = engine::GameObject::FindObjectOfType<SliderPopup>();
        return slider && slider->IsVisible();
    }));
    // The limit is the smaller of the count held and what the energy has room for. With 5 held and
    // room for more, the count decides.
    EXPECT_EQ(slider->Slider->Max, 5) << "5 held, room for more";
    // A value below the maximum, so that the quantity sent shows the slider's setting was used: 3,
    // neither 1 nor all 5.
    slider->Slider->SetValue(3);
    slider->UseItem();
    EXPECT_FALSE(popup->IsTouchEnabled());
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<SliderPopup>() == nullptr; }));
    ASSERT_TRUE(Last("useItem"));
    EXPECT_EQ(Last("useItem")->FormValue("item_id"), "1003");
    EXPECT_EQ(Last("useItem")->FormValue("quantity"), "3");
    ASSERT_TRUE(RunUntil([popup] { return popup->IsTouchEnabled(); }));
    // Rewards may or may not be showing for this reply. If there are none, the wait below ends at
    // once.
    if (auto* rewards = engine::GameObject::FindObjectOfType<RewardPopup>()) rewards->Hide();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<RewardPopup>() == nullptr; }));

    // A linked item goes to its link: the arena.
    Select(*popup, 4001);
    // The button's text follows the selected item, so it is read after Select and before the use
    // leaves this screen.
    EXPECT_EQ(popup->UseItemTexts.front()->text(), "Go to Arena");
    popup->UseItem();
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::PvP && !Managers::Screen()->IsLoading();
    }));
}

TEST_F(ItemsClient, ResearchBoost_LeadsToTheResearchScreen_WithTouchHeldOff) {
    ItemsPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    int ready = 0;
    engine::Lifetime watcher;
    // Listening starts before the item is used, so the signal cannot be missed while the screen
    // changes.
    Messenger::AddListener<>("SCENE_READY", watcher.Watch(), [&ready] { ++ready; });
    Select(*popup, 3001);
    popup->UseItem();
    EXPECT_FALSE(popup->IsTouchEnabled());
    // The screen being current and loaded is not enough here: the scene must also have reported
    // itself ready before its controller is looked for.
    ASSERT_TRUE(RunUntil([&ready] {
        return Managers::Screen()->CurrentScreen() == TScreen::Research && !Managers::Screen()->IsLoading() &&
               ready > 0;
    }));
    EXPECT_NE(engine::GameObject::FindObjectOfType<ResearchSceneController>(), nullptr);
    // The boost is not spent by this tap. The popup only leads to the screen, and no use reaches
    // the server.
    EXPECT_FALSE(Sent("useItem"));
}

}  // namespace

namespace {

// With the loot booster running the crate opens at once: no video, no thanks.
TEST_F(ItemsClient, AdCrate_WithTheLootBooster_OpensWithoutAVideo) {
    ItemsPopup* popup = OpenFromHome();
    ASSERT_NE(popup, nullptr);
    nlohmann::json reply = nlohmann::json::parse(ReplyFile("getUserData.json"));
    // The clock's present value replaces the time stored in the file, so the refresh does not hand
    // the client an old time along with the booster.
    reply["time"] = Managers::GameTime()->seconds();
    reply["user_data"]["loot_booster_active"] = true;
    server_->SetReply("getUserData", fixture::FixtureReply::Text(reply.dump()));
    bool read = false;
    Managers::Player()->Refresh([&read](const VyxCore::Data::JSONObjectPtr&) { read = true; });
    // The new reply counts only once the player data has been read again, so the test waits for
    // the refresh to call back.
    ASSERT_TRUE(RunUntil([&read] { return read; }));
    // The condition the whole test rests on: without the active booster the use below would go by
    // way of the video.
    ASSERT_TRUE(Managers::Player()->UserData()->LootBoostActive);

    int opened = 0;
    engine::Lifetime watcher;
    Messenger::AddListener<>("AD_LOOT_CRATE_OPENED", watcher.Watch(), [&opened] { ++opened; });
    Select(*popup, 30020);
    popup->UseItem();
    ASSERT_TRUE(RunUntil([&opened] { return opened == 1; }));
    // Empty, and not merely without a finished video: the ad side was not asked to do anything.
    EXPECT_TRUE(video_->Calls().empty());
    EXPECT_FALSE(Sent("recordAdBoost"));
    ASSERT_TRUE(Last("useAdLockedItem"));
    EXPECT_EQ(Last("useAdLockedItem")->FormValue("item_id"), "30020");
}

// Opened on the campaign map the popup selects the first energy refill, on the arena the first
// stamina refill, by list order.
TEST_F(ItemsClient, OpenedOnTheMapOrTheArena_SelectsTheFirstRefillOfThatKind) {
    // Needed for the start-up more than for the popup, which the loop closes and loads again on
    // each screen.
    ASSERT_NE(OpenFromHome(), nullptr);
    // From home the popup selects 1001, the first tile. Here it has to pass over that one: on the
    // map to 1003, on the arena to 1023.
    for (const auto& [screen, expected] : {std::pair{TScreen::Map, 1003}, std::pair{TScreen::PvP, 1023}}) {
        SCOPED_TRACE(expected);
        Managers::Popup()->HideAllPopups(true);
        Managers::Screen()->NavigateTo(screen);
        // The capture is spelled out because a structured binding cannot be captured by name alone
        // in C++17; this copies it into the lambda.
        ASSERT_TRUE(RunUntil([screen = screen] {
            return Managers::Screen()->CurrentScreen() == screen && !Managers::Screen()->IsLoading();
        }));
        ItemsPopup* popup = Managers::Popup()->Load<ItemsPopup>();
        ASSERT_NE(popup, nullptr);
        // Run after the change of screen, since the selection depends on the screen the popup is
        // opened on. It is checked without running a frame, so it is made during Init or Show.
        popup->Init();
        popup->Show();
        ASSERT_NE(popup->SelectedItem(), nullptr);
        EXPECT_EQ(popup->SelectedItem()->ItemID, expected);
    }
}

}  // namespace
