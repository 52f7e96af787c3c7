// The built-in template of one auto-battle row, and the list that makes rows from it.
#include "battle/AutoBattleEntry.h"
#include "battle/AutoBattleList.h"
#include "battle/BoardBadges.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "rewards/EventPointsDisplay.h"
#include "ui/MapNodeView.h"
#include "ui/SliderBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Text;

namespace {

// Adds a named child with an empty sprite view and hands back the view, so the caller can store it
// straight into a handle. Without a position the child sits at its parent's origin.
engine::SpriteView& Sprite(GameObject& parent, const char* name, engine::Vector3 at = {}) {
    return Child(name, parent, at).AddComponent<engine::SpriteView>();
}

// Builds the object tree of one row and points the row's handles at its parts. No battle data is
// set here; Populate does that later through these handles, so a part left unwired here would stay
// an empty handle in every row made from the template.
void BuildEntry(GameObject& root) {
    auto& row = root.AddComponent<AutoBattleEntry>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("autobattle_entry_frame")).SetSize({11.0f, 1.6f});
    row.Layout = &root;
    // The event's picture, drawn at the row's height.
    GameObject& image = Child("EntryImage", root, {-4.8f, 0, 0});
    image.transform().SetLocalScale({0.28f, 0.28f, 1});
    row.EntryImage = &image.AddComponent<AssetPrefab>();

    // Placed at the same spot as EntryImage, so the two pictures would overlap if both were shown.
    GameObject& boss = Child("BossNode", root, {-4.8f, 0, 0});
    auto& node = boss.AddComponent<MapNodeView>();
    node.Frame = &Sprite(boss, "Frame");
    node.Portrait = &Sprite(boss, "Portrait");
    node.BossProgressionBar = &Sprite(boss, "BossProgressionBar", {0, -0.6f, 0});
    node.BossMasteryIcon = &Sprite(boss, "BossMasteryIcon", {-0.6f, -0.6f, 0});
    node.NodeOverlay = &Sprite(boss, "NodeOverlay");
    node.Lock = &Child("Lock", boss);
    node.Lock->AddComponent<engine::SpriteView>("icon_lock");
    row.BossNode = &node;

    row.EventNameText = &Text(root, "EventNameText", {}, {-1.6f, 0.4f, 0});
    // The name starts at the wide width, 6.0 by 0.5 units.
    row.EventNameText->SetSize({row.WideNameWidth, 0.5f});
    row.ChapterNameText = &Text(root, "ChapterNameText", {}, {-1.6f, -0.1f, 0});
    // The label gets a parent object of its own because it is shown and hidden through its parent.
    // Placed directly under the root, hiding it would hide the whole row.
    GameObject& time = Child("TimeRemaining", root, {-1.6f, -0.5f, 0});
    row.TimeRemainingText = &Text(time, "TimeRemainingText");

    GameObject& points = Child("PointsDisplay", root, {1.2f, 0.4f, 0});
    auto& display = points.AddComponent<EventPointsDisplay>();
    display.PointsText = &Text(points, "PointsText", {}, {0.4f, 0, 0});
    display.Icon = &Child("Icon", points).AddComponent<AssetPrefab>();
    row.PointsDisplay = &display;

    GameObject& strip = Child("BgeStrip", root, {1.2f, -0.4f, 0});
    row.BgeStrip = &strip.AddComponent<BattlegroundEffectStripView>();

    row.EnergyIconObject = &Child("EnergyIcon", root, {2.6f, 0.4f, 0});
    // Holder 0 is the plain energy icon and holder 1, added below, is the one inside the adventure
    // container.
    row.EnergyIconHolders.push_back(&row.EnergyIconObject->AddComponent<AssetPrefab>());
    GameObject& adventureEnergy = Child("AdventureEnergy", root, {1.9f, 0.4f, 0});
    row.AdventureEnergyContainer = &adventureEnergy;
    row.EnergyIconHolders.push_back(&Child("Icon", adventureEnergy).AddComponent<AssetPrefab>());
    row.AdventureEnergyText = &Text(adventureEnergy, "AdventureEnergyText", {}, {0.5f, 0, 0});

    // Hangs on the root and not on the Energy object, so it can stay visible while the energy
    // container is switched off.
    row.RefillInText = &Text(root, "RefillInText", {}, {3.6f, 0, 0});
    GameObject& energy = Child("Energy", root, {3.6f, 0.4f, 0});
    row.EnergyContainer = &energy;
    row.EnergyCostText = &Text(energy, "EnergyCostText");

    GameObject& barObject = Child("SliderBar", root, {3.6f, -0.3f, 0});
    auto& bar = barObject.AddComponent<SliderBar>();
    bar.SliderContainer = &barObject;
    // The ends sit at -1.2 and 1.2, which is 2.4 apart and matches the track's width below. Change
    // one and the other has to follow, or the handle's range and the drawn track no longer agree.
    bar.MinTransform = &Child("Min", barObject, {-1.2f, 0, 0});
    bar.MaxTransform = &Child("Max", barObject, {1.2f, 0, 0});
    bar.MinLabel = &Text(*bar.MinTransform, "MinLabel", {}, {0, -0.4f, 0});
    bar.MaxLabel = &Text(*bar.MaxTransform, "MaxLabel", {}, {0, -0.4f, 0});
    // The track the handle slides along, from the least to the most battles.
    barObject.AddComponent<engine::SpriteView>("slider_bar").SetSize({2.4f, 0.15f});
    GameObject& handle = Child("Handle", barObject);
    handle.AddComponent<engine::SpriteView>("slider_handle").SetSize({0.4f, 0.4f});
    bar.ValTransform = &handle;
    // A child of the handle, so the number moves along with it.
    bar.ValLabel = &Text(handle, "ValueLabel", {}, {0, 0.4f, 0});
    row.Slider = &bar;
}

}  // namespace

void AutoBattleEntry::RegisterTemplate() {
    RegisterOnce(kTemplate, &BuildEntry);
}

// Sets the two hooks the list works through: factory makes a row from the template, bind fills it
// with its item. Binding runs Populate, which puts the battle count back to the maximum, so a
// refill drops the player's slider choice.
AutoBattleList::AutoBattleList() {
    factory = [](GameObject& parent) { return engine::Templates::Instantiate(AutoBattleEntry::kTemplate, &parent); };
    bind = [](GameObject& element, const AutoBattleEntry::Data& item) {
        if (auto* row = element.GetComponent<AutoBattleEntry>()) row->Populate(item);
    };
}

// Collects the row component of each list element, in element order. The pointers own nothing;
// code that keeps them across frames should hold handles, as AutoBattleListPopup::AutoBattle does.
std::vector<AutoBattleEntry*> AutoBattleList::Entries() const {
    std::vector<AutoBattleEntry*> rows;
    for (GameObject* element : elements())
        if (auto* row = element->GetComponent<AutoBattleEntry>()) rows.push_back(row);
    return rows;
}
