// The leader card tile, the token bar's climb and the token reward's state before the reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "heroes/portraits/HeroXPProgressBar.h"
#include "heroes/portraits/LeaderCard.h"
#include "heroes/portraits/LeaderIsland.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "rewards/LeaderTokenReward.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "support/EngineTest.h"

namespace {

// The fixture's card part with a token table of its own: level 1 needs 10 tokens, level 2 needs 10,
// level 3 needs 20; level 4 has no entry. Both leaders reach level 10 and take their art from the
// application's own collections. Leader 1006 never drops in PvP and is a reward leader.
class LeaderPortraitsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        // The stock card reply is parsed and changed in memory only, so the file shared with
        // others stays as it is.
        std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/20-cards.json");
        auto part = nlohmann::json::parse(in);
        // The keys are the level to be reached, one above the level that collects the tokens: "4"
        // holds the 20 needed at level 3. The braces become a JSON object because each inner pair
        // starts with a string.
        part["hero_token_requirements"] = {{"2", 10}, {"3", 10}, {"4", 20}};
        part["card_data"]["1006"]["no_pvp_drop"] = 1;
        for (const char* leader : {"1005", "1006"}) {
            part["card_data"][leader]["asset_bundle"] = 0;
            // Replaces whatever upgrades the file had. Nine entries for levels 2 to 10 give the
            // highest level of 10 checked at the end of SetUp.
            part["card_data"][leader]["upgrade"] = nlohmann::json::array();
            for (int level = 2; level <= 10; ++level) part["card_data"][leader]["upgrade"].push_back({{"level", level}});
        }
        part["hero_store"] = nlohmann::json::array(
            {{{"id", 1005}, {"card_id", 1005}, {"rank_req", 3}}, {{"id", 1006}, {"card_id", 1006}, {"reward", 1}}});
        // array() is spelled out because bare braces around a single object can be read as that
        // object rather than as a list of one.
        part["user_heroes"] = nlohmann::json::array({{{"unit_id", 1005}, {"level", 3}, {"xp", 3}, {"unlocked", 1}}});
        engine::GameObject& object = engine::GameObject::Create("Managers");
        cards = &object.AddComponent<CardManager>();
        decks = &object.AddComponent<DeckManager>();
        Managers::SetCard(cards, cards->Watch());
        Managers::SetDeck(decks, decks->Watch());
        const auto json = VyxCore::Data::JSONObject::FromText(part.dump(), false);
        cards->OnAPIResponse(*json);
        decks->OnAPIResponse(*json);
        // Fatal, so the next line does not dereference null; a fatal failure in SetUp also keeps
        // the test body from running.
        ASSERT_NE(cards->GetCardByID(1005), nullptr);
        ASSERT_EQ(cards->GetCardByID(1005)->MaxLevel(), 10);
    }

    // Builds the smallest bar that can be animated: the widget and the bar sit on one object, with
    // a label child for the tokens and another for the level. Init has to be called by the test,
    // since the starting level differs.
    HeroXPProgressBar& NewBar(engine::GameObject& parent) {
        engine::GameObject& object = engine::GameObject::Create("Bar", &parent);
        UIProgressBar& widget = object.AddComponent<UIProgressBar>();
        widget.progressText = &engine::GameObject::Create("Text", &object).AddComponent<engine::Label>();
        HeroXPProgressBar& bar = object.AddComponent<HeroXPProgressBar>();
        bar.Progress = &widget;
        bar.LevelText = &engine::GameObject::Create("Level", &object).AddComponent<engine::Label>();
        return bar;
    }
    // Steps frames until the routine ends, with 2000 as a limit so that a routine that never ends
    // fails instead of hanging. The ASSERT leaves only this helper, so the caller goes on after a
    // failure.
    void RunToEnd(engine::Component& owner, engine::Routine routine) {
        engine::RoutineHandle handle = owner.StartCoroutine(std::move(routine));
        for (int i = 0; i < 2000 && handle.IsRunning(); ++i) Step();
        ASSERT_FALSE(handle.IsRunning());
    }

    // Set in SetUp; the components belong to the "Managers" object.
    CardManager* cards = nullptr;
    DeckManager* decks = nullptr;
};

