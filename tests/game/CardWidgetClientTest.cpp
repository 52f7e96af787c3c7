// The card widget in the running client: every card of the fixture server's inventory drawn from
// the catalogue, and the card template that an art loader places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "assets/AssetPrefab.h"
#include "battle/CombatManager.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/UiTree.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "ui/ScreenManager.h"

namespace {

using CardWidgetClient = ClientFixture;

// Boots the real client against the fixture server, builds card views and compares what they show
// with the managers' data. Views come from CardView::instantiateCard or from an AssetPrefab
// loader, and are filled from an inventory unit index, a card ID or a catalogue definition. Images
// arrive over later frames, so the inventory test steps frames before it reads the widgets. The
// trait test depends on shared manager state, the current battle and the current screen, so it
// sets both before it initializes the view that should react.
TEST_F(CardWidgetClient, EveryInventoryCard_DrawsItsCatalogueStatsAndSkills) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const DeckManager* deck = Managers::Deck();
    const CardManager* cards = Managers::Card();
    ASSERT_NE(deck, nullptr);
    ASSERT_FALSE(deck->Inventory().empty());
    std::vector<CardView*> views;
    for (const auto& [index, owned] : deck->Inventory()) {
        engine::GameObject* object = CardView::instantiateCard();
        ASSERT_NE(object, nullptr);
        CardView* view = object->GetComponent<CardView>();
        view->Initialize(owned.UnitIndex, CardView::CardStatus::ui, 0);
        views.push_back(view);
    }
    // One wait covers all the views, so their images can load side by side. The comparison also
    // lets a view with nothing to load through at once, as 0 >= 0. The result is kept instead of
    // asserted here so that the progress text can be built first.
    const bool arrived = RunUntil([&] {
        // A dust card never counts its images.
        return std::all_of(views.begin(), views.end(), [](CardView* v) {
            return v->Model()->CardType() == ::CardType::UpgradeBoost ||
                   v->imagesLoaded() >= v->imagesToLoad();
        });
    });
    // On a timeout this shows how far each view got: "101: 1/3" means card 101 has one of its
    // three images.
    std::string counts;
    for (CardView* v : views)
        counts += std::to_string(v->CardID()) + ": " + std::to_string(v->imagesLoaded()) + "/" +
                  std::to_string(v->imagesToLoad()) + "\n";
    ASSERT_TRUE(arrived) << counts;
    for (CardView* view : views) {
        SCOPED_TRACE(view->CardID());
        EXPECT_TRUE(view->HasDataLoaded());
        const auto definition = cards->GetCardByID(view->CardID());
        ASSERT_NE(definition, nullptr);
        const std::string tree = engine::UiTree::Print(view->gameObject());
        EXPECT_NE(tree.find("Label " + engine::UiTree::Quote(definition->Name())), std::string::npos) << tree;
        // Upgrade cards hide the frame, so the stat, skill and rarity checks below are skipped for
        // them.
        if (definition->CardType() == ::CardType::UpgradeBoost) {
            EXPECT_FALSE(view->Frame->activeSelf());
            continue;
        }
        const Quobbly::Data::CardLevelStats stats = definition->getLevel(view->Level());
        EXPECT_EQ(view->AttackText->text(), std::to_string(stats.Attack));
        EXPECT_EQ(view->DefenseText->text(), std::to_string(stats.Health()));
        std::vector<std::string> shown;
        // The frames are read from the last index down because the first skill sits in the highest
        // active slot. With skills of X 2 and 5, "2" must be found at a higher index than "5".
        for (int k = static_cast<int>(view->SkillFrames.size()) - 1; k >= 0; --k)
            if (view->SkillFrames[k]->gameObject().activeSelf()) shown.push_back(view->SkillTexts[k]->text());
        std::vector<std::string> expected;
        // Skills with a zero X or without an ID must take no frame: X values 3, 0 and 2 with valid
        // IDs give "3", "2". The pointer is tested before it is dereferenced.
        for (const ServiceSkillData& skill : stats.Skills)
            if (skill.X != 0 && skill.SkillID && !skill.SkillID->empty())
                expected.push_back(std::to_string(skill.X));
        EXPECT_EQ(shown, expected);
        // The rarity picks the sprite, so rarity 2 expects "card_002_frame_optimized".
        EXPECT_EQ(view->BaseFrame->spriteName(),
                  "card_00" + std::to_string(view->CardRarity()) + "_frame_optimized");
    }
}

TEST_F(CardWidgetClient, CardTemplate_PlacedByAnArtLoaderShowsItsCard) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    auto& loader = engine::GameObject::Create("Loader").AddComponent<AssetPrefab>();
    ServiceAssetPrefabData data;
    data.assetName = "Card";
    data.assetCardID = 101;
    engine::GameObject* shown = nullptr;
    // No frame is stepped before the check below, so the callback has to run within this call.
    loader.LoadAsset(data, [&shown](engine::GameObject* created) { shown = created; });
    ASSERT_NE(shown, nullptr);
    CardView* view = shown->GetComponent<CardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HasDataLoaded());
    EXPECT_EQ(view->CardID(), 101);
    EXPECT_EQ(view->Level(), 1);
    EXPECT_FALSE(view->_collider->enabled());
}

TEST_F(CardWidgetClient, Traits_FollowTheBattlesEffectsOnTheCombatScreen) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // A battle whose effect modifies the brave: card 101 is brave.
    auto battle = std::make_shared<ServiceCombatData>();
    auto effect = std::make_shared<ServiceCombatBattlegroundEffectData>();
    ServiceSkillData skill;
    skill.SkillID = "strike";
    skill.X = 1;
    skill.Y = "brave";
    effect->Effects.push_back(skill);
    battle->BattlegroundEffects.push_back(effect);
    Managers::Combat()->CombatData = battle;
    const auto ada = Managers::Card()->GetCardByID(101);
    ASSERT_NE(ada, nullptr);
    // Without this trait in the catalogue, the inactive result below would prove nothing about the
    // screen.
    ASSERT_NE(std::find(ada->Traits.begin(), ada->Traits.end(), "brave"), ada->Traits.end());

    // The battle is already set here, so the inactive trait shows that battle data alone is not
    // enough.
    CardView* home = CardView::instantiateCard()->GetComponent<CardView>();
    home->Initialize(ada, 1);
    EXPECT_FALSE(home->traitIsActive());  // off the combat screen the events' effects count

    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Combat, true));
    // The screen change finishes over later frames, and the second view must not be initialized
    // before it has.
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }));
    CardView* board = CardView::instantiateCard()->GetComponent<CardView>();
    board->Initialize(ada, 1);
    EXPECT_TRUE(board->traitIsActive());
    EXPECT_TRUE(board->TraitsPanel->activeSelf());
}

}  // namespace
