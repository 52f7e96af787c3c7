/*
 * Stops a battle start when the current deck has too few cards and leads the player to the editor.
 * ShowIfDeckIsIncomplete does the check, works out the shortfall, and fills and shows the popup;
 * its return value tells the caller whether to stop. The popup's button goes to OnEditDeck, which
 * swaps the warning for the deck editor.
 */
#include "collection/IncompleteDeckPopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "state/DeckManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"

namespace {
// A translation has to keep {x}, or the message appears without the number.
constexpr const char* kMessage =
    "You are <color=#FFED00>{x}</color> cards short of a complete deck! \n Add more cards to start a battle";
}  // namespace

std::string IncompleteDeckPopup::ShortfallMessage(int missing) {
    std::string message = Quobbly::Utils::LocalizationUtil::LocalizeMessage(kMessage);
    const std::string count = std::to_string(missing);
    // The text is localized first and filled afterwards, so the lookup key does not vary with the
    // count. Each search resumes behind the inserted digits, and every {x} in the text is
    // replaced.
    for (std::size_t at = message.find("{x}"); at != std::string::npos; at = message.find("{x}", at + count.size()))
        message.replace(at, 3, count);
    return message;
}

bool IncompleteDeckPopup::ShowIfDeckIsIncomplete() {
    const DeckManager* decks = Managers::Deck();
    // Without a deck manager there is nothing to judge, and the battle start goes on.
    if (!decks) return false;
    const int current = decks->CurrentDeckID();
    if (!decks->IsDeckIncomplete(current)) return false;
    // The size is cast to int to keep the subtraction signed. With a minimum of 10 and 7 cards in
    // the deck, the message reports 3.
    const int missing = decks->MinDeckCards - static_cast<int>(decks->GetCardsInDeck(current).size());
    PopupManager* popups = Managers::Popup();
    IncompleteDeckPopup* popup = popups ? popups->Load<IncompleteDeckPopup>() : nullptr;
    // The start stops even when the warning cannot be shown.
    if (!popup) return true;
    popup->Init(Quobbly::Utils::LocalizationUtil::LocalizeUI("Incomplete Deck"), ShortfallMessage(missing));
    popup->Show();
    return true;
}

IncompleteDeckPopup& IncompleteDeckPopup::Init(const std::string& title, const std::string& message) {
    Popup::Init();
    if (Title) Title->SetText(title);
    if (Message) Message->SetText(message);
    return *this;
}

void IncompleteDeckPopup::OnEditDeck() {
    // The warning closes first and stays closed even if the editor cannot be loaded.
    Hide();
    PopupManager* popups = Managers::Popup();
    EditDeckPopup* editor = popups ? popups->Load<EditDeckPopup>() : nullptr;
    if (!editor) return;
    editor->Init();
    editor->Show();
}

void IncompleteDeckPopup::RegisterTemplate() {
    // Repeated calls are harmless: the template is registered once.
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<IncompleteDeckPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({9.0f, 5.0f});
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 1.8f, 0});
        // Init writes through these two handles, so the builder must set them; an empty one would
        // leave its text blank without any error.
        popup.Title = &title.AddComponent<engine::Label>();
        engine::GameObject& message = engine::GameObject::Create("Message", &root);
        message.transform().SetLocalPosition({0, 0.3f, 0});
        popup.Message = &message.AddComponent<engine::Label>();
        popup.Message->SetSize({8.0f, 2.0f});
        engine::GameObject& edit = engine::GameObject::Create("EditDeckButton", &root);
        edit.transform().SetLocalPosition({0, -1.7f, 0});
        engine::Sliced(edit.AddComponent<engine::SpriteView>("button_green")).SetSize({3.0f, 0.9f});
        edit.AddComponent<engine::BoxCollider>().SetSize({3.0f, 0.9f, 1});
        engine::GameObject& label = engine::GameObject::Create("Label", &edit);
        label.AddComponent<engine::Label>(Quobbly::Utils::LocalizationUtil::LocalizeUI("Edit Deck"));
        // The click handler keeps a handle and tests it on each click, instead of relying on a
        // plain reference to the popup.
        engine::Handle<IncompleteDeckPopup> handle(&popup);
        edit.AddComponent<engine::Button>().onClick.AddListener(popup, [handle](engine::Vector2) {
            if (handle) handle->OnEditDeck();
        });
    });
}