TEST_F(LeaderPortraitsTest, XPBar_ClimbsOneLevelPerFullBarAndEndsOnMaxed) {
    struct Case {
        int level, tokens, newLevel, newTokens;
        int endLevel;
        std::string endText;
    };
    // In the second case the bar fills from 4 to 10 on level 1, fills all 10 of level 2 and stops
    // at 5 of the 20 on level 3. The third passes levels without a token entry and ends on a word,
    // as the highest level has no next requirement to show.
    const Case cases[] = {
        {2, 3, 2, 8, 2, "8/10"},     // within a level
        {1, 4, 3, 5, 3, "5/20"},     // across two levels
        {2, 6, 10, 0, 10, "Maxed!"}, // to the highest level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endText);
        engine::GameObject& root = engine::GameObject::Create("Root");
        HeroXPProgressBar& bar = NewBar(root);
        bar.Init(c.level, c.tokens, 10);
        // Init clears the widget's progressText so that the widget no longer writes to it, which
        // makes null the expected state here. The label still exists, so it is looked up in the
        // hierarchy; the check of its text below shows it is the token label and not the level
        // one.
        engine::Label* text = bar.Progress->progressText ? nullptr : root.GetComponentInChildren<engine::Label>(true);
        ASSERT_NE(text, nullptr) << "the bar's text is taken over";
        EXPECT_EQ(text->text(), std::to_string(c.tokens) + "/" + std::to_string(cards->CommanderLevelMaxXP(c.level)));
        RunToEnd(bar, bar.ValueTo(c.newLevel, c.newTokens));
        EXPECT_EQ(bar.Level(), c.endLevel);
        EXPECT_EQ(bar.LevelText->text(), std::to_string(c.endLevel));
        EXPECT_EQ(text->text(), c.endText);
        EXPECT_FLOAT_EQ(bar.Progress->transform().localScale().x, 1) << "the pulse ends at normal size";
        // Each case builds its own bar, so no scale or text carries over to the next.
        engine::Destroy(&root);
    }
}

TEST_F(LeaderPortraitsTest, XPBar_EachLevelUpPulsesTheBarTo110PercentAndBack) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    HeroXPProgressBar& bar = NewBar(root);
    bar.Init(1, 4, 10);
    // From level 1 to 3 there are two level-ups, hence two pulses.
    engine::RoutineHandle handle = bar.StartCoroutine(bar.ValueTo(3, 5));
    // Frame by frame: the largest scale of each pulse, and how many pulses came back to 1.
    std::vector<float> peaks;
    float peak = 1;
    int frames = 0;
    for (; frames < 2000 && handle.IsRunning(); ++frames) {
        Step();
        const float x = bar.Progress->transform().localScale().x;
        EXPECT_LE(x, 1.1f + 1e-4f);
        EXPECT_FLOAT_EQ(bar.Progress->transform().localScale().y, x) << "the pulse scales both ways";
        // A small margin above 1 separates a pulse from float noise at rest. While above it the
        // peak is kept; the first frame back at rest stores the peak and resets it, so the resting
        // frames that follow add nothing. Two pulses with no resting frame between them would be
        // counted as one.
        if (x > 1.0001f) {
            peak = std::max(peak, x);
        } else if (peak > 1) {
            peaks.push_back(peak);
            peak = 1;
        }
    }
    ASSERT_FALSE(handle.IsRunning());
    ASSERT_EQ(peaks.size(), 2u) << "one pulse per level climbed";
    for (float p : peaks) EXPECT_NEAR(p, 1.1f, 1e-4f) << "each pulse reaches its full size";
    EXPECT_FLOAT_EQ(bar.Progress->transform().localScale().x, 1);
    EXPECT_EQ(bar.Level(), 3);
    engine::Destroy(&root);
}

