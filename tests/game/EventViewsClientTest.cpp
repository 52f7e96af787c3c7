// The event views over the events of a real start-up: the tiers, the challenge's energy and
// rewards, the effects and their cards, and the popups through the events' details popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "events/BGEPopups.h"
#include "events/ChallengeBars.h"
#include "events/EventCardsPopup.h"
#include "events/EventInfoPopup.h"
#include "events/EventRankViews.h"
#include "events/LTEManager.h"
#include "records/Card.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "rewards/EventReward.h"
#include "battle/CombatManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Runs the event views against the managers of a started client. Both tests begin with BootHome,
// which leaves the client idle on the home screen, and then take records from the event and combat
// managers. The first test adds view components to bare objects, wires their labels by hand and
// reads the text right after init. The second loads whole popups through the popup manager, so it
// has to let the client run with RunUntil between showing a popup and reading it.
class EventViewsClient : public ClientFixture {
  protected:
    // Returns void because gtest's ASSERT macros leave the function with a plain return.
    void BootHome() {
        // Set ahead of StartProcess, so the preference is in place before the client starts.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        // Closing the start-up popups may take some frames; a test that began earlier could find
        // one of them still open or touches still off.
        ASSERT_TRUE(
            RunUntil([] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }));
    }
    static engine::Label& Label(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, &parent).AddComponent<engine::Label>();
    }
};

TEST_F(EventViewsClient, TheInitEventsTiersEnergyAndRewards) {
    BootHome();
    LTEManager& events = *Managers::Events();
    const auto hunt = events.GetEvent(26);
    ASSERT_TRUE(hunt);
    ASSERT_EQ(hunt->EventRewards.size(), 3u);
    std::vector<std::string> ranks, art;
    for (const auto& tier : hunt->EventRewards) {
        // No prefab is behind this row, so the objects init writes to must be assigned before the
        // call.
        auto& row = engine::GameObject::Create("Tier").AddComponent<EventRewardTier>();
        row.RankRequirement = &engine::GameObject::Create("Rank", &row.gameObject());
        row.RankRequirementText = &Label(*row.RankRequirement, "Text");
        row.init(tier, false);
        // Met is read from the label's colour. A tier is met when the rank is no worse than its
        // last place: rank 7 lies outside 11-50 yet meets that tier, since 7 is better than 50,
        // while it misses 1-3.
        ranks.push_back(row.RankRequirementText->text() +
                        (row.RankRequirementText->color() == EventRewardTier::kMet ? " met" : " unmet"));
        // Ordered gives the display order across reward kinds; Type and Index together tell the
        // cell which reward of the tier to draw.
        for (const auto& part : *tier->Ordered) {
            auto& cell = engine::GameObject::Create("Cell").AddComponent<EventReward>();
            cell.init(tier, part.Type, part.Index);
            art.push_back(cell.art() + " " + cell.count());
        }
    }
    // Rank 7: the top three miss, the rest hold.
    EXPECT_EQ(ranks, (std::vector<std::string>{"#1-3 unmet", "#4-10 met", "#11-50 met"}));
    // The three tiers' cells run together in one list. The unit's entry ends in a blank because
    // its count is empty and the separator is added regardless.
    EXPECT_EQ(art, (std::vector<std::string>{"reward_gems +100", "unit_201 ", "reward_coins +2500", "icon_pack1 x3",
                                             "reward_salvage +40", "hero_token_random +5", "item_energy_small +2",
                                             "reward_mythic_fragment +4"}));

    const auto trial = events.GetEvent(20);
    ASSERT_TRUE(trial && trial->ChallengeData);
    auto& bar = engine::GameObject::Create("Energy").AddComponent<ChallengeEnergyBar>();
    bar.TimeText = &Label(bar.gameObject(), "Time");
    bar.initialize(trial->ChallengeData);
    EXPECT_FLOAT_EQ(bar.MaxValue(), 5);
    // Checked for presence alone, so the test does not pin the wording of the time.
    EXPECT_FALSE(bar.TimeText->text().empty());

    auto& rewards = engine::GameObject::Create("Rewards").AddComponent<ChallengeRewardDisplay>();
    rewards.PointsQuantityText = &Label(rewards.gameObject(), "Points");
    rewards.ItemQuantityText = &Label(rewards.gameObject(), "Item");
    rewards.ItemQuantityText2 = &Label(rewards.gameObject(), "Item2");
    rewards.initialize(trial);
    // A points range shares one plus sign: 5 to 8 reads "+5-8". The second item shows a word where
    // the first shows a quantity.
    EXPECT_EQ(rewards.PointsQuantityText->text(), "+5-8");
    EXPECT_EQ(rewards.ItemQuantityText->text(), "x2");
    EXPECT_EQ(rewards.ItemQuantityText2->text(), "Chance");

    auto& currency = engine::GameObject::Create("Currency").AddComponent<ChallengeCurrencyBar>();
    currency.QuantityText = &Label(currency.gameObject(), "Quantity");
    currency.initialize(7101);
    EXPECT_EQ(currency.QuantityText->text(), "0/10");
    // The same bar is initialized again, so the second call has to replace the earlier text:
    // "0/10" becomes a plain "0", with no limit after it.
    currency.initialize(7102);
    EXPECT_EQ(currency.QuantityText->text(), "0");
}

