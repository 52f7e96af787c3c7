// Event claims and announcements in the running client against the events fixture: the home's
// start-up queue presents the milestone popups, the end-reward claims, the full-screen promotion,
// the announcement and the battleground effect in turn, each sending its message, and still
// reaches the home screen; refused and empty claims never stall it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "assets/AssetPrefab.h"
#include "core/Managers.h"
#include "engine/Audio.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "events/AnnouncementPopup.h"
#include "events/BGEPopups.h"
#include "events/EventClaimPopups.h"
#include "events/EventRankViews.h"
#include "events/FullScreenPopups.h"
#include "events/LTEManager.h"
#include "fixture/BaseUrl.h"
#include "records/ServiceEventData.h"
#include "rewards/RewardPopup.h"
#include "services/AnalyticsManager.h"
#include "store/ShopAsset.h"
#include "store/StoreManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/HomeSceneController.h"

namespace {

const std::filesystem::path kEventsReplies = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-events";

class EventClaimsClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        server_->Stop();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = kEventsReplies;
        server_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    }

    // A reply file as the server sends it.
    static fixture::FixtureReply Reply(const std::string& name) {
        return fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile(name)).dump());
    }
    static HomeSceneController* Home() { return engine::GameObject::FindObjectOfType<HomeSceneController>(); }
    static Popup* Top() {
        const auto visible = Managers::Popup()->visiblePopups();
        return visible.empty() ? nullptr : visible.back();
    }

    // Steps the home's start-up queue to its end, acting on each popup it waits on as a player
    // would (claiming, opening crates, paging announcements); `act` may take a popup over by
    // returning true. The names of the popups, in order.
    std::vector<std::string> WalkStartup(const std::function<bool(const std::string&, Popup&)>& act = {}) {
        std::vector<std::string> names;
        for (int i = 0; i < 40; ++i) {
            std::string waiting;
            const bool settled = RunUntil([&waiting] {
                HomeSceneController* home = Home();
                if (!home) return false;
                waiting = home->StartupWaitingPopup();
                return home->SceneReady() || !waiting.empty();
            });
            EXPECT_TRUE(settled);
            if (!settled) return names;
            if (Home()->SceneReady()) {
                CloseLoginCalendar(names);
                return names;
            }
            if (waiting == "QuestCompletePopup") {
                EXPECT_TRUE(RunUntil([] { return Home()->StartupWaitingPopup() != "QuestCompletePopup"; }));
                continue;
            }
            names.push_back(waiting);
            Popup* top = Top();
            if (!top) continue;
            const engine::LifetimeWatch alive = top->Watch();
            if (!(act && act(waiting, *top))) Act(waiting, *top);
            EXPECT_TRUE(RunUntil([&alive, top] { return !alive.Alive() || top->State != Popup::TState::Visible; }))
                << waiting;
        }
        ADD_FAILURE() << "the start-up queue did not end";
        return names;
    }

    void Act(const std::string& name, Popup& popup) {
        if (auto* milestone = dynamic_cast<EventMilestoneCompletePopup*>(&popup)) {
            ASSERT_TRUE(RunUntil([milestone] { return milestone->ClaimAnswered(); }));
            milestone->OnTap();
        } else if (auto* claim = dynamic_cast<EventClaimRewardsPopup*>(&popup)) {
            claimTitles.push_back(claim->TitleText->text());
            claim->OnAction();
        } else if (auto* reward = dynamic_cast<RewardPopup*>(&popup)) {
            rewardTitles.push_back(reward->_title ? reward->_title->text() : std::string());
            ASSERT_TRUE(FinishRewardReveals());
            reward->OnContinue();
        } else if (auto* announcement = dynamic_cast<AnnouncementPopup*>(&popup)) {
            pages.clear();
            for (int page = 0; page < announcement->PageCount(); ++page) {
                pages.push_back(announcement->pageCount->gameObject().activeSelf() ? announcement->pageCount->text()
                                                                                   : std::string("-"));
                announcement->Next();
            }
            cornerShown = announcement->confirmCorner->gameObject().activeSelf();
            announcement->Close();
        } else {
            (void)name;
            popup.Hide();
        }
    }

    // The popup names from the first milestone popup on, without the login calendar and the
    // transport's messages of refusals.
    static std::vector<std::string> FromMilestones(std::vector<std::string> names) {
        std::erase(names, "DailyRewardsPopup");
        std::erase(names, "MessagePopup");
        const auto first = std::find(names.begin(), names.end(), "EventMilestoneCompletePopup");
        return {first, names.end()};
    }

    std::vector<std::string> Sent(const char* message, const char* field) const {
        std::vector<std::string> values;
        for (const auto& request : server_->RequestsFor(message))
            values.push_back(request.FormValue(field).value_or("-"));
        return values;
    }
    std::ptrdiff_t FirstIndex(const std::vector<std::string>& messages, const char* message) const {
        return std::find(messages.begin(), messages.end(), message) - messages.begin();
    }

    std::vector<std::string> claimTitles, rewardTitles, pages;
    bool cornerShown = false;
};

