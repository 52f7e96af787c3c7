// Sprites in the running client: the application's own art through the sprite manager and the
// partitions, and the sprite loading test screen.
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "assets/AssetPrefab.h"
#include "assets/PartitionsManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Physics.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "game/SpriteLoadingTestSceneController.h"
#include "records/Card.h"
#include "ui/ScreenManager.h"

namespace {

using SpriteClient = ClientFixture;

// Boots the client in each test and then drives its art code from outside: a card template through
// AssetPrefab, two sprites through the sprite manager, and the test screen through the screen
// manager. The template must be there as soon as LoadAsset returns, while sprites and screens take
// frames, so those tests step the client with RunUntil before reading a result. ShownCard is the
// probe of the first test: attached to the template as its ICardTemplateView, it keeps what
// InitCard is given so that the test can read it back.
class ShownCard : public engine::Component, public ICardTemplateView {
  public:
    void InitCard(const Quobbly::Data::Card& card, int level) override {
        cardId = card.ID;
        shownLevel = level;
    }
    int cardId = 0;
    int shownLevel = 0;
};

TEST_F(SpriteClient, CardTemplate_ShowsTheCatalogueCardAtLevelOne) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // The template is registered under a "Prefabs/" path while the request below names only
    // "CardBadge", so the loader has to make the one from the other. Register it before LoadAsset,
    // or there is nothing to create.
    engine::Templates::Register("Prefabs/CardBadge", [](engine::GameObject& root) {
        root.AddComponent<ShownCard>();
        engine::GameObject::Create("Hit", &root).AddComponent<engine::BoxCollider>();
    });
    auto& loader = engine::GameObject::Create("Loader").AddComponent<AssetPrefab>();
    ServiceAssetPrefabData data;
    data.assetName = "CardBadge";
    data.assetCardID = 101;
    engine::GameObject* shown = nullptr;
    // No frame is stepped between this call and the check of shown, so the callback has to run
    // before LoadAsset returns.
    loader.LoadAsset(data, [&shown](engine::GameObject* created) { shown = created; });
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<ShownCard>()->cardId, 101);
    EXPECT_EQ(shown->GetComponent<ShownCard>()->shownLevel, 1);
    // The collider was put on a child and the template never disables it, so this shows that
    // loading a card reaches below the root.
    EXPECT_FALSE(shown->GetComponentInChildren<engine::BoxCollider>(true)->enabled());
}

TEST_F(SpriteClient, OwnArt_LoadsFromTheApplicationsCollections) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    SpriteManager* sprites = Managers::Sprite();
    ASSERT_NE(sprites, nullptr);
    auto& icon = engine::GameObject::Create("Icon").AddComponent<engine::SpriteView>();
    auto loading = sprites->LoadSprite(&icon, SpriteData("icon_rare_01", 0), {});
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    ASSERT_TRUE(icon.collection());
    EXPECT_EQ(icon.collection()->name, "UI_Home");
    EXPECT_TRUE(PartitionsManager::Get().IsCollectionLoaded(
        PartitionsManager::GetUniqueCollectionName(*icon.collection())));
    EXPECT_TRUE(PartitionsManager::Get().serverInitialized());
    // The home screen's partition keeps its art through the sweeps; the battle art goes.
    ASSERT_NE(PartitionsManager::Get().CurrentLocalPartition(), nullptr);
    EXPECT_EQ(PartitionsManager::Get().CurrentLocalPartition()->Name, "Home");
    auto& hud = engine::GameObject::Create("Hud").AddComponent<engine::SpriteView>();
    auto battle = sprites->LoadSprite(&hud, SpriteData("hud_energy", 0), {});
    ASSERT_TRUE(RunUntil([&] { return battle.IsDone(); }));
    ASSERT_TRUE(hud.collection());
    // Both collections were loaded the same way and both views still hold theirs, so after these
    // frames only the partition can explain the difference. A swept collection stays reachable
    // through its view; it is its data that goes.
    for (int i = 0; i < 70; ++i) engine::Engine::Current().Step();
    EXPECT_TRUE(icon.collection()->IsDataInitialised());
    EXPECT_FALSE(hud.collection()->IsDataInitialised());
}

TEST_F(SpriteClient, TestScreen_TimesItsFiveLoads) {
    // The fixture player's finished quest is claimed without a presentation to wait on.
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // Waiting for the first screen to settle before listening keeps its own events out of the
    // count. The later wait is for exactly one SCENE_READY, which has to be the test screen's.
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    int ready = 0;
    engine::Lifetime owner;
    Messenger::AddListener<>("SCENE_READY", owner.Watch(), [&ready]() { ++ready; });
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::SpriteLoadingTest));
    SpriteLoadingTestSceneController* controller = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        controller = engine::GameObject::FindObjectOfType<SpriteLoadingTestSceneController>();
        return controller != nullptr;
    }));
    // The navigator announces the screen initialised; the test screen then times its loads.
    ASSERT_TRUE(RunUntil([&] { return ready == 1; }));
    // SCENE_READY is the only thing waited for, so a stopped stopwatch here means that the screen
    // reports ready after its loads have been timed, not before.
    EXPECT_TRUE(controller->isStopwatchStopped());
    EXPECT_EQ(controller->slots[0].sprite->spriteName(), "placeholder_dialog");
    for (const auto& slot : controller->slots) EXPECT_FALSE(slot.timeLabel->text().empty()) << slot.assetName;
    EXPECT_FALSE(controller->totalTimeLabel->text().empty());
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
}

}  // namespace
