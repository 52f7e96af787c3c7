/*
 * Lets the player pick, add and rename decks through two popups that can open over others. Setup
 * builds the rows from the deck manager's list and marks the starting deck; a tap goes to
 * SelectDeck, which only records the choice and hides the popup. The choice takes effect on
 * hiding: an editable popup asks the manager to make the deck active, while one opened by
 * ShowChooseOnly hands the id to its callback. Added decks come back through the NEW_DECK_ADDED
 * message, which rebuilds the list. Requests answer later, so their callbacks hold handles and
 * test them before use.
 */
#include "collection/DeckSelectPopup.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "cardviews/DeckEntry.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/RegexExtensions.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "responses/CardResponses.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/DialogParts.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/home/HomeSceneNeighbours.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The deck row's template leaves its layout to the list that holds it: a row of the popup's width.
void LayOutRow(DeckEntry& row) {
    // Parts of a row are optional, so a missing one is skipped here instead of at each call.
    const auto place = [](engine::GameObject* part, engine::Vector3 at) {
        if (part) part->transform().SetLocalPosition(at);
    };
    if (auto* frame = row.gameObject().GetComponent<engine::SpriteView>()) frame->SetSize({5.0f, 1.15f});
    if (auto* tap = row.gameObject().GetComponent<engine::Button>()) tap->SetSize({5.0f, 1.15f});
    if (row.LeaderPortrait) {
        place(&row.LeaderPortrait->gameObject(), {-1.9f, 0, -0.1f});
        if (row.LeaderPortrait->Portrait) row.LeaderPortrait->Portrait->SetSize({0.9f, 0.9f});
    }
    if (row.DeckNameText) place(&row.DeckNameText->gameObject(), {-0.3f, 0.2f, -0.1f});
    if (row.CardCountText) place(&row.CardCountText->gameObject(), {-0.3f, -0.3f, -0.1f});
    place(row.SelectedCheck.get(), {1.8f, -0.35f, -0.1f});
    place(row.InvalidDeckBadge.get(), {0.9f, -0.3f, -0.1f});
    if (row.RenameButton) {
        const engine::Vector2 size{1.2f, 0.6f};
        place(row.RenameButton.get(), {1.8f, 0.2f, -0.2f});
        if (auto* rename = row.RenameButton->GetComponent<engine::Button>()) rename->SetSize(size);
        // The art and label are added anew on every call, so a row must be laid out only once,
        // right after it is instantiated.
        engine::Sliced(row.RenameButton->AddComponent<engine::SpriteView>("button_green")).SetSize(size);
        engine::GameObject& label = engine::GameObject::Create("Label", row.RenameButton.get());
        label.transform().SetLocalPosition({0, 0, -0.1f});
        label.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Rename"));
    }
    if (row.SelectedCheck)
        if (auto* check = row.SelectedCheck->GetComponent<engine::SpriteView>()) check->SetSize({0.5f, 0.5f});
    if (row.InvalidDeckBadge)
        if (auto* badge = row.InvalidDeckBadge->GetComponent<engine::SpriteView>()) badge->SetSize({0.4f, 0.4f});
}

void Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text);
}

// The handle is empty when there is no popup manager, and may become empty before a request
// answers; callers test it before hiding.
engine::Handle<LoadingPopup> StackedLoading() {
    PopupManager* popups = Managers::Popup();
    return engine::Handle<LoadingPopup>(popups ? popups->Loading("", {}, {}, true) : nullptr);
}

// Before the player's configuration is available, the limit comes from a default-constructed one.
int MaximumNumDecks() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? config->MaximumNumDecks : ServiceConfigData().MaximumNumDecks;
}

