// The ad boost popups: the time each shows as left, the loot booster's coloured clock and its way
// to the store, the two layouts of the levels (the older ladder views, and the newer rows of
// reward icons laid out and centred), and the mismatch that leaves the newer layout untouched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/AdBoostButtons.h"
#include "campaign/AdBoostViews.h"
#include "campaign/LootBoosterPopup.h"
#include "campaign/WatchAdsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/home/WatchAdsIcon.h"
#include "records/ServiceStoreItemData.h"
#include "store/AdWatchCostView.h"
#include "engine/UiSpriteView.h"
#include "engine/SpriteKinds.h"
#include "records/IAdEligibility.h"
#include "records/ServiceDropBoostData.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {

// SetUp sets the clock to this value, so the end times below are written as offsets from it and
// the results do not depend on the real time.
constexpr std::int64_t kNow = 1767225601;

// A bare JSON member without outer braces, because Config adds them. More members can be appended
// after a comma. Gold and token are fractions, while stones are already in percent.
constexpr const char* kLadder =
    R"("boost_reward":[{"level":1,"gold":0.1,"token":0.1,"stones":5,"duration":3600},)"
    R"({"level":2,"gold":0.25,"token":0.2,"stones":0,"duration":7200},)"
    R"({"level":3,"gold":0.5,"token":0.3,"stones":20,"duration":14400}])";

// A build that shows ads, or one that does not.
class FixedAdSupport : public IAdSupport {
  public:
    // Installs itself as the current support and clears it to null on destruction. Keep one
    // instance per scope and do not nest them: the inner one would leave null behind, not the
    // outer one.
    explicit FixedAdSupport(bool ads) : ads_(ads) { IAdSupport::SetCurrent(this); }
    ~FixedAdSupport() override { IAdSupport::SetCurrent(nullptr); }
    bool PlatformSupportsAds() const override { return ads_; }

  private:
    bool ads_;
};

// Puts the popup, player and time managers on one object and publishes each through its static
// accessor. Tests change state only by sending replies to the player manager, so the popups read
// levels and end times the way they would after a server reply.
class AdBoostPopupsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        registry = &engine::GameObject::Create("Managers");
        // Keeps the managers alive across a scene load.
        engine::DontDestroyOnLoad(registry);
        popups = &registry->AddComponent<PopupManager>();
        player = &registry->AddComponent<PlayerManager>();
        clock = &registry->AddComponent<TimeManager>();
        // Each manager is published with a watch on its lifetime, and before Startup runs.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetPlayer(player, player->Watch());
        VyxCore::AbstractManagers::SetGameTime(clock, clock->Watch());
        popups->Startup();
        player->Startup();
        clock->updateTime(kNow);
        // Load builds a popup from its registered template, so the templates are in place before a
        // test asks for one.
        MessagePopup::RegisterTemplate();
        WatchAdsPopup::RegisterTemplate();
        LootBoosterPopup::RegisterTemplate();
    }
    void Player(const std::string& json) { player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json, false)); }
    // Sets the whole boost state at once, so no end time or flag is left over from an earlier
    // call. The loot flag is sent as 1 or 0, not as a JSON boolean.
    void User(int level, std::int64_t boostEnd, bool loot, std::int64_t lootEnd) {
        Player(R"({"user_data":{"user_id":5,"boost_level":)" + std::to_string(level) +
               R"(,"boost_end_time":)" + std::to_string(boostEnd) + R"(,"loot_booster_active":)" +
               (loot ? "1" : "0") + R"(,"loot_booster_end_time":)" + std::to_string(lootEnd) + "}}");
    }
    // Takes the members without braces, so kLadder can be passed alone or joined with others.
    void Config(const std::string& members) { Player(R"({"config_data":{)" + members + "}}"); }

    engine::GameObject* registry = nullptr;
    PopupManager* popups = nullptr;
    PlayerManager* player = nullptr;
    TimeManager* clock = nullptr;
};

