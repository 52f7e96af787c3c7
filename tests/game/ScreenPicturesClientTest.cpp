// Pictures of main screens of the running client, checked as a player would look at them: none is
// blank, every sprite a screen keeps inside the screen (its HUD, its side buttons, a popup's frame)
// is drawn inside the picture, no sprite draws nothing for want of art or of a size, and no art
// with borders is stretched whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BattleFixture.h"
#include "DrawnArt.h"
#include "arena/PvPSceneController.h"
#include "arena/VSPopup.h"
#include "core/Managers.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

class ScreenPicturesClientTest : public BattleFixture {
  protected:
    // Draws the screen as a picture of the display's size.
    engine::CairoPainter& Draw() {
        painter_ = std::make_unique<engine::CairoPainter>(engine::Screen::width(), engine::Screen::height());
        engine::Display::Draw(*painter_);
        return *painter_;
    }

    // No blank picture: many colours, and most of the picture away from its commonest colour.
    static void ExpectNotBlank(const engine::CairoPainter& p) {
        std::map<std::uint32_t, int> colours;
        int samples = 0;
        for (int y = 0; y < p.height(); y += 4)
            for (int x = 0; x < p.width(); x += 4, ++samples) {
                const engine::Color c = p.Pixel(x, y);
                const auto q = [](float v) { return static_cast<std::uint32_t>(v * 31); };
                ++colours[(q(c.r) << 10) | (q(c.g) << 5) | q(c.b)];
            }
        int commonest = 0;
        for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
        EXPECT_GE(colours.size(), 60u);
        EXPECT_LT(commonest, samples * 6 / 10);
    }

    // Every unclipped sprite under the paths (prefixes) lies inside the picture.
    static void ExpectInside(const engine::CairoPainter& p, const std::vector<std::string_view>& roots) {
        int checked = 0;
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites()) {
            if (s.clipped) continue;
            if (std::none_of(roots.begin(), roots.end(), [&s](std::string_view r) { return s.path.starts_with(r); }))
                continue;
            ++checked;
            SCOPED_TRACE(s.path + " (" + s.sprite + ")");
            constexpr float kSlack = 1.0f;
            EXPECT_GE(s.pixels.x, -kSlack);
            EXPECT_GE(s.pixels.y, -kSlack);
            EXPECT_LE(s.pixels.x + s.pixels.width, static_cast<float>(p.width()) + kSlack);
            EXPECT_LE(s.pixels.y + s.pixels.height, static_cast<float>(p.height()) + kSlack);
        }
        EXPECT_GT(checked, 0);
    }

    // Art with borders (panels, frames, buttons, bars, badges) is drawn sliced wherever a template
    // gives it a size of its own, so that its borders keep their width.
    static void ExpectNoStretchedArt() {
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites())
            EXPECT_FALSE(s.stretched)
                << s.path << " (" << s.sprite << ") " << s.pixels.width << "x" << s.pixels.height;
    }

    static void ExpectNoMissingArt() {
        const engine::Display::ArtReport art = engine::Display::LastMissingArt();
        std::string names;
        for (const std::string& n : art.names) names += n + " ";
        EXPECT_EQ(art.missing, 0) << names;
    }

    void ToHomeScreen() {
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        ASSERT_TRUE(RunUntil([] {
            auto* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
            return home && home->SceneReady() && !Managers::Popup()->popupIsOpen();
        }));
        RunUntil([] { return false; }, 120);
    }

    // Taps the object and steps until a popup has settled on screen.
    void OpenPopup(std::string_view tap) {
        ASSERT_TRUE(engine::Ui::Click(tap)) << tap;
        ASSERT_TRUE(RunUntil([] {
            const auto visible = Managers::Popup()->visiblePopups();
            return !visible.empty() && visible.back()->State == Popup::TState::Visible;
        }));
        RunUntil([] { return false; }, 60);
    }

    std::unique_ptr<engine::CairoPainter> painter_;
};

TEST_F(ScreenPicturesClientTest, HomeScreen_NotBlankAndItsHudAndSideButtonsOnScreen) {
    ToHomeScreen();
    engine::CairoPainter& p = Draw();
    ExpectNotBlank(p);
    ExpectInside(p, {"/UIContainer/TopBar", "/UIContainer/OptionsButton", "/UIContainer/QuestsButton",
                     "/UIContainer/EventsButton", "/UIContainer/QorvButton", "/UIContainer/MainMenuSaleItem"});
    ExpectNoMissingArt();
    ExpectNoStretchedArt();
}

