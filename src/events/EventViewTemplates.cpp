// The built-in templates of the event cards, scoring, effect announcement and affected-cards
// popups and of the scoring row.
#include "events/EventViewTemplates.h"

#include "assets/AssetPrefab.h"
#include "cardviews/CardCycler.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/CardsColumn.h"
#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "events/BGEPopups.h"
#include "events/EventCardsPopup.h"
#include "ui/ShopCostDisplay.h"
#include "ui/TimeTicker.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr const char* kScoringEntry = "Prefabs/ScoringEntry";
constexpr engine::Vector2 kButtonSize{1.6f, 0.6f};

engine::SpriteView& Sprite(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                           engine::Vector3 at = {}) {
    GameObject& object = Child(name, parent, at);
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Returns the MainPanel child and not the root, so the parts the builders add are placed relative
// to the panel while the popup component itself sits on the root.
GameObject& Panel(GameObject& root, engine::Vector2 size) {
    GameObject& main = Child("MainPanel", root);
    engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(size);
    return main;
}

// The tap area repeats the sprite's 0.6 by 0.6, so change both together. The handler keeps a
// reference to the popup, which must therefore be the component living on the tree being built.
engine::Button& Close(GameObject& parent, Popup& popup, engine::Vector3 at) {
    GameObject& close = Child("CloseButton", parent, at);
    engine::Sliced(close.AddComponent<engine::SpriteView>("btn_red")).SetSize({0.6f, 0.6f});
    Text(close, "Label", "X");
    engine::Button& button = Tappable(close, {0.6f, 0.6f});
    button.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    return button;
}

// Sprite and tap area share kButtonSize, so what is drawn and what reacts stay the same size. No
// handler is attached here: the caller adds one to the button it gets back.
engine::Button& LabelButton(GameObject& parent, const char* name, const char* label, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_green")).SetSize(kButtonSize);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    return Tappable(object, kButtonSize);
}

BattlegroundEffectStripView& Strip(GameObject& parent, engine::Vector3 at) {
    GameObject& object = Child("CurrentBGEs", parent, at);
    auto& strip = object.AddComponent<BattlegroundEffectStripView>();
    strip.maxWidth = 4;
    return strip;
}

// Builds the object tree and hands its parts to the popup through public fields. The component is
// added first and filled afterwards, so nothing it runs while being added can rely on those
// fields. Labels given {} start empty.
void MakeCardsPopup(GameObject& root) {
    auto& popup = root.AddComponent<EventCardsPopup>();
    GameObject& main = Panel(root, {11, 7});
    GameObject& title = Child("Title", main, {0, 3.1f, 0});
    auto& banner = title.AddComponent<engine::SlicedSprite>();
    banner.SetSpriteName("event_title_banner");
    // SetDimensions works in another measure than the SetSize calls around it: 400 by 90 here,
    // inside a panel 11 wide.
    banner.SetDimensions({400, 90});
    popup.TitleBackground = &banner;
    popup.PopupTitleLabel = &Text(title, "Label", LocalizationUtil::LocalizeUI("Featured Cards"));
    popup.eventName = &Text(main, "EventName", {}, {-2.5f, 2.3f, 0});
    popup.description = &Text(main, "Description", {}, {-2.5f, 1.8f, 0});
    // Relative to the size Text gave the label, so it must run just once: a second pass would
    // bring it down to 0.49 of the original.
    popup.description->SetFontSize(popup.description->fontSize() * 0.7f);
    popup.timer = &Text(main, "Timer", {}, {3.2f, -3.0f, 0});
    popup.currentBGEs = &Strip(main, {4.8f, 2.2f, 0});
    // Without a grid the rest of the popup is still built and popup.scroller is left unassigned,
    // so code that uses the field has to allow for that.
    if (GameObject* grid = engine::Templates::Instantiate(RecycleCardScroller::kTemplate, &main)) {
        grid->SetName("Scroller");
        grid->transform().SetLocalPosition({0, -1.4f, 0});
        // The grid lays out in pixels; its cards are drawn in scene units.
        constexpr float kGridScale = 0.011f;
        constexpr float kCardScale = 0.5f;
        // Scales multiply down the tree. Each card is therefore given 0.5 / 0.011, about 45.45,
        // which brings it back to 0.5 under the shrunken grid as long as nothing in between has a
        // scale of its own. Left alone, a card would be drawn at 0.011 of its size.
        grid->transform().SetLocalScale({kGridScale, kGridScale, 1});
        popup.scroller = grid->GetComponent<RecycleCardScroller>();
        // Reaches the cards the columns hold at this moment, and a column may lack either of its
        // two. A card put in later would need the same scale.
        if (popup.scroller)
            for (const auto& column : popup.scroller->_cardsColumns)
                for (CardView* card : {column->TopCard.get(), column->BottomCard.get()})
                    if (card) card->transform().SetLocalScale({kCardScale / kGridScale, kCardScale / kGridScale, 1});
    }
    Close(main, popup, {5.2f, 3.2f, 0});
}

// One row of the scoring popup's list. The tap area is as large as the row's sprite, so a tap
// anywhere on the row reaches OnTap and not just one on the name or icon.
void MakeScoringEntry(GameObject& root) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("scoring_row")).SetSize({7, 0.7f});
    auto& entry = root.AddComponent<ScoringEntry>();
    entry.NameText = &Text(root, "Name", {}, {-1.8f, 0, 0});
    entry.PointsText = &Text(root, "Points", {}, {1.4f, 0, 0});
    entry.ScoreText = &Text(root, "Score", {}, {2.8f, 0, 0});
    entry.Icon = &Child("Icon", root, {0.6f, 0, 0}).AddComponent<AssetPrefab>();
    Tappable(root, {7, 0.7f}).onClick.AddListener(entry, [&entry](engine::Vector2) { entry.OnTap(); });
}

