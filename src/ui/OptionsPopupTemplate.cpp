// The built-in template of the settings popup: the frame, the tab row, and the Options, Community,
// Language and Debug panels with their toggles and buttons.
#include <string>
#include <utility>

#include "core/LocalizationUtil.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "engine/SlicedArt.h"
#include "ui/OptionsPopup.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Text;

namespace {

// Sizes in layout units. Switch and Action use them for the picture and the tap area alike, so the
// two stay the same size.
constexpr engine::Vector2 kToggleSize{2.2f, 0.6f};
constexpr engine::Vector2 kTabSize{2.6f, 0.7f};
constexpr engine::Vector2 kButtonSize{2.8f, 0.6f};

// Shows the toggle's on or off graphic as its state changes.
class ToggleGraphics : public engine::Component {
  public:
    // The toggle to follow and its two graphics. Switch fills these after adding the component,
    // and LateUpdate tests each one.
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<GameObject> on;
    engine::Handle<GameObject> off;
    // Polls the state instead of listening for changes, so it also catches values set from code,
    // such as those OnShow writes or a refused choice put back.
    void LateUpdate() override {
        if (!toggle) return;
        if (on) on->SetActive(toggle->isOn());
        if (off) off->SetActive(!toggle->isOn());
    }
};

// Scales the label's own starting font size rather than setting a fixed one: at 0.5 the text is
// half as large as Text makes it.
engine::Label& Small(GameObject& parent, const char* name, std::string text, engine::Vector3 at, float scale = 0.55f) {
    engine::Label& label = Text(parent, name, std::move(text), at);
    label.SetFontSize(label.fontSize() * scale);
    return label;
}

// A toggle with its off and on graphics and a label. A switch on its own carries a knob on each
// graphic, left when off and right (ticked) when on, so its state shows by shape as well as by
// colour; the buttons of a group show the chosen one by colour, as tabs do.
engine::Toggle& Switch(GameObject& parent, const char* name, const char* label, engine::Vector3 at,
                       engine::Vector2 size = kToggleSize, bool knob = true) {
    // The toggle sits on the outer object and the graphics on its children, so hiding one graphic
    // does not hide the toggle or its label.
    GameObject& object = Child(name, parent, at);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize(size);
    // "UpGraphics" is the off look (greyed while locked), "OnGraphics" the on look.
    GameObject& off = Child("UpGraphics", object);
    // GreyOut and ShowLanguage find this child by the name "UpGraphics" to swap its sprite, so the
    // name must stay.
    engine::Sliced(off.AddComponent<engine::SpriteView>("btn_blue")).SetSize(size);
    GameObject& on = Child("OnGraphics", object);
    engine::Sliced(on.AddComponent<engine::SpriteView>("btn_green")).SetSize(size);
    engine::Vector3 labelAt{};
    if (knob) {
        // For the usual 2.2 by 0.6 switch the knob is 0.72 by 0.36.
        const engine::Vector2 knobSize{size.y * 1.2f, size.y * 0.6f};
        // Places the knob near the right edge: 1.1 - 0.36 - 0.12 = 0.62, so it ends at 0.98 and
        // leaves 0.12 free. Both graphics use this position, and the sprite alone shows left or
        // right.
        const engine::Vector3 knobAt{size.x / 2 - knobSize.x / 2 - size.y * 0.2f, 0, -0.05f};
        Child("Knob", off, knobAt).AddComponent<engine::SpriteView>("toggle_off").SetSize(knobSize);
        Child("Knob", on, knobAt).AddComponent<engine::SpriteView>("toggle_on").SetSize(knobSize);
        // Moves the label left to make room for the knob: -0.36 - 0.06 = -0.42 for the usual size.
        // Without a knob it stays centred.
        labelAt.x = -knobSize.x / 2 - size.y * 0.1f;
    }
    Small(object, "Label", LocalizationUtil::LocalizeUI(label), labelAt, 0.5f);
    auto& graphics = object.AddComponent<ToggleGraphics>();
    graphics.toggle = &toggle;
    graphics.on = on.handle();
    graphics.off = off.handle();
    return toggle;
}

// Makes a button with a picture and a label and returns it, so that the caller can attach its own
// listener; nothing is connected here.
engine::Button& Action(GameObject& parent, const char* name, const char* label, engine::Vector3 at,
                       const char* sprite = "btn_blue") {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>(sprite)).SetSize(kButtonSize);
    Small(object, "Label", LocalizationUtil::LocalizeUI(label), {}, 0.5f);
    return templateparts::Tappable(object, kButtonSize);
}

