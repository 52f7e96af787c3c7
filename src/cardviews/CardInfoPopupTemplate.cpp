// The card details popup's layout: the card on the right, the details panel with its two tabs on
// the left; the rows of the combos tab and the recipe popup.
#include <string>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/ComboDisplay.h"
#include "cardviews/ComboRecipePopup.h"
#include "cardviews/CraftCardPopup.h"
#include "cardviews/RecipeDisplay.h"
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "engine/UiToggle.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

constexpr float kRowScale = 0.45f;
// 3.5 * 0.45 + 0.1 = 1.675. The combo and recipe rows, the tap area and the size of the scroll
// view are all derived from this, so a new row scale carries through to them.
constexpr float kRowHeight = 3.5f * kRowScale + 0.1f;
constexpr float kColumnWidth = 6.4f;

// Returns the component itself, so a caller can store its address in a field of the popup.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Creates the label without text; unless the caller sets one, it stays blank until the popup fills
// it. The box is 0.5 high, so a caller that expects more than one line has to set the size again.
engine::Label& Line(GameObject& parent, const char* name, engine::Vector3 at, float width, float font = 2.4f) {
    engine::Label& label = Text(parent, name, {}, at);
    label.SetSize({width, 0.5f});
    label.SetFontSize(font);
    label.SetAlignment(engine::TextAlignment::Left);
    return label;
}

// A button with its label; the click runs the action on the popup.
template <class P, class F>
GameObject& Pressable(P& popup, GameObject& parent, const char* name, engine::Vector3 at, const char* sprite,
                      engine::Vector2 size, const char* label, F action) {
    GameObject& object = Child(name, parent, at);
    Picture(object, sprite, size);
    // A null label means a button with a picture only; an empty string would still create the
    // label object.
    if (label) Text(object, "Label", label).SetFontSize(2.2f);
    // The click position is dropped, as the actions take no arguments. The popup is captured by
    // reference, which relies on the button living in that popup's own object tree. A member
    // pointer of the base class works too, which is how &Popup::Hide is passed.
    Tappable(object, size).onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
    return object;
}

GameObject& Proxy(GameObject& parent, const char* name, engine::Vector3 at, float scale, engine::Handle<PrefabProxy>& slot) {
    GameObject& object = Child(name, parent, at);
    object.transform().SetLocalScale({scale, scale, scale});
    PrefabProxy& proxy = object.AddComponent<PrefabProxy>();
    // The proxy refers to the card view by template name, so CardView::RegisterTemplates has to
    // have run before the proxy is resolved; both RegisterTemplate methods below see to that.
    proxy.Prefab = std::string(CardView::kTemplate);
    slot = &proxy;
    return object;
}