// The time left is the later of the two end times minus now, floored at 0, provided that the level
// is above 0 or a loot booster is active. With ends at +600 and +900 and the booster active this
// gives 900; at level 0 without the booster the +600 is ignored and the result is 0.
TEST_F(AdBoostPopupsTest, WatchAds_TimeLeftIsTheLongerOfBoostAndLootBoostAndNothingWithoutEither) {
    struct Case {
        int level;
        std::int64_t boostEnd;
        bool loot;
        std::int64_t lootEnd;
        double expected;
    };
    const Case cases[] = {
        {2, kNow + 600, false, 0, 600},              // the boost alone
        {2, kNow + 600, true, kNow + 900, 900},      // the loot booster runs longer
        {2, kNow + 900, true, kNow + 300, 900},      // the boost runs longer
        {2, kNow - 50, false, 0, 0},                 // an ended boost never counts below 0
        {0, kNow + 600, false, 0, 0},                // level 0 without a loot booster: nothing
        {0, kNow + 600, true, kNow + 120, 600},      // a loot booster counts the boost's end too
    };
    for (const Case& c : cases) {
        // TimeRemaining is static and reads the player manager's data, so the reply has to go in
        // first.
        User(c.level, c.boostEnd, c.loot, c.lootEnd);
        EXPECT_DOUBLE_EQ(WatchAdsPopup::TimeRemaining(kNow), c.expected)
            << "level " << c.level << " loot " << c.loot;
    }
}

TEST_F(AdBoostPopupsTest, WatchAds_OldLayoutShowsOneViewPerLevelAndHidesTheTimerWithoutABoost) {
    Config(std::string(kLadder) + R"(,"ad_arena_energy_bonus_enabled":1)");
    User(0, kNow + 600, false, 0);
    WatchAdsPopup* popup = popups->Load<WatchAdsPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup has four old views but the ladder has three levels, which is what leaves the last
    // view unused below.
    ASSERT_EQ(popup->_OldBoostTiers.size(), 4u);
    popup->Init("Home Screen", std::nullopt);
    popup->Show();
    Step();
    EXPECT_TRUE(popup->Loading->activeSelf()) << "until \"getBoostLevel\" replies";
    EXPECT_FALSE(popup->Content->activeSelf());
    popup->OnBoostLevel();  // this registry has no transport to reply

    EXPECT_TRUE(popup->_OldBoostTiersGO->activeSelf());
    EXPECT_FALSE(popup->_NewBoostTiersGO->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(popup->_OldBoostTiers[i]->gameObject().activeSelf()) << i;
    EXPECT_FALSE(popup->_OldBoostTiers[3]->gameObject().activeSelf()) << "no fourth level configured";
    // The arena bonus belongs to the last view of the array, which is hidden here.
    EXPECT_FALSE(popup->_OldBoostTiers[2]->ArenaBonus->activeSelf());
    EXPECT_TRUE(popup->_OldBoostTiers[3]->model() == nullptr);

    const BoostReward& first = *popup->_OldBoostTiers[0];
    // Gold 0.1 becomes a percentage, token 0.1 becomes a factor of 1 + 0.1, and stones 5 is
    // printed as given with one decimal.
    EXPECT_EQ(first.CoinBonusText->text(), "+10%");
    EXPECT_EQ(first.TokenBonusText->text(), "Chance x1.1");
    EXPECT_EQ(first.StoneBonusText->text(), "+5.0%");
    EXPECT_FALSE(popup->_OldBoostTiers[1]->StoneBonus->activeSelf()) << "no stones on level 2";
    // Fill marks a level the player has not reached, so it shows while the player's level is below
    // the view's.
    EXPECT_TRUE(first.Fill->activeSelf()) << "level 0 has not reached level 1";

    EXPECT_FALSE(popup->TimerFrame->activeSelf()) << "level 0 without a loot booster shows no time";
    // Only the player data changes here, with no broadcast and no new Init. The popup has to
    // notice by itself, and a little over one second is enough for its loop to come round.
    User(1, kNow + 600, false, 0);
    AdvanceSeconds(1.1);
    EXPECT_TRUE(popup->TimerFrame->activeSelf()) << "the refresh loop picks the boost up";
    EXPECT_FALSE(first.Fill->activeSelf());
    // At level 1 the first view counts as reached and the second does not.
    EXPECT_TRUE(popup->_OldBoostTiers[1]->Fill->activeSelf());
}

// The colour follows the whole hours left, rounded down: 14399 seconds is 3 whole hours and so
// yellow, while 59 minutes is 0 hours and so red. Hours are not folded into days, so 26 hours
// stays 26 in the text.
TEST_F(AdBoostPopupsTest, LootBooster_ClockTextAndColourByWholeHours) {
    struct Case {
        std::int64_t seconds;
        const char* text;
        engine::Color color;
    };
    const engine::Color white{1, 1, 1, 1}, yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, red{1, 0, 0, 1};
    const Case cases[] = {
        {26 * 3600, "26:00:00", white},
        {4 * 3600 - 1, "03:59:59", yellow},
        {3 * 3600, "03:00:00", yellow},
        {3600, "01:00:00", yellow},
        {59 * 60, "00:59:00", red},
        {0, "00:00:00", red},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LootBoosterPopup::TimeText(c.seconds), c.text);
        const engine::Color color = LootBoosterPopup::TimeColor(c.seconds);
        // Red is 1 in all three colours, so green and blue are enough to tell them apart.
        EXPECT_FLOAT_EQ(color.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.color.b) << c.text;
    }
}