TEST_F(EventClaimsClient, StartupQueue_MilestonesClaimsPromotionAnnouncementAndEffectInTurn) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const std::vector<std::string> names = FromMilestones(WalkStartup());
    EXPECT_EQ(names, (std::vector<std::string>{"EventMilestoneCompletePopup", "RewardPopup",
                                               "EventMilestoneCompletePopup", "RewardPopup",
                                               "EventClaimRewardsPopup", "RewardPopup", "EventClaimRewardsPopup",
                                               "RewardPopup", "FullScreenEventPopup", "RewardChoicePopup",
                                               "AnnouncementPopup", "BGEAnnouncementPopup"}));
    EXPECT_EQ(claimTitles, (std::vector<std::string>{"Winter Cup", "Daily Sprint"}));
    const std::vector<std::string> crateTitles(rewardTitles.end() - 4, rewardTitles.end());
    EXPECT_EQ(crateTitles, (std::vector<std::string>{"Milestone Rewards", "Milestone Rewards", "Event Rewards",
                                                     "Event Rewards"}));

    // Each popup sent its message: the milestones of both events, the ended event without a
    // cycle, the cycling one for its previous cycle, the announcement of the lowest priority.
    EXPECT_EQ(Sent("claimMilestoneRewards", "event_id"), (std::vector<std::string>{"62", "63"}));
    EXPECT_EQ(Sent("claimMilestoneRewards", "cycle"), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(Sent("claimEventRewards", "event_id"), (std::vector<std::string>{"60", "61"}));
    EXPECT_EQ(Sent("claimEventRewards", "cycle"), (std::vector<std::string>{"-", "7"}));
    EXPECT_EQ(Sent("markAnnouncementWatched", "announcement_id"), (std::vector<std::string>{"71"}));
    const std::vector<std::string> messages = Messages();
    EXPECT_LT(FirstIndex(messages, "claimMilestoneRewards"), FirstIndex(messages, "claimEventRewards"));
    EXPECT_LT(FirstIndex(messages, "claimEventRewards"), FirstIndex(messages, "markAnnouncementWatched"));

    // Three pages, the last without its counter, closed with the corner button.
    EXPECT_EQ(pages, (std::vector<std::string>{"1/3", "2/3", "-"}));
    EXPECT_TRUE(cornerShown);
    // The event promotion was reported shown and closed, and is marked for this device.
    std::vector<std::string> promotion;
    for (const auto& event : Managers::Analytics()->SentBasicEvents())
        if (event.name == "targeted_bundles")
            promotion.push_back(std::get<std::string>(event.args.at("interaction_type")) + " " +
                                std::to_string(std::get<int>(event.args.at("bundle_id"))));
    EXPECT_EQ(promotion, (std::vector<std::string>{"shown 0", "close_out 0"}));
    EXPECT_GT(engine::PlayerPrefs::GetInt("event_viewed_64", 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_bge", ""), "Fog");

    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
    // Nothing is left to claim, and the promotion routine ran for this run.
    LTEManager& events = *Managers::Events();
    EXPECT_TRUE(events.EventsWithUnclaimedRewards().empty());
    EXPECT_EQ(events.EventWithUnclaimedMilestoneRewards(0), 0);
    events.StartCoroutine(events.ShowFullScreenEventPopup());
    for (int i = 0; i < 5; ++i) Engine().Step();
    EXPECT_FALSE(Managers::Popup()->popupIsOpen());
}

TEST_F(EventClaimsClient, RefusedAndEmptyClaims_NeverStallTheQueue) {
    server_->ScriptReplies("claimMilestoneRewards", {Reply("claimMilestoneRewards-refused.json")});
    server_->ScriptReplies("claimEventRewards", {Reply("claimEventRewards-empty.json"),
                                                 Reply("claimEventRewards-refused.json")});
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    std::vector<double> intro;
    bool crateShown = false, refusedKept = false;
    const auto names = FromMilestones(WalkStartup([&](const std::string&, Popup& popup) {
        auto* milestone = dynamic_cast<EventMilestoneCompletePopup*>(&popup);
        if (!milestone) return false;
        EXPECT_TRUE(RunUntil([milestone] { return milestone->ClaimAnswered(); }));
        // The refused claim still spawns the crate, which keeps inviting a tap.
        crateShown = milestone->RewardBox->activeSelf();
        refusedKept = !milestone->CanClose && milestone->Rewards() == nullptr;
        engine::AudioRecord::Clear();
        // The refusal's message displaces the popup for 4 s; the crate cycles again once it is back.
        for (int i = 0; i < 14 * 60; ++i) Engine().Step();
        for (const auto& event : engine::AudioRecord::Events())
            if (event.clip.find("crate_open_intro") != std::string::npos) intro.push_back(event.time);
        milestone->OnTap();
        return true;
    }));
    // One milestone popup: the failed claim leaves its event unclaimed and the routine stops.
    // The empty and the refused claim show no rewards and the queue goes on.
    EXPECT_EQ(names, (std::vector<std::string>{"EventMilestoneCompletePopup", "EventClaimRewardsPopup",
                                               "EventClaimRewardsPopup", "FullScreenEventPopup", "RewardChoicePopup",
                                               "AnnouncementPopup", "BGEAnnouncementPopup"}));
    EXPECT_EQ(server_->RequestsFor("claimMilestoneRewards").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("claimEventRewards").size(), 2u);
    EXPECT_TRUE(crateShown);
    EXPECT_TRUE(refusedKept);
    // Loop, 0.35 s, sound, 1.5 s, sound, 2.2 s, and again (the first sound waits on its clip's load).
    ASSERT_GE(intro.size(), 5u);
    EXPECT_NEAR(intro[2] - intro[1], 2.2 + 0.35, 0.02);
    EXPECT_NEAR(intro[3] - intro[2], 1.5, 0.02);
    EXPECT_NEAR(intro[4] - intro[3], 2.2 + 0.35, 0.02);
    ASSERT_TRUE(RunUntil([] { return Home()->SceneReady() && !Managers::Popup()->popupIsOpen(); }));
}

TEST_F(EventClaimsClient, ClaimPopupsClosedWithBack_StillClaimAndPresentTheirRewards) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    int closedWithBack = 0;
    const auto names = FromMilestones(WalkStartup([&](const std::string&, Popup& popup) {
        if (!dynamic_cast<EventClaimRewardsPopup*>(&popup)) return false;
        EXPECT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible; }));
        engine::Input::State().PressBack();
        ++closedWithBack;
        // The claim goes out once the popup has hidden, under the "Processing..." spinner, which
        // goes when the reply is in, however long that takes; its rewards follow.
        const auto claims = static_cast<std::size_t>(closedWithBack);
        EXPECT_TRUE(RunUntil([this, claims] {
            const auto* loading = engine::GameObject::FindObjectOfType<LoadingPopup>();
            const auto* rewards = engine::GameObject::FindObjectOfType<RewardPopup>();
            return server_->RequestsFor("claimEventRewards").size() == claims &&
                   !(loading && loading->IsVisible()) && rewards && rewards->IsVisible();
        }));
        return true;
    }));
    EXPECT_EQ(closedWithBack, 2);
    // Each claim was sent, and its rewards presented, before the queue moved on.
    EXPECT_EQ(Sent("claimEventRewards", "event_id"), (std::vector<std::string>{"60", "61"}));
    EXPECT_EQ(Sent("claimEventRewards", "cycle"), (std::vector<std::string>{"-", "7"}));
    EXPECT_EQ(names,
              (std::vector<std::string>{
                  "EventMilestoneCompletePopup", "RewardPopup", "EventMilestoneCompletePopup", "RewardPopup",
                  "EventClaimRewardsPopup", "RewardPopup", "EventClaimRewardsPopup", "RewardPopup",
                  "FullScreenEventPopup", "RewardChoicePopup", "AnnouncementPopup", "BGEAnnouncementPopup"}));
    EXPECT_TRUE(Managers::Events()->EventsWithUnclaimedRewards().empty());
}

