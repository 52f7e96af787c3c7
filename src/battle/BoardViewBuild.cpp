// The board's scene objects: what the view's references point at, laid out in board units.
#include <string>
#include <tuple>
#include <utility>

#include "battle/BoardBackdrop.h"
#include "battle/BoardBadges.h"
#include "battle/BoardView.h"
#include "battle/CardObjectPool.h"
#include "battle/CombatAnimator.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboThumbnail.h"
#include "cardviews/DeckDisplay.h"
#include "core/LocalizationUtil.h"
#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SpriteKinds.h"
#include "engine/UiTouchBox.h"
#include "engine/SlicedArt.h"
#include "ui/UIProgressBar.h"

using engine::GameObject;

namespace {

// Stand-in rectangles and tints of the board's art (board units, around each object's origin).
// Without their bundle the sprites are drawn as boxes of their tint, so the board still reads as a
// sky over a far shore, an island under the two rows, the piles and the turn arrows. All of it
// lies behind the cards (farther z, same depth) and takes no taps (no sprite is a raycast target).
// Wider than any screen, so the backdrop reaches both edges.
constexpr float kBackdropWidth = 26;
// The sky from the top edge down to the shore's horizon; the shore from there to the bottom edge;
// the island from below the player's row to above the opponent's, from the turn arrows left of
// the leaders to the battle buttons at the right.
constexpr engine::Rect kSkyRect{-kBackdropWidth / 2, -1.5f, kBackdropWidth, 5.0f};
constexpr engine::Rect kShoreRect{-kBackdropWidth / 2, -5.8f, kBackdropWidth, 7.3f};
constexpr engine::Rect kIslandRect{-9.4f, -0.8f, 16.0f, 5.8f};
constexpr engine::Color kSkyTint{0.55f, 0.8f, 1.0f};
constexpr engine::Color kShoreTint{0.35f, 0.6f, 0.8f};
constexpr engine::Color kIslandTint{0.55f, 0.8f, 0.4f};
// A pile's card backs, smaller than a card on the board.
constexpr engine::Vector2 kCardBackSize{1.0f, 1.4f};
// A turn arrow left of its leader's portrait.
constexpr engine::Vector2 kTurnArrowSize{0.9f, 0.8f};
constexpr float kTurnArrowX = -8.75f;
constexpr engine::Color kTurnArrowTint{1.0f, 0.85f, 0.3f};

void StandIn(engine::SpriteView& sprite, engine::Rect rect, engine::Color tint) {
    sprite.SetRect(rect);
    sprite.SetStandInColor(tint);
}

GameObject& Child(GameObject& parent, const std::string& name, engine::Vector3 position = {}) {
    GameObject& child = GameObject::Create(name, &parent);
    child.transform().SetLocalPosition(position);
    return child;
}

engine::Label& Text(GameObject& parent, const std::string& name, engine::Vector3 position = {}) {
    return Child(parent, name, position).AddComponent<engine::Label>();
}

GameObject& Portrait(GameObject& board, const std::string& name, engine::Vector3 position) {
    GameObject& object = Child(board, name, position);
    object.AddComponent<engine::SpriteView>("hero_idle");
    object.AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault());
    LeaderPortrait& portrait = object.AddComponent<LeaderPortrait>();
    GameObject& bar = Child(object, "HealthBar", {0, -1.0f, 0});
    UIProgressBar& health = bar.AddComponent<UIProgressBar>();
    health.progressText = &Text(bar, "Text");
    portrait.healthBar = &health;
    return object;
}

GameObject& SkillsPanel(GameObject& board, const std::string& name, engine::Vector3 position) {
    GameObject& panel = Child(board, name, position);
    for (int i = 1; i <= 3; ++i) {
        GameObject& skill =
            Child(panel, "Skill" + std::to_string(i), {0.8f * static_cast<float>(i - 1), 0, 0});
        Child(skill, "Image").AddComponent<engine::SpriteView>();
        Child(skill, "Modifier").AddComponent<engine::SpriteView>("skill_modifier");
        Child(skill, "IPModifier").AddComponent<engine::SpriteView>("skill_ip_modifier");
        skill.SetActive(false);
    }
    return panel;
}