// The shop button and the timer are opposites. The timer needs both an active booster and time
// left, so either a cleared flag or an end time equal to now brings the button back.
TEST_F(AdBoostPopupsTest, LootBooster_ShowsTheTopLevelAndTheShopButtonOnlyWithoutARunningBooster) {
    Config(kLadder);
    struct Case {
        bool loot;
        std::int64_t lootEnd;
        bool shop;
        bool timer;
    };
    const Case cases[] = {
        {true, kNow + 26 * 3600, false, true},
        {true, kNow, true, false},     // no time left
        {false, kNow + 3600, true, false},  // an end time without a running booster
    };
    for (const Case& c : cases) {
        // The boost level stays 0, so a reached top level can only come from the loot booster.
        User(0, 0, c.loot, c.lootEnd);
        LootBoosterPopup* popup = popups->Load<LootBoosterPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init("Home Screen").Show();
        Step();
        EXPECT_EQ(popup->GoToShopButton->activeSelf(), c.shop) << c.loot << " " << c.lootEnd;
        EXPECT_EQ(popup->TimerFrame->activeSelf(), c.timer) << c.loot << " " << c.lootEnd;
        ASSERT_TRUE(popup->OldBoostTier->model());
        EXPECT_EQ(popup->OldBoostTier->model()->Level, 3) << "the top level";
        EXPECT_TRUE(popup->OldBoostTier->ResearchBonus->activeSelf());
        // This depends on the active flag alone: in the second row no time is left, yet the level
        // still counts as granted.
        EXPECT_EQ(popup->OldBoostTier->Fill->activeSelf(), !c.loot) << "a running booster grants the top level";
        popup->Hide();
        // Gives the hidden popup 30 frames to go away before the next row loads one.
        StepFrames(30);
    }
}

