/*
 * Opens the card filter popup for a library and feeds the choice back to it. Show gets the popup
 * from Load, seeds it with the library's present filter and then shows it.
 */
#include "heroes/LibraryFilter.h"

#include <memory>
#include <optional>

#include "core/Managers.h"
#include "ui/PopupManager.h"

CardFilterPopup* LibraryFilter::Load(const engine::Handle<CardScrollerViewNew>& library) {
    if (_filterPopup) return _filterPopup.get();
    PopupManager* popups = Managers::Popup();
    _filterPopup = popups ? popups->Load<CardFilterPopup>() : nullptr;
    if (!_filterPopup) return nullptr;
    _filterPopup->DontDestroyOnHide = true;
    // Bound once, to the library of the first successful load, so one LibraryFilter must serve a
    // single library.
    _filterPopup->SetOnAction([library](const CardFilter& chosen) {
        if (library) library->CardFilter(std::make_shared<CardFilter>(chosen));
    });
    return _filterPopup.get();
}

void LibraryFilter::Show(const engine::Handle<CardScrollerViewNew>& library, FilterViewType viewType) {
    CardFilterPopup* popup = Load(library);
    if (!popup) return;
    std::optional<CardFilter> current;
    if (library && library->CardFilter()) current = *library->CardFilter();
    popup->Init(current, viewType);
    popup->Show();
}

void LibraryFilter::Clear() {
    if (_filterPopup) _filterPopup->ClearFilter();
}