LeaderIsland& IslandGuide(GameObject& board, const std::string& name, engine::Vector3 position) {
    GameObject& object = Child(board, name, position);
    LeaderIsland& guide = object.AddComponent<LeaderIsland>();
    guide.Portrait = &Child(object, "Figure").AddComponent<engine::SpriteView>();
    guide.NameText = &Text(object, "Name", {0, -1.45f, 0});
    guide.LevelText = &Text(object, "Level", {0, -1.85f, 0});
    guide.Island = &Child(object, "Island").AddComponent<engine::SpriteView>();
    return guide;
}

Trophy& TrophyView(GameObject& board, const std::string& name, engine::Vector3 position) {
    GameObject& object = Child(board, name, position);
    object.AddComponent<AssetPrefab>();
    return object.AddComponent<Trophy>();
}

DeckDisplay& Pile(GameObject& board, const std::string& name, engine::Vector3 position) {
    DeckDisplay& pile = Child(board, name, position).AddComponent<DeckDisplay>();
    DeckDisplay::Build(pile, 5, 3);
    for (const auto* backs : {&pile.Cards, &pile.TopCards})
        for (const engine::Handle<GameObject>& back : *backs)
            if (auto* sprite = back ? back->GetComponent<engine::SpriteView>() : nullptr)
                sprite->SetSize(kCardBackSize);
    return pile;
}

engine::BoxCollider& Box(GameObject& object, engine::Vector3 center, engine::Vector3 size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    return box;
}

engine::Button& TextButton(GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vector3 position) {
    GameObject& object = Child(parent, name, position);
    auto& button = object.AddComponent<engine::Button>();
    button.SetSize({1.8f, 0.7f});
    Text(object, "Label").SetText(text);
    return button;
}

// A battle button: an up and a down state object, each with its sliced "Frame".
engine::UpDownButton& StateButton(GameObject& parent, const std::string& name, const char* sprite,
                                  engine::Vector3 position) {
    GameObject& object = Child(parent, name, position);
    auto& button = object.AddComponent<engine::UpDownButton>();
    button.SetSize({1.4f, 0.8f});
    for (const char* state : {"Up", "Down"}) {
        GameObject& look = Child(object, state);
        auto& frame = Child(look, "Frame").AddComponent<engine::SlicedSprite>();
        frame.SetSpriteName(sprite);
        frame.SetDimensions({140, 80});
        frame.SetSize({1.4f, 0.8f});
        if (std::string(state) == "Up") {
            button.SetUpStateObject(&look);
        } else {
            button.SetDownStateObject(&look);
        }
    }
    return button;
}

// A switch of the options: its touch box is what its disabling turns off.
engine::Toggle& BoxToggle(GameObject& parent, const std::string& name, engine::Vector3 position) {
    GameObject& object = Child(parent, name, position);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize({0.8f, 0.8f});
    object.AddComponent<engine::TouchBox>().SetCollider(&Box(object, {}, {0.8f, 0.8f, 1}));
    return toggle;
}

// A leader's speech bubble beside its portrait: a sliced background behind a wrapping text, hidden
// until the leader speaks; the bubble grows from its own centre.
GameObject& SpeechBubble(GameObject& board, const std::string& name, engine::Vector3 position) {
    GameObject& bubble = Child(board, name, position);
    auto& background = Child(bubble, "Background", {0, 0, 0.05f}).AddComponent<engine::SlicedSprite>();
    background.SetSpriteName("speech_bubble");
    background.SetDimensions({360, 160});
    background.SetSize({3.6f, 1.6f});
    engine::Label& text = Text(bubble, "Text");
    text.SetSize({3.2f, 1.6f});
    text.SetFontSize(2.4f);
    bubble.SetActive(false);
    return bubble;
}

// The running client's main camera comes with the scene-loaded hook, after the scene is built; the
// hand takes its place in the free zone again when it starts, once the camera is there.
class OptimalHandPlace : public engine::Component {
  public:
    engine::Handle<BoardView> view;
    void Start() override {
        engine::Transform& transform = gameObject().transform();
        transform.SetPosition(BoardView::GetOptimalHandPosition(transform.position()));
        if (view) view->HandPlaced();
    }
};

// The hand container is the minimised hand's tap target; it sits in the free zone of the screen.
void BuildHand(BoardView& view, GameObject& container) {
    container.transform().SetPosition(BoardView::GetOptimalHandPosition(container.transform().position()));
    container.AddComponent<OptimalHandPlace>().view = &view;
    Box(container, {0.5f, -1.6f, 0}, {5, 2, 1});
    auto& tap = container.AddComponent<engine::Button>();
    tap.SetPressesFromChildren(true);
    tap.onClick.AddListener(view, [handle = engine::Handle<BoardView>(&view)](engine::Vector2) {
        if (handle) handle->ExpandHand();
    });
}