// Icons sit 0.1 apart starting at 0, and the container moves left by half the row's width. Three
// icons span 0.2, so it moves to -0.1; a single icon has no width, so it stays at 0.
TEST_F(AdBoostPopupsTest, DynamicTier_LaysOutAsManyIconsAsRewardsCentredOnTheContainer) {
    Config(R"("new_ad_boosts_enabled":1)");
    User(1, kNow + 600, false, 0);
    BoostRewardItem::RegisterTemplate();
    engine::GameObject& root = engine::GameObject::Create("Tier");
    DynamicBoostTier& tier = root.AddComponent<DynamicBoostTier>();
    engine::GameObject& container = engine::GameObject::Create("RewardContainer", &root);
    tier._RewardContainer = &container;
    tier._Fill = &engine::GameObject::Create("Fill", &root);
    const auto rewards = [](int count) {
        // The values run 10, 20, 30 and so on, which lets a check tell by its text which reward an
        // icon got.
        std::vector<ServiceAdBoostRewardData> list(count);
        for (int i = 0; i < count; ++i) list[i].Value = std::to_string(10 * (i + 1));
        return list;
    };

    // The second argument is the zero-based index of the tier, so index 1 gives level 2.
    tier.Init(rewards(3), 1);
    ASSERT_EQ(tier.Items().size(), 3u);
    const float expected[] = {0.0f, 0.1f, 0.2f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(tier.Items()[i]->transform().localPosition().x, expected[i], 1e-5f) << i;
    EXPECT_NEAR(container.transform().localPosition().x, -0.1f, 1e-5f);
    EXPECT_EQ(tier.Level(), 2);
    EXPECT_TRUE(tier._Fill->activeSelf()) << "level 1 has not reached level 2";
    EXPECT_EQ(tier.Items()[2]->ValueText->text(), "30");

    // Counts active icons only, because Items also keeps the ones hidden after a shorter list.
    const auto shown = [&] {
        int count = 0;
        for (const auto& item : tier.Items()) count += item->gameObject().activeSelf() ? 1 : 0;
        return count;
    };
    // Going from three rewards to one hides two icons without removing them. Index 0 is level 1,
    // which the player at level 1 has reached, so Fill goes off.
    tier.Init(rewards(1), 0);
    EXPECT_EQ(shown(), 1);
    EXPECT_NEAR(container.transform().localPosition().x, 0.0f, 1e-5f);
    EXPECT_FALSE(tier._Fill->activeSelf());
    // Growing from one reward to four turns the two hidden icons back on and adds one, so the list
    // ends at 4 and not at 8.
    tier.Init(rewards(4), 2);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(tier.Items().size(), 4u) << "the icons are reused, one more made";
}

// The new layout needs exactly one reward list per tier. Three lists fill three tiers, while two
// lists make Init log an error and fill none of them, not even the first two.
TEST_F(AdBoostPopupsTest, WatchAds_NewLayoutFillsEachLevelAndAMismatchLeavesItUntouched) {
    Config(R"("new_ad_boosts_enabled":1)");
    User(1, kNow + 600, false, 0);
    const std::string level = R"([{"name":"Coins","desc":"More coins","icon_name":"icon_coins","value":"10"}])";
    // Each inner array is one level's rewards, here a single coin reward repeated three times.
    Player(R"({"ad_boost_rewards":[)" + level + "," + level + "," + level + "]}");
    WatchAdsPopup* popup = popups->Load<WatchAdsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_NewBoostTiers.size(), 3u);
    popup->Init("Home Screen", std::nullopt);
    EXPECT_TRUE(popup->_NewBoostTiersGO->activeSelf());
    EXPECT_FALSE(popup->_OldBoostTiersGO->activeSelf());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->_NewBoostTiers[i]->Level(), i + 1);
        EXPECT_EQ(popup->_NewBoostTiers[i]->AdRewardsCount(), 1);
    }

    // A second popup is loaded because the first already holds rewards, which would hide whether
    // the failed Init had written any.
    WatchAdsPopup* other = popups->Load<WatchAdsPopup>();
    Player(R"({"ad_boost_rewards":[)" + level + "," + level + "]}");
    // Cleared so that the line found below must come from this Init.
    log.Clear();
    other->Init("Home Screen", std::nullopt);
    EXPECT_TRUE(log.Contains("Number of boost tiers does not match number of ad boost levels in server data!"));
    for (const auto& tier : other->_NewBoostTiers) EXPECT_EQ(tier->AdRewardsCount(), 0);
}