// Cuts blanks at both ends and keeps inner ones: "  My Deck " becomes "My Deck". If everything is
// blank, first lands on the end and last on the beginning, so the comparison fails and the result
// is empty.
std::string Trimmed(const std::string& text) {
    // The parameter is unsigned because std::isspace is undefined for negative values, which a
    // plain char can hold for bytes of non-ASCII text.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

engine::Button& TextButton(engine::GameObject& parent, const char* name, engine::Vector3 at, const std::string& text,
                           const engine::Component& owner, std::function<void()> click) {
    engine::Button& button = dialogparts::Button(parent, name, at, owner, std::move(click));
    engine::Sliced(button.gameObject().AddComponent<engine::SpriteView>("button_green"))
        .SetSize({2.5f, 0.8f});
    // The collider repeats the sprite's 2.5 by 0.8; change both together, or the touch area no
    // longer matches the art.
    button.gameObject().AddComponent<engine::BoxCollider>().SetSize({2.5f, 0.8f, 1});
    engine::GameObject& label = engine::GameObject::Create("Label", &button.gameObject());
    label.transform().SetLocalPosition({0, 0, -0.1f});
    label.AddComponent<engine::Label>(text);
    return button;
}

// A popup hidden to make room for another one is queued to come back: it has not closed.
bool ComingBack(const Popup& popup) {
    const PopupManager* popups = Managers::Popup();
    return popups && popups->IsQueued(&popup);
}

}  // namespace

// True means the popup was shown, not that a deck was chosen. On false nothing opened and onChosen
// will not be called.
bool DeckSelectPopup::ShowChooseOnly(int currentDeckID, const std::string& title, bool allowIncompleteDecks,
                                     std::function<void(int)> onChosen) {
    PopupManager* popups = Managers::Popup();
    DeckSelectPopup* popup = popups ? popups->Load<DeckSelectPopup>() : nullptr;
    if (!popup) return false;
    popup->Init(currentDeckID, title, allowIncompleteDecks);
    // The callback runs however the popup closes, the Close button included, and then receives the
    // deck that was marked at the start if no other was picked. A hide that merely makes room for
    // another popup is not reported.
    if (onChosen)
        popup->OnHideEvent.push_back([onChosen](Popup& hidden) {
            if (!ComingBack(hidden)) onChosen(static_cast<DeckSelectPopup&>(hidden).SelectedDeckID());
        });
    popup->Show();
    return true;
}

void DeckSelectPopup::Awake() {
    // This message is what refreshes the list after OnAddDeck, whose own callback does not touch
    // the rows.
    Messenger::AddListener<>("NEW_DECK_ADDED", Watch(), [this] { UpdateDecks(); });
}

// The editable form starts on the manager's current deck, and hiding it can change which deck is
// active.
DeckSelectPopup& DeckSelectPopup::Init(const std::string& title, bool allowIncompleteDecks) {
    const DeckManager* decks = Managers::Deck();
    Setup(decks ? decks->CurrentDeckID() : 0, title, true, allowIncompleteDecks);
    return *this;
}

// The choose-only form: an id of 0 stands for the current deck, and hiding it leaves the active
// deck alone.
DeckSelectPopup& DeckSelectPopup::Init(int currentDeckID, const std::string& title, bool allowIncompleteDecks) {
    const DeckManager* decks = Managers::Deck();
    Setup(currentDeckID != 0 ? currentDeckID : (decks ? decks->CurrentDeckID() : 0), title, false,
          allowIncompleteDecks);
    return *this;
}

// The order matters. The editable flag is set before the rows are built because each row is
// initialized with it, and the rows must exist before SelectDeck can mark one. Passing false there
// skips the card minimum, so an incomplete deck can still be the starting one.
void DeckSelectPopup::Setup(int deckID, const std::string& title, bool editable, bool allowIncompleteDecks) {
    Popup::Init();
    _isEditable = editable;
    _allowIncompleteDecks = allowIncompleteDecks;
    InitializeDeckList(true);
    _originalSelectedDeckID = deckID;
    SelectDeck(deckID, false);
    if (TitleText) TitleText->SetText(title.empty() ? LocalizationUtil::LocalizeUI("Deck Selection") : title);
}