// Builds the rows from top to bottom and stores each part the popup changes later in one of its
// fields. The texts and icons set here are placeholders.
void BuildInfoTab(CardInfoPopup& popup, GameObject& tab) {
    GameObject& head = Child("Head", tab, {0, 3.4f, 0});
    popup.RarityIcon = &Picture(Child("RarityIcon", head, {-2.9f, 0, 0}), "icon_rare_01", {0.5f, 0.5f});
    popup.Rarity = &Line(head, "Rarity", {-0.6f, 0, 0}, 4.0f);
    popup.Logo = &Picture(Child("Logo", head, {2.4f, 0, 0}), "solid_pattern", {1.4f, 0.5f});
    GameObject& type = Child("Type", tab, {0, 2.8f, 0});
    static constexpr const char* kIcons[] = {"icon_type_character", "icon_type_object", "icon_type_power"};
    // The three icons lie on the same spot, so only one should be active at a time. Their index in
    // _typeIcons follows the order of kIcons; reordering the array changes which icon an index
    // means.
    for (const char* icon : kIcons) {
        GameObject& object = Child(icon, type, {-2.9f, 0, 0});
        Picture(object, icon, {0.45f, 0.45f});
        popup._typeIcons.emplace_back(&object);
    }
    popup._typeText = &Line(type, "TypeText", {-0.6f, 0, 0}, 4.0f);
    GameObject& level = Child("Level", tab, {0, 2.2f, 0});
    popup.Level = &level;
    // Clear of the level arrow at the row's left end.
    popup.LevelText = &Line(level, "LevelText", {-1.2f, 0, 0}, 2.4f);
    popup.PowerText = &Line(level, "PowerText", {1.5f, 0, 0}, 3.0f);
    Pressable(popup, level, "PreviousLevelButton", {-3.0f, 0, 0}, "turn_arrow_on", {0.5f, 0.45f}, "<",
              &CardInfoPopup::PreviousLevel);
    // Looked up by the name given just above; the two strings have to stay the same or the field
    // ends up without its button.
    popup.PreviousLevelButton = level.Find("PreviousLevelButton");
    GameObject& prevOff = Child("PreviousLevelButtonOff", level, {3.0f, 0, 0});
    Picture(prevOff, "turn_arrow_off", {0.5f, 0.45f});
    popup.PreviousLevelButtonOff = &prevOff;
    Pressable(popup, level, "NextLevelButton", {3.0f, 0, -0.01f}, "turn_arrow_on", {0.5f, 0.45f}, ">",
              &CardInfoPopup::NextLevel);
    popup.NextLevelButton = level.Find("NextLevelButton");
    GameObject& nextOff = Child("NextLevelButtonOff", level, {-3.0f, 0, 0.01f});
    Picture(nextOff, "turn_arrow_off", {0.5f, 0.45f});
    popup.NextLevelButtonOff = &nextOff;

    engine::Label& description = Line(tab, "Description", {0, 1.4f, 0}, kColumnWidth, 2.2f);
    // Line made the box 0.5 high; the description gets twice that so that it can wrap.
    description.SetSize({kColumnWidth, 1.0f});
    popup.Description = &description;
    popup.Lock = &Child("Lock", tab, {-2.9f, 1.4f, -0.01f});
    Picture(*popup.Lock, "card_info_lock", {0.5f, 0.5f});

    GameObject& traits = Child("TraitsList", tab, {0, 0.6f, 0});
    auto& traitRow = traits.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    traitRow.fitToContent = true;
    traitRow.spacing = 0.2f;
    popup.TraitsList = &traitRow;
    // There are two fixed trait rows, reused for whatever card is shown. Together they are 2 * 2.6
    // + 0.2 = 5.4 wide, which fits the 6.4 column; a third would not.
    for (int i = 0; i < 2; ++i) {
        GameObject& row = Child(("Trait" + std::to_string(i + 1)).c_str(), traits);
        Picture(Child("Icon", row, {-0.9f, 0, 0}), "placeholderSkillIcon", {0.4f, 0.4f});
        Line(row, "Text", {0.3f, 0, 0}, 2.0f, 2.0f);
        traitRow.AddFixedSize(row, {2.6f, 0.5f});
        popup.Traits.emplace_back(&row);
    }

    GameObject& scroller = Child("SkillsScroller", tab, {0, -1.6f, 0});
    auto& area = scroller.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({kColumnWidth, 3.6f});
    area.SetVisibleLength(3.6f);
    // Has the same width and height as the scroll area, so the whole visible part can be hit, gaps
    // between rows included. Change the two sizes together.
    scroller.AddComponent<engine::BoxCollider>().SetSize({kColumnWidth, 3.6f, 0.1f});
    popup.SkillsScroller = &area;
    // Half the width to the left and half the height up, 1.8 of 3.6, puts the list's origin at the
    // top left corner of the area, from where the column grows downwards.
    GameObject& list = Child("SkillsList", scroller, {-kColumnWidth / 2, 1.8f, 0});
    auto& column = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    column.fitToContent = true;
    column.spacing = 0.1f;
    popup.SkillsList = &column;
    area.SetContent(&list);
    // Four rows of 0.8 with three gaps of 0.1 take 3.5, just under the 3.6 that is visible, so at
    // these sizes the list fits without scrolling.
    for (int i = 0; i < 4; ++i) {
        GameObject& row = Child(("Skill" + std::to_string(i + 1)).c_str(), list);
        Picture(Child("Icon", row, {-2.8f, 0.1f, 0}), "placeholderSkillIcon", {0.5f, 0.5f});
        Picture(Child("Modifier", row, {-2.5f, -0.2f, -0.01f}), "card_skill_ip_modifier", {0.25f, 0.25f});
        // Shares its spot and its sprite with Modifier above; they are separate objects so that
        // each can be switched on its own.
        Picture(Child("IPModifier", row, {-2.5f, -0.2f, -0.01f}), "card_skill_ip_modifier", {0.25f, 0.25f});
        Line(row, "TitleText", {0.3f, 0.2f, 0}, 5.4f, 2.4f);
        engine::Label& body = Line(row, "BodyText", {0.3f, -0.2f, 0}, 5.4f, 1.9f);
        body.SetSize({5.4f, 0.4f});
        column.AddFixedSize(row, {kColumnWidth, 0.8f});
        popup.Skills.emplace_back(&row);
    }
    // This message and the two below lie over the skills area. They are left active here, so the
    // code that fills the page has to choose which of them, or the skills, to show.
    engine::Label& recycle = Line(tab, "RecycleMessage", {0, -1.0f, 0}, kColumnWidth, 2.2f);
    recycle.SetText("Recycle this card to upgrade others.");
    popup.RecycleMessage = &recycle.gameObject();
    engine::Label& noSkills = Line(tab, "NoSkillsMessage", {0.3f, -0.6f, 0}, kColumnWidth - 0.6f, 2.2f);
    Picture(Child("Icon", noSkills.gameObject(), {-3.2f, 0, 0}), "placeholderSkillIcon", {0.45f, 0.45f});
    popup.NoSkillsMessage = &noSkills.gameObject();
    engine::Label& foil = Line(tab, "FoilUpgradeText", {0, -0.6f, 0}, kColumnWidth, 2.2f);
    foil.SetSize({kColumnWidth, 1.0f});
    popup._foilUpgradeText = &foil;
}

