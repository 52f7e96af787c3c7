// The ad crate the battle's results offer, in the running client: the wait on it ends whether the
// player watches the video to its end (recorded, thanked, opened, its rewards shown) or closes it
// early (nothing recorded or opened); the items popup's crate likewise stays closed. A real battle
// that awards a crate has the map open it after what the map queued ahead of it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "ClientFixture.h"
#include "battle/BattleResultsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiSpriteView.h"
#include "events/MinigamePopup.h"
#include "platform/RecordingRewardedVideo.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceRewardData.h"
#include "rewards/ItemView.h"
#include "rewards/ItemsPopup.h"
#include "rewards/RewardPopup.h"
#include "store/AdCratePopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"

namespace {

// The fixture catalogue's ad crate.
constexpr int kCrate = 30020;

// These tests skip the battle itself: they hand a made-up batch of results to the popup code or
// use the crate from the items popup. Whether the video was watched to its end is set on the
// recorder, and the outcome is read from requests, broadcasts and popups.
class AdCrateClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        // Taken before the move, since the unique_ptr is empty afterwards. The pointer is good
        // until TearDown drops the recorder.
        video_ = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
    }
    void TearDown() override {
        platform::RewardedVideo::SetCurrent(nullptr);
        ClientFixture::TearDown();
    }

    // One battle of a batch whose rewards hold the crate.
    static std::vector<std::shared_ptr<const ServiceCombatData>> BatchWithCrate() {
        auto battle = std::make_shared<ServiceCombatData>();
        auto reward = std::make_shared<ServiceRewardData>();
        ServiceUserItemData item;
        item.ItemID = kCrate;
        item.Number = 1;
        reward->Items.push_back(item);
        // The batch holds one battle with one reward record, and that record holds a single crate.
        // The flag is set along with the list so that the battle describes itself consistently as
        // having rewards.
        battle->HasRewards = true;
        battle->Rewards.push_back(reward);
        return {battle};
    }
    // Counts a popup only while it is visible, so one that was hidden earlier but still exists
    // gives null.
    template <class T>
    static T* Visible() {
        T* found = engine::GameObject::FindObjectOfType<T>();
        return found && found->IsVisible() ? found : nullptr;
    }
    int Sent(const std::string& message) const { return static_cast<int>(server_->RequestsFor(message).size()); }

    platform::RecordingRewardedVideo* video_ = nullptr;
};

TEST_F(AdCrateClient, BattleResultsCrate_WaitEndsWhetherTheVideoIsWatchedOrClosedEarly) {
    BootHome();
    struct Case {
        const char* what;
        bool watched;
        int recorded;  // "useAdLockedItem" sent
        int opened;    // "AD_LOOT_CRATE_OPENED" broadcast
    };
    // The early close runs first and must leave the crate unopened; the second case then goes
    // through the full opening in the same client.
    for (const Case& c : {Case{"closed early: nothing recorded, nothing opened", false, 0, 0},
                          Case{"watched: thanked, opened", true, 1, 1}}) {
        SCOPED_TRACE(c.what);
        video_->SetRewarded(c.watched);
        // Requests are not cleared between the cases, so each case compares with the count it
        // started from.
        const int boostsBefore = Sent("recordAdBoost");
        const int opensBefore = Sent("useAdLockedItem");
        int opened = 0;
        engine::Lifetime watcher;
        Messenger::AddListener<>("AD_LOOT_CRATE_OPENED", watcher.Watch(), [&opened] { ++opened; });

        // The handle tells when the results' wait is over, which is what this test is about. The
        // routine runs on the popup manager, so no battle or results popup is needed.
        engine::RoutineHandle prompt =
            Managers::Popup()->StartCoroutine(BattleResultsPopup::PromptAdCrate(BatchWithCrate()), false);
        AdCratePopup* popup = nullptr;
        ASSERT_TRUE(RunUntil([&popup] {
            popup = engine::GameObject::FindObjectOfType<AdCratePopup>();
            return popup && popup->FinishedShowingUp();
        }));
        popup->ShowAdVideo();
        if (c.watched) {
            ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; })) << "the thanks";
            // The wait has to span every stage: the thanks, the opening and the rewards. If it
            // ended sooner, the results would carry on behind a popup that is still open.
            EXPECT_TRUE(prompt.IsRunning()) << "the crate opens once the thanks close";
            Visible<MessagePopup>()->Hide();
            ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
            ASSERT_TRUE(FinishRewardReveals());
            EXPECT_TRUE(prompt.IsRunning()) << "the wait lasts while the rewards show";
            Visible<RewardPopup>()->Hide();
        }
        // Both cases meet here. After an early close nothing more is tapped, so the wait must end
        // by itself.
        ASSERT_TRUE(RunUntil([&prompt] { return !prompt.IsRunning(); }, 600)) << "the results go on";
        EXPECT_EQ(video_->Calls().back(), "Show AdRewardCrate");
        EXPECT_EQ(Sent("recordAdBoost") - boostsBefore, 0) << "only the boost placement records its ad";
        EXPECT_EQ(Sent("useAdLockedItem") - opensBefore, c.recorded);
        // Checked right after the wait has ended, so the broadcast must have gone out by then.
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(Visible<MessagePopup>(), nullptr) << "no thanks for a video closed early";
        // The next case starts only when no popup is left, or it could find this case's popup
        // still open.
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
        if (c.recorded) {
            const auto use = server_->RequestsFor("useAdLockedItem").back();
            EXPECT_EQ(use.FormValue("item_id"), std::optional<std::string>(std::to_string(kCrate)));
        }
    }
}

