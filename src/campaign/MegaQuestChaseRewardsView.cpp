/*
 * Fills a fixed row of card and item slots from a mega quest's data and opens details on a tap.
 * RegisterTemplate builds the slots and the two slot lists that Init then walks. Init looks cards
 * and items up in the managers by id, but takes level, foil and quantity from the quest's own
 * data. OnCardInspect reads back from the tapped slot what Init put there.
 */
#include "campaign/MegaQuestChaseRewardsView.h"

#include "assets/AssetPrefab.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "rewards/ItemView.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

void MegaQuestChaseRewardsView::Init(const std::map<int, std::shared_ptr<ServiceCardData>>& chaseCards,
                                     const std::vector<ServiceMegaQuestMilestoneData>& chaseItems) {
    // Hidden first because the loop below only turns slots on: a second call with fewer cards
    // would otherwise leave old ones showing.
    for (const auto& slot : _chaseCards)
        if (slot) slot->gameObject().SetActive(false);
    const CardManager* cards = Managers::Card();
    std::size_t next = 0;
    // The map is walked in ascending card id, so cards 40 and 7 appear as 7, then 40. Cards beyond
    // the number of slots are dropped.
    for (const auto& [cardID, record] : chaseCards) {
        if (next >= _chaseCards.size()) break;
        CardView* slot = _chaseCards[next].get();
        if (!slot || !record) continue;
        const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
        // An unknown card still uses up its slot: with three cards and the second unknown, slots 0
        // and 2 show and slot 1 stays hidden.
        if (!card) {
            VyxDebug::Fail("Attempting to load an nonexistent card! Id = " + std::to_string(cardID));
            ++next;
            continue;
        }
        slot->gameObject().SetActive(true);
        slot->Initialize(card, record->Level, false, false, false, false, 0, record->FoilID, record->IsFoil);
        ++next;
    }
    const ItemManager* items = Managers::Items();
    for (std::size_t j = 0; j < _chaseRewards.size(); ++j) {
        ItemView* slot = _chaseRewards[j].get();
        if (!slot) continue;
        // Items pair with slots by position, so one item for two slots shows slot 0 and hides slot
        // 1.
        const bool active = j < chaseItems.size();
        slot->gameObject().SetActive(active);
        if (!active) continue;
        const auto item = items ? items->GetItem(chaseItems[j].ItemId) : nullptr;
        if (!item) {
            VyxDebug::Fail("Item not found: " + std::to_string(chaseItems[j].ItemId));
            // The slot was switched on before the lookup, so a failed lookup has to switch it off
            // again.
            slot->gameObject().SetActive(false);
            continue;
        }
        slot->initialize(item);
        if (slot->QuantityText) slot->QuantityText->SetText(std::to_string(chaseItems[j].RewardQuantity));
        slot->SetOnShowInfo([](const ServiceItemData& shown) {
            if (PopupManager* popups = Managers::Popup()) popups->Message(shown.Description());
        });
    }
}

void MegaQuestChaseRewardsView::OnCardInspect(CardView* slot) {
    if (!slot) return;
    PopupManager* popups = Managers::Popup();
    CardInfoPopup* info = popups ? popups->GetOrLoadPopup<CardInfoPopup>() : nullptr;
    if (!info) return;
    const auto& shown = slot->CardData();
    // A slot without card data gives foil 0 and not foil, while id and level still come from the
    // slot.
    auto record = std::make_shared<ServiceCardData>(slot->CardID(), slot->Level(), 0, shown ? shown->FoilID : 0,
                                                    shown && shown->IsFoil);
    info->Init(record, slot, std::nullopt, std::nullopt, false);
    info->Show();
}

void MegaQuestChaseRewardsView::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& strip = root.AddComponent<MegaQuestChaseRewardsView>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& slot = templateparts::Child("ChaseCard", root, {-3.0f + 1.5f * i, 0.6f, 0});
            // Without the card template the strip's card list stays empty, and Init then stops
            // before placing a card.
            if (!engine::Templates::IsRegistered(CardView::kTemplate)) break;
            engine::GameObject* card = engine::Templates::Instantiate(CardView::kTemplate, &slot);
            if (!card) break;
            card->transform().SetLocalScale({0.3f, 0.3f, 1});
            auto* view = card->GetComponent<CardView>();
            strip._chaseCards.emplace_back(view);
            templateparts::Tappable(*card, {1.4f, 2.0f}).onClick.AddListener(strip, [&strip, view](engine::Vector2) {
                strip.OnCardInspect(view);
            });
        }
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& object = templateparts::Child("ChaseReward", root, {1.6f + 2.0f * i, 0.6f, 0});
            auto& item = object.AddComponent<ItemView>();
            item.IconAsset = &templateparts::Child("Icon", object).AddComponent<AssetPrefab>();
            item.QuantityText = &templateparts::Text(object, "Quantity", {}, {0, -0.6f, 0});
            strip._chaseRewards.emplace_back(&item);
        }
    });
}