void BuildCombosTab(CardInfoPopup& popup, GameObject& tab) {
    popup.CombosText = &Line(tab, "CombosText", {-0.8f, 3.4f, 0}, 4.6f, 2.6f);
    GameObject& filter = Pressable(popup, tab, "FilterButton", {2.4f, 3.4f, 0}, "btn_blue", {1.6f, 0.55f}, "Filter",
                                   &CardInfoPopup::ShowFilter);
    popup._filterButton = &filter;
    engine::Label& loading = Text(tab, "CombosLoading", "Loading...", {0, 0.5f, 0});
    popup.CombosLoading = &loading.gameObject();
    // Lies on the same spot as the loading text and over the scroller, so these are alternatives
    // for the one area.
    engine::Label& finalForm = Text(tab, "FinalFormMessageText",
                                    "A final form card: it is made by combos and takes part in none.", {0, 0.5f, 0});
    finalForm.SetSize({kColumnWidth, 1.0f});
    popup.FinalFormMessageText = &finalForm;
    // Two rows with a pitch of 1.08 row heights: 2 * 1.675 * 1.08 is about 3.62. The factor leaves
    // a small gap between rows.
    const float visible = 2 * kRowHeight * 1.08f;
    // Subtracting half the height keeps the top edge at 2.9, below the header line at 3.4, however
    // tall the view becomes.
    GameObject& scroller = Child("CombosScroller", tab, {0, 2.9f - visible / 2, 0});
    auto& area = scroller.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({kColumnWidth, visible});
    area.SetVisibleLength(visible);
    area.SetClipsContent(true);
    popup.CombosScroller = &area;
    // The container's origin is half a pitch below the top edge, about 1.81 - 0.90 = 0.90, so a
    // row placed at y = 0 is centred in the first slot and is not cut off by the clipping.
    GameObject& content = Child("CombosContainer", scroller, {0, visible / 2 - kRowHeight * 1.08f / 2, 0});
    area.SetContent(&content);
    popup.CombosContainer = &content;
    // Both kinds of row use the same card scale, so they get the same height. This is the bare row
    // height, without the 1.08 used for the view.
    popup.ComboRowHeight = kRowHeight;
    popup.RecipeRowHeight = kRowHeight;
}

