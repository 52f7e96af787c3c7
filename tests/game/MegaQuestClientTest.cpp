// The mega quest track in a popup of its own after a real start-up against the fixture server:
// the claim of a claimable quest, its rewards, the rebuilt and scrolled rows, a refused claim, and
// a tier purchase through the milestone panel's offer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "campaign/AchievementManager.h"
#include "campaign/MegaQuestRewardsContainer.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "rewards/MegaQuestMilestone.h"
#include "rewards/MegaQuestTierPurchase.h"
#include "rewards/RewardPopup.h"
#include "store/SaleBundleListPopup.h"
#include "store/SaleItemPopup.h"
#include "support/TempDir.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

namespace {

using engine::GameObject;

// Boots the client on a prepared quest and follows the track from its claim to the popups that
// come of it. Each test calls Boot, which installs the "init" and claim replies before the process
// starts, then ShowTrack, which wraps the track in a popup; the claim request follows without a
// tap. The tests then pump frames with RunUntil and read the widgets and the server's request log.
// A test that wants another claim reply must set it after Boot, which writes its own, and before
// ShowTrack.
class MegaQuestClient : public ClientFixture {
  protected:
    // Boots with the fixture's second mega quest (claimable, premium lane longer than the regular
    // one, a repeatable last milestone, cumulative points) as the current one.
    void Boot(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        nlohmann::ordered_json init = MergedInitJson();
        // The edit runs before the quests are reordered, so it sees the fixture's own order.
        if (change) change(init);
        auto& quests = init["user_mega_quest"];
        ASSERT_GE(quests.size(), 2u);
        // Copied first because quests refers into init and is replaced on the next line. That line
        // puts this quest in front and keeps just one other behind it.
        sprint_ = quests[1];
        quests = nlohmann::ordered_json::array({sprint_, quests[0]});
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        // The claim moves the sprint on to its second milestone.
        nlohmann::ordered_json claim = nlohmann::ordered_json::parse(ReplyFile("claimMegaQuestMilestoneRewards.json"));
        // A copy, so the reply's quest differs from the booted one in the two progress counters
        // alone, while sprint_ keeps the progress from before the claim.
        nlohmann::ordered_json next = sprint_;
        next["milestone_progress"] = 2;
        next["premium_milestone_progress"] = 2;
        claim["user_mega_quest"] = nlohmann::ordered_json::array({next});
        // Its rewards carry quest points: the reward popup ends its reveal with the milestone panel.
        claim["rewards"] = {{"gold", 50}, {"item", nlohmann::ordered_json::array({{{"id", 200010}, {"number", 40}}})}};
        server_->SetReply("claimMegaQuestMilestoneRewards", fixture::FixtureReply::Text(claim.dump()));
        // Written before StartProcess so that the preference is already there when the start-up
        // runs.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
        // The start-up's own requests are dropped, so the counts in the tests begin at the settled
        // home screen.
        server_->ClearRequests();
    }

    // A plain popup holding the track, shown.
    MegaQuestRewardsContainer& ShowTrack() {
        GameObject& root = GameObject::Create("MegaQuestTrackPopup");
        // Kept inactive while the parts are added and the track receives its popup and quest, so
        // nothing half built is on display.
        root.SetActive(false);
        auto& popup = root.AddComponent<Popup>();
        root.AddComponent<engine::SpriteView>("mq_track_back").SetSize({17.0f, 10.4f});
        GameObject* object = engine::Templates::Instantiate(MegaQuestRewardsContainer::kTemplate, &root);
        // EXPECT rather than ASSERT, since ASSERT returns void and this method returns a
        // reference.
        EXPECT_NE(object, nullptr);
        auto& track = *object->GetComponent<MegaQuestRewardsContainer>();
        track._popup = &popup;
        track.Init(*Managers::Achievement()->MegaQuest());
        Managers::Popup()->Add<Popup>(root);
        popup.Init();
        popup.Show();
        popup_ = &popup;
        return track;
    }

    // Finds the first listed popup that is a T, derived types included, and has reached the
    // Visible state. One in another state is passed over, so null does not prove that the popup is
    // missing from the list.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup); found && found->State == Popup::TState::Visible) return found;
        return nullptr;
    }