// The slot-mode controls, the battlefield-mode hand area, the drag preview and the combo play.
void BuildComboControls(BoardView& view, GameObject& board) {
    const engine::Vector3 hand = view.CardsInHandContainer->transform().localPosition();
    GameObject& handArea = Child(board, "CardsInHandCollider", {hand.x, hand.y - 0.3f, hand.z});
    Box(handArea, {}, {20, 2.6f, 10});
    handArea.SetActive(false);
    view.CardsInHandCollider = &handArea;

    GameObject& combo = Child(board, "ComboUI", {0, 0.3f, -2});
    view.ComboUI = &combo;
    for (auto [slot, name, x] : {std::tuple{&view.LeftCardSlot, "LeftCardSlot", -1.4f},
                                 std::tuple{&view.RightCardSlot, "RightCardSlot", 1.4f}}) {
        GameObject& object = Child(combo, name, {x, 0, 0});
        object.transform().SetLocalScale({BoardView::kCardOnBoardScale, BoardView::kCardOnBoardScale, 1});
        engine::Sliced(object.AddComponent<engine::SpriteView>("combo_slot")).SetSize({3, 4});
        Box(object, {}, {3, 4, 10});
        *slot = &object;
    }
    if (GameObject* result = CardView::instantiateCard(&combo)) {
        result->SetName("ComboResultCard");
        result->transform().SetLocalPosition({4.2f, 0, 0});
        result->transform().SetLocalScale({BoardView::kCardOnBoardScale, BoardView::kCardOnBoardScale, 1});
        result->SetActive(false);
        view.ComboResultCard = result->GetComponent<CardView>();
    }
    const engine::Handle<BoardView> handle = &view;
    view.PlayButton = &TextButton(combo, "PlayButton", "Play", {0, -1.6f, 0});
    view.PlayButton->onClick.AddListener(view, [handle](engine::Vector2) {
        if (handle) handle->PlayCard();
    });
    view.ClearButton = &TextButton(combo, "ClearButton", "Clear", {-2.2f, -1.6f, 0});
    view.ClearButton->onClick.AddListener(view, [handle](engine::Vector2) {
        if (handle) handle->ClearCard();
    });
    view.CancelButton = &TextButton(combo, "CancelButton", "Cancel", {2.2f, -1.6f, 0});
    view.CancelButton->onClick.AddListener(view, [handle](engine::Vector2) {
        if (handle) handle->CancelCard();
    });
    combo.SetActive(false);

    GameObject& thumbnail = Child(board, "ComboThumbnail");
    ComboThumbnail& preview = thumbnail.AddComponent<ComboThumbnail>();
    if (GameObject* card = CardView::instantiateCard(&thumbnail)) {
        card->SetActive(false);
        preview.thumbnailCard = card->GetComponent<CardView>();
    }
    view.ComboThumbnailView = &preview;

    GameObject& tooltip = Child(board, "ComboTooltip");
    Child(tooltip, "Banner").AddComponent<engine::SpriteView>("banner_research");
    Text(tooltip, "Text");
    tooltip.SetActive(false);
    view.ComboTooltip = &tooltip;
}

// The play slot over the middle of the board: a played card flies into the result slot, a combo's
// two components into the side slots. Hidden until a play.
void BuildPlayUI(BoardView& view, GameObject& board) {
    GameObject& play = Child(board, "PlayUI", {0, 0.2f, -3});
    auto& animator = play.AddComponent<engine::Animator>();
    animator.AddState("Off", 0);
    animator.AddState("Combo", 0.6667);
    animator.AddState("NoCombo", 0.25);
    view.PlayComboAnimator = &animator;
    view.PlayUI = &play;
    for (auto [face, name, x, scale] : {std::tuple{&view.PlayLeftCard, "PlayLeftCard", -2.4f, 0.6f},
                                        std::tuple{&view.PlayRightCard, "PlayRightCard", 2.4f, 0.6f},
                                        std::tuple{&view.PlayResultCard, "PlayResultCard", 0.0f, 0.75f}}) {
        GameObject* card = CardView::instantiateCard(&play);
        if (!card) continue;
        card->SetName(name);
        card->transform().SetLocalPosition({x, 0, 0});
        card->transform().SetLocalScale({scale, scale, scale});
        card->SetActive(false);
        *face = card->GetComponent<CardView>();
    }
    play.SetActive(false);
}

}  // namespace

