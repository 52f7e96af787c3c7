// The HUD's bars: refill countdowns, the first refresh jumping and later ones animating, taps by
// fullness and with set actions, the meta currency rule, XP across level-ups and the player HUD.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiPressFeedback.h"
#include "records/ServiceCombatData.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/RechargePopup.h"
#include "ui/ShopPopup.h"
#include "ui/home/EnergyTimerView.h"
#include "ui/home/HardCurrencyBar.h"
#include "ui/home/HudCountdown.h"
#include "ui/home/MetaCurrencyBar.h"
#include "ui/home/PlayerHUD.h"
#include "ui/home/PvEBar.h"
#include "ui/home/SoftCurrencyBar.h"

namespace {

using hometest::HomeFixture;

// Drives the home screen's bars the way the game does: user records and server replies go in
// through User and Reply, Step lets frames pass, and the tests read back texts, values, active
// flags and popups. Make supplies the view under test from its template, and Loaded tells whether
// a tap has put a popup into the popup layer. The table-driven tests set up the data before making
// the view, so the first refresh already sees it, and clear away views or popups that would
// disturb the next case. Only the countdown formatting is checked as a plain function without the
// fixture.
class Hud : public HomeFixture {
  protected:
    // The component is dereferenced straight away, so the template must exist and its object must
    // carry a View. View may also be a base class of the component, as with CurrencyBar below.
    template <class View>
    View& Make(const char* templateName, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::Templates::Instantiate(templateName, parent);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<View>();
    }

    // The popup of that kind last loaded into the popup layer, if any.
    template <class P>
    P* Loaded() const {
        auto all = popups->V2Container()->GetComponentsInChildren<P>(true);
        return all.empty() ? nullptr : all.back();
    }
};

// The format switches at exactly 3600 seconds: 3599 gives "59:59" and 3600 gives "1:00:00". The
// leading unit is not padded, the later ones are, so 61 becomes "1:01" and 3661 becomes "1:01:01".
// Hours never roll over into days: 61 * 3600 + 5 stays "61:00:05".
TEST(HudCountdownTest, MinutesBelowAnHour_WholeHoursFromAnHourOn) {
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"},
        {59, "0:59"},
        {61, "1:01"},
        {3599, "59:59"},
        {3600, "1:00:00"},
        {3661, "1:01:01"},
        {36000, "10:00:00"},
        {61 * 3600, "61:00:00"},
        {61 * 3600 + 5, "61:00:05"},
    };
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(HudCountdown::Format(seconds), text);
    }
}

// The limits here are 30 energy and 10 stamina. A full amount wins over a recharge time that is
// still set: 30 energy with 60 seconds left shows no text and no frame, while 29 with 61 seconds
// shows "1:01".
TEST_F(Hud, ResourceBars_ShowTheCountdownToTheNextPointAndHideItWhenFull) {
    struct Case {
        bool stamina;
        int amount;
        int rechargeTime;
        std::string text;
        bool frameShown;
    };
    const Case cases[] = {
        {false, 29, 61, "1:01", true},      {false, 29, 3599, "59:59", true},
        {false, 29, 3600, "1:00:00", true}, {false, 29, 61 * 3600, "61:00:00", true},
        {true, 9, 3600, "1:00:00", true},   {false, 30, 60, "", false},
        {true, 10, 300, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stamina ? "stamina " : "energy ") + std::to_string(c.rechargeTime));
        const std::string amount = std::to_string(c.amount);
        const std::string time = std::to_string(c.rechargeTime);
        User(c.stamina
                 ? std::map<std::string, std::string>{{"stamina", amount}, {"stamina_recharge_time", time}}
                 : std::map<std::string, std::string>{{"energy", amount}, {"energy_recharge_time", time}});
        // PvPBar derives from PvEBar, so both kinds go through the same checks by way of a base
        // reference.
        PvEBar& bar = c.stamina ? Make<PvPBar>(HudTemplates::kPvPBar) : Make<PvEBar>(HudTemplates::kPvEBar);
        // One frame is enough to compare the value, because the first refresh sets it without
        // animating.
        Step();
        EXPECT_EQ(bar.TimeText->text(), c.text);
        EXPECT_EQ(bar.TimeFrame->activeSelf(), c.frameShown);
        EXPECT_EQ(bar.Value(), c.amount);
        EXPECT_EQ(bar.MaxValue(), c.stamina ? 10 : 30);
        EnergyTimerView& view = Make<EnergyTimerView>(HudTemplates::kEnergyTimerView);
        // Chosen before the next frame, so that the view's first refresh already reads stamina
        // instead of energy.
        view.PVPEnergy = c.stamina;
        Step();
        EXPECT_EQ(view.EnergyTimerText->gameObject().activeSelf(), c.frameShown);
        // Once the countdown is hidden, its leftover text does not matter, so it is compared only
        // while shown.
        if (c.frameShown) {
            EXPECT_EQ(view.EnergyTimerText->text(), c.text);
        }
        EXPECT_EQ(view.EnergyProgressBar->Value(), c.amount);
        EXPECT_EQ(view.EnergyProgressBar->MaxValue(), c.stamina ? 10 : 30);
        // Both views go before the next case changes the user, so each case is judged on newly
        // made views only.
        engine::Destroy(&bar.gameObject());
        engine::Destroy(&view.gameObject());
    }
}

