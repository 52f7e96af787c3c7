#pragma once
// The popup side of the combo manager: the loading notice and the combo grid, through the popup
// manager. Registers itself while enabled; the composition root puts it on the registry object.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "state/ComboNeighbours.h"
#include "ui/Popup.h"

class ComboPopups : public engine::Component, public IComboPopups {
  public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowLoading(const std::string& text) override;
    void HideLoading() override;
    bool ShowComboGrid(const Quobbly::Data::Card& card, bool maxLevel, const std::vector<int>& discovered,
                       bool fromDeck) override;

  private:
    engine::Handle<Popup> loading_;
};