// Rows being destroyed can still be children of the container after a rebuild, so they are left
// out. If three old rows are on their way out and four new ones are in, this returns the four.
std::vector<DeckEntry*> DeckSelectPopup::Rows() const {
    std::vector<DeckEntry*> rows;
    if (!DeckListContainer) return rows;
    for (std::size_t i = 0; i < DeckListContainer->childCount(); ++i) {
        engine::GameObject* child = DeckListContainer->GetChild(i);
        if (child->IsDestroying()) continue;
        if (auto* row = child->GetComponent<DeckEntry>()) rows.push_back(row);
    }
    return rows;
}

engine::GameObject* DeckSelectPopup::AddDeckButton() const {
    if (!DeckListContainer) return nullptr;
    for (std::size_t i = 0; i < DeckListContainer->childCount(); ++i) {
        engine::GameObject* child = DeckListContainer->GetChild(i);
        if (!child->IsDestroying() && child->name() == kAddDeckButtonName) return child;
    }
    return nullptr;
}

// Rebuilds the list from scratch. Old children are cleared first, so a missing deck list leaves
// the container empty rather than showing stale rows.
void DeckSelectPopup::InitializeDeckList(bool resetScroller) {
    if (!DeckListContainer) return;
    // Walking by index relies on Destroy marking a child and leaving it in place for now; if
    // children left the container at once, this loop would skip every second one.
    for (std::size_t i = 0; i < DeckListContainer->childCount(); ++i) engine::Destroy(DeckListContainer->GetChild(i));
    const DeckManager* decks = Managers::Deck();
    const PlayerManager* player = Managers::Player();
    if (!decks || !decks->Decks()) return;
    const std::vector<ServiceDeckData>& all = *decks->Decks();
    // A row needs both an enabled slot and an existing deck: with 4 slots enabled and 3 decks,
    // three rows are built.
    const int unlocked = std::min(player ? player->NumDecksEnabled() : 0, static_cast<int>(all.size()));
    engine::Handle<DeckSelectPopup> self(this);
    float y = 0;
    // After the loop y is the first free position, which the add button takes: three rows put it
    // at -3 * kRowHeight.
    for (int i = 0; i < unlocked; ++i, y -= kRowHeight) {
        const ServiceDeckData& deck = all[static_cast<std::size_t>(i)];
        engine::GameObject* object = engine::Templates::Instantiate(DeckEntry::kTemplate, DeckListContainer.get());
        DeckEntry* row = object ? object->GetComponent<DeckEntry>() : nullptr;
        if (!row) {
            SLog::Manager::Warn("DeckSelectPopup | the deck row's template is missing");
            return;
        }
        object->SetName("DeckEntry " + std::to_string(deck.DeckID));
        object->transform().SetLocalPosition({0, y, 0});
        LayOutRow(*row);
        row->initialize(deck, _isEditable);
        // The id is copied because deck refers into the manager's vector, which may have changed
        // by the time the row is tapped.
        const int id = deck.DeckID;
        row->SetOnTap([self, id] {
            if (self) self->SelectDeck(id, true);
        });
        row->SetOnRename([self, id] {
            if (self) self->RenameDeck(id);
        });
    }
    // The button disappears once the rows shown reach the configured maximum.
    if (unlocked < MaximumNumDecks()) {
        engine::Button& add = TextButton(*DeckListContainer, kAddDeckButtonName, {0, y, 0},
                                         LocalizationUtil::LocalizeUI("Add Deck"), *this, [self] {
                                             if (self) self->OnAddDeck();
                                         });
        // AddDeckButton finds the button by this exact name.
        add.gameObject().SetName(kAddDeckButtonName);
    }
    // The list starts at the top of the scroll area; without a reset it keeps its place.
    if (resetScroller) {
        engine::Vector3 at = DeckListContainer->transform().localPosition();
        // The same height RegisterTemplate gives the container; the two must stay equal for a
        // reset to return to the starting place.
        at.y = 1.4f;
        DeckListContainer->transform().SetLocalPosition(at);
    }
}