void BoardView::Build(BoardView& view) {
    GameObject& board = view.gameObject();
    GameObject& background = Child(board, "Background", {0, 0, 10});
    Child(background, "Overlay").AddComponent<engine::SlicedSprite>().SetColor({0, 0, 0, 0});
    view.Background = &background;
    GameObject& mapBackground = Child(board, "MapBackground", {0, 0, 9});
    view.mapBackground = &mapBackground.AddComponent<MapBackground>();
    GameObject& shore = Child(mapBackground, "Background");
    view.mapBackground->Background = &shore;
    GameObject& island = Child(board, "MapIsland", {0, -2, 8});
    view.mapIsland = &island.AddComponent<MapCampaignView>();
    view.mapIsland->Island = &island;
    GameObject& terrain = Child(island, "TerrainPlaceHolder");
    view.mapIsland->TerrainPlaceHolder = &terrain;
    view.mapSky = &Child(board, "MapSky", {0, 3, 11}).AddComponent<engine::SlicedSprite>();
    StandIn(shore.AddComponent<engine::SpriteView>(), kShoreRect, kShoreTint);
    StandIn(terrain.AddComponent<engine::SpriteView>(), kIslandRect, kIslandTint);
    StandIn(*view.mapSky, kSkyRect, kSkyTint);

    GameObject& scroller = Child(board, "Scroller", {-5.5f, 0, 0});
    view.Scroller = &scroller.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    GameObject& content = Child(scroller, "Content");
    view.Scroller->SetContent(&content);
    // Attacking cards lunge out of the rows at the leaders, so the rows are not clipped.
    view.Scroller->SetClipsContent(false);
    view.CardsOnBoardContainer = &Child(content, "CardsOnBoardContainer");
    // The minimised fan hangs 1.6 below the container: its cards stand wholly above the screen's
    // bottom edge.
    GameObject& handContainer = Child(board, "CardsInHandContainer", {0, -2.7f, -1});
    view.CardsInHandContainer = &handContainer;
    BuildHand(view, handContainer);
    view.CardPool = &Child(board, "CardPool").AddComponent<CardObjectPool>();
    CombatAnimator& animator = board.AddComponent<CombatAnimator>();
    animator.Board = &view;
    animator.CardsContainer = view.CardsOnBoardContainer;
    view.combatAnimator = &animator;

    view.PlayerPortrait = &Portrait(board, "PlayerPortrait", {-7.5f, -1.35f, 0});
    view.OpponentPortrait = &Portrait(board, "OpponentPortrait", {-7.5f, 1.65f, 0});
    view.PlayerSkillsPanel = &SkillsPanel(board, "PlayerSkillsPanel", {-8.5f, -3, 0});
    view.OpponentSkillsPanel = &SkillsPanel(board, "OpponentSkillsPanel", {-8.5f, 3.4f, 0});
    view.PlayerIslandGuide = &IslandGuide(board, "PlayerIslandGuide", {-7.5f, -1.35f, -0.5f});
    view.OpponentIslandGuide = &IslandGuide(board, "OpponentIslandGuide", {-7.5f, 1.65f, -0.5f});
    view.PlayerDeckDisplay = &Pile(board, "PlayerDeckDisplay", {8.5f, -2.5f, 0});
    view.OpponentDeckDisplay = &Pile(board, "OpponentDeckDisplay", {8.5f, 2.5f, 0});
    view.PlayerDeckCount = &Text(board, "PlayerDeckCount", {8.5f, -3.5f, 0});
    view.OpponentDeckCount = &Text(board, "OpponentDeckCount", {8.5f, 3.5f, 0});
    view.PlayerTurnPromt = &Child(board, "PlayerTurnPromt").AddComponent<engine::SpriteView>();
    view.OpponentTurnPrompt = &Child(board, "OpponentTurnPrompt").AddComponent<engine::SpriteView>();
    for (auto [arrow, portrait] : {std::pair{view.PlayerTurnPromt.get(), view.PlayerPortrait.get()},
                                   std::pair{view.OpponentTurnPrompt.get(), view.OpponentPortrait.get()}}) {
        const float y = portrait->transform().localPosition().y;
        arrow->transform().SetLocalPosition({kTurnArrowX, y, 0});
        StandIn(*arrow, {-kTurnArrowSize.x / 2, -kTurnArrowSize.y / 2, kTurnArrowSize.x, kTurnArrowSize.y},
                kTurnArrowTint);
    }
    view.PlayerCommanderMessage = &SpeechBubble(board, "PlayerCommanderMessage", {-4.6f, 0.15f, -4});
    view.OpponentCommanderMessage = &SpeechBubble(board, "OpponentCommanderMessage", {-4.6f, 3.5f, -4});

    GameObject& nameFrame = Child(board, "OpponentNameFrame", {0, 4.2f, 0});
    nameFrame.SetActive(false);
    view.OpponentNameFrame = &nameFrame;
    view.OpponentNameText = &Text(nameFrame, "Name");
    GameObject& guildFrame = Child(nameFrame, "OpponentGuildFrame", {0, -0.4f, 0});
    guildFrame.SetActive(false);
    view.OpponentGuildFrame = &guildFrame;
    view.OpponentGuildIcon = &Child(guildFrame, "Icon").AddComponent<engine::SpriteView>();
    view.OpponentGuildNameText = &Text(guildFrame, "Name");
    view.PlayerTrophy = &TrophyView(board, "PlayerTrophy", {-6, -3.5f, 0});
    view.OpponentTrophy = &TrophyView(board, "OpponentTrophy", {-6, 3.8f, 0});

    view.BgeStrip = &Child(board, "BgeStrip", {0, 4.6f, 0}).AddComponent<BattlegroundEffectStripView>();
    view.HeroSquadButton = &Child(board, "HeroSquadButton");
    view.HeroSquadButton->AddComponent<engine::Button>();

    GameObject& right = Child(board, "RightButtonsPanel", {7.5f, 0, 0});
    view.RightButtonsPanel = &right;
    view.SkipButton = &StateButton(right, "SkipButton", BoardView::kSkipSprite, {0, -1, 0});
    view.SurrenderButton = &StateButton(right, "SurrenderButton", BoardView::kSurrenderSprite, {0, 1, 0});
    // Both states carry the caption, so the button reads the same pressed or not.
    for (const auto& [button, caption] :
         {std::pair{view.SkipButton.get(), "Skip"}, std::pair{view.SurrenderButton.get(), "Surrender"}}) {
        for (GameObject* look : {button->upStateObject(), button->downStateObject()}) {
            engine::Label& label = Text(*look, "Label", {0, 0, -0.01f});
            label.SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI(caption));
            label.SetFontSize(2.4f);
        }
    }
    GameObject& top = Child(board, "TopButtonPanel", {0, 4.8f, 0});
    view.TopButtonPanels.push_back(&top);
    GameObject& options = Child(top, "OptionsUI");
    view.OptionsUI = &options;
    view.SpeedButton = &StateButton(options, "SpeedButton", BoardView::kSpeedSprite, {0, 0, 0});
    view.SpeedButtonUpIcon = &Text(*view.SpeedButton->upStateObject(), "Label");
    view.SpeedButtonDownIcon = &Text(*view.SpeedButton->downStateObject(), "Label");
    view.AutoPlayButton = &BoxToggle(options, "AutoPlayButton", {1.2f, 0, 0});
    view.TurboBattleButton = &BoxToggle(options, "TurboBattleButton", {2.2f, 0, 0});
    view.StarsPanel = &Child(board, "StarsPanel", {-4, 4.5f, 0});
    // Drag-scroll zones at the screen's edges; the view reads the visible width from the right one.
    GameObject& edges = Child(board, "ScrollHoverAreas", {3.5f, 0, 0});
    view.LeftScrollHoverArea = &Child(edges, "LeftScrollHoverArea", {-9, 0, 0});
    view.RightScrollHoverArea = &Child(edges, "RightScrollHoverArea");
    Box(*view.LeftScrollHoverArea, {0, 0, 0}, {1.5f, 6, 10});
    Box(*view.RightScrollHoverArea, {3, 0, 0}, {1.5f, 6, 10});
    BuildComboControls(view, board);
    BuildPlayUI(view, board);
    view.SetUp();
}