TEST_F(EventClaimsClient, MailClaim_NoEndRewardPopupsWhileMilestonesStillShow) {
    nlohmann::ordered_json init = MergedInitJson(kEventsReplies);
    init["config_data"]["mailclaim_enabled"] = true;
    server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const auto names = FromMilestones(WalkStartup());
    EXPECT_EQ(std::count(names.begin(), names.end(), "EventMilestoneCompletePopup"), 2);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EventClaimRewardsPopup"), 0);
    EXPECT_TRUE(server_->RequestsFor("claimEventRewards").empty());
}

TEST_F(EventClaimsClient, NextRun_TheStoreItemPromotionStaysOpenWithTouchBackAfterAFailedPurchase) {
    // The first run shows the event promotion, which is shown once per device.
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const auto first = WalkStartup();
    EXPECT_EQ(std::count(first.begin(), first.end(), "FullScreenEventPopup"), 1);
    EndProcess();

    server_->SetReply("buyStoreItem", Reply("buyStoreItem-refused.json"));
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    bool stayedOpen = false, touchBack = false;
    std::string item;
    const auto second = WalkStartup([&](const std::string&, Popup& popup) {
        auto* offer = dynamic_cast<FullScreenStoreItemPopup*>(&popup);
        if (!offer) return false;
        item = offer->itemName->text();
        EXPECT_FALSE(offer->infoButton->gameObject().activeSelf());
        const engine::Handle<Popup> handle(offer);
        offer->Buy();
        EXPECT_FALSE(offer->IsTouchEnabled());
        // The purchase's loading popup displaces it for a while; it comes back once the refusal is in.
        EXPECT_TRUE(RunUntil([this, &handle] {
            return server_->RequestsFor("buyStoreItem").size() == 1 && Managers::Store()->PurchaseRequests().empty() &&
                   handle && handle->State == Popup::TState::Visible;
        }));
        stayedOpen = handle && handle->State == Popup::TState::Visible;
        touchBack = handle && handle->IsTouchEnabled();
        if (handle) handle->Hide();
        return true;
    });
    EXPECT_EQ(std::count(second.begin(), second.end(), "FullScreenEventPopup"), 0);
    EXPECT_EQ(std::count(second.begin(), second.end(), "FullScreenStoreItemPopup"), 1);
    EXPECT_EQ(item, "Gem Pouch");
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(touchBack);
    std::vector<std::string> promotion;
    for (const auto& event : Managers::Analytics()->SentBasicEvents())
        if (event.name == "targeted_bundles")
            promotion.push_back(std::get<std::string>(event.args.at("interaction_type")) + " " +
                                std::to_string(std::get<int>(event.args.at("bundle_id"))));
    // Each showing and each closing, the displacement by the loading popup included.
    ASSERT_GE(promotion.size(), 2u);
    EXPECT_EQ(promotion.front(), "shown 311");
    EXPECT_EQ(promotion.back(), "close_out 311");
    EXPECT_EQ(std::count(promotion.begin(), promotion.end(), "shown 311"),
              std::count(promotion.begin(), promotion.end(), "close_out 311"));
}