// Levels 1 to 5 have number sprites; a higher level such as 7 falls back to 5, and so does a
// negative one. Level 0 has no number. The glow does not simply follow the lit screen: it is on
// when the screen is off, and also when the screen is lit only because it was forced.
TEST_F(AdBoostPopupsTest, WatchAdsIcon_NumberByLevelAndGlowWhenDarkOrForcedOn) {
    engine::GameObject& root = engine::GameObject::Create("Icon");
    WatchAdsIcon& icon = root.AddComponent<WatchAdsIcon>();
    icon.ScreenOn = &engine::GameObject::Create("ScreenOn", &root);
    icon.ScreenOff = &engine::GameObject::Create("ScreenOff", &root);
    icon._pattern = &engine::GameObject::Create("Pattern", &root);
    icon.NumberOnScreen = &engine::GameObject::Create("Number", &root).AddComponent<engine::SpriteView>();
    struct Case {
        int level;
        bool forcedOn;
        bool on;
        bool number;
        const char* sprite;
        bool glow;
    };
    const Case cases[] = {
        {3, false, true, true, "icon_ad_3", false},
        {7, false, true, true, "icon_ad_5", false},
        {-1, false, true, true, "icon_ad_5", false},
        {0, false, false, false, nullptr, true},
        {0, true, true, false, nullptr, true},  // forced on: lit and glowing without a number
    };
    for (const Case& c : cases) {
        // Switched off before each row, so a visible number must have been turned on by this
        // ShowScreen call.
        icon.NumberOnScreen->gameObject().SetActive(false);
        User(c.level, kNow + 600, false, 0);
        icon._forcedOn = c.forcedOn;
        icon.ShowScreen();
        EXPECT_EQ(icon.ScreenOn->activeSelf(), c.on) << c.level;
        EXPECT_EQ(icon.ScreenOff->activeSelf(), !c.on) << c.level;
        EXPECT_EQ(icon.NumberOnScreen->gameObject().activeSelf(), c.number) << c.level;
        // Rows without a sprite skip this check, since the hidden number may still carry the
        // sprite of an earlier row.
        if (c.sprite) { EXPECT_EQ(icon.NumberOnScreen->spriteName(), c.sprite); }
        EXPECT_EQ(icon.Glow(), c.glow) << c.level;
    }
}

// Several ads per period print as a count, a single one as a plain prompt, and a free item shows
// its text without the ad icon. With no ads left and a reset time ahead, only the timer is shown.
TEST_F(AdBoostPopupsTest, AdWatchCost_AdsLeftOffCooldownAndOnlyTheTimerOnIt) {
    struct Case {
        bool free;
        int remaining;
        int max;
        std::int64_t reset;
        // The same null also drives the checks below: the timer and the text are never expected
        // together.
        const char* text;  // null: on cooldown
        bool icon;
    };
    const Case cases[] = {
        {false, 1, 3, 0, "1/3 Ads", true},  // not the single-ad text
        {false, 1, 1, 0, "Watch Ad", true},
        {true, 0, 0, 0, "Free", false},
        {false, 0, 3, kNow + 3600, nullptr, false},
    };
    for (const Case& c : cases) {
        engine::GameObject& root = engine::GameObject::Create("AdDisplay");
        // A new view for each row, so nothing shown for one item can carry over to the next.
        AdWatchCostView& view = AdWatchCostView::AddTo(root);
        auto item = std::make_shared<ServiceStoreItemData>();
        item->IsAdWatch = true;
        item->IsFree = c.free;
        item->AdsRemaining = c.remaining;
        item->MaxAds = c.max;
        item->AdWatchResetTime = c.reset;
        view.Init(item);
        EXPECT_EQ(view._timerText->gameObject().activeSelf(), c.text == nullptr) << c.remaining;
        EXPECT_EQ(view._adsRemainingText->gameObject().activeSelf(), c.text != nullptr) << c.remaining;
        EXPECT_EQ(view._adsRemainingIcon->activeSelf(), c.icon) << c.remaining;
        if (c.text) { EXPECT_EQ(view._adsRemainingText->text(), c.text); }
        engine::Destroy(&root);
    }
}