TEST_F(Hud, ResourceBar_FirstRefreshJumps_LaterOnesAnimate) {
    User({{"energy", "10"}});
    PvEBar& bar = Make<PvEBar>(HudTemplates::kPvEBar);
    Step();
    EXPECT_EQ(bar.Value(), 10) << "the first refresh sets the value at once";
    EXPECT_FALSE(bar.isAnimating);

    // The bar now has a shown value to start from, so going from 10 to 25 takes several frames.
    // The first Step starts the animation and the second must leave the value strictly between the
    // two.
    User({{"energy", "25"}});
    Step();
    EXPECT_TRUE(bar.isAnimating);
    Step();
    EXPECT_GT(bar.Value(), 10);
    EXPECT_LT(bar.Value(), 25);
    ASSERT_TRUE(StepUntil([&] { return !bar.isAnimating; }));
    EXPECT_EQ(bar.Value(), 25);

    // A battle's start refreshes the bar too, animated.
    User({{"energy", "5"}});
    // No frame passes between the broadcast and the check, so the animation has to be under way by
    // the time Broadcast returns.
    Messenger::Broadcast<std::shared_ptr<ServiceCombatData>>("COMBAT_STARTED",
                                                             std::make_shared<ServiceCombatData>());
    EXPECT_TRUE(bar.isAnimating);
    ASSERT_TRUE(StepUntil([&] { return !bar.isAnimating; }));
    EXPECT_EQ(bar.Value(), 5);
}

// A missing point takes precedence over a set action: stamina 4 with an action offers the refill
// and leaves the action alone, while stamina 10 runs it. Full energy does nothing on a tap.
TEST_F(Hud, ResourceBarTaps_OfferARefillUnlessFull_TheStaminaBarsActionWhenFull) {
    struct Case {
        bool stamina;
        int amount;
        bool action;
        const char* offered;  // the refill's navigation element; null: none
        bool actionRuns;
    };
    const Case cases[] = {
        {false, 30, false, nullptr, false}, {false, 12, false, "pve_bar", false},
        {true, 10, false, nullptr, false},  {true, 10, true, nullptr, true},
        {true, 4, true, "pvp_bar", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stamina ? "stamina " : "energy ") + std::to_string(c.amount) +
                     (c.action ? " with action" : ""));
        // Loaded would also return a popup left by the previous case, hidden or not, so old refill
        // popups are destroyed and a frame passes before the next bar is made.
        popups->HideAllPopups(true);
        for (RechargePopup* old : popups->V2Container()->GetComponentsInChildren<RechargePopup>(true))
            engine::Destroy(&old->gameObject());
        Step();
        User({{c.stamina ? "stamina" : "energy", std::to_string(c.amount)}});
        PvEBar& bar = c.stamina ? Make<PvPBar>(HudTemplates::kPvPBar) : Make<PvEBar>(HudTemplates::kPvEBar);
        int actions = 0;
        // The cast is valid only for stamina rows, so a row that sets action must set stamina too.
        if (c.action) static_cast<PvPBar&>(bar).SetOnTap([&actions] { ++actions; });
        Step();
        // The feedback follows the refill and not the action: a full stamina bar with an action
        // reacts to the tap, yet its press feedback stays off.
        EXPECT_EQ(bar.gameObject().GetComponent<engine::PressFeedback>()->enabled(), c.offered != nullptr)
            << "the press feedback shows exactly when a refill can be offered";
        ASSERT_TRUE(bar.gameObject().GetComponent<engine::Button>()->Click());
        RechargePopup* offer = Loaded<RechargePopup>();
        EXPECT_EQ(offer != nullptr, c.offered != nullptr);
        // Both sides are tested because the expectation above does not stop the test, and neither
        // a missing popup nor a null element may be used below.
        if (offer && c.offered) {
            EXPECT_EQ(offer->Navigation.NavElement(), c.offered);
            EXPECT_EQ(offer->Stamina, c.stamina);
            EXPECT_NE(offer->State, Popup::TState::Hidden);
        }
        EXPECT_EQ(actions, c.actionRuns ? 1 : 0);
        engine::Destroy(&bar.gameObject());
    }
}

