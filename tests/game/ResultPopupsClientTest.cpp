// The victory and defeat popups in the running client: loaded by name through the popup manager,
// as the battle's results flow loads them, after a real start-up; the arena tile reads the player's
// arena record from the "init" reply, and the defeat shakes the client's main camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "assets/AudioManager.h"
#include "battle/DefeatPopup.h"
#include "battle/VictoryPopup.h"
#include "core/Managers.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "records/Card.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceRewardData.h"
#include "state/DeckManager.h"
#include "support/AudioHeard.h"
#include "ui/CameraShake.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Both tests measure a popup's timing from the moment it finished opening. The reward they pass
// sets arena points and leaves its other fields at their defaults.
class ResultPopupsClient : public ClientFixture {
  protected:
    static std::shared_ptr<ServiceRewardData> ArenaReward(int points) {
        auto reward = std::make_shared<ServiceRewardData>();
        reward->ArenaPoints = points;
        return reward;
    }
    // Shows the popup; the time it finished opening.
    template <class P>
    double ShowAndSettle(P& popup) {
        // A negative time means not opened yet. If the popup fails to open within the limit, the
        // expectation fails and the caller gets -1 back.
        double at = -1;
        popup.OnAfterShowEvent.push_back([&at](Popup&) { at = engine::Time::time(); });
        popup.Show();
        EXPECT_TRUE(RunUntil([&at] { return at >= 0; }, 300));
        return at;
    }
};

TEST_F(ResultPopupsClient, Victory_ShowsTheLeaderAndArenaTileAndHidesItselfAfterTwoAndAHalfSeconds) {
    BootHome();
    auto* popup = Managers::Popup()->Load<VictoryPopup>();
    ASSERT_NE(popup, nullptr) << "the client registers the template";
    popup->Init(ArenaReward(12));
    // The fixture's player stands at level 2 with 40 points: 28 before the win.
    ASSERT_TRUE(popup->RatingReward->gameObject().activeSelf());
    // The record of 40 already includes the reward, so the bar starts at 40 - 12 = 28 and has to
    // climb back to 40 while the popup is visible.
    EXPECT_EQ(popup->RatingReward->Text->text(), "+12");
    EXPECT_EQ(popup->RatingReward->Progress->Level(), 2);
    EXPECT_FLOAT_EQ(popup->RatingReward->Progress->_progress->Value(), 28);
    const auto commander = Managers::Deck()->CurrentDeckCommander();
    const auto leader = commander ? commander->BaseCard() : nullptr;
    ASSERT_NE(leader, nullptr) << "the current deck has a leader";
    ASSERT_TRUE(popup->requestedPortrait().has_value());
    // Compares the name of the requested picture, so the check does not depend on the image having
    // loaded.
    EXPECT_EQ(*popup->requestedPortrait(), leader->LeaderPictureVictoryFull());
    for (std::size_t i = 0; i < popup->IPFanfare.size(); ++i) {
        SCOPED_TRACE(i);
        // Entries may be null and are skipped. The index is matched against the leader's IP: for a
        // value of 2, entry 2 must be active and the other entries present must not.
        if (popup->IPFanfare[i]) {
            EXPECT_EQ(popup->IPFanfare[i]->activeSelf(), static_cast<int>(i) == leader->IP);
        }
    }

    // The popup destroys itself at the end, so from here on its lifetime is followed through the
    // handle; the raw pointer would dangle.
    engine::Handle<VictoryPopup> handle(popup);
    const double shown = ShowAndSettle(*popup);
    EXPECT_FALSE(popup->ContinueButton->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return handle->ContinueButton->activeSelf(); }, 300));
    // The tolerance covers rounding only, so the button must appear on the very frame that lies
    // 0.5 s after opening.
    EXPECT_NEAR(engine::Time::time() - shown, 0.5, 1e-9);
    // Stops when hiding begins, not when the object is gone. The 2.5 s count from the opening,
    // which puts this 2 s after the button appeared.
    ASSERT_TRUE(RunUntil([&] { return !handle || handle->State != Popup::TState::Visible; }, 300));
    EXPECT_NEAR(engine::Time::time() - shown, 2.5, 1e-9);
    EXPECT_FLOAT_EQ(handle->RatingReward->Progress->_progress->Value(), 40) << "the bar reached the record";
    EXPECT_TRUE(RunUntil([&] { return !handle; }, 300)) << "destroyed once hidden";
}

TEST_F(ResultPopupsClient, Defeat_ExplodesWithTheMainCameraShakingAndBringsTheDefaultMusicBack) {
    BootHome();
    auto* popup = Managers::Popup()->Load<DefeatPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(ArenaReward(-8), true);
    // A loss arrives as negative points and keeps its own minus sign, whereas the victory text
    // gains a plus.
    EXPECT_EQ(popup->RatingReward->Text->text(), "-8");
    const auto commander = Managers::Deck()->CurrentDeckCommander();
    ASSERT_TRUE(commander && commander->BaseCard() && popup->requestedPortrait().has_value());
    EXPECT_EQ(*popup->requestedPortrait(), commander->BaseCard()->LeaderPictureDefeatFull());
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Fetched before the popup is shown, so the shake can be watched from the first frame after
    // opening.
    auto* shake = camera->gameObject().GetComponent<CameraShake>();
    ASSERT_NE(shake, nullptr);

    // Forgets what the start-up played, so the clips examined below were heard from the popup's
    // showing onwards.
    engine::AudioRecord::Clear();
    engine::Handle<DefeatPopup> handle(popup);
    const double shown = ShowAndSettle(*popup);
    bool shook = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled on every pass and latched, because the duration may be back at zero by the
            // time the popup hides.
            shook = shook || shake->shakeDuration > 0;
            return !handle || handle->State != Popup::TState::Visible;
        },
        400));
    EXPECT_NEAR(engine::Time::time() - shown, 2.5, 1e-9);
    EXPECT_TRUE(shook);
    std::vector<std::string> explosions;
    // Other effects may share this channel, so the clips are filtered by name while keeping their
    // order.
    for (const std::string& clip : testsupport::ClipsHeard("SoundFX"))
        if (clip.find("defeat-explosions") != std::string::npos) explosions.push_back(clip);
    // Asserted rather than expected, since the next line indexes the first and third entries.
    ASSERT_EQ(explosions.size(), 3u);
    EXPECT_TRUE(explosions[0].ends_with("explosions1") && explosions[2].ends_with("explosions3"));
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 300));
    ASSERT_TRUE(RunUntil(
        [] {
            // The music can still be changing over, so a missing manager, source or clip counts as
            // not yet and the wait goes on.
            const AudioManager* audio = Managers::Audio();
            const auto* music = audio ? audio->ActiveMusicSource() : nullptr;
            return music && music->clip() && music->clip()->name.find("main_theme") != std::string::npos &&
                   music->isPlaying();
        },
        300));
}

}  // namespace
