/*
 * Builds the HUD's objects in code. Each builder adds a view component to the object it is given,
 * creates the child objects and stores links to them in the view's fields, so the view finds its
 * parts ready. Register ties each builder to a template name. The top bar runs the same builders
 * on its own children, so a change to one builder alters both the standalone template and the top
 * bar.
 */
#include "ui/home/HudTemplates.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/RechargePopup.h"
#include "ui/home/EnergyTimerView.h"
#include "ui/home/HardCurrencyBar.h"
#include "ui/home/MetaCurrencyBar.h"
#include "ui/home/PlayerHUD.h"
#include "ui/home/PvEBar.h"
#include "ui/home/SoftCurrencyBar.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/XPProgressBar.h"

namespace HudTemplates {
namespace {

using engine::GameObject;
using templateparts::RegisterOnce;
using templateparts::Text;

// The tap area of a HUD view, on the view's own object.
template <class View>
void Tappable(GameObject& root, View& view, engine::Vector2 size) {
    // The callback holds the view by reference and not by copy, so it must not outlive the view;
    // the view is also passed along as the listener's owner.
    templateparts::Tappable(root, size).onClick.AddListener(view, [&view](engine::Vector2) { view.OnTap(); });
}

// A bar's trough and its fill, both as wide as the bar and centred on it; the fill grows from the
// trough's left edge (its object stands there and is scaled across), tinted over its white art.
constexpr engine::Vector2 kBarSize{1.5f, 0.34f};
constexpr engine::Color kBarTint{0.3f, 0.65f, 0.95f, 1};
constexpr engine::Vector2 kIconSize{0.5f, 0.5f};

// Creates the trough, fill and text under the parent and links the last two to the bar. The bar
// component itself may sit on another object, as it does for the resource bars.
UIProgressBar& Bar(GameObject& parent, UIProgressBar& bar, engine::Vector2 size = kBarSize) {
    engine::Sliced(GameObject::Create("Back", &parent).AddComponent<engine::SpriteView>("hud_bar_back"))
        .SetSize(size);
    GameObject& fill = GameObject::Create("Fill", &parent);
    // The depth steps down from the trough at 0 to the fill at -0.01, the text at -0.02 and the
    // icons at -0.03, so the parts don't share a plane.
    fill.transform().SetLocalPosition({-size.x / 2, 0, -0.01f});
    auto& fillArt = fill.AddComponent<engine::SpriteView>("hud_bar_fill");
    // The rect starts at the object's own origin, so scaling keeps the left edge still: at width
    // 1.5 the object stands at -0.75, and a scale of 0.5 covers -0.75 to 0.
    fillArt.SetRect({0, -size.y / 2, size.x, size.y});
    fillArt.SetColor(kBarTint);
    bar.scalableBar = &fill;
    bar.progressText = &Text(parent, "ProgressText", {}, {0, 0, -0.02f});
    return bar;
}

// A bar's icon at its left end.
void Icon(GameObject& parent, const char* sprite, float x) {
    GameObject& icon = GameObject::Create("Icon", &parent);
    icon.transform().SetLocalPosition({x, 0, -0.03f});
    icon.AddComponent<engine::SpriteView>(sprite).SetSize(kIconSize);
}

// The progress bar is a component of its own on a child object, and the XP view only points to it.
// The level text must be set here, because the player HUD borrows it.
void BuildXPBar(GameObject& root) {
    auto& xp = root.AddComponent<XPProgressBar>();
    GameObject& progress = GameObject::Create("Progress", &root);
    xp.Progress = &Bar(progress, progress.AddComponent<UIProgressBar>(), {1.6f, 0.3f});
    xp.LevelText = &Text(root, "LevelText", {}, {-1.2f, 0, 0});
}

// The parameter is called Bar_ so that the function Bar stays callable inside. The type must be
// usable as a UIProgressBar and offer TimeFrame, TimeText and OnTap.
template <class Bar_>
void BuildResourceBar(GameObject& root, const char* icon) {
    auto& bar = root.AddComponent<Bar_>();
    // The bar right of its icon, the countdown under the bar.
    GameObject& barObject = GameObject::Create("Bar", &root);
    barObject.transform().SetLocalPosition({0.25f, 0, 0});
    Bar(barObject, bar);
    GameObject& frame = GameObject::Create("TimeFrame", &root);
    frame.transform().SetLocalPosition({0.25f, -0.4f, 0});
    // The countdown text hangs under this frame, so switching the frame off hides both.
    bar.TimeFrame = &frame;
    bar.TimeText = &Text(frame, "TimeText");
    Icon(root, icon, -0.8f);
    root.AddComponent<engine::PressFeedback>();
    Tappable(root, bar, {2.0f, 0.6f});
}

// The type needs a QuantityText field and an OnTap method; unlike the resource bars it has no fill
// and no countdown.
template <class Bar_>
Bar_& BuildCurrencyBar(GameObject& root, const char* icon) {
    auto& bar = root.AddComponent<Bar_>();
    Icon(root, icon, -0.6f);
    bar.QuantityText = &Text(root, "QuantityText", {}, {0.4f, 0, 0});
    Tappable(root, bar, {2.0f, 0.6f});
    return bar;
}

void BuildMetaCurrencyBar(GameObject& root) {
    auto& bar = root.AddComponent<MetaCurrencyBar>();
    // The icon and count hang under their own child, so MetaCurrencyBar::Refresh can hide them
    // while the root, which carries the component, stays active.
    GameObject& contents = GameObject::Create("Contents", &root);
    bar.Contents = &contents;
    Icon(contents, "metacurrency", -0.6f);
    bar.QuantityText = &Text(contents, "QuantityText", {}, {0.4f, 0, 0});
    Tappable(root, bar, {2.0f, 0.6f});
}

void BuildPlayerHUD(GameObject& root) {
    auto& hud = root.AddComponent<PlayerHUD>();
    hud.NameText = &Text(root, "NameText", {}, {0.8f, 0.3f, 0});
    GameObject& portrait = GameObject::Create("Portrait", &root);
    portrait.transform().SetLocalPosition({-0.8f, 0, 0});
    hud.Portrait = &portrait.AddComponent<engine::SpriteView>();
    GameObject& xp = GameObject::Create("XPProgressBar", &root);
    xp.transform().SetLocalPosition({0.8f, -0.2f, 0});
    BuildXPBar(xp);
    // BuildXPBar has just added this component to the same object, so the lookup finds it and the
    // next line can use it unchecked; keep this order.
    hud.ProgressBar = xp.GetComponent<XPProgressBar>();
    // The HUD and its XP bar share one level label.
    hud.LevelText = hud.ProgressBar->LevelText;
    GameObject& vip = GameObject::Create("VIPRankBar", &root);
    vip.transform().SetLocalPosition({-0.8f, -0.6f, 0});
    auto& rank = vip.AddComponent<VIPRankBarPlayer>();
    rank._vipRankText = &Text(vip, "RankText");
    rank._vipPointsText = &Text(vip, "PointsText", {}, {0.6f, 0, 0});
    hud._vipRankBar = &rank;
    // The rank bar gets a tap area of its own, apart from the one on the whole HUD below.
    Tappable(vip, rank, {0.8f, 0.4f});
    Tappable(root, hud, {3.0f, 1.0f});
}

// Every bar of the top of the home screen, left to right.
void BuildTopBar(GameObject& root) {
    struct Slot {
        const char* name;
        void (*build)(GameObject&);
        float x;
    };
    // The builders are plain function pointers, so the lambdas here can't capture anything. The
    // bars stand 2.5 apart, while the wider player HUD has 4 to its right.
    const Slot slots[] = {
        {"PlayerHUD", &BuildPlayerHUD, -7.5f},
        {"PvEBar", [](GameObject& o) { BuildResourceBar<PvEBar>(o, "energy"); }, -3.5f},
        {"PvPBar", [](GameObject& o) { BuildResourceBar<PvPBar>(o, "stamina"); }, -1.0f},
        {"MetaCurrencyBar", &BuildMetaCurrencyBar, 1.5f},
        {"SoftCurrencyBar", [](GameObject& o) { BuildCurrencyBar<SoftCurrencyBar>(o, "coin"); }, 4.0f},
        {"HardCurrencyBar", [](GameObject& o) { BuildCurrencyBar<HardCurrencyBar>(o, "gem"); }, 6.5f},
    };
    for (const Slot& slot : slots) {
        GameObject& child = GameObject::Create(slot.name, &root);
        child.transform().SetLocalPosition({slot.x, 0, 0});
        slot.build(child);
    }
}

}  // namespace

void Register() {
    RegisterOnce(PlayerHUD::kTemplate, &BuildPlayerHUD);
    RegisterOnce(kXPProgressBar, &BuildXPBar);
    RegisterOnce(kPvEBar, [](GameObject& o) { BuildResourceBar<PvEBar>(o, "energy"); });
    RegisterOnce(kPvPBar, [](GameObject& o) { BuildResourceBar<PvPBar>(o, "stamina"); });
    RegisterOnce(kHardCurrencyBar, [](GameObject& o) { BuildCurrencyBar<HardCurrencyBar>(o, "gem"); });
    RegisterOnce(kSoftCurrencyBar, [](GameObject& o) { BuildCurrencyBar<SoftCurrencyBar>(o, "coin"); });
    RegisterOnce(kMetaCurrencyBar, &BuildMetaCurrencyBar);
    // Here the bar component goes on a child at the default size, with the timer text 0.4 below
    // its centre.
    RegisterOnce(kEnergyTimerView, [](GameObject& root) {
        auto& view = root.AddComponent<EnergyTimerView>();
        GameObject& bar = GameObject::Create("EnergyProgressBar", &root);
        view.EnergyProgressBar = &Bar(bar, bar.AddComponent<UIProgressBar>());
        view.EnergyTimerText = &Text(root, "EnergyTimerText", {}, {0, -0.4f, 0});
    });
    RegisterOnce(kTopBar, &BuildTopBar);
    // The popups register their own templates; they are called from here so that one Register call
    // covers the HUD and what it opens.
    RechargePopup::RegisterTemplate();
    PlayerProfilePopup::RegisterTemplate();
}

}  // namespace HudTemplates