void BuildOptionsPanel(GameObject& root, OptionsPopup& popup) {
    GameObject& panel = Child("OptionsPanel", root, {0, -0.5f, 0});
    popup.OptionsPanel = panel.handle();
    // The x positions of the three switch columns. They are 3.0 apart and a switch is 2.2 wide,
    // which leaves a gap of 0.8.
    const float left = -4.6f, middle = -1.6f, right = 1.4f;
    Small(panel, "SoundHeader", LocalizationUtil::LocalizeUI("Sound"), {left, 2.6f, 0});
    popup.MusicButton = &Switch(panel, "MusicButton", "Music", {left, 1.9f, 0});
    popup.SoundButton = &Switch(panel, "SoundButton", "Sound", {left, 1.2f, 0});
    Small(panel, "BattleHeader", LocalizationUtil::LocalizeUI("Battle"), {middle, 2.6f, 0});
    popup.AutoPlayButton = &Switch(panel, "AutoPlayButton", "Autopilot", {middle, 1.9f, 0});
    popup._turboBattleButton = &Switch(panel, "TurboBattleButton", "Turbo", {middle, 1.2f, 0});
    popup.VfxButton = &Switch(panel, "VfxButton", "High Quality VFX", {middle, 0.5f, 0});
    popup.AutoDeckButton = &Switch(panel, "AutoDeckButton", "Auto Deck", {middle, -0.2f, 0});
    popup.AutoComboButton = &Switch(panel, "AutoComboButton", "Auto Combo", {middle, -0.9f, 0});
    GameObject& speeds = Child("BattleSpeedGroup", panel, {middle, -1.7f, 0});
    auto& group = speeds.AddComponent<engine::ToggleGroup>();
    // The order fixes the meaning of the indices: position 0, 1 and 2 must be speed 1, 2 and 4, as
    // SpeedIndex and OnBattleSpeedChange assume.
    const char* speedNames[] = {"Speed1", "Speed2", "Speed4"};
    const char* speedLabels[] = {"x1", "x2", "x4"};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at -0.75, 0 and 0.75, and a width of 0.7 leaves 0.05 between neighbours.
        // The group shows the choice by colour, so these have no knob.
        engine::Toggle& speed =
            Switch(speeds, speedNames[i], speedLabels[i], {-0.75f + 0.75f * i, 0, 0}, {0.7f, 0.6f}, false);
        // Added to the group and the list in the same pass, so both number the buttons alike.
        group.Add(speed);
        popup.BattleSpeedButtons.emplace_back(&speed);
    }
    popup.BattleSpeedGroup = &group;

    Small(panel, "NotificationsHeader", LocalizationUtil::LocalizeUI("Notifications"), {right, 2.6f, 0});
    popup.ResearchNotif = &Switch(panel, "ResearchNotif", "Research", {right, 1.9f, 0});
    popup.EnergyNotif = &Switch(panel, "EnergyNotif", "Energy", {right, 1.2f, 0});
    popup.RumbleNotif = &Switch(panel, "RumbleNotif", "Rumble", {right, 0.5f, 0});
    popup._duplicateCardsToggle = &Switch(panel, "DuplicateCardsToggle", "Stack Duplicates", {right, -0.2f, 0});
    GameObject& reporting = Child("PlayerBugReportingGroup", panel, {right, -0.9f, 0});
    popup.PlayerBugReportingGroup = reporting.handle();
    engine::Toggle& reporter = Switch(reporting, "BugReporterToggle", "Bug Reporter", {});
    // Listens to the click rather than the value change, because the hook toggles the reporter; a
    // value written by OnShow is not a tap and must not do that.
    reporter.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnToggleBugReporterClick(); });
    popup.PlayerBugReportingToggle = &reporter;

    GameObject& games = Child("GamesSignInPanel", panel, {left, 0.3f, 0});
    popup.GamesSignInPanel = games.handle();
    popup.GamesSignInButton = &Switch(games, "GamesSignInButton", "Games Sign-In", {});
    popup.GamesSignInText = &Small(games, "GamesSignInText", LocalizationUtil::LocalizeUI("Signed in as"), {0, -0.5f, 0}, 0.4f);
    popup.GamesSignInUserText = &Small(games, "GamesSignInUserText", {}, {0, -0.85f, 0}, 0.4f);

    const float actionsX = 4.4f;
    Action(panel, "ResetAdConsent", "Reset Ad Consent", {actionsX, 1.9f, 0})
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ResetAdConsent(); });
    // The object was created just above, so Find meets its name; the two strings must stay equal,
    // as the result is used without a test.
    popup._resetAdConsent = panel.Find("ResetAdConsent")->handle();
    Action(panel, "ResetAccountButton", "Reset Account", {actionsX, 1.2f, 0}, "btn_red")
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnPlayerReset(); });
    // The button is wired here, but Init hides it each time it runs.
    popup.ResetAccountButton = panel.Find("ResetAccountButton")->handle();
    Action(panel, "DeleteQorvDataButton", "Delete Qorvane Data", {actionsX, 0.5f, 0}, "btn_red")
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnDeleteQorvData(); });
    popup._deleteQorvDataButton = panel.Find("DeleteQorvDataButton")->handle();
    // This button and the next get no listener here, because OptionsPopup::Start connects them;
    // adding one here as well would open the page twice.
    popup._privacyButton = &Action(panel, "PrivacyButton", "Privacy Policy", {actionsX, -0.2f, 0});
    popup._termsButton = &Action(panel, "TermsButton", "Terms of Service", {actionsX, -0.9f, 0});
    // This label and the next start empty; OptionsPopup::Start writes the version and the player
    // id.
    popup.VersionText = &Small(panel, "VersionText", {}, {actionsX, -2.4f, 0}, 0.4f);
    popup.PlayerIdText = &Small(panel, "PlayerIdText", {}, {actionsX, -2.8f, 0}, 0.4f);
}

