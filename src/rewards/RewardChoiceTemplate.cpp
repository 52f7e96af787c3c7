/*
 * Builds the reward choice popup and one of its choice tiles in code, as two templates registered
 * by RegisterTemplate. Each template is a builder that receives an empty root, adds the components
 * and children, and stores references to them in the RewardChoice or RewardChoicePopup component
 * on that root. Clicks and scrolling are wired here to the popup's own methods, so the popup finds
 * its controls connected when the builder returns. The tile prefabs are passed on only as path
 * strings.
 */
#include "assets/AssetPrefab.h"
#include "cardviews/CardInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "rewards/RewardChoicePopup.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

namespace {

// The reward popup's tile templates; the reward popup registers them.
constexpr const char* kCardTile = "Prefabs/Rewards/CardReward";
// These paths and the ones below are lookup keys, so they must stay equal to the names the tiles
// are registered under.
constexpr const char* kItemTile = "Prefabs/Rewards/ItemReward";
constexpr const char* kFragmentTile = "Prefabs/Rewards/MythicFragmentReward";
constexpr const char* kMasteryTile = "Prefabs/Rewards/ComboMasteryTokenReward";
// The rarity number is appended to this prefix, so rarity 2 reads "Prefabs/Rewards/RarityGlow2".
constexpr const char* kGlowPrefix = "Prefabs/Rewards/RarityGlow";

}  // namespace

void RewardChoicePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kChoiceTemplate, [](GameObject& root) {
        engine::Sliced(root.AddComponent<engine::SpriteView>("frame_small")).SetSize({2.6f, 3.4f});
        GameObject& glow = GameObject::Create("Glow", &root);
        // A new choice starts unselected, so its glow is off until something activates it through
        // selectionGlow.
        glow.SetActive(false);
        root.AddComponent<RewardChoice>().selectionGlow = glow.handle();
        // The tap area repeats the frame's size; change both together or the edge of the tile
        // stops matching what can be tapped.
        templateparts::Tappable(root, {2.6f, 3.4f});
    });
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        RewardChoicePopup& popup = root.AddComponent<RewardChoicePopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({12.0f, 8.6f});
        popup.CardPrefab = kCardTile;
        popup.ItemPrefab = kItemTile;
        popup.MythicFragmentPrefab = kFragmentTile;
        popup.ComboMasteryTokenPrefab = kMasteryTile;
        popup.CardInfoPopupPrefab = CardInfoPopup::kTemplate;
        // Commons get no glow.
        for (int rarity = 2; rarity < kRarities; ++rarity)
            popup.CardRarityPrefabs[rarity] = std::string(kGlowPrefix) + std::to_string(rarity);
        popup.Title = &templateparts::Text(root, "Title", LocalizationUtil::LocalizeUI("Choose a Reward"),
                                           {0, 3.2f, 0});
        GameObject& scroll = GameObject::Create("ScrollArea", &root);
        // The choices stand side by side.
        auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        // Wider than the one-tile visible length that scrolling counts in: the neighbours show too.
        area.SetSize({10, 4.5f});
        area.SetContent(&GameObject::Create("Content", &scroll));
        // The listener ignores the scroll value it is given. The lambda's reference is to the
        // component, not to a local of the builder, so it outlives this function for as long as
        // the popup does.
        area.onScroll.AddListener(popup, [&popup](float) { popup.OnScroll(); });
        popup.ScrollArea = &area;
        // Makes one labelled button in the bottom row; only x differs between them. Accept and
        // Close both use x 0, so they cover each other if both are active.
        const auto button = [&root, &popup](const char* name, const char* label, float x) -> GameObject& {
            GameObject& object = GameObject::Create(name, &root);
            object.transform().SetLocalPosition({x, -3.2f, 0});
            engine::Sliced(object.AddComponent<engine::SpriteView>("button_green")).SetSize({2.5f, 0.8f});
            // This has to come before the click wiring below, which dereferences the object's
            // Button without a null check.
            templateparts::Tappable(object, {2.5f, 0.8f});
            templateparts::Text(object, "Label", LocalizationUtil::LocalizeUI(label), {0, 0, -0.1f});
            (void)popup;
            return object;
        };
        GameObject& accept = button("AcceptContainer", "Accept", 0);
        accept.GetComponent<engine::Button>()->onClick.AddListener(
            popup, [&popup](engine::Vector2) { popup.OnAcceptClick(); });
        popup.AcceptContainer = accept.handle();
        GameObject& close = button("CloseContainer", "Close", 0);
        close.GetComponent<engine::Button>()->onClick.AddListener(
            popup, [&popup](engine::Vector2) { popup.Hide(); });
        popup.CloseContainer = close.handle();
        popup.EditDeckButton = button("EditDeckButton", "Edit Deck", -3).handle();
        GameObject& reroll = button("RerollButton", "Reroll", 3);
        reroll.GetComponent<engine::Button>()->onClick.AddListener(
            popup, [&popup](engine::Vector2) { popup.OnRerollButton(); });
        popup._rerollButton = reroll.handle();
        // The price and the remaining count are children of the reroll button, so they move and
        // hide with it. The button is 0.8 high, so offsets of -0.6 and 0.6 put their origins just
        // outside its edges at -0.4 and 0.4.
        GameObject& cost = GameObject::Create("Cost", &reroll);
        cost.transform().SetLocalPosition({0, -0.6f, 0});
        popup._rerollCost = &ShopCostDisplay::AddTo(cost);
        popup._rerollsRemaining = &templateparts::Text(reroll, "Remaining", {}, {0, 0.6f, 0});
        popup.LoadingWheel = GameObject::Create("LoadingWheel", &root).handle();
        popup.OpenAnimationContainer =
            &GameObject::Create("OpenAnimation", &root).AddComponent<AssetPrefab>();
    });
}
