/*
 * Fills a popup with one cell per combo recipe that uses a given card. Init stores the card's data
 * and rebuilds the grid from the combo manager; the registered template supplies the Grid object
 * that the cells hang under. Without a grid or a combo manager the card data is still stored, but
 * the cells stay as they were.
 */
#include "ui/ComboGridPopup.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "engine/Templates.h"
#include "records/Card.h"
#include "state/ComboManager.h"

ComboGridPopup& ComboGridPopup::Init(const Quobbly::Data::Card& card, bool maxLevel,
                                     std::vector<int> discovered, bool fromDeck) {
    Popup::Init();
    cardID_ = card.ID;
    maxLevel_ = maxLevel;
    fromDeck_ = fromDeck;
    // Moved before the loop, which searches the member; the parameter must not be read after this.
    discovered_ = std::move(discovered);
    const ComboManager* combos = Managers::Combo();
    if (Grid && combos) {
        for (engine::GameObject* cell : Grid->Children()) engine::Destroy(cell);
        for (const auto& recipe : combos->GetCombosByComboCardID(cardID_)) {
            // The ingredient that is not this card: for card 7, both 7+12 and 12+7 give 12, while
            // 7+7 gives 7 itself.
            const int other =
                recipe->comboCard1ID() == cardID_ ? recipe->comboCard2ID() : recipe->comboCard1ID();
            const bool known = std::find(discovered_.begin(), discovered_.end(), other) != discovered_.end();
            engine::GameObject::Create(
                "Combo " + std::to_string(recipe->resultCardID) + (known ? "" : " (unknown)"), Grid.get());
        }
    }
    return *this;
}

void ComboGridPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ComboGridPopup& popup = root.AddComponent<ComboGridPopup>();
        popup.Grid = engine::GameObject::Create("Grid", &root).handle();
    });
}
