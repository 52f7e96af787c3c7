/*
 * Lists the places named in a card record as tappable rows and reports a tap to the opener.
 * RegisterTemplate builds the object tree and ties each row to Follow by its index, Init fills the
 * rows from the record, and Follow checks the index against the list Init kept. Row i and
 * _places[i] therefore have to stay in step.
 */
#include "cardviews/FragmentCallToActionPopup.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

// A type other than store or mystery box is named as an event.
std::string PlaceName(const ServiceCallToActionData& place) {
    if (place.ActionType == ServiceCallToActionData::STORE_TYPE) return LocalizationUtil::LocalizeUI("Store");
    if (place.ActionType == ServiceCallToActionData::MYSTERY_BOX_TYPE) return LocalizationUtil::LocalizeUI("Mystery Box");
    return LocalizationUtil::LocalizeUI("Event");
}

}  // namespace

FragmentCallToActionPopup& FragmentCallToActionPopup::Init(const ServiceCardData& card, bool hideOnAction,
                                                           bool showCancelButton) {
    Popup::Init();
    _hideOnAction = hideOnAction;
    // Init may run again for another card, so the earlier places go first. Null entries are
    // dropped below, which leaves no gap in the rows: places {A, null, B} fill rows 0 and 1.
    _places.clear();
    if (card.WhereToFind)
        for (const auto& place : *card.WhereToFind)
            if (place) _places.push_back(place);
    const auto model = card.BaseCard();
    if (TitleText) TitleText->SetText(model ? model->Name() : std::string());
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (!Rows[i]) continue;
        const bool shown = i < _places.size();
        // Set both ways, so that a row filled for an earlier card is switched off when this one
        // has fewer places.
        Rows[i]->SetActive(shown);
        engine::GameObject* label = Rows[i]->Find("Label");
        if (shown && label)
            if (auto* text = label->GetComponent<engine::Label>()) text->SetText(PlaceName(*_places[i]));
    }
    if (EmptyText) EmptyText->gameObject().SetActive(_places.empty());
    if (CancelButton) CancelButton->SetActive(showCancelButton);
    return *this;
}

void FragmentCallToActionPopup::Follow(int row) {
    // Refuses a row that has no place, which covers a tap before Init has filled the list.
    if (row < 0 || row >= static_cast<int>(_places.size())) return;
    // The opener's action runs while the popup is still up; hiding comes after it, unless Init was
    // told to stay open.
    if (OnAction) OnAction();
    if (_hideOnAction) Hide();
}

void FragmentCallToActionPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<FragmentCallToActionPopup>();
        popup.Stackable = true;
        Child("Panel", root, {0, 0, 1}).AddComponent<engine::SpriteView>("dialog_blue").SetSize({8.0f, 6.0f});
        popup.TitleText = &Text(root, "Title", {}, {0, 2.3f, 0});
        popup.TitleText->SetFontSize(3.2f);
        popup.EmptyText = &Text(root, "EmptyText", "Fragments come with events and offers.", {0, 0.4f, 0});
        for (int i = 0; i < 3; ++i) {
            // Rows go down one unit at a time: y is 1.2, 0.2 and -0.8.
            engine::GameObject& row = Child(("Place" + std::to_string(i)).c_str(), root, {0, 1.2f - 1.0f * i, 0});
            row.AddComponent<engine::SpriteView>("btn_blue").SetSize({5.0f, 0.8f});
            Text(row, "Label", {}, {0, 0, -0.01f});
            // The index is captured by value, so each row keeps its own number after the loop has
            // ended.
            Tappable(row, {5.0f, 0.8f}).onClick.AddListener(popup, [&popup, i](engine::Vector2) { popup.Follow(i); });
            popup.Rows.emplace_back(&row);
        }
        engine::GameObject& cancel = Child("CancelButton", root, {0, -2.3f, -0.1f});
        cancel.AddComponent<engine::SpriteView>("btn_red").SetSize({2.4f, 0.8f});
        Text(cancel, "Label", LocalizationUtil::LocalizeUI("Cancel"), {0, 0, -0.01f});
        Tappable(cancel, {2.4f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        popup.CancelButton = &cancel;
    });
}