// Rank and points each get a child object with a display component of its own. The popup is linked
// to those two displays and not to the labels and icons inside them.
void MakeScoringPopup(GameObject& root) {
    auto& popup = root.AddComponent<ScoringPopup>();
    GameObject& main = Panel(root, {8.5f, 6.5f});
    Sprite(main, "TitleBanner", "event_title_banner", {4, 0.8f}, {0, 2.9f, 0});
    popup.textTitle = &Text(main, "Title", {}, {0, 2.9f, 0});
    GameObject& rank = Child("RankDisplay", main, {-2.6f, 2.0f, 0});
    auto& rankDisplay = rank.AddComponent<EventRankDisplay>();
    rankDisplay.RankText = &Text(rank, "Rank", {}, {0.5f, 0, 0});
    rankDisplay.IconAsset = &Child("Icon", rank, {-0.3f, 0, 0}).AddComponent<AssetPrefab>();
    popup.rankDisplay = &rankDisplay;
    GameObject& points = Child("PointsDisplay", main, {0, 2.0f, 0});
    auto& pointsDisplay = points.AddComponent<EventPointsDisplay>();
    pointsDisplay.PointsText = &Text(points, "PointsText", {}, {0.5f, 0, 0});
    pointsDisplay.Icon = &Child("Icon", points, {-0.3f, 0, 0}).AddComponent<AssetPrefab>();
    popup.pointsDisplay = &pointsDisplay;
    popup.timeRemainingText = &Text(main, "TimeRemaining", {}, {2.6f, 2.0f, 0});
    GameObject& list = Child("ScoringList", main, {0, 1.1f, 0});
    auto& scoring = list.AddComponent<ScoringList>();
    // The list gets its rows through these two functions: factory makes a row from the template
    // registered under kScoringEntry, bind fills it with one entry's data. That template must be
    // registered before the list asks for its first row. Neither function captures anything, so
    // they hold no reference to the popup.
    scoring.factory = [](GameObject& parent) { return engine::Templates::Instantiate(kScoringEntry, &parent); };
    scoring.bind = [](GameObject& element, const ScoringData& data) {
        // The component is looked up on the row's root, where MakeScoringEntry puts it; a row
        // without one stays unfilled.
        if (auto* entry = element.GetComponent<ScoringEntry>()) entry->Populate(data);
    };
    popup.scoringList = &scoring;
    Close(main, popup, {4.0f, 3.0f, 0});
}

