// The board's set-up when it is built and when the battle is initialised: skill panels, portraits,
// deck counters and piles, island guides, the opponent's name and guild, trophies, the backdrop
// and the uid registry.
#include <algorithm>
#include <optional>
#include <utility>

#include "assets/SpriteManager.h"
#include "battle/BoardBackdrop.h"
#include "battle/BoardBadges.h"
#include "battle/BoardView.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/DeckDisplay.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ResourceCache.h"
#include "engine/Camera.h"
#include "records/Campaign.h"
#include "records/Card.h"
#include "records/IGuildIconCatalog.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceGuildIconData.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// The shift is relative to where the object is now, so calling it twice moves the object twice.
void MoveLocal(engine::GameObject* object, engine::Vector3 by) {
    if (object) object->transform().SetLocalPosition(object->transform().localPosition() + by);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A view of the kind that the campaign map left in the scene takes the place of the board's own,
// which goes; none when the map left none.
template <class V>
V* AdoptFromScene(const engine::Handle<V>& own) {
    // The first view that is neither the board's own nor on its way out is taken. One being
    // destroyed can still turn up in the search, hence the check.
    V* left = nullptr;
    for (V* view : engine::GameObject::FindObjectsOfType<V>(true)) {
        if (view != own.get() && !view->gameObject().IsDestroying()) {
            left = view;
            break;
        }
    }
    // Without a view of the board's own there is no place to copy, so the one found is returned
    // where it stands.
    if (!left || !own) return left;
    engine::GameObject& ownObject = own->gameObject();
    // Takes over the own view's parent and local position before that view is destroyed. The
    // caller must then store the returned view, since its old handle points to an object that is
    // going.
    left->gameObject().SetParent(ownObject.parent(), false);
    left->transform().SetLocalPosition(ownObject.transform().localPosition());
    engine::Destroy(&ownObject);
    return left;
}

// The map's sky: a sliced sprite at a root of the scene.
engine::SlicedSprite* AdoptSky(const engine::Handle<engine::SlicedSprite>& own) {
    // Having no parent is what tells the sky from other sliced sprites. Unlike AdoptFromScene this
    // leaves the board's own sprite alone; SetUpBackdrop destroys it.
    for (engine::SlicedSprite* sprite : engine::GameObject::FindObjectsOfType<engine::SlicedSprite>(true)) {
        if (sprite != own.get() && !sprite->gameObject().parent() && !sprite->gameObject().IsDestroying())
            return sprite;
    }
    return nullptr;
}

}  // namespace

// Empties the board's state, moves the panels to their starting places, loads the popup and
// subscribes to setting changes. It has to run before Initialize, which fills allCards with
// entries that the clearing here would drop.
void BoardView::SetUp() {
    hand.clear();
    allCards.clear();
    playerBoard.clear();
    oppBoard.clear();
    selectedCard.Reset();
    card1.Reset();
    card2.Reset();
    firstSelectedCard.Reset();
    // Recorded while the hand is still where the scene put it, as the place it belongs when it is
    // not lowered.
    if (CardsInHandContainer) startHandPosition = CardsInHandContainer->transform().localPosition();
    // This shift and the next are relative, while the stars panel below gets a fixed x; a second
    // run would push the button panels further out.
    MoveLocal(RightButtonsPanel.get(), {2, 0, 0});
    for (const ObjectHandle& panel : TopButtonPanels) MoveLocal(panel.get(), {0, 1.5f, 0});
    if (StarsPanel) {
        engine::Vector3 stars = StarsPanel->transform().localPosition();
        stars.x = -4;
        StarsPanel->transform().SetLocalPosition(stars);
    }
    isHandLowered = false;
    scrollSpeed = 0;
    isTouching = false;
    touchStartTime = 0;
    if (PopupManager* popups = Managers::Popup()) {
        cardInfoPopup = popups->Load<CardInfoPopup>(CardInfoPopupPrefab.empty() ? CardInfoPopup::kTemplate
                                                                                : CardInfoPopupPrefab);
        // The popup is kept when hidden so it can be shown again, which is why OnDestroy has to
        // destroy it.
        if (cardInfoPopup) cardInfoPopup->DontDestroyOnHide = true;
    }
    // OnDestroy removes the listener with the same event, object and method; the two calls must
    // stay matched, or the messenger would go on calling a board that is gone.
    Messenger::AddListener("PLAYER_SETTING_UPDATED", this, &BoardView::OnPlayerSettingsUpdated);
    SetUpOptions();
    SetActive(PlayerCommanderMessage.get(), false);
    SetActive(OpponentCommanderMessage.get(), false);
    if (Scroller) {
        const engine::Camera* camera = engine::Camera::main();
        const float aspect = camera ? camera->aspect() : 16.0f / 9.0f;
        // At 16:9 this gives 12 - 5.5 = 6.5. Initialize replaces the value when the right hover
        // area is there to measure from.
        Scroller->SetVisibleLength(aspect * 6.75f - 5.5f);
    }
    // Loaded now so that the first rare drops do not stall.
    for (const char* drop : {"Prefabs/rare_cardDrop", "Prefabs/superRare_cardDrop", "Prefabs/epic_cardDrop"})
        Quobbly::Utils::ResourceCache::Load<engine::TemplateBuilder>(drop);
}