TEST_F(Hud, CurrencyBars_RedrawOnCurrencyChanges_TapsOpenTheShopOrTheSetAction) {
    // The meta currency has to be configured before its bar is made, since without an id that bar
    // is inactive.
    Reply(R"({"config_data":{"metacurrency_id":3001}})");
    User();
    struct Case {
        const char* templateName;
        ShopTab tab;
        const char* element;
    };
    const Case cases[] = {
        {HudTemplates::kHardCurrencyBar, ShopTab::Currency, "gem_meter"},
        {HudTemplates::kSoftCurrencyBar, ShopTab::Packs, "coin_meter"},
        {HudTemplates::kMetaCurrencyBar, ShopTab::Packs, "goldenturd_meter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        // The three bars are fetched through their common base, which is enough for tapping and
        // for setting an action.
        CurrencyBar& bar = Make<CurrencyBar>(c.templateName);
        Step();
        ASSERT_TRUE(bar.gameObject().GetComponent<engine::Button>()->Click());
        ShopPopup* shop = Loaded<ShopPopup>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->Tab, c.tab);
        EXPECT_EQ(shop->Navigation.NavElement(), c.element);
        EXPECT_FALSE(shop->FullScreen);
        EXPECT_TRUE(shop->AnimateScroll);
        EXPECT_EQ(shop->ScrollTo, nullptr);
        // The shop must be gone before the second tap. Only then does a null result from Loaded
        // prove that the set action replaces the shop instead of running beside it.
        engine::Destroy(&shop->gameObject());
        Step();
        int actions = 0;
        bar.SetOnTap([&actions] { ++actions; });
        ASSERT_TRUE(bar.gameObject().GetComponent<engine::Button>()->Click());
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(Loaded<ShopPopup>(), nullptr);
    }
    HardCurrencyBar& gems = Make<HardCurrencyBar>(HudTemplates::kHardCurrencyBar);
    SoftCurrencyBar& coins = Make<SoftCurrencyBar>(HudTemplates::kSoftCurrencyBar);
    MetaCurrencyBar& meta = Make<MetaCurrencyBar>(HudTemplates::kMetaCurrencyBar);
    Step();
    // These amounts come from the fixture's default user, as User was called without overrides.
    EXPECT_EQ(gems.QuantityText->text(), "250");
    EXPECT_EQ(coins.QuantityText->text(), "12000");
    // The gem count follows "tokens", the coin count "money", and the meta count the number of the
    // item whose id is the configured 3001. The test steps no frame before checking, so the new
    // data alone must redraw the texts.
    User({{"tokens", "7"}, {"money", "99"}});
    Reply(R"({"user_items":[{"id":3001,"number":4}]})");
    EXPECT_EQ(gems.QuantityText->text(), "7");
    EXPECT_EQ(coins.QuantityText->text(), "99");
    EXPECT_EQ(meta.QuantityText->text(), "4");
}