TEST_F(EventViewsClient, TheEffectsCardsAnnouncementAndScoringPopups) {
    BootHome();
    LTEManager& events = *Managers::Events();
    PopupManager& popups = *Managers::Popup();

    // The affected cards of the fixture's thirty-card effect.
    const auto gears = Managers::Combat()->GetBattlegroundEffect(13);
    ASSERT_TRUE(gears && gears->AffectedCards);
    auto* affected = popups.Load<BGEAffectedCardsPopup>();
    ASSERT_NE(affected, nullptr);
    affected->Init(gears);
    affected->Show();
    ASSERT_TRUE(RunUntil([&] { return affected->State == Popup::TState::Visible; }));
    EXPECT_NEAR(affected->CardScroller->contentLength(), 31.8f, 1e-4);
    // Twelve views serve the thirty cards, so a view is not tied to one card and shows different
    // ones as the list moves.
    ASSERT_EQ(affected->cardViews().size(), 12u);
    EXPECT_EQ(affected->cardViews()[0]->CardID(), 101);
    engine::Vector3 at = affected->CardScroller->content()->transform().localPosition();
    // Moves the content left by 4.2 and keeps its y and z. Setting the position directly is not a
    // drag, so the scroll handler is called by hand to rebind the views.
    affected->CardScroller->content()->transform().SetLocalPosition({-4.2f, at.y, at.z});
    affected->OnScrollCardScroller();
    // Cards 12 and 13 of the list: the third round's 103 and 201.
    EXPECT_EQ(affected->cardViews()[0]->CardID(), 103);
    EXPECT_EQ(affected->cardViews()[1]->CardID(), 201);
    affected->Hide();

    // The brawl's details open its featured cards.
    auto* info = static_cast<EventInfoPopup*>(events.LoadEventInfoPopup(events.GetEvent(17)));
    ASSERT_NE(info, nullptr);
    info->Show();
    info->ShowCards();
    EventCardsPopup* cards = nullptr;
    // ShowCards hands back no popup, so the visible ones are searched by type until the cards
    // popup turns up.
    ASSERT_TRUE(RunUntil([&] {
        for (Popup* shown : popups.visiblePopups())
            if (auto* found = dynamic_cast<EventCardsPopup*>(shown)) cards = found;
        return cards != nullptr;
    }));
    // An empty list would let the order check below pass without comparing anything.
    ASSERT_FALSE(cards->Cards().empty());
    // Compares neighbours from index 1, so i - 1 never wraps below zero. Rarity must not rise
    // along the list; equal rarities may follow one another.
    for (std::size_t i = 1; i < cards->Cards().size(); ++i)
        EXPECT_GE(cards->Cards()[i - 1]->Rarity, cards->Cards()[i]->Rarity);
    EXPECT_TRUE(cards->currentBGEs->gameObject().activeSelf());
    EXPECT_GE(cards->TitleBackground->dimensions().x, 350);
    cards->Hide();
    info->Hide();

    // No store item and no effect offer: the announcement closes itself as it opens.
    auto* announcement = popups.Load<BGEAnnouncementPopup>();
    ASSERT_NE(announcement, nullptr);
    // The effect is known straight after Init, before Show, even though the second argument is
    // null.
    announcement->Init(events.GetEvent(17), nullptr, StoreNavigationData("announcement_popup", "", -1));
    EXPECT_EQ(announcement->Effect()->EffectID, 12);
    announcement->Show();
    ASSERT_TRUE(RunUntil([&] { return !announcement || announcement->State == Popup::TState::Hidden; }, 200));

    // The economy challenge's scoring rows; the crate row's link 5 leads to the research screen.
    auto* scoring = popups.Load<ScoringPopup>();
    ASSERT_NE(scoring, nullptr);
    scoring->Init(events.GetEvent(18));
    scoring->Show();
    // The rows are filled in after Show, so the test waits for the data and not just for the call
    // to return.
    ASSERT_TRUE(RunUntil([&] { return !scoring->scoringDataList().empty(); }, 200));
    ASSERT_EQ(scoring->scoringDataList().size(), 2u);
    EXPECT_EQ(scoring->textTitle->text(), "Scoring");
    const auto rows = scoring->scoringList->elements();
    // The count is asserted first because rows[1] is indexed below.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->GetComponent<ScoringEntry>()->PointsText->text(), "+2");
    rows[1]->GetComponent<ScoringEntry>()->OnTap();
    // The tap starts a screen change that finishes later, hence the wait.
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Research; }));
}

}  // namespace