void BuildTabs(CardInfoPopup& popup, GameObject& details) {
    GameObject& tabs = Child("Tabs", details, {-2.2f, 4.35f, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    popup.Tabs = &group;
    // The order here is the order in which the toggles join the group, Info first. The buttons are
    // 2.6 wide and 2.8 apart, which leaves a gap of 0.2.
    for (const auto& [name, x, caption] : {std::tuple{"InfoTab", -1.4f, "Info"}, std::tuple{"CombosTab", 1.4f, "Combos"}}) {
        GameObject& button = Child(name, tabs, {x, 0, 0});
        Picture(button, "dialog_blue_tab", {2.6f, 0.8f});
        Text(button, "Label", caption).SetFontSize(2.6f);
        auto& toggle = button.AddComponent<engine::Toggle>();
        toggle.SetSize({2.6f, 0.8f});
        toggle.SetRaycastTarget(true);
        group.Add(toggle);
        // Compared as string_view because name is a plain char pointer, and == on two pointers
        // would compare addresses instead of text.
        if (std::string_view(name) == "CombosTab") popup.CombosTabButton = &button;
    }
}

// Adds the popup component first, because the builders write into its fields, and binds the
// controls last, when those fields are filled.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<CardInfoPopup>();
    GameObject& details = Child("Details", root, {0, -0.3f, 0});
    popup.DetailsContainer = &details;
    // z = 1 puts the panel behind the contents, which sit at 0 or below; parts that must cover
    // others use a negative z.
    Picture(Child("Panel", details, {-0.6f, 0, 1}), "dialog_blue", {13.2f, 9.4f});
    BuildTabs(popup, details);
    // The two tab pages share one position and only one is meant to be active; the popup starts on
    // the info page, as the combos page is switched off below.
    GameObject& info = Child("InfoTabContents", details, {-3.0f, 0, 0});
    popup.InfoTabContents = &info;
    BuildInfoTab(popup, info);
    GameObject& combos = Child("CombosTabContents", details, {-3.0f, 0, 0});
    popup.CombosTabContents = &combos;
    BuildCombosTab(popup, combos);
    combos.SetActive(false);
    // x = 2.9 is the place PopInAnimation uses while details are shown; it sets x again on each
    // pop and keeps the y and z given here.
    popup.CardContainer = &Child("CardContainer", root, {2.9f, -0.3f, -0.5f});
    popup.BuildUpgradeSection(root);
    GameObject& effects = Child("EffectsContainer", root, {2.9f, -2.9f, -0.6f});
    auto& slots = effects.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    // Four slots of 0.7 fill the width of 2.8 exactly, and starting at -1.4 centres them under the
    // card.
    slots.SetRect({-1.4f, 0.3f, 2.8f, 0.6f});
    for (int i = 0; i < 4; ++i) {
        GameObject& slot = Child(("Effect" + std::to_string(i + 1)).c_str(), effects);
        Picture(Child("Icon", slot), "placeholderSkillIcon", {0.5f, 0.5f});
        Text(slot, "Text", {}, {0.2f, -0.2f, -0.01f}).SetFontSize(2.2f);
        Tappable(slot, {0.6f, 0.6f});
        slots.AddFixedSize(slot, {0.7f, 0.6f});
        popup.Effects.emplace_back(&slot);
    }
    // Starts hidden, the same state PopOutAnimation leaves it in, so it does not show before the
    // card has arrived.
    effects.SetActive(false);
    popup.EffectsContainer = &effects;

    GameObject& combo = Child("ComboMessage", root, {2.9f, 2.6f, -0.7f});
    popup.ComboMessageBannerImage = &Picture(Child("Banner", combo), "btn_red", {2.8f, 0.7f});
    popup.ComboMessageText = &Text(combo, "Text", {}, {0, 0, -0.01f});
    popup.ComboMessageText->SetFontSize(2.0f);
    combo.SetActive(false);
    popup.ComboMessageContainer = &combo;

    // Both tuples must have the same type to stand in one braced list, so the two actions need the
    // same signature. At 7.9 to either side the buttons lie outside the panel, which spans -7.2 to
    // 6.0.
    for (const auto& [name, x, label, action] :
         {std::tuple{"PrevCardButton", -7.9f, "<", &CardInfoPopup::PrevCard},
          std::tuple{"NextCardButton", 7.9f, ">", &CardInfoPopup::NextCard}}) {
        GameObject& button = Pressable(popup, root, name, {x, -0.3f, 0}, "btn_blue", {0.8f, 1.2f}, label, action);
        popup._cardListOnlyObjects.emplace_back(&button);
    }
    engine::Label& debugID = Text(root, "DebugIDText", {}, {6.4f, 4.6f, 0});
    debugID.gameObject().SetActive(false);
    popup._debugIDText = &debugID;
    Pressable(popup, root, "CloseButton", {6.2f, 4.3f, -0.5f}, "btn_red", {0.8f, 0.8f}, "X", &Popup::Hide);
    // Has to stay last: anything created after this call would not be there yet when the controls
    // are bound.
    popup.BindControls();
}

// Lays out one combo as card + card = result, with the cards 2.4 apart and the signs halfway
// between them.
void BuildComboRow(GameObject& root) {
    auto& display = root.AddComponent<ComboDisplay>();
    GameObject& panel = Child("Panel", root);
    display.PanelTransform = &panel;
    Proxy(panel, "Card1", {-2.4f, 0, 0}, kRowScale, display.CardProxy1);
    Text(panel, "Plus", "+", {-1.2f, 0, 0}).SetFontSize(4);
    Proxy(panel, "Card2", {0, 0, 0}, kRowScale, display.CardProxy2);
    Text(panel, "Equals", "=", {1.2f, 0, 0}).SetFontSize(4);
    Proxy(panel, "ResultCard", {2.4f, 0, 0}, kRowScale, display.ResultCardProxy);
    // The tap area is on the row's root and covers its full width and height, so the signs and
    // gaps respond as well as the cards.
    display._button = &Tappable(root, {kColumnWidth, kRowHeight});
}

void BuildRecipeRow(GameObject& root) {
    auto& display = root.AddComponent<RecipeDisplay>();
    Proxy(root, "Card1", {-1.2f, 0, 0}, kRowScale, display.CardProxy1);
    Text(root, "Plus", "+", {0, 0, 0}).SetFontSize(4);
    Proxy(root, "Card2", {1.2f, 0, 0}, kRowScale, display.CardProxy2);
    // The banner and the check share one place to the right of the cards. Both start hidden, and
    // the display decides which one, if any, a recipe shows.
    GameObject& research = Child("NeedsResearchBanner", root, {2.6f, 0, 0});
    Text(research, "Label", "Research").SetFontSize(2);
    research.SetActive(false);
    display.NeedsResearchBanner = &research;
    GameObject& check = Child("ResearchedCheck", root, {2.6f, 0, 0});
    Picture(check, "daily_check", {0.5f, 0.5f});
    check.SetActive(false);
    display.ResearchedCheck = &check;
}

void BuildRecipePopup(GameObject& root) {
    auto& popup = root.AddComponent<ComboRecipePopup>();
    // Opens over the details popup and leaves it in place.
    popup.Stackable = true;
    Picture(Child("Panel", root, {0, 0, 1}), "dialog_blue", {9.6f, 6.0f});
    // The cards are larger than in the rows, 0.8 against 0.45, and so stand 3.2 apart instead of
    // 2.4.
    Proxy(root, "Card1", {-3.2f, 0.4f, 0}, 0.8f, popup.CardProxy1);
    Text(root, "Plus", "+", {-1.6f, 0.4f, 0}).SetFontSize(5);
    Proxy(root, "Card2", {0, 0.4f, 0}, 0.8f, popup.CardProxy2);
    Text(root, "Equals", "=", {1.6f, 0.4f, 0}).SetFontSize(5);
    Proxy(root, "Card3", {3.2f, 0.4f, 0}, 0.8f, popup.CardProxy3);
    popup.Message = &Text(root, "Message", {}, {0, -2.2f, 0});
    popup.Message->SetFontSize(3);
    Pressable(popup, root, "CloseButton", {4.4f, 2.6f, -0.5f}, "btn_red", {0.7f, 0.7f}, "X", &Popup::Hide);
}

}  // namespace

// Registers this popup together with the popups it opens and the rows it creates, so one call is
// enough to use the page. The leading :: is needed because the class has members named like those
// popups, which would hide the types.
void CardInfoPopup::RegisterTemplate() {
    ::UpgradeCardPopup::RegisterTemplate();
    ::CraftCardPopup::RegisterTemplate();
    CardFilterPopup::RegisterTemplate();
    ComboRecipePopup::RegisterTemplate();
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(kComboRowTemplate, BuildComboRow);
    templateparts::RegisterOnce(kRecipeRowTemplate, BuildRecipeRow);
    templateparts::RegisterOnce(kTemplate, BuildPopup);
}

void ComboRecipePopup::RegisterTemplate() {
    // Repeated here so that the recipe popup can also be registered on its own: its three proxies
    // need the card view template.
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, BuildRecipePopup);
}
