/*
 * Fills one reward tile from a reward record: Initialize stores the record, shows either the item
 * view or the card copies, and last sets the stars and the lock. Both kinds share the tile, so
 * each path hides the other's objects and one tile can be filled again with a different kind. Card
 * views are loaded from their placeholders on the first card reward and kept for later fills.
 * RegisterTemplate builds the object tree and sets the references, which the show methods test
 * before use.
 */
#include "rewards/MissionReward.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Managers.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

namespace {

// A handle that is not set is skipped, so callers need no test of their own.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void MissionReward::Initialize(const ServiceMissionRewardData& data, int level, bool levelLocked) {
    // The Show methods read _model, not the argument, so the copy has to come first. Any type
    // other than TYPE_ITEM is shown as cards.
    _model = data;
    if (_model.Type == ServiceMissionRewardData::TYPE_ITEM)
        ShowItem();
    else
        ShowCards();
    ShowStars(level, levelLocked);
}

void MissionReward::ShowItem() {
    if (ItemView) ItemView->gameObject().SetActive(true);
    // Runs before the early return, so a tile without an item view still hides the cards of an
    // earlier fill.
    SetActive(CardContainer, false);
    if (!ItemView) return;
    ItemView->initialize(_model.Value);
    // The callback captures nothing and looks up the popup manager at the time of the call, so it
    // does not depend on this tile still being alive.
    ItemView->SetOnShowInfo([](const ServiceItemData& item) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(item.Description(), {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
    });
}

void MissionReward::ShowCards() {
    if (ItemView) ItemView->gameObject().SetActive(false);
    SetActive(CardContainer, true);
    if (!_cardsCreated) {
        // Set before the loop, so the placeholders are tried once: later fills reuse the views and
        // never add a second set.
        _cardsCreated = true;
        for (const auto& proxy : CardProxys) {
            CardView* card = proxy ? proxy->LoadPrefab<CardView>() : nullptr;
            if (card) _cardSprites.emplace_back(card);
        }
        // The first loaded card stands for the tile; the reward list attaches its touches to this
        // one.
        if (!_cardSprites.empty()) _cardSprite = _cardSprites.front();
    }
    SetActive(_cardCountContainer, _model.Quantity != 1);
    if (_cardCountText && _model.Quantity != 1) _cardCountText->SetText(std::to_string(_model.Quantity));
    for (std::size_t i = 0; i < _cardSprites.size(); ++i) {
        CardView* card = _cardSprites[i].get();
        if (!card) continue;
        // The copies shown are limited by the views loaded, and the label carries the real count.
        // With two views, a quantity of 5 shows two cards and "5"; a quantity of 1 hides the
        // second card and the label.
        const bool shown = static_cast<int>(i) < _model.Quantity;
        card->gameObject().SetActive(shown);
        if (!shown) continue;
        card->Initialize(std::make_shared<ServiceCardData>(_model.Value, _model.CardLevel, 0, 0, false),
                         CardView::CardStatus::offScreen, 0);
    }
}

void MissionReward::ShowStars(int level, bool levelLocked) {
    const auto show = [](const engine::Handle<engine::SpriteView>& star, bool shown) {
        if (star) star->gameObject().SetActive(shown);
    };
    if (!levelLocked) {
        SetActive(Lock, false);
        for (const auto& star : Stars) show(star, false);
        return;
    }
    const int m = _model.MinLevel;
    // A step counts as reached only when level is above MinLevel. With MinLevel 5 the lock still
    // shows at level 5 and goes at level 6; the star colours use the same strict comparison.
    SetActive(Lock, m >= level);
    const int n = static_cast<int>(Stars.size());
    // Step 1 lights the middle star alone and returns, since the tier formula below would show the
    // whole row for it.
    if (m == 1) {
        for (int i = 0; i < n; ++i) show(Stars[i], i == 1);
        if (n > 1 && Stars[1]) {
            Stars[1]->SetSpriteName(std::string(ICON_NAME_PREFIX) + "1");
            Stars[1]->SetColor(m < level ? engine::Color::white() : kGrey);
        }
        return;
    }
    if (n == 0) return;
    // Each row of n stars covers n steps, and the tier picks the sprite. With three stars,
    // MinLevel 5 gives tier 4 / 3 = 1, so the sprite is "icon_star02" and the stars stand for
    // steps 4, 5 and 6; at level 6 the first two are white. The cap keeps the sprite number at 4
    // or below. The test for n == 0 above prevents a division by zero.
    const int tier = std::min((m - 1) / n, 3);
    for (int i = 0; i < n; ++i) {
        if (!Stars[i]) continue;
        show(Stars[i], true);
        Stars[i]->SetSpriteName(std::string(ICON_NAME_PREFIX) + std::to_string(tier + 1));
        Stars[i]->SetColor(tier * n + i + 1 < level ? engine::Color::white() : kGrey);
    }
}

void MissionReward::RegisterTemplate() {
    CardView::RegisterTemplates();
    ::ItemView::RegisterTemplates();
    AssetPrefab::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& tile = root.AddComponent<MissionReward>();
        engine::GameObject& cards = engine::GameObject::Create("Cards", &root);
        tile.CardContainer = &cards;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& slot = engine::GameObject::Create("Card" + std::to_string(i), &cards);
            // The second copy peeks out from behind the first.
            slot.transform().SetLocalPosition({0.3f * static_cast<float>(i), 0.2f * static_cast<float>(i), 0});
            auto& proxy = slot.AddComponent<PrefabProxy>();
            // Only the template's name is stored here; ShowCards loads the card from it later.
            proxy.Prefab = std::string(CardView::kTemplate);
            tile.CardProxys.emplace_back(&proxy);
        }
        engine::GameObject& count = engine::GameObject::Create("CardCount", &cards);
        count.transform().SetLocalPosition({1, -1.5f, 0});
        tile._cardCountContainer = &count;
        tile._cardCountText = &templateparts::Text(count, "Text");
        engine::GameObject& itemObject = engine::GameObject::Create("Item", &root);
        auto& item = itemObject.AddComponent<::ItemView>();
        item.IconAsset = &engine::GameObject::Create("Icon", &itemObject).AddComponent<AssetPrefab>();
        tile.ItemView = &item;
        engine::GameObject& lock = engine::GameObject::Create("Lock", &root);
        lock.AddComponent<engine::SpriteView>("icon_lock");
        tile.Lock = &lock;
        engine::GameObject& stars = engine::GameObject::Create("Stars", &root);
        stars.transform().SetLocalPosition({0, 2, 0});
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& star = engine::GameObject::Create("Star" + std::to_string(i), &stars);
            // Offsets of -0.5, 0 and 0.5 put Star1 in the centre, which the step 1 form relies on.
            star.transform().SetLocalPosition({0.5f * static_cast<float>(i - 1), 0, 0});
            tile.Stars.emplace_back(&star.AddComponent<engine::SpriteView>("icon_star01"));
        }
    });
}