TEST_F(LeaderPortraitsTest, XPBar_PulseTakesItsTwoTimesAndEasesOutThenInAndOut) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    HeroXPProgressBar& bar = NewBar(root);
    bar.Init(2, 10, 10);  // a full bar: the climb pulses at once
    engine::RoutineHandle handle = bar.StartCoroutine(bar.ValueTo(3, 0));
    // Stops on the first frame with visible growth, so the scale read next is the pulse's first
    // step.
    ASSERT_TRUE(StepUntil([&bar] { return bar.Progress->transform().localScale().x > 1.0001f; }, 200));
    // Grows for 0.2 s, easing out (fast at first), then shrinks for 0.2 s.
    const float first = bar.Progress->transform().localScale().x;
    // 0.2 s at 60 frames a second is 12 frames, so even growth would add 0.1 / 12, about 0.0083,
    // per frame. Easing out has to exceed that in its first frame.
    EXPECT_GT(first - 1, 0.1f / 12) << "eased out: the first of 12 frames moves more than a twelfth";
    // Starts at 1 because the frame StepUntil stopped on already belongs to the growth.
    int growing = 1;
    float last = first;
    while (growing < 100) {
        Step();
        const float x = bar.Progress->transform().localScale().x;
        // Only a smaller scale ends the growth; an equal one still counts, since the eased curve
        // is nearly flat at its top.
        if (x < last) break;
        last = x;
        ++growing;
    }
    EXPECT_NEAR(last, 1.1f, 1e-4f);
    EXPECT_NEAR(growing, 12, 1) << "0.2 s at 60 frames a second";
    // The frame that broke the loop above has already shrunk, so it counts as the first.
    int shrinking = 1;
    while (shrinking < 100 && bar.Progress->transform().localScale().x > 1.0001f) {
        Step();
        ++shrinking;
    }
    EXPECT_NEAR(shrinking, 12, 1);
    EXPECT_FLOAT_EQ(bar.Progress->transform().localScale().x, 1);
    // The pulse is over but the climb may not be, so the routine gets up to 600 more frames to
    // finish.
    for (int i = 0; i < 600 && handle.IsRunning(); ++i) Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(bar.Level(), 3);
    engine::Destroy(&root);
}