// The name of the object template loaded under a holder, once it has arrived.
bool Holds(const engine::Handle<AssetPrefab>& holder, const char* name) {
    return holder && holder->gameObject().Find(name) != nullptr;
}

// Each start-up popup draws the art its reply names from the bundle the reply names: the end
// claim's rank icon, the promotion's picture, the announcement's page and character, the effect
// offer's picture with its price's currency icon; none of them loads a fallback.
TEST_F(EventClaimsClient, StartupQueue_EachPopupShowsTheArtItsReplyNames) {
    engine::LogCapture log;
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    std::vector<std::string> checked;
    const auto missing = [this](const std::string& name) {
        Picture(name + ".png");
        const engine::Display::ArtReport art = engine::Display::LastMissingArt();
        std::string names;
        for (const std::string& sprite : art.names) names += sprite + " ";
        EXPECT_EQ(art.missing, 0) << name << ": " << names;
    };
    WalkStartup([&](const std::string& name, Popup& popup) {
        SCOPED_TRACE(name);
        if (auto* claim = dynamic_cast<EventClaimRewardsPopup*>(&popup)) {
            EXPECT_TRUE(RunUntil([claim] { return Holds(claim->RankDisplay->IconAsset, "EventRankIcon"); }));
            EXPECT_TRUE(claim->RankDisplay->gameObject().activeInHierarchy());
        } else if (auto* promotion = dynamic_cast<FullScreenEventPopup*>(&popup)) {
            EXPECT_TRUE(RunUntil([promotion] { return Holds(promotion->eventView->imagePrefab, "Brawl"); }));
        } else if (auto* announcement = dynamic_cast<AnnouncementPopup*>(&popup)) {
            EXPECT_TRUE(RunUntil([announcement] { return Holds(announcement->image, "Page1"); }));
            announcement->Next();
            EXPECT_TRUE(RunUntil([announcement] { return Holds(announcement->rightCharacter, "Guide"); }));
        } else if (auto* effect = dynamic_cast<BGEAnnouncementPopup*>(&popup)) {
            if (!effect->storeItemPrefab || !effect->storeItemPrefab->Loader) {
                ADD_FAILURE() << "the offer's picture has no loader";
                return false;
            }
            EXPECT_TRUE(RunUntil([effect] { return Holds(effect->storeItemPrefab->Loader, "BundleChest"); }));
            EXPECT_TRUE(effect->costDisplay->HardCurrencyIcon->activeSelf());
            EXPECT_FALSE(effect->costDisplay->SoftCurrencyIcon->activeSelf());
            EXPECT_FALSE(effect->costDisplay->ItemCurrencyIcon->activeSelf()) << "a gem price, not an item's";
        } else {
            return false;
        }
        missing(name);
        checked.push_back(name);
        return false;
    });
    EXPECT_EQ(checked, (std::vector<std::string>{"EventClaimRewardsPopup", "EventClaimRewardsPopup",
                                                 "FullScreenEventPopup", "AnnouncementPopup",
                                                 "BGEAnnouncementPopup"}));
    for (const char* bundle :
         {"Cannot find bundle id=4", "Cannot find bundle id=6", "from the bundle (4)", "from the bundle (6)"})
        EXPECT_EQ(log.CountContaining(bundle), 0u) << bundle;
}

}  // namespace
