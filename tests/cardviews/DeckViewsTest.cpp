/*
 * Exercises three small views: a row for one deck, a counter for salvage points and a pack screen
 * that changes its picture. State reaches them as JSON dispatched to the managers, and the deck
 * rows redraw when a broadcast tells them to. The counter, its pulse and the pack screen change
 * over time, so those tests advance the clock and sample values during and after the motion.
 * Wiring and starting data are set before the first frame or initialize call, since the views read
 * them then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardPackScreen.h"
#include "cardviews/DeckEntry.h"
#include "cardviews/SalvagePointsBar.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "state/DeckManager.h"

namespace {

using cardviewstest::CardListFixture;

// The row template is registered before each test because Row instantiates it by name.
class DeckViewsTest : public CardListFixture {
  protected:
    void SetUp() override {
        CardListFixture::SetUp();
        DeckEntry::RegisterTemplate();
    }
    // Builds a row the way a list would: instantiate the template, then initialize it with a deck.
    // The row belongs to its game object, so the reference is valid only until that object is
    // destroyed.
    static DeckEntry& Row(const ServiceDeckData& deck, bool editable) {
        engine::GameObject* object = engine::Templates::Instantiate(DeckEntry::kTemplate);
        DeckEntry& row = *object->GetComponent<DeckEntry>();
        row.initialize(deck, editable);
        return row;
    }
    // Changes the points by dispatching a whole user record, so the counter hears of it through
    // the same route as any other currency change.
    static void SetSalvage(int points) {
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "salvage": )" + std::to_string(points) +
                 "}}");
    }
};

TEST_F(DeckViewsTest, DeckRow_ShortDeckShowsBadgeCountAndRedName) {
    DeckManager& decks = *Managers::Deck();
    // Deck 1 holds one card, deck 2 two.
    decks.MinDeckCards = 2;
    // The minimum must be set before this, since the row is judged when it is initialized: one
    // card is below 2 and marks deck 1 as short, while the two cards of deck 2 just reach it.
    DeckEntry& shortRow = Row(*decks.GetDeckByID(1), true);
    DeckEntry& fullRow = Row(*decks.GetDeckByID(2), false);
    const engine::Color plain = fullRow.DeckNameText->color();

    EXPECT_EQ(shortRow.DeckNameText->text(), "One");
    EXPECT_TRUE(shortRow.InvalidDeckBadge->activeSelf());
    EXPECT_EQ(shortRow.CardCountText->text(), "1");
    EXPECT_EQ(shortRow.DeckNameText->color(), DeckEntry::kInvalidNameColor);
    EXPECT_TRUE(shortRow.RenameButton->activeSelf());

    EXPECT_EQ(fullRow.DeckNameText->text(), "Two");
    EXPECT_FALSE(fullRow.InvalidDeckBadge->activeSelf());
    // The count is text for short decks only; a deck that meets the minimum shows an empty string,
    // not its number.
    EXPECT_EQ(fullRow.CardCountText->text(), "");
    EXPECT_EQ(fullRow.DeckNameText->color(), plain);
    EXPECT_FALSE(fullRow.RenameButton->activeSelf());
    EXPECT_EQ(fullRow.Model()->DeckID, 2);
}

TEST_F(DeckViewsTest, DeckRow_RedrawsEditableFromTheManagerOnDeckUpdates) {
    // Begins as not editable, so a visible rename button after the update can only come from the
    // redraw.
    DeckEntry& row = Row(*Managers::Deck()->GetDeckByID(2), false);
    Dispatch(R"({"user_decks": [{"deck_id": 1, "name": "One", "units": []},
                                 {"deck_id": 2, "name": "Renamed", "units": []}]})");
    Messenger::Broadcast("DECK_UPDATED");
    // The row was filled from the earlier deck record, so the new name shows that it fetched its
    // deck again by id.
    EXPECT_EQ(row.DeckNameText->text(), "Renamed");
    EXPECT_TRUE(row.RenameButton->activeSelf()) << "a deck update makes every row editable";
    EXPECT_TRUE(row.InvalidDeckBadge->activeSelf());
    EXPECT_EQ(row.CardCountText->text(), "0");

    // After the row is destroyed and a frame has passed, one more broadcast must find no listener
    // left from it. There is no expectation to check here; the test passes by getting through the
    // call.
    engine::Destroy(&row.gameObject());
    Step();
    Messenger::Broadcast("DECK_UPDATED");
}

TEST_F(DeckViewsTest, DeckRow_SelectionAndControls) {
    DeckEntry& row = Row(*Managers::Deck()->GetDeckByID(1), true);
    EXPECT_FALSE(row.IsSelected());
    row.IsSelected(true);
    EXPECT_TRUE(row.IsSelected());
    EXPECT_EQ(row.Frame->spriteName(), "btn_yellow");
    row.IsSelected(false);
    EXPECT_FALSE(row.SelectedCheck->activeSelf());
    EXPECT_EQ(row.Frame->spriteName(), "btn_blue");

    std::vector<std::string> heard;
    // Tapping before a callback is set must do nothing. The final list holds a single tap, so this
    // call left no trace.
    row.OnTap();
    row.SetOnTap([&] { heard.push_back("tap"); });
    row.SetOnRename([&] { heard.push_back("rename"); });
    row.OnTap();
    row.OnRename();
    EXPECT_EQ(heard, (std::vector<std::string>{"tap", "rename"}));
}

TEST_F(DeckViewsTest, SalvageCounter_FollowsCurrencyEventsOnlyWithAutoUpdate) {
    // The points are set before the bar exists, so that its first value is taken over directly
    // instead of being counted up from zero.
    SetSalvage(40);
    engine::GameObject& object = engine::GameObject::Create("Salvage");
    engine::GameObject& text = engine::GameObject::Create("Count", &object);
    auto& label = text.AddComponent<engine::Label>();
    SalvagePointsBar& bar = object.AddComponent<SalvagePointsBar>();
    bar.CountText = &label;
    Step();
    EXPECT_EQ(bar.count(), 40) << "set at once when it first becomes active";

    SetSalvage(140);
    // 100 points at 50 a second would take 2 s; the counter takes at most 1 s.
    AdvanceSeconds(0.5);
    EXPECT_GT(bar.count(), 40);
    EXPECT_LT(bar.count(), 140);
    // Together with the 0.5 s before, this makes 1.1 s, just past the one-second limit.
    AdvanceSeconds(0.6);
    EXPECT_EQ(bar.count(), 140);
    EXPECT_EQ(label.text(), "140");

    bar.AutoUpdate = false;
    SetSalvage(10);
    // Longer than the one-second limit, so a bar that still followed the event would have reached
    // 10 by now.
    AdvanceSeconds(1.5);
    EXPECT_EQ(bar.count(), 140) << "without AutoUpdate only its owner moves it";
}

TEST_F(DeckViewsTest, SalvagePulse_ScalesTheIconAndFlashesTheOverlayFor0_3Seconds) {
    engine::GameObject& object = engine::GameObject::Create("Salvage");
    SalvagePointsBar& bar = object.AddComponent<SalvagePointsBar>();
    auto& icon = engine::GameObject::Create("Icon", &object).AddComponent<engine::SpriteView>();
    auto& overlay = engine::GameObject::Create("Overlay", &object).AddComponent<engine::SpriteView>();
    overlay.SetColor({0, 0, 0, 0});
    bar.Icon = &icon;
    bar.IconOverlay = &overlay;
    // PulseTween only builds the tween here; Pulse starts one and returns its length in seconds,
    // so a caller can wait for it.
    EXPECT_DOUBLE_EQ(bar.PulseTween()->duration(), 0.3);
    EXPECT_FLOAT_EQ(bar.Pulse(), 0.3f);
    // Near 0.2 s the pulse is at its height, with the icon at about 1.5 times its size and the
    // overlay almost opaque. By 0.4 s it has ended and both must be back at their resting values.
    AdvanceSeconds(0.2);
    EXPECT_NEAR(icon.transform().localScale().x, 1.5f, 0.05f);
    EXPECT_GT(overlay.color().a, 0.9f);
    AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(overlay.color().a, 0);
}

TEST_F(DeckViewsTest, PackScreen_ChangesPicturesAtRandomIntervalsAndKeepsALoneOne) {
    // A fixed seed makes the random intervals and picture choices the same on every run.
    engine::Random::InitState(7);
    for (int pictures : {3, 1}) {
        SCOPED_TRACE(pictures);
        engine::GameObject& object = engine::GameObject::Create("Pack");
        auto& animator = object.AddComponent<engine::Animator>();
        animator.AddState("ScreenOff", 0);
        for (int k = 0; k < pictures; ++k) animator.AddState("Screen" + std::to_string(k), 1);
        CardPackScreen& pack = object.AddComponent<CardPackScreen>();
        pack.ScreenAnimator = &animator;
        pack.NumScreenImages = pictures;
        pack.Duration = 2;
        pack.DurationRandomRange = 1;
        animator.Play("ScreenOff");
        Step();
        // The interval is 2 s give or take half the range, so 1.5 to 2.5 s. In 12 s that allows 4
        // to 8 timed changes; with the first picture and the immediate change this gives the
        // bounds of 6 and 10.
        AdvanceSeconds(12);
        std::vector<std::string> plays;
        for (const std::string& request : animator.requests())
            if (request != "play ScreenOff") plays.push_back(request);
        // The shown picture, then a new one at once and another every 1.5 to 2.5 s.
        ASSERT_GE(plays.size(), pictures > 1 ? 6u : 2u);
        EXPECT_LE(plays.size(), 10u);
        for (std::size_t k = 1; k < plays.size(); ++k) {
            // With several pictures no two neighbouring plays may be equal. With one there is
            // nothing else to choose, so every request must name Screen0.
            if (pictures > 1) {
                EXPECT_NE(plays[k], plays[k - 1]);
            } else {
                EXPECT_EQ(plays[k], "play Screen0");
            }
        }
        engine::Destroy(&object);
        Step();
    }
}

}  // namespace