TEST_F(LeaderPortraitsTest, TokenReward_StartsFromTheStateBeforeTheReward) {
    struct Case {
        const char* why;
        int level, xp, tokens;
        bool owned;
        int oldLevel, oldXP;
        std::string count;
    };
    // The old state is found by taking the tokens back. In the first case 3 - 5 = -2, so the
    // leader drops to level 2, and -2 + 10 gives 8. In the last, 0 - 7 = -7; level 4 adds 0 for
    // want of an entry, and level 3 adds 20, which leaves 13.
    const Case cases[] = {
        {"level 3 with 3 after +5: level 2 with 8", 3, 3, 5, true, 2, 8, "+5"},
        {"one token shows no count", 3, 3, 1, true, 3, 2, ""},
        {"not owned: level 1 holding the tokens", 1, 0, 2, false, 1, 0, "+2"},
        {"level 4 has no token entry: a log line, it counts 0", 5, 0, 7, true, 3, 13, "+7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& root = engine::GameObject::Create("Tile");
        LeaderTokenReward& tile = root.AddComponent<LeaderTokenReward>();
        tile.Text = &engine::GameObject::Create("Amount", &root).AddComponent<engine::Label>();
        tile.Progress = &NewBar(root);
        tile.Lock = &engine::GameObject::Create("Lock", &root);
        tile.LockMessageText = &engine::GameObject::Create("LockMessage", &root).AddComponent<engine::Label>();
        tile.LeaderIcon = &engine::GameObject::Create("Icon", &root).AddComponent<engine::SpriteView>();
        // An owned leader comes in as a deck record holding the state after the reward. Leader
        // 1006 is not among the player's heroes, so the tile is set up from the card itself.
        if (c.owned) {
            ServiceDeckCommanderData leader;
            leader.CardID = 1005;
            leader.Level = c.level;
            leader.XP = c.xp;
            leader.IsUnlocked = true;
            tile.init(leader, c.tokens);
        } else {
            tile.init(*cards->GetCardByID(1006), c.tokens);
        }
        EXPECT_EQ(tile.oldLevel(), c.oldLevel);
        EXPECT_EQ(tile.oldXP(), c.owned ? c.oldXP : 0);
        EXPECT_EQ(tile.Progress->Level(), c.oldLevel);
        EXPECT_EQ(tile.Text->text(), c.count);
        EXPECT_EQ(tile.isLocked, !c.owned);
        EXPECT_EQ(tile.Lock->activeSelf(), !c.owned);
        EXPECT_FALSE(tile.LockMessageText->gameObject().activeSelf()) << "owned, or a reward leader";
        // Only the first case crosses a level. Its animation must lead back to the state after the
        // reward, level 3 with 3 tokens, and the widget's value is in tokens, not a fraction.
        if (c.oldLevel == 2) {
            RunToEnd(tile, tile.AnimateRoutine());
            EXPECT_EQ(tile.Progress->Level(), 3);
            EXPECT_FLOAT_EQ(tile.Progress->Progress->Value(), 3);
        }
        engine::Destroy(&root);
    }
}

TEST_F(LeaderPortraitsTest, LeaderCard_NewBadgeUntilTappedOnceAndHighlightSprites) {
    // The badge depends on this stored marker, so it is removed before the first Init and again at
    // the end, leaving nothing for other tests.
    engine::PlayerPrefs::DeleteKey("HeroSeen_1006");
    // The return type is written out because a lambda with a deduced type would return the card by
    // value instead of a reference to the component.
    const auto makeCard = [](engine::GameObject& root) -> LeaderCard& {
        LeaderCard& card = root.AddComponent<LeaderCard>();
        card.Frame = &engine::GameObject::Create("Frame", &root).AddComponent<engine::SpriteView>();
        card.LevelFrame = &engine::GameObject::Create("LevelFrame", &root).AddComponent<engine::SpriteView>();
        card.Portrait = &engine::GameObject::Create("Portrait", &root).AddComponent<engine::SpriteView>();
        card.LevelText = &engine::GameObject::Create("Level", &root).AddComponent<engine::Label>();
        card.NameText = &engine::GameObject::Create("Name", &root).AddComponent<engine::Label>();
        card.NewNotification = &engine::GameObject::Create("New", &root);
        return card;
    };
    engine::GameObject& root = engine::GameObject::Create("Tiles");
    LeaderCard& pvp = makeCard(engine::GameObject::Create("Pvp", &root));
    pvp.Init(cards->GetCardByID(1005), 3);
    EXPECT_FALSE(pvp.NewNotification->activeSelf()) << "drops in PvP";
    // Matches the rank_req of 3 that SetUp gives leader 1005 in hero_store.
    EXPECT_EQ(pvp.unlockData().PVPLevelReq, 3);
    LeaderCard& reward = makeCard(engine::GameObject::Create("Reward", &root));
    reward.Init(cards->GetCardByID(1006), 1);
    EXPECT_TRUE(reward.NewNotification->activeSelf());
    EXPECT_EQ(reward.NameText->text(), cards->GetCardByID(1006)->Name());
    int clicks = 0;
    reward.SetOnSelect([&clicks](LeaderCard&) { ++clicks; });
    // One click does three things: it calls the select action, hides the badge and stores the
    // marker that the next tile reads.
    reward.OnClick();
    EXPECT_EQ(clicks, 1) << "no click action: the select action";
    EXPECT_FALSE(reward.NewNotification->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HeroSeen_1006"), 1);
    // A new tile (as after a restart) reads the stored marker.
    LeaderCard& again = makeCard(engine::GameObject::Create("Again", &root));
    again.Init(cards->GetCardByID(1006), 1);
    EXPECT_FALSE(again.NewNotification->activeSelf());

    // The portrait frame and the level frame change together, and switching the highlight off must
    // restore both.
    reward.IsHighlighted(true);
    EXPECT_EQ(reward.Frame->spriteName(), LeaderCard::kFrameYellow);
    EXPECT_EQ(reward.LevelFrame->spriteName(), LeaderCard::kLevelYellow);
    reward.IsHighlighted(false);
    EXPECT_EQ(reward.Frame->spriteName(), LeaderCard::kFrameBlue);
    EXPECT_EQ(reward.LevelFrame->spriteName(), LeaderCard::kLevelBlue);
    reward.IsLocked(true);
    EXPECT_LT(reward.Portrait->color().r, 1) << "greyed";
    LeaderCard& empty = makeCard(engine::GameObject::Create("Empty", &root));
    // A card without a leader is allowed and hides its name label.
    empty.Init(nullptr, 1);
    EXPECT_FALSE(empty.NameText->gameObject().activeSelf());
    engine::PlayerPrefs::DeleteKey("HeroSeen_1006");
}

}  // namespace

#include "engine/Random.h"
#include "heroes/portraits/LeaderIsland.h"

namespace {

TEST_F(LeaderPortraitsTest, LeaderIsland_IslandNumberPlatesAndLock) {
    engine::GameObject& root = engine::GameObject::Create("Island");
    LeaderIsland& island = root.AddComponent<LeaderIsland>();
    island.Island = &engine::GameObject::Create("Ground", &root).AddComponent<engine::SpriteView>();
    island.Portrait = &engine::GameObject::Create("Portrait", &root).AddComponent<engine::SpriteView>();
    island.NameText = &engine::GameObject::Create("Name", &root).AddComponent<engine::Label>();
    island.NameFrame = &engine::GameObject::Create("NameFrame", &root).AddComponent<engine::SpriteView>();
    island.LevelText = &engine::GameObject::Create("Level", &root).AddComponent<engine::Label>();
    island.UnlockText = &engine::GameObject::Create("Unlock", &root).AddComponent<engine::Label>();
    island.UnlockFrame = &engine::GameObject::Create("UnlockFrame", &root).AddComponent<engine::SpriteView>();

    // Island 0 draws from the engine's seeded random: the same seed, the same island.
    engine::Random::InitState(7);
    island.Init(cards->GetCardByID(1005), 3, 0);
    const int drawn = island.island();
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3);
    EXPECT_EQ(island.Island->spriteName(), "character_island_" + std::to_string(drawn));
    // The first draw moved the generator on, so it has to be seeded again for the same number to
    // come up.
    engine::Random::InitState(7);
    island.Init(cards->GetCardByID(1005), 3, 0);
    EXPECT_EQ(island.island(), drawn);
    island.Init(cards->GetCardByID(1006), 2, 2);
    EXPECT_EQ(island.island(), 2) << "a given number is used as is";
    // An island set up from a card rather than a player's record reports -1.
    EXPECT_EQ(island.uid(), -1);
    EXPECT_EQ(island.NameText->text(), cards->GetCardByID(1006)->Name());
    EXPECT_EQ(island.LevelText->text(), "2");
    EXPECT_TRUE(island.unlockData().IsReward);
    EXPECT_FALSE(island.UnlockFrame->gameObject().activeSelf());

    // The name plate takes the name's width, never less than its smallest, and keeps its height.
    for (const float fontSize : {0.5f, 12.0f}) {
        SCOPED_TRACE(fontSize);
        // Each pass starts from a width of 1 and a height of 0.4, so a width left from the pass
        // before can't satisfy the check and a changed height would show.
        island.NameFrame->SetSize({1.0f, 0.4f});
        island.NameText->SetFontSize(fontSize);
        // The plate is measured during Init, so the font size has to be set first.
        island.Init(cards->GetCardByID(1006), 2, 2);
        const float wide = island.NameText->preferredWidth();
        // Makes sure both branches are reached: size 0.5 gives a name narrower than the minimum,
        // size 12 a wider one.
        EXPECT_EQ(wide > LeaderIsland::kMinNameFrameWidth, fontSize > 1);
        EXPECT_FLOAT_EQ(island.NameFrame->size().x, std::max(wide, LeaderIsland::kMinNameFrameWidth));
        EXPECT_FLOAT_EQ(island.NameFrame->size().y, 0.4f);
    }

    // SetLocked and IsLocked both act on the portrait's colour, so one can undo the other;
    // unlocking brings it back to full brightness.
    island.SetLocked(true);
    EXPECT_LT(island.Portrait->color().r, 1);
    island.IsLocked(false);
    EXPECT_FLOAT_EQ(island.Portrait->color().r, 1);
    island.SetLockedMessage("");
    EXPECT_TRUE(island.NameFrame->gameObject().activeSelf()) << "an empty message changes nothing";
    // A real message swaps the plates: name and level hide, and the unlock plate shows the text
    // instead.
    island.SetLockedMessage("Reach rank 3");
    EXPECT_FALSE(island.NameFrame->gameObject().activeSelf());
    EXPECT_FALSE(island.LevelText->gameObject().activeSelf());
    EXPECT_TRUE(island.UnlockFrame->gameObject().activeSelf());
    EXPECT_EQ(island.UnlockText->text(), "Reach rank 3");

    // Without a leader the plates hide and the art falls back to the placeholder.
    island.Init(nullptr, 1, 1);
    EXPECT_EQ(island.model(), nullptr);
    EXPECT_FALSE(island.NameFrame->gameObject().activeSelf());
    // The previous leader was a reward leader, so this also shows that its unlock data does not
    // linger.
    EXPECT_TRUE(island.unlockData().PVPLevelReq == 0 && !island.unlockData().IsReward);
}

}  // namespace