TEST_F(ScreenPicturesClientTest, Popups_NotBlankAndTheirFramesOnScreen) {
    // What each popup keeps inside the screen (the shop's header and side covers run past its
    // edges on purpose, to hide what lies behind).
    const struct {
        const char* tap;
        const char* popup;
        std::vector<std::string_view> inside;
    } cases[] = {
        {"/UIContainer/SlidingMenu/Container/InnerFrame/GuildButton",
         "/V2Container/GuildPopup",
         {"/V2Container/GuildPopup"}},
        {"/UIContainer/OptionsButton", "/V2Container/OptionsPopup", {"/V2Container/OptionsPopup"}},
        {"/IslandStrip/BackgroundScroller/Content/LowerIslandRow/ShopIsland",
         "/V2Container/ShopPopup",
         {"/V2Container/ShopPopup/Tabs", "/V2Container/ShopPopup/CurrencyFrame",
          "/V2Container/ShopPopup/CloseButton"}},
        {"/UIContainer/SlidingMenu/Container/InnerFrame/SlotMachineButton",
         "/V2Container/SlotMachinePopup",
         {"/V2Container/SlotMachinePopup"}},
        {"/UIContainer/SlidingMenu/Container/InnerFrame/DailyRewardsButton",
         "/V2Container/DailyRewardsPopup",
         {"/V2Container/DailyRewardsPopup"}},
        {"/UIContainer/TopBar/PlayerHUD/VIPRankBar",
         "/V2Container/Popup",
         {"/V2Container/Popup/InfoButton", "/V2Container/Popup/CloseButton"}},
    };
    ToHomeScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        OpenPopup(c.tap);
        engine::CairoPainter& p = Draw();
        ExpectNotBlank(p);
        ExpectInside(p, c.inside);
        ExpectNoMissingArt();
        ExpectNoStretchedArt();
        Managers::Popup()->HideTopPopup();
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    }
}

// The board mid-battle: the whole hand stands on the screen, its cards inside the picture.
TEST_F(ScreenPicturesClientTest, BattleBoard_NotBlankAndTheHandOnScreen) {
    Boot();
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(1) || PausedInPlay(); }));
    ASSERT_TRUE(RunUntil([this] { return View() && !View()->hand.empty(); }));
    RunUntil([] { return false; }, 120);
    engine::CairoPainter& p = Draw();
    ExpectNotBlank(p);
    ExpectInside(p, {"/board/CardsInHandContainer/"});
    ExpectNoStretchedArt();
}

// The guild's siege and rumble screens in a running siege and match: every sprite has its art and
// no art with borders is stretched whole.
TEST_F(ScreenPicturesClientTest, GuildScreens_NoArtMissingOrStretched) {
    UseVariant("replies-siege");
    ToHomeScreen();
    for (const TScreen screen : {TScreen::GuildSiege, TScreen::GuildWar}) {
        SCOPED_TRACE(TScreenNames::Get(screen).value_or("?"));
        ASSERT_TRUE(Managers::Screen()->NavigateTo(screen));
        ASSERT_TRUE(RunUntil([screen] {
            return Managers::Screen()->CurrentScreen() == screen && !Managers::Screen()->IsLoading();
        }));
        RunUntil([] { return false; }, 240);
        ExpectNotBlank(Draw());
        ExpectNoMissingArt();
        ExpectNoStretchedArt();
    }
}

// The versus popup before the board: each bust is its leader's own art, the rival's the flipped
// one and unmirrored (the battle's answer waits until they are checked).
TEST_F(ScreenPicturesClientTest, VersusPopup_TheBustsAreTheLeadersOwnArt) {
    ToHomeScreen();
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::PvP));
    ASSERT_TRUE(RunUntil([] {
        const auto* arena = engine::GameObject::FindObjectOfType<PvPSceneController>();
        return arena && arena->SceneReady() && !Managers::Screen()->IsLoading();
    }));
    RunUntil([] { return false; }, 60);
    const auto answer = std::make_shared<fixture::ReplyGate>();
    server_->ScriptReplies("startHuntingBattle", {fixture::FixtureReply::File().HeldBy(answer)});
    engine::GameObject::FindObjectOfType<PvPSceneController>()->OnFight();
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<VSPopup>() != nullptr; }));
    const VSPopup& versus = *engine::GameObject::FindObjectOfType<VSPopup>();
    std::string seen;
    EXPECT_TRUE(RunUntil([&versus, &seen] {
        seen = versus.PlayerFightPose->spriteName() + " " + versus.OpponentFightPose->spriteName();
        return seen == "loam_bust loam_bust_flipped";
    })) << seen;
    EXPECT_TRUE(drawnart::Of(*versus.PlayerFightPose).has_value());
    EXPECT_TRUE(drawnart::Of(*versus.OpponentFightPose).has_value());
    EXPECT_FALSE(versus.OpponentFightPose->flipX());
    answer->Open();
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }));
}

}  // namespace