// Decides whether the options are on show and brings the buttons in line with the player's
// settings. An active tutorial hides the options and turns auto combo on.
void BoardView::SetUpOptions() {
    PlayerManager* player = Managers::Player();
    const ICombatTutorial* tutorial = ICombatTutorial::Current();
    if (tutorial && tutorial->IsActive()) {
        SetActive(OptionsUI.get(), false);
        if (player) player->SetAutoComboSetting(true);
    } else {
        const ICombatMissions* missions = ICombatMissions::Current();
        const auto config = player ? player->ConfigData() : nullptr;
        // Without configuration the level needed is 2, so during the tutorial missions a player of
        // level 1 does not see the options and one of level 2 does.
        const int unlockLevel = config ? config->BattleSpeedUnlockLevel : 2;
        const bool locked =
            missions && missions->TutorialMissionsActive() && player && player->Level() < unlockLevel;
        SetActive(OptionsUI.get(), !locked);
    }
    if (!player) return;
    if (AutoPlayButton) AutoPlayButton->SetIsOn(player->AutoPilotSetting(), false);
    if (TurboBattleButton) TurboBattleButton->SetIsOn(player->TurboBattleSetting(), false);
    updateBattleSpeedButton(player->CombatSpeedSetting());
}

void BoardView::OnDestroy() {
    Messenger::RemoveListener("PLAYER_SETTING_UPDATED", this, &BoardView::OnPlayerSettingsUpdated);
    // May be empty if no popup manager was there during SetUp.
    if (cardInfoPopup) engine::Destroy(&cardInfoPopup->gameObject());
    // The backdrop may be the campaign map's, adopted from the scene root.
    if (mapIsland) engine::Destroy(&mapIsland->gameObject());
    if (mapBackground) engine::Destroy(&mapBackground->gameObject());
    if (mapSky) engine::Destroy(&mapSky->gameObject());
}