void BuildCommunityPanel(GameObject& root, OptionsPopup& popup) {
    GameObject& panel = Child("CommunityPanel", root, {0, -0.5f, 0});
    popup.CommunityPanel = panel.handle();
    using Handler = void (OptionsPopup::*)();
    // Each name serves as the label and, with "Button" added, as the object name. A new link needs
    // only one more pair, as the grid below places it by its position.
    const std::pair<const char*, Handler> links[] = {
        {"Help", &OptionsPopup::OnHelpClick},           {"Facebook", &OptionsPopup::OnFacebookClick},
        {"Twitter", &OptionsPopup::OnTwitterClick},     {"Instagram", &OptionsPopup::OnInstagramClick},
        {"Reddit", &OptionsPopup::OnRedditClick},       {"Discord", &OptionsPopup::OnDiscordClick},
        {"Forums", &OptionsPopup::OnForumsClick}};
    int i = 0;
    for (const auto& [name, handler] : links) {
        // Two columns filled row by row: the integer division i / 2 gives the row. Entry 3 lands
        // at x 1.7 and y 2.2 - 0.9 = 1.3; entry 6, the last, stands alone on the left at y -0.5.
        const float x = i % 2 == 0 ? -1.7f : 1.7f;
        const float y = 2.2f - 0.9f * (i / 2);
        const std::string objectName = std::string(name) + "Button";
        // The lambda copies the handler through an init capture, since C++17 does not let a lambda
        // capture a structured binding directly.
        Action(panel, objectName.c_str(), name, {x, y, 0})
            .onClick.AddListener(popup, [&popup, handler = handler](engine::Vector2) { (popup.*handler)(); });
        ++i;
    }
}