#include "assets/PartitionsManager.h"
#include "assets/SpriteManager.h"
#include "assets/SpritesLookupTable.h"
#include "engine/Physics.h"
#include "engine/SpriteCollection.h"
#include "ui/LeaderCardSmall.h"

namespace {

// Loam has every form of art; Fen has no flipped, victory or defeat art.
class LeaderIslandArtTest : public LeaderPortraitsTest {
  protected:
    // Adds made-up art on top of the leaders. A sprite needs two entries that agree: its
    // definition in the collection, and a table entry leading from the sprite's name to that
    // collection's name. The collection is registered before the sprite manager starts.
    void SetUp() override {
        LeaderPortraitsTest::SetUp();
        auto collection = std::make_shared<engine::SpriteCollection>();
        collection->name = "TestLeaders";
        auto table = std::make_shared<SpritesLookupTable>();
        for (const char* name : {"loam_dialog", "loam_dialog_flipped", "loam_victory_dialog", "loam_defeat_dialog",
                                 "loam_card", "loam_hud", "fen_dialog", "fen_card", "placeholder_dialog", "placeholder"}) {
            engine::SpriteDefinition definition;
            definition.name = name;
            definition.width = 256;
            definition.height = 384;
            collection->sprites.push_back(definition);
            table->dict[name] = collection->name;
        }
        PartitionsManager::Get().SetLocalSpriteCollections({collection});
        sprites = &engine::GameObject::Create("Sprites").AddComponent<SpriteManager>();
        sprites->SetSpritesLookupTable(table);
        sprites->Startup();
        Managers::SetSprite(sprites, sprites->Watch());
    }
    // The sprite manager is set through a static call, so it is cleared before the base class
    // takes down the objects it lives among.
    void TearDown() override {
        Managers::SetSprite(nullptr, {});
        LeaderPortraitsTest::TearDown();
    }
    LeaderIsland& NewIsland(engine::GameObject& root, bool flipped) {
        LeaderIsland& island = root.AddComponent<LeaderIsland>();
        island.Portrait = &engine::GameObject::Create("Portrait", &root).AddComponent<engine::SpriteView>();
        // Moves the portrait off its parent's origin, so a collider that ignored the portrait's
        // position would end up with the wrong centre.
        island.Portrait->transform().SetLocalPosition({0, 0.5f, 0});
        island.Island = &engine::GameObject::Create("Ground", &root).AddComponent<engine::SpriteView>();
        // The collider sits on the portrait's parent, next to the island component, which is where
        // Init looks for it.
        root.AddComponent<engine::BoxCollider>();
        island.Flipped = flipped;
        return island;
    }
    // Waits at most 100 frames for the portrait load, then gives three more frames for what
    // follows it. As a void helper with an ASSERT, it returns to a caller that carries on after a
    // failure.
    void Loaded(LeaderIsland& island) {
        ASSERT_TRUE(StepUntil([&island] { return !island.PortraitLoading(); }, 100));
        StepFrames(3);
    }