TEST_F(AdCrateClient, ItemsPopupCrate_VideoClosedEarly_StaysClosedWithTouchKept) {
    BootHome();
    PopupManager* popups = Managers::Popup();
    ItemsPopup* items = popups->Load<ItemsPopup>();
    ASSERT_NE(items, nullptr);
    items->Init();
    items->Show();
    ASSERT_TRUE(RunUntil([items] { return items->IsVisible() && items->IsTouchEnabled(); }));
    bool selected = false;
    for (const auto& tile : items->Tiles())
        if (tile && tile->itemID() == kCrate) {
            // Showing a tile's info selects it, and UseItem below acts on the selected item. Empty
            // tiles are skipped by the check above.
            tile->ShowInfo();
            selected = true;
        }
    ASSERT_TRUE(selected);

    // Must be set before UseItem, which starts the video.
    video_->SetRewarded(false);
    items->UseItem();
    // There is no event to wait for when nothing should happen, so 60 frames go by to let a wrong
    // request or message show up.
    for (int frame = 0; frame < 60; ++frame) Engine().Step();
    EXPECT_EQ(video_->Calls().back(), "Show AdRewardCrate");
    EXPECT_EQ(Sent("recordAdBoost"), 0);
    EXPECT_EQ(Sent("useAdLockedItem"), 0);
    EXPECT_EQ(Visible<MessagePopup>(), nullptr);
    // If touch were turned off for the video and not given back, the player would be stuck in the
    // items popup.
    EXPECT_TRUE(items->IsTouchEnabled());
}

// The crate folder's player: no VIP pass, a running loot booster, and a mission whose last play
// awards the ad crate (30001).
class AdCrateBattle : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        video_ = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
        // Picks the reply folder with this player's data. It has to be done before the test calls
        // Boot, which reads those replies.
        UseVariant("replies-ad-crate");
    }
    void TearDown() override {
        platform::RewardedVideo::SetCurrent(nullptr);
        BattleFixture::TearDown();
    }
    template <class T>
    static T* Shown() {
        // Walks the manager's list of visible popups rather than searching for objects, and
        // returns the first one of the wanted type, or null.
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }
    platform::RecordingRewardedVideo* video_ = nullptr;
};