void DeckSelectPopup::RenameDeck(int deckID) {
    PopupManager* popups = Managers::Popup();
    DeckRenamePopup* rename = popups ? popups->Load<DeckRenamePopup>() : nullptr;
    if (!rename) return;
    rename->Init(deckID);
    rename->Show();
}

// An unknown id leaves the earlier selection and its mark as they were. The card minimum applies
// only when the choice would close the popup: with a minimum of 20, tapping a deck of 19 shows the
// message, and the popup stays open with its old selection.
void DeckSelectPopup::SelectDeck(int deckID, bool closePopup) {
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(deckID) : nullptr;
    if (!deck) {
        SLog::Manager::Warn("DeckSelectPopup | no deck {0}", deckID);
        return;
    }
    if (closePopup && !_allowIncompleteDecks && static_cast<int>(deck->cards.size()) < decks->MinDeckCards) {
        Message("Incomplete Deck\n Please select a deck with at least " + std::to_string(decks->MinDeckCards) +
                " cards");
        return;
    }
    // Must be stored before Hide, since OnHide and the choose-only callback read it.
    _selectedDeckID = deckID;
    for (DeckEntry* row : Rows()) row->IsSelected(row->Model() && row->Model()->DeckID == deckID);
    if (closePopup) Hide();
}

void DeckSelectPopup::OnAddDeck() {
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    engine::Handle<LoadingPopup> loading = StackedLoading();
    // Only the loading popup is captured: the tutorial event should go out even if this popup has
    // closed by then.
    decks->AddDeck([loading](SetDeckResponse&) {
        if (IHomeTutorial* tutorials = IHomeTutorial::Current()) tutorials->OfferEvent("deckAdded", std::nullopt);
        if (loading) loading->Hide();
    });
}

// Keeps the scroll position, then marks the manager's current deck, whichever row was marked
// before.
void DeckSelectPopup::UpdateDecks() {
    InitializeDeckList(false);
    const DeckManager* decks = Managers::Deck();
    if (decks) SelectDeck(decks->CurrentDeckID(), false);
}

void DeckSelectPopup::OnHide() {
    DeckManager* decks = Managers::Deck();
    // Hiding goes straight through unless there is a real change to commit. With deck 1 active,
    // leaving on deck 1 ends here, while leaving on deck 2 sends the request. The null test on
    // decks has to stay ahead of the calls through it.
    if (!_isEditable || !decks || ComingBack(*this) || _selectedDeckID == decks->CurrentDeckID() ||
        !decks->GetDeckByID(_selectedDeckID)) {
        Popup::OnHide();
        return;
    }
    engine::Handle<LoadingPopup> loading = StackedLoading();
    engine::Handle<DeckSelectPopup> self(this);
    decks->SetActiveDeck(_selectedDeckID, [self, loading](SetDeckResponse&) {
        if (loading) loading->Hide();
        // The base hide is held back until the request answers. It is called by its qualified name
        // because a plain OnHide would enter this override again.
        if (self) self->Popup::OnHide();
    });
}

void DeckSelectPopup::RegisterTemplate() {
    // Makes repeated calls harmless: only the first registers the template.
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<DeckSelectPopup>();
        // It opens over the deck editor and the defense-deck screens' popups.
        popup.Stackable = true;
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({6.0f, 7.0f});
        popup.TitleText = &dialogparts::Text(root, "Title");
        popup.TitleText->transform().SetLocalPosition({0, 3.0f, 0});
        engine::GameObject& list = engine::GameObject::Create("DeckListContainer", &root);
        list.transform().SetLocalPosition({0, 1.4f, -0.1f});
        popup.DeckListContainer = &list;
        // Capturing the popup by reference works because the button is a child of the same root
        // object.
        TextButton(root, "CloseButton", {0, -2.9f, 0}, LocalizationUtil::LocalizeUI("Close"), popup,
                   [&popup] { popup.Hide(); });
    });
}