    // The picture goes to the fixture's temporary directory. When the environment variable names a
    // directory, a copy is kept there and replaces an earlier one of the same name.
    void Picture(const std::string& name) {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // The meter's fill after the reveal.
    void StepMeter() { RunUntil([] { return false; }, 90); }

    nlohmann::ordered_json sprint_;
    Popup* popup_ = nullptr;
    testsupport::TempDir pictures_;
};

TEST_F(MegaQuestClient, ClaimableQuest_ClaimsOnceShowsItsRewardsThenRebuildsAndScrolls) {
    Boot();
    ASSERT_EQ(Managers::Achievement()->MegaQuest()->Id, 8);
    MegaQuestRewardsContainer& track = ShowTrack();
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    // Counted here and again after the rows are rebuilt, so a second claim set off by the rebuild
    // would show.
    EXPECT_EQ(server_->RequestsFor("claimMegaQuestMilestoneRewards").size(), 1u);
    EXPECT_TRUE(track.Rows().empty()) << "the rows wait for the rewards to close";
    ASSERT_TRUE(FinishRewardReveals());
    RewardPopup& rewards = *Visible<RewardPopup>();
    ASSERT_TRUE(rewards._megaQuest && rewards._megaQuest->gameObject().activeInHierarchy());
    EXPECT_EQ(rewards._megaQuest->QuestData()->Id, 8);
    // The milestone panel comes at the end of the reveal, so the picture waits for that and then
    // for the meter.
    ASSERT_TRUE(RunUntil([&rewards] { return !rewards.Revealing(); }));
    StepMeter();
    Picture("RewardPopup-MegaQuest.png");
    rewards.Hide();
    ASSERT_TRUE(RunUntil([&track] { return !track.Rows().empty(); }));
    EXPECT_EQ(track.Rows().size(), 5u) << "the premium lane is the longer one";
    EXPECT_FALSE(track.Rows().back().HasRegular);
    // The number comes from the claim's reply, which set milestone_progress to 2.
    EXPECT_EQ(track.MegaQuest()->MilestoneNumber(), 2);
    // The rebuild may have begun its scroll already or may still hold the target for a later
    // frame; either one counts.
    EXPECT_TRUE(track.Scrolling() || track.ScrollTarget().has_value());
    ASSERT_TRUE(RunUntil([&track] { return !track.Scrolling(); }));
    EXPECT_EQ(server_->RequestsFor("claimMegaQuestMilestoneRewards").size(), 1u) << "claimed once";
    Picture("MegaQuestTrack.png");

    // The tier offer buys the milestone in progress at the cost it shows.
    MegaQuestMilestone& panel = *track._megaQuestMilestone;
    ASSERT_TRUE(panel.TierOffered());
    ASSERT_TRUE(panel._tierPurchase->gameObject().activeInHierarchy());
    // Invoke calls the listeners directly without a tap on the screen, so the check above that the
    // offer is active has to stand in for the button being reachable.
    panel._tierPurchase->_uiItem->onClick.Invoke({});
    ASSERT_TRUE(RunUntil([] { return Visible<MegaQuestTierPurchaseConfirmPopup>() != nullptr; }));
    Picture("MegaQuestTierPurchaseConfirmPopup.png");
    Visible<MegaQuestTierPurchaseConfirmPopup>()->OnBuy();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("purchaseMqTier").empty(); }));
    const auto purchases = server_->RequestsFor("purchaseMqTier");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].FormValue("mqID"), "8");
    // Tier 2 is the milestone the claim's reply moved the quest to, not the one it was booted
    // with.
    EXPECT_EQ(purchases[0].FormValue("tier"), "2");
    EXPECT_EQ(purchases[0].FormValue("cost"), "150");
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
}

TEST_F(MegaQuestClient, RefusedClaim_LeavesTheTrackAsItWas) {
    Boot();
    server_->SetReply("claimMegaQuestMilestoneRewards",
                      fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("claimMegaQuestMilestoneRewards-refused.json")).dump()));
    MegaQuestRewardsContainer& track = ShowTrack();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("claimMegaQuestMilestoneRewards").empty(); }));
    ASSERT_TRUE(RunUntil([] { return Visible<LoadingPopup>() == nullptr; }));
    // The condition is never true, so RunUntil uses up its whole allowance of 60. That gives a
    // late rebuild, reward popup or repeated claim time to appear before the checks that there is
    // none.
    RunUntil([] { return false; }, 60);
    EXPECT_TRUE(track.Rows().empty()) << "no rows had been built; the refusal builds none";
    EXPECT_EQ(Visible<RewardPopup>(), nullptr);
    EXPECT_EQ(server_->RequestsFor("claimMegaQuestMilestoneRewards").size(), 1u);
}

TEST_F(MegaQuestClient, PremiumLock_OffersTheStoresPassUnlessItIsHeld) {
    Boot([](nlohmann::ordered_json& init) { init["store_items"][1]["premium_pass"] = true; });
    // A refused claim opens no reward popup, so the next popup the test waits for is the one the
    // lock opens.
    server_->SetReply("claimMegaQuestMilestoneRewards",
                      fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("claimMegaQuestMilestoneRewards-refused.json")).dump()));
    MegaQuestRewardsContainer& track = ShowTrack();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("claimMegaQuestMilestoneRewards").empty(); }));
    ASSERT_TRUE(RunUntil([] { return Visible<LoadingPopup>() == nullptr; }));
    MegaQuestMilestone& panel = *track._megaQuestMilestone;
    ASSERT_TRUE(panel._premiumRewardLock->activeInHierarchy());
    panel._premiumLockButton->onClick.Invoke({});
    // The store's bundle offer popup, not the single-item one.
    ASSERT_TRUE(RunUntil([] { return Visible<SaleBundleListPopup>() != nullptr; }));
    EXPECT_EQ(Visible<SaleItemPopup>(), nullptr);
    SaleBundleListPopup& offer = *Visible<SaleBundleListPopup>();
    ASSERT_NE(offer.Item(), nullptr);
    EXPECT_EQ(offer.Item()->ItemID, 302);
    ASSERT_NE(offer._description, nullptr);
    EXPECT_EQ(offer._description->text(),
              "Unlocks the additional reward track for the current Mega Quest! Applies retroactively.");
}

}  // namespace