// Fills the board for one battle from the two leaders, the deck size, the campaign and the combat
// record. The models, the campaign and the record may each be null, and the parts that need them
// are then left out or given 0.
void BoardView::Initialize(EntityPtr playerModel, EntityPtr opponentModel, int playerDeckSize,
                           std::shared_ptr<const Quobbly::Data::Campaign> missionCampaign,
                           std::shared_ptr<ServiceCombatData> combatData) {
    campaign = std::move(missionCampaign);
    // The pointer was moved into campaign just above, so the code below reads the member and not
    // the parameter.
    if (playerModel) updateSkillsDisplay(PlayerSkillsPanel.get(), playerModel->BaseStats().Skills);
    if (opponentModel) updateSkillsDisplay(OpponentSkillsPanel.get(), opponentModel->BaseStats().Skills);
    for (auto [object, model] :
         {std::pair{PlayerPortrait.get(), playerModel}, std::pair{OpponentPortrait.get(), opponentModel}}) {
        LeaderPortrait* portrait = object ? object->GetComponent<LeaderPortrait>() : nullptr;
        if (portrait) portrait->initialize(model);
    }

    // Without a combat record the enemy deck counts as 0 cards, in the counter as well as in the
    // pile.
    const int enemySize = combatData ? combatData->EnemySize : 0;
    playerNumCardsRemaining = playerDeckSize;
    opponentNumCardsRemaining = enemySize;
    if (PlayerDeckCount) PlayerDeckCount->SetText(std::to_string(playerDeckSize));
    if (OpponentDeckCount) OpponentDeckCount->SetText(std::to_string(enemySize));
    ShowTurnArrows(nullptr, PlayerTurnPromt.get());
    ShowTurnArrows(nullptr, OpponentTurnPrompt.get());

    const CardManager* cards = Managers::Card();
    // Gives null without a card manager or a model, and ipOf turns that null into 0 for the deck
    // piles.
    const auto definition = [cards](const EntityPtr& model) {
        return cards && model ? cards->GetCardByID(model->CardID) : nullptr;
    };
    const auto ipOf = [&definition](const EntityPtr& model) {
        const auto card = definition(model);
        return card ? card->IP : 0;
    };
    if (PlayerDeckDisplay) PlayerDeckDisplay->Initialize(playerDeckSize, ipOf(playerModel));
    if (OpponentDeckDisplay) OpponentDeckDisplay->Initialize(enemySize, ipOf(opponentModel));
    // The guides stand where the portraits are; their islands stay hidden.
    if (PlayerIslandGuide && playerModel) {
        PlayerIslandGuide->Init(definition(playerModel), playerModel->Level, 0);
        if (PlayerIslandGuide->Island) PlayerIslandGuide->Island->gameObject().SetActive(false);
    }
    if (OpponentIslandGuide && opponentModel) {
        OpponentIslandGuide->Init(definition(opponentModel), opponentModel->Level, 0);
        if (OpponentIslandGuide->Island) OpponentIslandGuide->Island->gameObject().SetActive(false);
    }

    if (combatData) {
        ShowOpponentName(*combatData);
        ShowTrophies(*combatData);
    }
    SetUpBackdrop(campaign.get(), combatData.get());

    // A missing model leaves the uid as it was, while the opponent's card id falls back to 0.
    if (playerModel) PlayerUID = playerModel->CardUID;
    if (opponentModel) OpponentUID = opponentModel->CardUID;
    opponentLeaderCardID = opponentModel ? opponentModel->CardID : 0;
    allCards.erase(PlayerUID);
    allCards.erase(OpponentUID);
    // The portraits are registered like cards, so GetObjectByUID finds a leader by uid too. The
    // player's is written last and would win if both uids were equal.
    allCards[OpponentUID] = OpponentPortrait;
    allCards[PlayerUID] = PlayerPortrait;
    // The battleground strip and the hero squad button have fixed uids of their own, so they can
    // be looked up in the same way; without a strip the entry holds an empty handle.
    allCards[kBattlegroundUID] = BgeStrip ? BgeStrip->gameObject().handle() : ObjectHandle();
    allCards[kHeroSquadUID] = HeroSquadButton;

    if (Scroller && RightScrollHoverArea && RightScrollHoverArea->parent()) {
        const float x1 = RightScrollHoverArea->parent()->transform().localPosition().x;
        const float x2 = Scroller->transform().localPosition().x;
        // Reaches as far beyond the hover area's parent as the scroller lies before it: with the
        // parent at x 4 and the scroller at 1 the length is 2 * 4 - 1 = 7.
        Scroller->SetVisibleLength(2 * x1 - x2);
    }
}

// Frames are switched on here and not off, so an early return leaves the remaining ones as they
// were.
void BoardView::ShowOpponentName(const ServiceCombatData& record) {
    // Only a player opponent has a name and a guild to show.
    if (record.EnemyID <= 0) return;
    SetActive(OpponentNameFrame.get(), true);
    if (OpponentNameText) OpponentNameText->SetText(record.EnemyName);
    if (record.EnemyGuildName.empty()) return;
    SetActive(OpponentGuildFrame.get(), true);
    if (OpponentGuildNameText) OpponentGuildNameText->SetText(record.EnemyGuildName);
    const IGuildIconCatalog* guilds = IGuildIconCatalog::Current();
    // Without a catalogue the icon comes from NoIcon, and the text of the guild is shown either
    // way.
    const auto icon = guilds ? guilds->GetIcon(record.EnemyGuildIcon) : IGuildIconCatalog::NoIcon();
    // A name the icon's sheet lacks is still shown by name.
    if (OpponentGuildIcon && icon && !OpponentGuildIcon->SetSprite(icon->Name))
        OpponentGuildIcon->SetSpriteName(icon->Name);
}