void BuildLanguagePanel(GameObject& root, OptionsPopup& popup) {
    GameObject& panel = Child("LanguagePanel", root, {0, -0.5f, 0});
    popup.LanguagePanel = panel.handle();
    GameObject& buttons = Child("LanguageGroup", panel);
    auto& group = buttons.AddComponent<engine::ToggleGroup>();
    // These names become the object names and are the ids that ShowLanguage and OnLanguageChange
    // look up in the localization package. Only the label is translated, so the ids stay the same
    // in any language.
    const char* languages[] = {"English", "French", "German", "Spanish", "Portuguese", "Japanese"};
    int i = 0;
    for (const char* language : languages) {
        const float x = i % 2 == 0 ? -1.7f : 1.7f;
        const float y = 2.2f - 0.9f * (i / 2);
        engine::Toggle& button = Switch(buttons, language, language, {x, y, 0}, kButtonSize, false);
        group.Add(button);
        // The list and the group grow together, so the index found by ShowLanguage in one is valid
        // in the other.
        popup.LanguageButtons.emplace_back(&button);
        ++i;
    }
    // Connected once all buttons are in the group, so adding them cannot set off a language
    // change.
    group.onSelectionChanged.AddListener(popup, [&popup](int) { popup.OnLanguageChange(); });
    popup.LanguageGroup = &group;
}

void BuildDebugPanel(GameObject& root, OptionsPopup& popup) {
    GameObject& panel = Child("DebugPanel", root, {0, -0.5f, 0});
    popup.DebugPanel = panel.handle();
    // Wider than the usual switch: at 2.8 the knob centre moves to 1.4 - 0.36 - 0.12 = 0.92. Its
    // listener comes from OptionsPopup::Start.
    popup.DebugTextureInfoButton = &Switch(panel, "DebugTextureInfoButton", "Texture Info", {0, 2.2f, 0}, kButtonSize);
    Action(panel, "RenderTestButton", "Render Test", {0, 1.3f, 0})
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnRenderTestClick(); });
}

void BuildPopup(GameObject& root) {
    // Added first, because the builders below store their widgets in its handles and bind their
    // listeners to it.
    auto& popup = root.AddComponent<OptionsPopup>();
    engine::Sliced(Child("Frame", root).AddComponent<engine::SpriteView>("dialog_blue"))
        .SetSize({14.0f, 9.0f});
    popup.Title = &Text(root, "Title", LocalizationUtil::LocalizeUI("Settings"), {0, 4.0f, 0});

    GameObject& tabs = Child("Tabs", root, {0, 3.2f, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    // The order matches OptionsPopup::Tab, whose values are used as positions in this group.
    const char* tabNames[] = {"Options", "Community", "Language", "Debug"};
    for (int i = 0; i < 4; ++i) {
        // Centres run from -4.2 in steps of 2.8 to 4.2, so the row is centred; tabs 2.6 wide leave
        // 0.2 between them.
        GameObject& tab = Child((std::string(tabNames[i]) + "Tab").c_str(), tabs, {-4.2f + 2.8f * i, 0, 0});
        auto& toggle = tab.AddComponent<engine::Toggle>(i == 0);
        toggle.SetSize(kTabSize);
        engine::Sliced(tab.AddComponent<engine::SpriteView>("dialog_blue_tab")).SetSize(kTabSize);
        Small(tab, "Label", LocalizationUtil::LocalizeUI(tabNames[i]), {}, 0.5f);
        group.Add(toggle);
        // Only the Debug tab is kept in a handle of its own, as Init shows or hides it by build
        // mode.
        if (i == OptionsPopup::DebugTabIndex) popup.DebugTab = tab.handle();
    }
    // Connected after the loop, so nothing the group does while it is filled can reach OnTabChange
    // before the panels exist.
    group.onSelectionChanged.AddListener(popup, [&popup](int) { popup.OnTabChange(); });
    popup.Tabs = &group;

    // The panels share one position and are not hidden here; the ShowTab call in Init leaves just
    // the chosen one visible.
    BuildOptionsPanel(root, popup);
    BuildCommunityPanel(root, popup);
    BuildLanguagePanel(root, popup);
    BuildDebugPanel(root, popup);

    GameObject& close = Child("CloseButton", root, {6.6f, 4.1f, 0});
    close.AddComponent<engine::SpriteView>("button_close").SetSize({0.8f, 0.8f});
    // The tap area is 0.7 square, slightly smaller than the 0.8 picture.
    templateparts::Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// Hands over the builder rather than a finished popup, so BuildPopup does its work on whatever
// root object it is given.
void OptionsPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
