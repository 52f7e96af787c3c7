// The ad crate the battle's results offer, in the running client: the wait on it ends whether the
// player watches the video to its end (recorded, thanked, opened, its rewards shown) or closes it
// early (nothing recorded or opened); the items popup's crate likewise stays closed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "battle/BattleResultsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "platform/RecordingRewardedVideo.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceRewardData.h"
#include "rewards/ItemsPopup.h"
#include "rewards/RewardPopup.h"
#include "store/AdCratePopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// The fixture catalogue's ad crate.
constexpr int kCrate = 30020;

class AdCrateClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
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
        battle->HasRewards = true;
        battle->Rewards.push_back(reward);
        return {battle};
    }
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
    for (const Case& c : {Case{"closed early: nothing recorded, nothing opened", false, 0, 0},
                          Case{"watched: thanked, opened", true, 1, 1}}) {
        SCOPED_TRACE(c.what);
        video_->SetRewarded(c.watched);
        const int boostsBefore = Sent("recordAdBoost");
        const int opensBefore = Sent("useAdLockedItem");
        int opened = 0;
        engine::Lifetime watcher;
        Messenger::AddListener<>("AD_LOOT_CRATE_OPENED", watcher.Watch(), [&opened] { ++opened; });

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
            EXPECT_TRUE(prompt.IsRunning()) << "the crate opens once the thanks close";
            Visible<MessagePopup>()->Hide();
            ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
            ASSERT_TRUE(FinishRewardReveals());
            EXPECT_TRUE(prompt.IsRunning()) << "the wait lasts while the rewards show";
            Visible<RewardPopup>()->Hide();
        }
        ASSERT_TRUE(RunUntil([&prompt] { return !prompt.IsRunning(); }, 600)) << "the results go on";
        EXPECT_EQ(video_->Calls().back(), "Show AdRewardCrate");
        EXPECT_EQ(Sent("recordAdBoost") - boostsBefore, 0) << "only the boost placement records its ad";
        EXPECT_EQ(Sent("useAdLockedItem") - opensBefore, c.recorded);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(Visible<MessagePopup>(), nullptr) << "no thanks for a video closed early";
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
            tile->ShowInfo();
            selected = true;
        }
    ASSERT_TRUE(selected);

    video_->SetRewarded(false);
    items->UseItem();
    for (int frame = 0; frame < 60; ++frame) Engine().Step();
    EXPECT_EQ(video_->Calls().back(), "Show AdRewardCrate");
    EXPECT_EQ(Sent("recordAdBoost"), 0);
    EXPECT_EQ(Sent("useAdLockedItem"), 0);
    EXPECT_EQ(Visible<MessagePopup>(), nullptr);
    EXPECT_TRUE(items->IsTouchEnabled());
}

}  // namespace