    SpriteManager* sprites = nullptr;
};

TEST_F(LeaderIslandArtTest, Portrait_FlippedArtOrTheNormalArtMirroredOrThePlaceholder) {
    struct Case {
        const char* why;
        int cardId;
        bool flipped;
        const char* shown;
        bool mirrored;
    };
    // Leader 1005 uses the loam art and 1006 the fen art. Mirroring applies only when real art
    // lacks a flipped form; the placeholder stays unmirrored even on a flipped island.
    const Case cases[] = {
        {"facing the player's way", 1005, false, "loam_dialog", false},
        {"flipped art exists: shown as it is", 1005, true, "loam_dialog_flipped", false},
        {"no flipped art: the normal art mirrored", 1006, true, "fen_dialog", true},
        {"no leader: the placeholder, unmirrored", 0, true, "placeholder_dialog", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& root = engine::GameObject::Create("Island");
        LeaderIsland& island = NewIsland(root, c.flipped);
        // Starts from the opposite of the expected value, so Init has to set the flip in both
        // directions and can't pass by leaving it alone.
        island.Portrait->SetFlipX(!c.mirrored);
        island.Init(c.cardId ? cards->GetCardByID(c.cardId) : nullptr, 1, 2);
        Loaded(island);
        EXPECT_EQ(island.Portrait->spriteName(), c.shown);
        ASSERT_NE(island.Portrait->collection(), nullptr);
        EXPECT_EQ(island.Portrait->flipX(), c.mirrored);
        // The parent's click collider covers the portrait where it stands.
        const engine::Rect bounds = island.Portrait->GetBounds();
        ASSERT_NE(island.uiItemCollider(), nullptr);
        EXPECT_GT(bounds.width, 0);
        EXPECT_FLOAT_EQ(island.uiItemCollider()->size().x, bounds.width);
        EXPECT_FLOAT_EQ(island.uiItemCollider()->size().y, bounds.height);
        // The bounds are relative to the portrait, so the centre in the parent's space is the
        // portrait's offset of 0.5, plus the lower edge, plus half the height.
        EXPECT_FLOAT_EQ(island.uiItemCollider()->center().y, 0.5f + bounds.y + bounds.height / 2);
        engine::Destroy(&root);
        Step();
    }
}

TEST_F(LeaderIslandArtTest, Portrait_ASecondInitShowsOnlyTheNewLeader) {
    // Set up while hidden: both Inits land before any load starts.
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    LeaderIsland& later = NewIsland(hidden, false);
    // An inactive object holds the load back until it is activated below, by which time the second
    // leader has replaced the first.
    hidden.SetActive(false);
    later.Init(cards->GetCardByID(1005), 1, 1);
    later.Init(cards->GetCardByID(1006), 2, 1);
    hidden.SetActive(true);
    Loaded(later);
    EXPECT_EQ(later.Portrait->spriteName(), "fen_dialog");
    // Shown: the second Init comes while the first load still runs.
    engine::GameObject& root = engine::GameObject::Create("Shown");
    // A flipped island makes the mix-up visible: 1006 has no flipped art and would be mirrored,
    // while 1005 has its own flipped art and must not be.
    LeaderIsland& island = NewIsland(root, true);
    island.Init(cards->GetCardByID(1006), 1, 1);
    island.Init(cards->GetCardByID(1005), 3, 1);
    Loaded(island);
    // Ten further frames give the first, outdated load time to finish, so a late result would
    // overwrite the portrait before it is checked.
    StepFrames(10);
    EXPECT_EQ(island.Portrait->spriteName(), "loam_dialog_flipped");
    EXPECT_FALSE(island.Portrait->flipX()) << "the earlier leader's mirroring is not applied late";
    EXPECT_EQ(island.level(), 3);
}

TEST_F(LeaderIslandArtTest, Expressions_ArtListsDurationsAndTheLock) {
    struct Case {
        const char* why;
        int cardId;
        LeaderIsland::Expression expression;
        float seconds;
        const char* during;
        const char* after;  // after the duration and 1 s more
    };
    // A duration of 0 means the expression stays, so its art is the same during and after. Leader
    // 1006 has no victory art, so the dialog art is shown from the start.
    const Case cases[] = {
        {"victory for 1.5 s, then the dialog art", 1005, LeaderIsland::Expression::Victory, 1.5f, "loam_victory_dialog",
         "loam_dialog"},
        {"defeat with no duration stays", 1005, LeaderIsland::Expression::Defeat, 0.0f, "loam_defeat_dialog",
         "loam_defeat_dialog"},
        {"idle is the dialog art", 1005, LeaderIsland::Expression::Idle, 1.0f, "loam_dialog", "loam_dialog"},
        {"no victory art: the dialog art", 1006, LeaderIsland::Expression::Victory, 0.0f, "fen_dialog", "fen_dialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::GameObject& root = engine::GameObject::Create("Island");
        LeaderIsland& island = NewIsland(root, false);
        island.Init(cards->GetCardByID(c.cardId), 1, 1);
        // Locked before the expression, so each change of art has to keep the grey colour, both
        // when the expression appears and when it ends.
        island.SetLocked(true);
        // Called right after Init, without waiting for the dialog art, so the expression must win
        // over the load that Init asked for.
        island.ShowExpression(c.expression, c.seconds);
        Loaded(island);
        EXPECT_EQ(island.Portrait->spriteName(), c.during);
        EXPECT_LT(island.Portrait->color().r, 1) << "a locked leader stays grey";
        if (c.seconds > 0) {
            AdvanceSeconds(c.seconds * 0.5);
            EXPECT_EQ(island.Portrait->spriteName(), c.during) << "halfway";
        }
        // Together with the half duration above, this ends more than a second after the expression
        // is due to finish: for 1.5 s, 0.75 + 2.5 = 3.25 s.
        AdvanceSeconds(c.seconds + 1.0);
        EXPECT_EQ(island.Portrait->spriteName(), c.after);
        EXPECT_LT(island.Portrait->color().r, 1);
        engine::Destroy(&root);
        Step();
    }
    // A new Init ends an expression that stays.
    engine::GameObject& root = engine::GameObject::Create("Again");
    LeaderIsland& island = NewIsland(root, false);
    island.Init(cards->GetCardByID(1005), 1, 1);
    island.ShowExpression(LeaderIsland::Expression::Victory, 2.0f);
    Loaded(island);
    EXPECT_EQ(island.Portrait->spriteName(), "loam_victory_dialog");
    // The new leader arrives while the 2 s expression is still running. The 3 s that follow go
    // past its end, so a return to 1005's dialog art would show up here.
    island.Init(cards->GetCardByID(1006), 1, 1);
    AdvanceSeconds(3.0);
    EXPECT_EQ(island.Portrait->spriteName(), "fen_dialog") << "the earlier expression does not come back";
}

TEST_F(LeaderIslandArtTest, LeaderCardAndSmallCard_ShowTheirLeaderArt) {
    engine::GameObject& root = engine::GameObject::Create("Tiles");
    LeaderCard& card = root.AddComponent<LeaderCard>();
    // Only the portrait is assigned on these tiles, so Init must cope with the frames and labels
    // being absent.
    card.Portrait = &engine::GameObject::Create("Portrait", &root).AddComponent<engine::SpriteView>();
    card.Init(cards->GetCardByID(1005), 2);
    engine::GameObject& smallRoot = engine::GameObject::Create("Small");
    LeaderCardSmall& small = smallRoot.AddComponent<LeaderCardSmall>();
    small.Portrait = &engine::GameObject::Create("Portrait", &smallRoot).AddComponent<engine::SpriteView>();
    small.Init(cards->GetCardByID(1005), 2);
    engine::GameObject& otherRoot = engine::GameObject::Create("Other");
    LeaderCard& other = otherRoot.AddComponent<LeaderCard>();
    other.Portrait = &engine::GameObject::Create("Portrait", &otherRoot).AddComponent<engine::SpriteView>();
    other.Init(cards->GetCardByID(1006), 1);
    // The art is loaded over frames, not within Init. Both tiles for 1005 then differ by form: the
    // large card takes the card art and the small one the hud art.
    StepFrames(5);
    EXPECT_EQ(card.Portrait->spriteName(), "loam_card");
    EXPECT_EQ(small.Portrait->spriteName(), "loam_hud");
    EXPECT_EQ(other.Portrait->spriteName(), "fen_card");
}

}  // namespace