// A missing deck is logged and leaves the fields empty; the popup still opens, and OnRename checks
// the id again.
DeckRenamePopup& DeckRenamePopup::Init(int deckID) {
    Popup::Init();
    _deckID = deckID;
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(deckID) : nullptr;
    if (!deck) SLog::Manager::Warn("DeckRenamePopup | no deck {0}", deckID);
    if (TextInput) {
        TextInput->SetPlaceholder(deck ? deck->Name : std::string());
        TextInput->SetText(deck ? deck->Name : std::string(), false);
    }
    // The visible label is separate from the input and normally follows it through the
    // value-changed listener, so the starting name is written to it directly.
    if (ShownText) ShownText->SetText(deck ? deck->Name : std::string());
    return *this;
}

// Rejected names leave the popup open so the player can correct the text. A name made only of
// spaces trims to nothing and counts as empty.
void DeckRenamePopup::OnRename() {
    const std::string typed = TextInput ? TextInput->text() : std::string();
    const std::string name = Trimmed(typed);
    if (name.empty()) {
        Message(LocalizationUtil::LocalizeMessage("Please Enter Name", "Please Enter Name"));
        return;
    }
    if (RegexExtensions::ContainsInvalidCharacters(name)) {
        Message(LocalizationUtil::LocalizeMessage("Name contains invalid characters"));
        return;
    }
    DeckManager* decks = Managers::Deck();
    // The deck is looked up again because it may have gone since Init; there is nothing left to
    // rename then, so the popup closes.
    if (!decks || !decks->GetDeckByID(_deckID)) {
        SLog::Manager::Warn("DeckRenamePopup | no deck {0}", _deckID);
        Hide();
        return;
    }
    engine::Handle<LoadingPopup> loading = StackedLoading();
    engine::Handle<DeckRenamePopup> self(this);
    // The popup stays up under the loading one until the answer arrives, and only then hides.
    decks->SetDeckName(_deckID, typed, [self, loading](SetDeckResponse&) {
        if (loading) loading->Hide();
        if (self) self->Hide();
    });
}

void DeckRenamePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<DeckRenamePopup>();
        // It opens over the deck selection, which stays open below it.
        popup.Stackable = true;
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({7.0f, 4.0f});
        dialogparts::Text(root, "Title", LocalizationUtil::LocalizeUI("Rename Deck"))
            .transform()
            .SetLocalPosition({0, 1.4f, 0});
        engine::GameObject& field = engine::GameObject::Create("TextInput", &root);
        field.transform().SetLocalPosition({0, 0.2f, -0.1f});
        engine::Sliced(field.AddComponent<engine::SpriteView>("btn_blue")).SetSize({5.0f, 0.8f});
        popup.TextInput = &field.AddComponent<engine::TextInput>();
        popup.TextInput->SetSize({5.0f, 0.8f});
        popup.TextInput->SetMaxLength(24);
        popup.ShownText = &dialogparts::Text(field, "Text");
        popup.ShownText->transform().SetLocalPosition({0, 0, -0.1f});
        // Copies each change of the input into the label, which is where the player sees the typed
        // text.
        popup.TextInput->onValueChanged.AddListener(popup, [&popup](const std::string& text) {
            if (popup.ShownText) popup.ShownText->SetText(text);
        });
        TextButton(root, "RenameButton", {-1.4f, -1.2f, 0}, LocalizationUtil::LocalizeUI("OK"), popup,
                   [&popup] { popup.OnRename(); });
        // Cancel only hides the popup; no request is sent and the typed text is dropped.
        TextButton(root, "CancelButton", {1.4f, -1.2f, 0}, LocalizationUtil::LocalizeUI("Cancel"), popup,
                   [&popup] { popup.Hide(); });
    });
}