// The contents appear from level 3, or with at least one item, or if they were shown before. Level
// 2 with no items hides them, whereas level 1 with one item, or with the stored flag, shows them.
// An id of 0 overrides all three conditions: count 5, level 12 and the flag still leave the bar
// inactive.
TEST_F(Hud, MetaCurrencyBar_ShownByCountAndLevel_AndKeptOnceShown) {
    struct Case {
        int id;
        int count;
        int level;
        bool shownBefore;
        bool barActive;
        bool contents;
    };
    const Case cases[] = {
        {0, 5, 12, true, false, false},  // no meta currency configured
        {3001, 0, 2, false, true, false}, {3001, 0, 3, false, true, true},
        {3001, 1, 1, false, true, true},  {3001, 0, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id) + " count " + std::to_string(c.count) + " level " +
                     std::to_string(c.level));
        // The bar stores this flag itself when its contents show, so it is written for each case.
        // Otherwise the level 3 row would make the following row pass for the wrong reason.
        engine::PlayerPrefs::SetInt("ShowMetaCurrency", c.shownBefore ? 1 : 0);
        Reply(R"({"config_data":{"metacurrency_id":)" + std::to_string(c.id) + "}}");
        Reply(R"({"user_items":[{"id":3001,"number":)" + std::to_string(c.count) + "}]}");
        User({{"level", std::to_string(c.level)}});
        MetaCurrencyBar& bar = Make<MetaCurrencyBar>(HudTemplates::kMetaCurrencyBar);
        Step();
        EXPECT_EQ(bar.gameObject().activeSelf(), c.barActive);
        if (c.barActive) {
            EXPECT_EQ(bar.Contents->activeSelf(), c.contents);
            EXPECT_EQ(bar.QuantityText->text(), std::to_string(c.count));
            // The stored flag must match what is shown: showing the contents sets it, and a bar
            // with hidden contents leaves it at 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt("ShowMetaCurrency", 0), c.contents ? 1 : 0);
        }
        engine::Destroy(&bar.gameObject());
        Step();
    }
}

TEST_F(Hud, XPProgressBar_AnimatesTwoFullBarsWithAPulseEach_ThenTheRemainder) {
    // Each level takes 100 XP here, so level n starts at (n - 1) * 100. A total of 270 is two
    // filled levels plus 70 into level 3.
    Levels(6);
    XPProgressBar& xp = Make<XPProgressBar>(HudTemplates::kXPProgressBar);
    xp.Level(1);
    xp.XP(50);
    EXPECT_EQ(xp.Progress->Value(), 50);
    EXPECT_EQ(xp.Progress->MaxValue(), 100);

    xp.StartCoroutine(xp.ValueTo(3, 270));
    std::vector<int> fullBarsAt;  // the shown level whenever the bar was full
    int pulses = 0;
    bool pulsing = false;
    // The condition is evaluated as the frames pass, so it doubles as the recorder of what the bar
    // shows on its way.
    ASSERT_TRUE(StepUntil([&] {
        // A bar can stay full for several frames, so a level is recorded only when it differs from
        // the last one recorded.
        if (xp.Progress->Value() == xp.Progress->MaxValue() &&
            (fullBarsAt.empty() || fullBarsAt.back() != xp.Level()))
            fullBarsAt.push_back(xp.Level());
        // A pulse is counted when the scale first rises above 1.05 and not again until it has
        // dropped back, however many frames it lasts.
        const bool grown = xp.transform().localScale().x > 1.05f;
        if (grown && !pulsing) ++pulses;
        pulsing = grown;
        return xp.Level() == 3 && xp.Progress->Value() == 70;
    }));
    EXPECT_EQ(fullBarsAt, (std::vector<int>{1, 2}));
    EXPECT_EQ(pulses, 2);
    EXPECT_EQ(xp.Progress->MaxValue(), 100);
    // The last pulse may outlast the fill, so the scale gets 30 more frames to settle at exactly
    // 1.
    StepFrames(30);
    EXPECT_FLOAT_EQ(xp.transform().localScale().x, 1.0f);
}

TEST_F(Hud, PlayerHUD_DrawsAtOnceOnStart_AnimatesWhenActive_SetsDirectlyWhenInactive) {
    Levels(20);
    User({{"level", "5"}, {"xp", "420"}});
    PlayerHUD& hud = Make<PlayerHUD>(PlayerHUD::kTemplate);
    Step();
    EXPECT_EQ(hud.NameText->text(), "Ada");
    EXPECT_EQ(hud.ProgressBar->Level(), 5);
    EXPECT_EQ(hud.ProgressBar->Progress->Value(), 20) << "drawn without animation when it starts";

    // The name carries its own quotes because the values are JSON text. It changes at once, while
    // the level still reads 5 until frames have passed; 530 XP then ends as 30 into level 6.
    User({{"level", "6"}, {"xp", "530"}, {"name", "\"Bea\""}});
    EXPECT_EQ(hud.NameText->text(), "Bea");
    EXPECT_EQ(hud.ProgressBar->Level(), 5) << "an active HUD animates up to the new level";
    ASSERT_TRUE(
        StepUntil([&] { return hud.ProgressBar->Level() == 6 && hud.ProgressBar->Progress->Value() == 30; }));

    hud.gameObject().SetActive(false);
    // No frames are stepped after this, so the result has to be in place already: 750 XP is 700
    // for seven levels plus 50 into level 8.
    User({{"level", "8"}, {"xp", "750"}});
    EXPECT_EQ(hud.ProgressBar->Level(), 8) << "an inactive HUD sets level and XP directly";
    EXPECT_EQ(hud.ProgressBar->Progress->Value(), 50);
}