// The bar decides when it is added whether to exist at all: with ads it creates its popup and
// follows the level, without ads it switches its object off and creates none.
TEST_F(AdBoostPopupsTest, EntryPoints_TheBarsShowTheLevelOutOfThreeAndTheirPopupsAreKept) {
    Config(kLadder);
    User(2, kNow + 600, false, 0);
    {
        // Must be in place before the bar is added, because the bar reads it at that moment.
        FixedAdSupport ads(true);
        engine::GameObject& root = engine::GameObject::Create("ResearchBoostBar");
        auto& bar = root.AddComponent<ResearchBoostBar>();
        ASSERT_TRUE(root.activeSelf());
        ASSERT_NE(bar.AdPopup(), nullptr);
        EXPECT_TRUE(bar.AdPopup()->DontDestroyOnHide);
        EXPECT_EQ(bar.AdPopup()->TrackingContext(), "Home Screen");
        EXPECT_EQ(bar.MaxValue(), 3);
        EXPECT_EQ(bar.Value(), 2);
        User(7, kNow + 600, false, 0);
        Player(R"({"result":true})");
        // The bar takes its new value on this broadcast. The value is not clamped, so 7 stands
        // against a maximum of 3.
        Messenger::Broadcast("PLAYER_DATA_UPDATED");
        EXPECT_EQ(bar.Value(), 7) << "the bar's maximum stays 3 whatever the level";
        bar.ShowWatchAdsPopup();
        StepFrames(2);
        EXPECT_TRUE(bar.AdPopup()->IsVisible());
        bar.AdPopup()->Hide();
        // Lets the popup finish hiding before the next scope replaces the ad support.
        StepFrames(30);
    }
    {
        // The first scope's support has been destroyed by now and has reset the current one to
        // null, so this one takes over cleanly.
        FixedAdSupport ads(false);
        engine::GameObject& root = engine::GameObject::Create("ResearchBoostBar");
        auto& bar = root.AddComponent<ResearchBoostBar>();
        EXPECT_FALSE(root.activeSelf()) << "no bar without ads";
        EXPECT_EQ(bar.AdPopup(), nullptr);
    }
    // The plain button pair keeps both popups, initialised for the home screen.
    engine::GameObject& root = engine::GameObject::Create("WatchAdsButton");
    // No ad support is installed at this point, yet this button still creates both of its popups.
    auto& button = root.AddComponent<WatchAdsButton>();
    StepFrames(1);
    ASSERT_NE(button.WatchAds(), nullptr);
    ASSERT_NE(button.LootBooster(), nullptr);
    EXPECT_TRUE(button.WatchAds()->DontDestroyOnHide && button.LootBooster()->DontDestroyOnHide);
    button.OnShowLootBoost();
    StepFrames(2);
    EXPECT_TRUE(button.LootBooster()->IsVisible());
}

// With ads the watch button shows and the controller listens for player updates; without ads the
// loot booster button shows and nothing is followed.
TEST_F(AdBoostPopupsTest, Controller_OnlyThePlayerWithAdsSeesTheWatchButtonAndIsUpdated) {
    User(1, kNow + 600, false, 0);
    for (bool withAds : {true, false}) {
        SCOPED_TRACE(withAds ? "ads" : "desktop");
        FixedAdSupport ads(withAds);
        engine::GameObject& root = engine::GameObject::Create("Menu");
        engine::GameObject& watch = engine::GameObject::Create("WatchAdsButton", &root);
        engine::GameObject& booster = engine::GameObject::Create("LootBoosterButton", &root);
        // The object is inactive while the component is added and its two fields are set, so the
        // hiding that happens on activation finds both buttons assigned.
        root.SetActive(false);
        auto& controller = root.AddComponent<WatchAdsLootBoosterController>();
        controller.WatchAdsButton = &watch;
        controller.LootBoosterButton = &booster;
        root.SetActive(true);
        EXPECT_FALSE(watch.activeSelf() || booster.activeSelf()) << "both hidden when created";
        controller.Init("Map Screen");
        EXPECT_EQ(watch.activeSelf(), withAds);
        EXPECT_EQ(booster.activeSelf(), !withAds);
        EXPECT_EQ(controller.Listening(), withAds);
        // The same broadcast goes out in both passes. With ads the value moves to 3 out of 3;
        // without ads the controller is not listening and stays at 0 out of 100.
        User(3, kNow + 600, false, 0);
        Messenger::Broadcast("PLAYER_DATA_UPDATED");
        EXPECT_EQ(controller.MaxValue(), withAds ? 3 : 100);
        EXPECT_EQ(controller.Value(), withAds ? 3 : 0);
        engine::Destroy(&root);
        // Destroying takes effect by the next frame, so one is stepped before the following pass
        // builds its own menu.
        StepFrames(1);
        // Puts the level back to 1, so the second pass starts from the same state as the first.
        User(1, kNow + 600, false, 0);
    }
}