// The first trophy of each side is the one shown; an empty list leaves that side's view untouched.
void BoardView::ShowTrophies(const ServiceCombatData& record) {
    if (PlayerTrophy && !record.PlayerTrophies.empty()) PlayerTrophy->Init(record.PlayerTrophies.front());
    if (OpponentTrophy && !record.EnemyTrophies.empty()) OpponentTrophy->Init(record.EnemyTrophies.front());
}

// Shows up to three skills, starting from the end of the list. With skills A to E, Skill1 shows E,
// Skill2 shows D and Skill3 shows C.
void BoardView::updateSkillsDisplay(engine::GameObject* panel, const std::vector<ServiceSkillData>& skills) {
    if (!panel) return;
    // Hidden first, so a leader with fewer than three skills does not keep slots from an earlier
    // call.
    for (int i = 1; i <= 3; ++i) SetActive(panel->Find("Skill" + std::to_string(i)), false);
    const CardManager* cards = Managers::Card();
    SpriteManager* sprites = Managers::Sprite();
    int shown = 0;
    for (auto skill = skills.rbegin(); skill != skills.rend() && shown < 3; ++skill) {
        // The count goes up even if the panel lacks this slot; that skill is then left out and the
        // next one still gets its own number.
        engine::GameObject* slot = panel->Find("Skill" + std::to_string(++shown));
        if (!slot) continue;
        slot->SetActive(true);
        engine::GameObject* image = slot->Find("Image");
        auto* sprite = image ? image->GetComponent<engine::SpriteView>() : nullptr;
        const std::optional<SpriteData> icon =
            cards && skill->SkillID ? cards->GetSkillIconInfo(*skill->SkillID) : std::nullopt;
        // The load is not waited for, so the slot is on show before its picture arrives.
        if (sprite && sprites && icon) engine::Forget(sprites->LoadSprite(sprite, icon));
        SetActive(slot->Find("Modifier"), skill->HasTraitModifier());
        SetActive(slot->Find("IPModifier"), skill->HasIPModifier());
    }
}

// Chooses a source for each part of the backdrop. For the background and the island, a view left
// in the scene comes first, then the campaign, then the combat record; the sky has no campaign
// step.
void BoardView::SetUpBackdrop(const Quobbly::Data::Campaign* missionCampaign,
                              const ServiceCombatData* record) {
    const int bundle = record ? record->TerrainBundleID : 0;
    // An adopted view is not initialised again and goes on showing what the map had set up.
    if (MapBackground* left = AdoptFromScene(mapBackground)) {
        mapBackground = left;
    } else if (mapBackground) {
        if (missionCampaign) {
            mapBackground->Init(*missionCampaign);
        } else if (record) {
            mapBackground->Init(record->BackgroundImage, bundle);
        }
    }
    if (MapCampaignView* left = AdoptFromScene(mapIsland)) {
        mapIsland = left;
    } else if (mapIsland) {
        if (missionCampaign) {
            mapIsland->Initialize(*missionCampaign);
        } else if (record) {
            mapIsland->Initialize(record->TerrainImage, bundle);
        }
    }
    // Applies to an adopted island as well as to the board's own, since either may come with map
    // nodes on show or locked.
    if (mapIsland) {
        mapIsland->HideNodes();
        mapIsland->SetLocked(false);
    }
    if (engine::SlicedSprite* sky = AdoptSky(mapSky)) {
        // The own sprite is destroyed before the handle is pointed at the adopted one; afterwards
        // nothing here would lead to it.
        if (mapSky) engine::Destroy(&mapSky->gameObject());
        mapSky = sky;
    } else if (mapSky && record && !record->SkyImage.empty()) {
        if (SpriteManager* sprites = Managers::Sprite())
            engine::Forget(
                sprites->LoadSprite(mapSky.get(), std::optional<SpriteData>(record->SkySpriteData())));
    }
}
