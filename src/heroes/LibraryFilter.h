#pragma once
// The card filter of a research or mastery popup's card library: the filter popup is loaded once
// and kept across hides, and its action sets the library's filter.
#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardScrollerViewNew.h"
#include "engine/Handle.h"

class LibraryFilter {
  public:
    // Shows the filter popup with the library's current filter and the view type's groups.
    void Show(const engine::Handle<CardScrollerViewNew>& library, FilterViewType viewType);
    // Every toggle off and the library unfiltered; nothing when the popup was never loaded.
    void Clear();
    CardFilterPopup* popup() const { return _filterPopup.get(); }

  private:
    CardFilterPopup* Load(const engine::Handle<CardScrollerViewNew>& library);

    engine::Handle<CardFilterPopup> _filterPopup;
};
