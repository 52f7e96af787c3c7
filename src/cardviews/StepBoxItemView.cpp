/*
 * Draws an item through one of two children, the asset prefab or the mastery token, and hides the
 * other so that a reused tile never shows both. The id overload of initialize looks the item up
 * and hands it to the main one, which stores the model, sets the caption and picks the child.
 * BuildTile wires these children and the tap for the registered template.
 */
#include "cardviews/StepBoxItemView.h"

#include <string>

#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceItemData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void StepBoxItemView::initialize(int itemID) {
    const ItemManager* items = Managers::Items();
    initialize(items ? items->GetItem(itemID) : nullptr);
}

std::shared_ptr<const Quobbly::Data::Card> StepBoxItemView::MasteryCard() const {
    if (!model_ || !model_->IsMasteryShard) return nullptr;
    const CardManager* cards = Managers::Card();
    // Takes the shard offset off again: item 2000123 stands for card 123.
    return cards ? cards->GetCardByID(model_->ItemID - kMasteryShardBase) : nullptr;
}

void StepBoxItemView::initialize(std::shared_ptr<const ServiceItemData> item) {
    model_ = std::move(item);
    if (NameText) NameText->SetText(model_ ? model_->Name() : std::string());
    // No item empties the whole tile, so one that showed something earlier keeps nothing of it.
    if (!model_) {
        SetShown(Prefab.get(), false);
        SetShown(MasteryToken.get(), false);
        return;
    }
    if (model_->IsMasteryShard) {
        SetShown(Prefab.get(), false);
        const auto card = MasteryCard();
        // A shard of a card the catalogue does not know shows nothing rather than a wrong token.
        SetShown(MasteryToken.get(), card != nullptr);
        if (card && MasteryToken) MasteryToken->initialize(card);
        return;
    }
    SetShown(MasteryToken.get(), false);
    if (!Prefab) return;
    const std::string prefix(AssetPrefab::DefaultPrefix);
    const std::string loading(AssetPrefab::DefaultLoadingPath);
    if (model_->AssetPrefab) {
        // Drops the callback a previous item may have set, so that item's sprite name is not
        // applied to this item's own asset.
        Prefab->SetCallback(nullptr);
        Prefab->LoadAsset(model_->AssetPrefab, prefix, loading);
    } else {
        // The name is copied into the callback, which therefore does not depend on model_; a later
        // initialize replaces that.
        const std::string sprite = model_->Icon;
        Prefab->SetCallback([sprite](GameObject* loaded) {
            if (!loaded) return;
            if (auto* view = loaded->GetComponentInChildren<engine::SpriteView>(true))
                view->SetSpriteName(sprite);
            loaded->SetActive(true);
        });
        Prefab->LoadAsset(kGenericIcon, model_->IconBundleID, prefix, loading);
    }
    SetShown(Prefab.get(), true);
}

void StepBoxItemView::OnTap() {
    if (onTap_) onTap_();
}

namespace {

void BuildTile(GameObject& root) {
    using templateparts::Child;
    auto& view = root.AddComponent<StepBoxItemView>();
    view.Prefab = &Child("Icon", root).AddComponent<AssetPrefab>();
    GameObject& token = Child("MasteryToken", root);
    auto& mastery = token.AddComponent<ComboMasteryToken>();
    mastery.Picture = &Child("Picture", token).AddComponent<engine::SpriteView>();
    view.MasteryToken = &mastery;
    // The token starts hidden and appears only once a shard with a known card is set.
    token.SetActive(false);
    view.NameText = &templateparts::Text(root, "Name", {}, {0, -1.3f, 0});
    templateparts::Tappable(root, {2.0f, 2.4f}).onClick.AddListener(view, [&view](engine::Vector2) {
        view.OnTap();
    });
}

}  // namespace

void StepBoxItemView::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildTile);
    // The icon object of items without one of their own, when their bundle is the application's.
    const std::string icon = std::string(AssetPrefab::DefaultPrefix) + kGenericIcon;
    // A template already registered under this path is left in place.
    if (!engine::Templates::IsRegistered(icon))
        engine::Templates::Register(icon, [](GameObject& root) {
            // A sprite known by name only has no bounds of its own to be drawn at.
            root.AddComponent<engine::SpriteView>().SetSize({1.8f, 1.8f});
        });
}