// The title is fixed text and the two pictures begin with a named sprite, while the description,
// time and cost begin empty.
void MakeAnnouncementPopup(GameObject& root) {
    auto& popup = root.AddComponent<BGEAnnouncementPopup>();
    GameObject& main = Panel(root, {9, 6.5f});
    Sprite(main, "TitleBanner", "event_title_banner", {5, 0.9f}, {0, 2.9f, 0});
    Text(main, "Title", LocalizationUtil::LocalizeUI("New Battleground Effect!"), {0, 2.9f, 0});
    popup.bgeTraitSprite = &Sprite(main, "TraitIcon", "BGE_HUD_x1", {1.4f, 1.4f}, {-2.8f, 1.5f, 0});
    popup.bgeDescription = &Text(main, "Description", {}, {0.8f, 1.5f, 0});
    GameObject& ticker = Child("Ticker", main, {0, 0.6f, 0});
    auto& time = ticker.AddComponent<TimeTicker>();
    time.TimeRemainingText = &Text(ticker, "Time", {});
    popup.ticker = &time;
    // Already a sprite placed in the panel, so code holding this field changes the visible picture
    // itself and not a blueprint for others.
    popup.storeItemPrefab = &Sprite(main, "StoreItem", "icon_pack1", {1.6f, 1.6f}, {-2.8f, -1.0f, 0});
    GameObject& cycler = Child("CardCycler", main, {0.6f, -1.0f, 0});
    auto& cards = cycler.AddComponent<CardCycler>();
    // Two cards side by side, at x -0.9 and 0.9. One that cannot be made is skipped, so _cardViews
    // can end up with fewer than two entries; those it has run from left to right.
    for (int i = 0; i < 2; ++i)
        if (GameObject* card = CardView::instantiateCard(&cycler)) {
            card->transform().SetLocalPosition({-0.9f + 1.8f * static_cast<float>(i), 0, 0});
            card->transform().SetLocalScale({0.55f, 0.55f, 1});
            if (auto* view = card->GetComponent<CardView>()) cards._cardViews.push_back(view);
        }
    popup.cardCycler = &cards;
    GameObject& cost = Child("Cost", main, {3.0f, -0.4f, 0});
    auto& display = cost.AddComponent<ShopCostDisplay>();
    display.CostText = &Text(cost, "CostText", {});
    popup.costDisplay = &display;
    popup.buyButton = &LabelButton(main, "BuyButton", "Buy", {3.0f, -1.3f, 0});
    popup.infoButton = &LabelButton(main, "InfoButton", "Info", {3.0f, -2.2f, 0});
    // Buy and Info lead to the same OpenOffer. The handlers are attached through the popup's
    // fields, so the two buttons have to be stored before this point.
    popup.buyButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OpenOffer(); });
    popup.infoButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OpenOffer(); });
    // The other popups here drop the button that Close returns; this one keeps it. Its tap is
    // already tied to Hide.
    popup.closeButton = &Close(main, popup, {4.2f, 3.0f, 0});
}

// Makes no cards itself. It leaves the popup an empty Content object inside a scroll area,
// together with the name of the card template in CardPrefab.
void MakeAffectedCardsPopup(GameObject& root) {
    auto& popup = root.AddComponent<BGEAffectedCardsPopup>();
    GameObject& main = Panel(root, {11, 7.5f});
    popup.BGEIcon = &Sprite(main, "BGEIcon", "BGE_HUD_x1", {1, 1}, {-4.6f, 3.0f, 0});
    popup.DescriptionLabel = &Text(main, "Description", {}, {0, 3.0f, 0});
    // Not switched off here, so hiding it once the cards are there is up to the code that holds
    // the field.
    popup.Loading = &Child("Loading", main);
    Text(*popup.Loading, "Label", LocalizationUtil::LocalizeUI("Loading..."));
    GameObject& area = Child("CardScroller", main, {-5, -0.3f, 0});
    auto& scroll = area.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    // The area sits at x -5, so a rect that starts at 0 and is 10 wide spans -5 to 5, within the
    // 11 wide panel. The visible length repeats that 10 along the scroll axis; keep the two equal.
    scroll.SetRect({0, -3.2f, 10, 6.4f});
    scroll.SetVisibleLength(10);
    GameObject& content = Child("Content", area);
    scroll.SetContent(&content);
    popup.CardScroller = &scroll;
    popup.CardPrefab = std::string(CardView::kTemplate);
    Close(main, popup, {5.2f, 3.4f, 0});
}

// The points icon that events without art of their own show, and the default the views name.
void MakePointsIcon(GameObject& root) {
    root.AddComponent<engine::SpriteView>("event_points").SetSize({0.6f, 0.6f});
}

}  // namespace

// The card and scroller templates come along because the builders depend on them: MakeCardsPopup
// instantiates the scroller, MakeAnnouncementPopup makes cards, and MakeAffectedCardsPopup passes
// on the card template's name. This has to run before any of these popups is instantiated.
void EventViewTemplates::Register() {
    CardView::RegisterTemplates();
    RegisterOnce("Prefabs/EventPointsIcon", MakePointsIcon);
    RecycleCardScroller::RegisterTemplate();
    RegisterOnce(EventCardsPopup::kTemplate, MakeCardsPopup);
    RegisterOnce(kScoringEntry, MakeScoringEntry);
    RegisterOnce(ScoringPopup::kTemplate, MakeScoringPopup);
    RegisterOnce(BGEAnnouncementPopup::kTemplate, MakeAnnouncementPopup);
    RegisterOnce(BGEAffectedCardsPopup::kTemplate, MakeAffectedCardsPopup);
}