TEST_F(Hud, PlayerHUD_TapOpensTheOwnProfile_OrTheSetAction) {
    User();
    PlayerHUD& hud = Make<PlayerHUD>(PlayerHUD::kTemplate);
    Step();
    ASSERT_TRUE(hud.gameObject().GetComponent<engine::Button>()->Click());
    PlayerProfilePopup* profile = Loaded<PlayerProfilePopup>();
    ASSERT_NE(profile, nullptr);
    // An id of 0 goes with the player's own profile, which the name "Ada" below confirms.
    EXPECT_EQ(profile->UserID, 0);
    EXPECT_EQ(profile->PlayerName->text(), "Ada");
    EXPECT_NE(profile->State, Popup::TState::Hidden);
    // Removed so that the last check can only find a profile opened by the second tap.
    engine::Destroy(&profile->gameObject());
    Step();
    int taps = 0;
    hud.SetOnTap([&taps] { ++taps; });
    ASSERT_TRUE(hud.gameObject().GetComponent<engine::Button>()->Click());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Loaded<PlayerProfilePopup>(), nullptr);
}

}  // namespace

// Every bar of the top bar shows its icon at a size, left of what it counts, and a bar's fill is
// tinted (its art is white).
TEST_F(Hud, TopBar_IconsSizedLeftOfTheirCounts_FillsTinted) {
    HudTemplates::Register();
    engine::GameObject* top = engine::Templates::Instantiate(HudTemplates::kTopBar);
    ASSERT_NE(top, nullptr);
    struct Case {
        const char* bar;
        const char* count;  // the object right of the icon
        const char* fill;   // null: no bar
    };
    const Case cases[] = {
        {"PvEBar", "Bar", "Bar/Fill"},
        {"PvPBar", "Bar", "Bar/Fill"},
        {"MetaCurrencyBar", "Contents/QuantityText", nullptr},
        {"SoftCurrencyBar", "QuantityText", nullptr},
        {"HardCurrencyBar", "QuantityText", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        engine::GameObject* bar = top->Find(c.bar);
        ASSERT_NE(bar, nullptr);
        auto icons = bar->GetComponentsInChildren<engine::SpriteView>(true);
        engine::SpriteView* icon = nullptr;
        // A bar may hold several sprites, such as its fill, so the icon is recognised by its
        // object's name.
        for (engine::SpriteView* sprite : icons)
            if (sprite->gameObject().name() == "Icon") icon = sprite;
        ASSERT_NE(icon, nullptr);
        EXPECT_GT(icon->rect().width, 0.3f);
        EXPECT_GT(icon->rect().height, 0.3f);
        engine::GameObject* count = bar->Find(c.count);
        ASSERT_NE(count, nullptr);
        // The rect is relative to the object's position, so its right edge is position plus offset
        // plus width: a rect starting at -0.3 with width 0.6 on an object at 1 ends at 1.3.
        const float iconRight = icon->transform().position().x + icon->rect().x + icon->rect().width;
        float countLeft = count->transform().position().x;
        // Where there is a fill, its position replaces that of the enclosing bar as the left limit
        // for the icon.
        if (c.fill) {
            engine::GameObject* fill = bar->Find(c.fill);
            ASSERT_NE(fill, nullptr);
            countLeft = fill->transform().position().x;
            const engine::Color tint = fill->GetComponent<engine::SpriteView>()->color();
            EXPECT_FALSE(tint.r == 1 && tint.g == 1 && tint.b == 1) << "a white fill hides the white count";
        }
        EXPECT_LT(iconRight, countLeft);
    }
    engine::Destroy(top);
}
