// The ad crate popup as the battle's results offer it through the ad manager: its open label, and
// the wait for its rewards, which ends once the popup has shown and hidden and opens nothing more,
// also when no video can be shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "platform/RecordingRewardedVideo.h"
#include "platform/RewardedVideo.h"
#include "records/ServiceItemData.h"
#include "state/PlayerManager.h"
#include "store/AdCratePopup.h"
#include "store/AdManager.h"
#include "support/EngineTest.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace {

// Puts the popup, player and ad managers on one object and starts them on Android with no video to
// show. A test sets the loot booster through User, starts OfferAdCrate as a coroutine of the popup
// manager, and then drives the popup it finds through Crate while the handle tells whether the
// offer still waits.
class AdCratePopupTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        video->SetAvailable(false);
        videos = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        player = &registry.AddComponent<PlayerManager>();
        ads = &registry.AddComponent<AdManager>();
        // Both managers are registered before any Startup runs, so one that looks up the other
        // through Managers while starting finds it.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetPlayer(player, player->Watch());
        popups->Startup();
        player->Startup();
        ads->Startup();
        // The message about a missing video is this popup, and the tests search for it by type.
        MessagePopup::RegisterTemplate();
        crate = std::make_shared<ServiceItemData>();
        crate->ItemID = 30001;
    }
    void TearDown() override {
        // The base goes first, so the video service is still installed while the engine is torn
        // down.
        testsupport::EngineTest::TearDown();
        platform::RewardedVideo::SetCurrent(nullptr);
    }
    // Feeds the player manager a reply as the server would send it. For true the pieces join to
    // {"user_data":{"id":5,"loot_booster_active":true}}.
    void User(bool lootBoost) {
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            std::string(R"({"user_data":{"id":5,"loot_booster_active":)") + (lootBoost ? "true" : "false") +
                "}}",
            false));
    }
    AdCratePopup* Crate() const { return engine::GameObject::FindObjectOfType<AdCratePopup>(); }

    PopupManager* popups = nullptr;
    PlayerManager* player = nullptr;
    AdManager* ads = nullptr;
    platform::RecordingRewardedVideo* videos = nullptr;
    std::shared_ptr<ServiceItemData> crate;
};

TEST_F(AdCratePopupTest, OfferAdCrate_WithoutAVideoTheCrateStaysClosedAndTheWaitEnds) {
    User(false);
    // The popup already exists when StartCoroutine returns, which is why Crate() is read without
    // stepping a frame.
    engine::RoutineHandle offer = popups->StartCoroutine(ads->OfferAdCrate(crate), false);
    ASSERT_NE(Crate(), nullptr);
    // A handle instead of a pointer, since the popup is destroyed during the test and the last
    // check needs to see that.
    engine::Handle<AdCratePopup> popup(Crate());
    ASSERT_TRUE(StepUntil([&] { return popup->FinishedShowingUp(); }));
    EXPECT_EQ(popup->ButtonTexts.front()->text(), "Watch!");
    StepFrames(30);
    EXPECT_TRUE(offer.IsRunning()) << "the popup waits for the player";

    popup->ShowAdVideo();
    // Set as soon as the player asks for the video, even though none can be shown. The wait must
    // therefore end without any reward arriving.
    EXPECT_TRUE(popup->ShowingAdRewards());
    ASSERT_TRUE(StepUntil([&] { return !offer.IsRunning(); }));
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<MessagePopup>() != nullptr)
        << "no video: the ad manager says so";
    // The popup outlives the end of the offer by a moment, so its removal is checked two frames
    // later.
    StepFrames(2);
    EXPECT_FALSE(popup) << "the offer's popup goes once it is done";
}

// Offers the crate twice. The first popup is hidden before it has finished showing, the second
// only after its label has been read.
TEST_F(AdCratePopupTest, OfferAdCrate_OpenWithALootBoosterAndClosedUnopenedTheWaitEnds) {
    User(true);
    engine::RoutineHandle offer = popups->StartCoroutine(ads->OfferAdCrate(crate), false);
    engine::Handle<AdCratePopup> popup(Crate());
    ASSERT_TRUE(popup);
    // Hidden at once, the wait still takes the show to its end first.
    popup->Hide();
    Step();
    EXPECT_TRUE(offer.IsRunning());
    ASSERT_TRUE(StepUntil([&] { return !offer.IsRunning(); }));
    // Closing the crate unopened asks for no video and brings up no message.
    EXPECT_TRUE(videos->Calls().empty());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<MessagePopup>(), nullptr);

    offer = popups->StartCoroutine(ads->OfferAdCrate(crate), false);
    // Points the handle at the second offer's popup; the first one belonged to the offer that has
    // ended.
    popup = Crate();
    ASSERT_TRUE(StepUntil([&] { return popup->FinishedShowingUp(); }));
    EXPECT_EQ(popup->ButtonTexts.front()->text(), "Open");
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return !offer.IsRunning(); }));
}

// On a desktop player the label is "Open" even without a loot booster, but ShowAdVideo still goes
// to the ad manager, which answers with a message and leaves the video service uncalled.
TEST_F(AdCratePopupTest, Desktop_OpenLabelYetOpeningAsksForAVideoAndTheCrateStaysClosed) {
    // Switched after SetUp, so the managers have started as on Android.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    User(false);
    engine::RoutineHandle offer = popups->StartCoroutine(ads->OfferAdCrate(crate), false);
    engine::Handle<AdCratePopup> popup(Crate());
    ASSERT_TRUE(popup);
    ASSERT_TRUE(StepUntil([&] { return popup->FinishedShowingUp(); }));
    EXPECT_EQ(popup->ButtonTexts.front()->text(), "Open") << "no ads on this player";
    popup->ShowAdVideo();
    ASSERT_TRUE(StepUntil([&] { return !offer.IsRunning(); }));
    MessagePopup* message = engine::GameObject::FindObjectOfType<MessagePopup>();
    EXPECT_NE(message, nullptr) << "the ad manager's platform message";
    EXPECT_TRUE(videos->Calls().empty());
    // The popup may be gone by now, so the handle is tested before it is followed.
    EXPECT_FALSE(popup && popup->ShowingAdRewards()) << "unopened, nothing waited for";
    // The platform is a static setting that would outlast this test.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

}  // namespace