TEST_F(AdCrateBattle, BattleAwardingACrate_TheMapOpensItAndWhatItQueuedAfterFollows) {
    Boot();
    int opened = 0;
    engine::Lifetime watcher;
    Messenger::AddListener<>("AD_LOOT_CRATE_OPENED", watcher.Watch(), [&opened] { ++opened; });
    // Autopilot plays the battle through without input, and the large limit below leaves room for
    // a whole battle and the way back to the map.
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return LeftTheBattleFor("MapScreen"); }, 20000));
    const auto& params = Managers::Screen()->ScreenParams();
    ASSERT_TRUE(params);
    // The count is asserted first because at() throws on a missing key.
    ASSERT_EQ(params->count("SHOW_AD_CRATE"), 1u);
    EXPECT_EQ(params->at("SHOW_AD_CRATE"), "30001");

    // The map's own popups come first (the finished quest, the chapter offer, the minigame offer
    // queued ahead of the battle's popup); the player closes them.
    AdCratePopup* crate = nullptr;
    bool minigameFirst = false;
    ASSERT_TRUE(RunUntil(
        [this, &crate, &minigameFirst] {
            // The crate is looked for before anything is closed, so the loop below never hides the
            // popup the test is waiting for.
            crate = Shown<AdCratePopup>();
            if (crate) return crate->FinishedShowingUp();
            // Stays true once the offer has been seen, even though the offer is closed long before
            // the crate appears.
            minigameFirst = minigameFirst || Shown<MinigamePopup>() != nullptr;
            // A finished quest is claimed by a tap on it.
            constexpr const char* kQuestTap = "/V2Container/QuestCompletePopup/TapArea";
            // The tap is made and "&& false" keeps the wait going. Returning here also leaves the
            // other popups alone until the next check.
            if (engine::Ui::IsShown(kQuestTap)) return engine::Ui::Click(kQuestTap) && false;
            for (Popup* popup : Managers::Popup()->visiblePopups()) {
                auto* reward = dynamic_cast<RewardPopup*>(popup);
                // Popups that don't accept touch yet are left for a later round, and so is a
                // reward popup that is still revealing, as a player couldn't close them either.
                if (popup->IsTouchEnabled() && !(reward && reward->Revealing())) popup->Hide();
            }
            return false;
        },
        6000));
    EXPECT_TRUE(minigameFirst) << "the minigame offer is queued ahead of the battle's popup";
    // The button reads "Open" and not "Watch!" because the running booster spares the player the
    // video.
    EXPECT_EQ(crate->ButtonTexts.at(0)->text(), "Open") << "the loot booster runs";
    ASSERT_TRUE(crate->ItemView);
    EXPECT_EQ(crate->ItemView->TitleText->text(), "Ad Crate");
    const auto* icon = crate->ItemView->IconAsset->gameObject().GetComponentInChildren<engine::SpriteView>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName(), "ad_crate");

    // Cleared once the crate is up, so the single opening request checked below can only come from
    // this tap.
    server_->ClearRequests();
    ASSERT_TRUE(engine::Ui::Click("/V2Container/AdCratePopup/OpenButton"));
    RewardPopup* rewards = nullptr;
    ASSERT_TRUE(RunUntil([&rewards] { return (rewards = Shown<RewardPopup>()) != nullptr; }));
    ASSERT_EQ(server_->RequestsFor("useAdLockedItem").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("useAdLockedItem")[0].FormValue("item_id"), std::optional<std::string>("30001"));
    EXPECT_TRUE(video_->Calls().empty()) << "an active loot booster opens the crate without a video";
    ASSERT_TRUE(FinishRewardReveals());
    // The rewards are revealed but still on screen, so the broadcast must not have gone out. It
    // follows when the popup hides.
    EXPECT_EQ(opened, 0) << "opened once its rewards have been seen";
    rewards->Hide();
    ASSERT_TRUE(RunUntil([&opened] { return opened == 1; }));
    // The crate was the queue's last: the map is left to the player.
    ASSERT_TRUE(RunUntil(
        [] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }, 2000));
    // The map has given control back by now, so a crate or minigame offer still showing would mean
    // that it had been queued twice.
    EXPECT_EQ(Shown<AdCratePopup>(), nullptr);
    EXPECT_EQ(Shown<MinigamePopup>(), nullptr);
}

}  // namespace