// The frame compares the player's level with the model's level 2: below it is the disabled sprite,
// exactly on it yellow, and above it plain blue.
TEST_F(AdBoostPopupsTest, LootBoost_FrameByWhetherTheLevelIsReached) {
    engine::GameObject& root = engine::GameObject::Create("LootBoost");
    auto& boost = root.AddComponent<LootBoost>();
    boost.Frame = &engine::GameObject::Create("Frame", &root).AddComponent<engine::SlicedSprite>();
    boost.CoinBonusText = &engine::GameObject::Create("Coin", &root).AddComponent<engine::Label>();
    boost.CardBonusText = &engine::GameObject::Create("Card", &root).AddComponent<engine::Label>();
    boost.TokenBonusText = &engine::GameObject::Create("Token", &root).AddComponent<engine::Label>();
    auto model = std::make_shared<ServiceDropBoostData>();
    model->Level = 2;
    // The model carries finished texts. Gold is shown unchanged, while card and token only get a
    // word in front.
    model->Gold = "+25%";
    model->Card = "x1.1";
    model->Token = "x1.2";
    User(1, kNow + 600, false, 0);
    boost.Init(model);
    EXPECT_EQ(boost.CoinBonusText->text(), "+25%");
    EXPECT_EQ(boost.CardBonusText->text(), "Chance x1.1");
    EXPECT_EQ(boost.TokenBonusText->text(), "Chance x1.2");
    const std::pair<int, const char*> cases[] = {{1, "btn_blue_dis"}, {2, "btn_yellow"}, {3, "btn_blue"}};
    for (const auto& [level, sprite] : cases) {
        User(level, kNow + 600, false, 0);
        // Init is not repeated in this loop, so the broadcast alone has to refresh the frame.
        Messenger::Broadcast("PLAYER_DATA_UPDATED");
        EXPECT_EQ(boost.Frame->spriteName(), sprite) << level;
    }
}

// Missing members count as zero: gold reads +0%, token gives a factor of 1.0 and stones hide their
// icon. The entries still fill the views in order, so two entries leave the third view hidden.
TEST_F(AdBoostPopupsTest, BadInput_LevelsWithMissingMembersReadAsDefaultsWithALogLine) {
    // Cleared before the reply is sent, since the expected line is logged while the data is taken
    // in.
    log.Clear();
    Config(R"("boost_reward":[{"gold":0.2},{}],"new_ad_boosts_enabled":0)");
    User(0, 0, false, 0);
    EXPECT_TRUE(log.Contains("boost_reward: an entry without a level reads as level 0"));
    WatchAdsPopup* popup = popups->Load<WatchAdsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init("Home Screen", std::nullopt);
    EXPECT_EQ(popup->_OldBoostTiers[0]->CoinBonusText->text(), "+20%");
    EXPECT_EQ(popup->_OldBoostTiers[1]->CoinBonusText->text(), "+0%");
    EXPECT_EQ(popup->_OldBoostTiers[1]->TokenBonusText->text(), "Chance x1.0");
    EXPECT_FALSE(popup->_OldBoostTiers[1]->StoneBonus->activeSelf());
    EXPECT_FALSE(popup->_OldBoostTiers[2]->gameObject().activeSelf());

    // The newer layout's icons without a name, an icon or a value.
    BoostRewardItem::RegisterTemplate();
    // The same popup is initialised again with the flag switched, which takes it from the old
    // layout to the new one.
    Config(R"("boost_reward":[{}],"new_ad_boosts_enabled":1)");
    // There are three lists for three tiers, so the count check passes and the incomplete rewards
    // reach the icons.
    Player(R"({"ad_boost_rewards":[[{}],[{"value":"5"}],[{"name":"Coins"},{}]]})");
    popup->Init("Home Screen", std::nullopt);
    ASSERT_EQ(popup->_NewBoostTiers[2]->AdRewardsCount(), 2);
    // A missing value gives an empty text, not a zero.
    EXPECT_EQ(popup->_NewBoostTiers[0]->Items()[0]->ValueText->text(), "");
    EXPECT_EQ(popup->_NewBoostTiers[1]->Items()[0]->ValueText->text(), "5");
    // Nothing is checked after this; the frames only have to run through with the incomplete icons
    // on screen.
    popup->Show();
    StepFrames(3);
}

}  // namespace
