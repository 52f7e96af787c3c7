/*
 * Shows what a chosen starter pack holds. Open activates the object and writes the line with the
 * leader's name; with the deck preview switched on in the configuration it also extends the frame
 * and fills the card scroller. Close collapses the frame again and deactivates the object, which
 * is what IsOpen reads.
 */
#include "tutorial/StartingDeckInspector.h"

#include <string>
#include <vector>

#include "cardviews/CardScrollerViewNew.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "records/InventoryCard.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStarterPackData.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "tutorial/LeaderSelectView.h"

namespace {

bool DeckPreviewEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->LeaderSelectDeckPreviewEnabled;
}

}  // namespace

void StartingDeckInspector::Start() {
    if (_innerPanel) _innerPanel->SetActive(DeckPreviewEnabled());
}

void StartingDeckInspector::Open(const ServiceStarterPackData& pack) {
    gameObject().SetActive(true);
    const CardManager* cards = Managers::Card();
    const auto leader = cards ? cards->GetCardByID(LeaderSelectView::LeaderCardID(pack)) : nullptr;
    std::string text = Quobbly::Utils::LocalizationUtil::LocalizeMessage("choose_character");
    // The first "{0}" in the localised text, three characters long, gives way to the leader's
    // name, or to nothing when the card is unknown. A text without it stays as it is.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, leader ? leader->Name() : "");
    if (chooseText) chooseText->SetText(text);
    if (!DeckPreviewEnabled()) return;
    SwitchFrame(true);
    if (_innerPanel) _innerPanel->SetActive(true);
    if (!cardScroller) return;
    std::vector<InventoryCard> deck;
    // The pack lists bare card ids, so plain level 1 entries are made up for the scroller. An id
    // listed twice gives two entries.
    for (int id : pack.CardIDs) {
        InventoryCard card;
        card.UnitId = id;
        card.Level = 1;
        card.MasteryLevel = 0;
        card.IsFoil = false;
        deck.push_back(card);
    }
    cardScroller->SortBy(CardScrollerViewNew::SortOrder::CharactersFirst);
    cardScroller->Init(deck, true);
}

void StartingDeckInspector::Close() {
    // Open extends the frame only with the preview on, so there is nothing to collapse otherwise.
    if (DeckPreviewEnabled()) SwitchFrame(false);
    gameObject().SetActive(false);
}

void StartingDeckInspector::SwitchFrame(bool open) {
    if (extendedFrame) extendedFrame->SetActive(open);
    if (collapsedFrame) collapsedFrame->SetActive(!open);
}
