// The minigame in the running client against the fixture server: the start-up's offer kept in the
// preferences, the map's offer popup, the shuffle screen it opens and a won play's claim.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ClientFixture.h"
#include "WidgetRects.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "events/MinigameManager.h"
#include "events/MinigamePopup.h"
#include "events/MinigameResultPopup.h"
#include "events/ThreeCardMonteController.h"
#include "state/ItemManager.h"

namespace {

class MinigameClient : public ClientFixture {
  protected:
    template <class T>
    static T* Shown() {
        const PopupManager* popups = Managers::Popup();
        if (!popups) return nullptr;
        for (Popup* popup : popups->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup); found && found->State == Popup::TState::Visible) return found;
        return nullptr;
    }
    static ThreeCardMonteController* Screen() {
        return engine::GameObject::FindObjectOfType<ThreeCardMonteController>();
    }
    // From the home screen to the map, whose offer popup's Play opens the shuffle screen.
    void PlayTheMapsOffer() {
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Map, true));
        // The map's other popups (the shop's chapter offers) come first in its queue: closed as they show.
        ASSERT_TRUE(RunUntil([] {
            if (Shown<MinigamePopup>()) return true;
            for (Popup* popup : Managers::Popup()->visiblePopups())
                if (popup->State == Popup::TState::Visible && !dynamic_cast<MinigamePopup*>(popup))
                    popup->Hide();
            return false;
        }));
        EXPECT_TRUE(server_->RequestsFor("skipMinigame").empty());
        MinigamePopup* offer = Shown<MinigamePopup>();
        EXPECT_EQ(offer->_nameText->text(), "Card Shuffle");
        ASSERT_TRUE(offer->_playButton->Click());
        ASSERT_TRUE(RunUntil([] { return Screen() != nullptr && !Managers::Screen()->IsLoading(); }));
    }
};

TEST_F(MinigameClient, TheStartUpOfferOpensTheShuffleFromTheMapAndAWinIsClaimed) {
    BootHome();
    MinigameManager* minigames = Managers::Minigame();
    ASSERT_NE(minigames, nullptr);
    EXPECT_TRUE(minigames->MinigameAvailable());
    EXPECT_FALSE(engine::PlayerPrefs::GetString(MinigameManager::SHOW_MINIGAME_KEY).empty());

    ASSERT_NO_FATAL_FAILURE(PlayTheMapsOffer());
    ThreeCardMonteController& screen = *Screen();
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::MinigameThreeCardMonte);
    EXPECT_EQ(screen.AdventureTrack(), std::optional<std::string>("")) << "the classic map's track";
    EXPECT_TRUE(server_->RequestsFor("skipMinigame").empty()) << "play keeps the offer";
    ASSERT_TRUE(screen.Data().has_value());
    EXPECT_EQ(screen.Data()->ThreeCardMonteConfig->ID, 9);

    // The tap lands once the screen takes it (RunUntil asks its condition once more at the end).
    bool tapped = false;
    ASSERT_TRUE(RunUntil([&] { return tapped || (tapped = screen._shuffleButton->Click()); }, 600));
    ASSERT_TRUE(RunUntil([&] { return screen._endOverlay->activeSelf(); }));
    const int swaps = static_cast<int>(screen.Swaps().size());
    EXPECT_TRUE(swaps >= 5 && swaps < 8) << swaps;
    ASSERT_TRUE(screen._correctCard->_button->Click());
    ASSERT_TRUE(RunUntil([] { return Shown<MinigameResultPopup>() != nullptr; }));
    MinigameResultPopup* result = Shown<MinigameResultPopup>();
    EXPECT_TRUE(result->_wonView->activeSelf());
    EXPECT_EQ(result->_adWatchRewardMultiplier->text(), "2x");
    // The fixture's player holds the VIP pass: the multiplied claim at once, without a video.
    ASSERT_TRUE(Managers::Items()->HasVIPPass());
    EXPECT_FALSE(result->_nonVipElements[0]->activeSelf());
    ASSERT_TRUE(result->_vipButton->Click());
    ASSERT_TRUE(RunUntil([] { return Shown<RewardPopup>() != nullptr; }));
    const auto claims = server_->RequestsFor("winMinigame");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].FormValue("minigame_id"), "ThreeCardMonte");
    EXPECT_EQ(claims[0].FormValue("minigame_event_id"), "17");
    EXPECT_EQ(claims[0].FormValue("ad_watch"), "1");
    EXPECT_FALSE(minigames->MinigameAvailable());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MinigameManager::SHOW_MINIGAME_KEY));

    ASSERT_TRUE(FinishRewardReveals());
    Shown<RewardPopup>()->Hide();
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::Map && !Managers::Screen()->IsLoading();
    }));
    EXPECT_EQ(Managers::Screen()->ScreenParams()->at("PARAM_TRACK_ID"), "");
    EXPECT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
    EXPECT_EQ(Shown<MinigamePopup>(), nullptr) << "the offer was withdrawn";
}

// The dealer's arms, once loaded and back from the intro, stand inside the screen's frame and clear
// of its Skip button, which a hand over it would hide.
TEST_F(MinigameClient, TheDealersArmsStandInsideTheFrameClearOfTheSkipButton) {
    BootHome();
    ASSERT_NO_FATAL_FAILURE(PlayTheMapsOffer());
    ThreeCardMonteController& screen = *Screen();
    ASSERT_NE(screen._armRight, nullptr);
    // The intro brings the arms in to the table and back to where they rest.
    ASSERT_TRUE(RunUntil([&] { return screen._armRight->gameObject().childCount() > 0; }, 600))
        << "the arm loaded";
    RunUntil([] { return false; }, 400);
    engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
    engine::Display::Draw(painter);
    const auto drawn = [](std::string_view path) {
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites())
            if (s.path == path) return s.pixels;
        return engine::Rect{};
    };
    const engine::Rect frame = drawn("/ThreeCardMonteController/Background");
    const engine::Rect skip = drawn("/ThreeCardMonteController/SkipButton");
    ASSERT_GT(frame.width, 0.0f);
    ASSERT_GT(skip.width, 0.0f);
    int arms = 0;
    for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites()) {
        if (!s.path.starts_with("/ThreeCardMonteController/Arm")) continue;
        ++arms;
        SCOPED_TRACE(s.path + " (" + s.sprite + ")");
        EXPECT_TRUE(widgetrects::Inside(s.pixels, frame));
        EXPECT_FALSE(widgetrects::Overlap(s.pixels, skip));
    }
    EXPECT_GE(arms, 4) << "two arms, each with its hand";
}

TEST_F(MinigameClient, TheOfferIsKeptAcrossARestart) {
    BootHome();
    const std::string stored = engine::PlayerPrefs::GetString(MinigameManager::SHOW_MINIGAME_KEY);
    ASSERT_FALSE(stored.empty());
    EndProcess();
    StartProcess();
    ASSERT_TRUE(RunUntil([] { return Managers::Minigame() != nullptr; }));
    EXPECT_EQ(engine::PlayerPrefs::GetString(MinigameManager::SHOW_MINIGAME_KEY), stored);
    const auto offer = Managers::Minigame()->CurrentMinigame();
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->ThreeCardMonteConfig->ID, 9);
}

}  // namespace
