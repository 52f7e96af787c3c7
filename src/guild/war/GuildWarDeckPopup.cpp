/*
 * Lets the player pick one deck from a column of buttons and keeps the picked ID for the caller to
 * read. Init copies the deck IDs, and button i stands for entry i of that copy from then on. A tap
 * runs Select, which checks the deck, stores its ID and redraws the marks. The popup stays open
 * after a choice until the close button hides it.
 */
#include "guild/war/GuildWarDeckPopup.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceDeckData.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

GuildWarDeckPopup& GuildWarDeckPopup::Init(int selectedDeckID, const std::string& title, bool allowIncomplete) {
    Popup::Init();
    selectedDeckID_ = selectedDeckID;
    allowIncomplete_ = allowIncomplete;
    if (Title) Title->SetText(title);
    // The list is emptied first, so a second Init does not append the same decks again.
    deckIDs_.clear();
    const DeckManager* decks = Managers::Deck();
    if (decks && decks->Decks())
        for (const ServiceDeckData& deck : *decks->Decks()) deckIDs_.push_back(deck.DeckID);
    Redraw();
    return *this;
}

// Names are looked up by ID on each redraw rather than stored. Buttons past the end of the ID list
// are hidden. A deck that is not found or has no name falls back to its ID: 7 reads "Deck 7", or
// "> Deck 7 <" when selected.
void GuildWarDeckPopup::Redraw() {
    const DeckManager* decks = Managers::Deck();
    for (std::size_t i = 0; i < DeckButtons.size(); ++i) {
        if (!DeckButtons[i]) continue;
        const bool used = i < deckIDs_.size();
        DeckButtons[i]->SetActive(used);
        if (!used || i >= DeckNames.size() || !DeckNames[i]) continue;
        const ServiceDeckData* deck = decks ? decks->GetDeckByID(deckIDs_[i]) : nullptr;
        std::string name = deck && !deck->Name.empty() ? deck->Name : "Deck " + std::to_string(deckIDs_[i]);
        if (deckIDs_[i] == selectedDeckID_) name = "> " + name + " <";
        DeckNames[i]->SetText(name);
    }
}

bool GuildWarDeckPopup::Select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= deckIDs_.size()) return false;
    const int deckID = deckIDs_[static_cast<std::size_t>(index)];
    const DeckManager* decks = Managers::Deck();
    // A refusal leaves the earlier selection and its mark as they were. Without a deck manager
    // this check is skipped.
    if (!allowIncomplete_ && decks && decks->IsDeckIncomplete(deckID)) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(Quobbly::Utils::LocalizationUtil::LocalizeMessage("Your deck is incomplete!",
                                                                              "Incomplete Deck Message"));
        return false;
    }
    selectedDeckID_ = deckID;
    Redraw();
    return true;
}

void GuildWarDeckPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using templateparts::Child;
        using templateparts::Text;
        auto& popup = root.AddComponent<GuildWarDeckPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({8.0f, 6.0f});
        popup.Title = &Text(root, "Title", {}, {0, 2.4f, -0.1f});
        for (int i = 0; i < kDeckButtons; ++i) {
            // Rows are 1.0 apart and 0.8 high: 1.2, 0.2, -0.8 and -1.8 for the four buttons.
            engine::GameObject& button = Child(("Deck" + std::to_string(i)).c_str(), root, {0, 1.2f - 1.0f * i, -0.1f});
            engine::Sliced(button.AddComponent<engine::SpriteView>("frame_small")).SetSize({5.0f, 0.8f});
            popup.DeckButtons.emplace_back(&button);
            popup.DeckNames.emplace_back(&Text(button, "Name", {}, {0, 0, -0.1f}));
            templateparts::Tappable(button, {5.0f, 0.8f}).onClick.AddListener(popup, [&popup, i](engine::Vector2) {
                popup.Select(i);
            });
        }
        engine::GameObject& close = Child("CloseButton", root, {3.5f, 2.5f, -0.1f});
        close.AddComponent<engine::SpriteView>("btn_close").SetSize({0.7f, 0.7f});
        templateparts::Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
