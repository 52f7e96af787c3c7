#include "collection/EditDeckScene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UiSpriteView.h"
#include "responses/CardResponses.h"
#include "state/DeckManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kAutoDeckText = "Turn Auto Deck off to modify your deck.";
constexpr const char* kMaxDeckText = "Your deck can only have up to {0} cards.";
constexpr const char* kIncompleteText =
    "You are <color=#FFED00>{x}</color> cards short of a complete deck! \n Do you still want to save this deck?";

std::string Replace(std::string text, const std::string& token, const std::string& value) {
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string MaxDeckMessage(int max) {
    return Replace(LocalizationUtil::LocalizeMessage(kMaxDeckText, "Max Deck Size Message"), "{0}",
                   std::to_string(max));
}

// The panel's local y over the frame's share of a timed move; quadratic in or out.
float Eased(float t, bool easeIn) { return easeIn ? t * t : 1 - (1 - t) * (1 - t); }

struct PanelMove {
    engine::Handle<engine::GameObject> deck, library;
    float deckFrom = 0, libraryFrom = 0;
};

void SetY(const engine::Handle<engine::GameObject>& panel, float y) {
    if (!panel) return;
    engine::Vector3 at = panel->transform().localPosition();
    at.y = y;
    panel->transform().SetLocalPosition(at);
}

float GetY(const engine::Handle<engine::GameObject>& panel) {
    return panel ? panel->transform().localPosition().y : 0.0f;
}

engine::Routine MovePanels(PanelMove move, float deckBy, float seconds, bool easeIn) {
    const float deckFrom = GetY(move.deck);
    const float libraryFrom = GetY(move.library);
    double elapsed = 0;
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
        const float t = Eased(static_cast<float>(std::min(1.0, elapsed / seconds)), easeIn);
        SetY(move.deck, deckFrom + deckBy * t);
        SetY(move.library, libraryFrom - deckBy * t);
    }
}

}  // namespace

void EditDeckSceneController::Start() {
    Messenger::AddListener<>("BACK_BUTTON_PRESSED", Watch(), [this] {
        GoBack([] {
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
        });
    });
    Messenger::AddListener<>("ACTIVE_DECK_UPDATED", Watch(), [this] { InitializeScrollers(true); });
    if (DeckScroller)
        DeckScroller->OnCardDragEnd = [this](CardScrollerViewNew& strip, int index, CardView& card) {
            return OnDeckDragEnd(strip, index, card);
        };
    if (LibraryScroller)
        LibraryScroller->OnCardDragEnd = [this](CardScrollerViewNew& strip, int index, CardView& card) {
            return OnLibraryDragEnd(strip, index, card);
        };
    // Both panels start off their places and come in by the opening routine.
    SetY(DeckPanel, GetY(DeckPanel) + kPanelOffset);
    SetY(LibraryPanel, GetY(LibraryPanel) - kPanelOffset);
    InitializeScrollers(true);
    TouchEnabled(false);
    StartCoroutine(StartRoutine());
}

engine::Routine EditDeckSceneController::StartRoutine() {
    TouchEnabled(false);
    co_yield engine::WaitForSeconds(0.3);
    PanelMove move{DeckPanel, LibraryPanel};
    co_yield MovePanels(move, -kPanelTravel, 0.25f, true);
    co_yield MovePanels(move, kOvershoot, 0.1f, false);
    _openingDone = true;
    TouchEnabled(true);
    Messenger::Broadcast("SCENE_READY");
}

void EditDeckSceneController::TouchEnabled(bool enabled) {
    _touchEnabled = enabled;
    if (DeckScroller) DeckScroller->touchEnabled(enabled);
    if (LibraryScroller) LibraryScroller->touchEnabled(enabled);
}

void EditDeckSceneController::InitializeScrollers(bool reset) {
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    _deckID = decks->CurrentDeckID();
    const ServiceDeckData* deck = decks->GetDeckByID(_deckID);
    if (!deck) SLog::Manager::Warn("The deck editor has no deck {0}", _deckID);
    if (DeckScroller) {
        DeckScroller->Init(decks->GetCardsInDeck(_deckID), reset);
        DeckScroller->SortBy(CardScrollerViewNew::SortOrder::Rarity);
    }
    if (LibraryScroller) LibraryScroller->Init(decks->GetCardsNotInDeck(_deckID), reset);
    if (DeckName) DeckName->SetText(deck ? deck->Name : std::string());
    UpdateCounts();
}

int EditDeckSceneController::CurrentDeckSize() const {
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(_deckID) : nullptr;
    return deck ? static_cast<int>(deck->cards.size()) : 0;
}

void EditDeckSceneController::UpdateCounts() {
    if (DeckCardCountText) DeckCardCountText->SetText(std::to_string(DeckScroller ? DeckScroller->Count() : 0));
    if (LibraryCardCountText)
        LibraryCardCountText->SetText(std::to_string(LibraryScroller ? LibraryScroller->Count() : 0));
}

void EditDeckSceneController::Refuse(const std::string& text, const std::string& key) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(LocalizationUtil::LocalizeMessage(text, key));
}

bool EditDeckSceneController::AddToDeck(UnitIndex unit) {
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(_deckID) : nullptr;
    if (deck && deck->AutoDeck) {
        Refuse(kAutoDeckText, "Auto Deck Warning Message");
        return false;
    }
    if (deck && DeckScroller && DeckScroller->Count() >= decks->MaxDeckCards) {
        if (PopupManager* popups = Managers::Popup()) popups->Message(MaxDeckMessage(decks->MaxDeckCards));
        return false;
    }
    if (!decks || !decks->AddCardToDeck(_deckID, unit)) {
        Refuse("Failed to add card to deck.", "Failed Card Add Message");
        return false;
    }
    if (DeckScroller) DeckScroller->Add(unit);
    _hasUnsavedDeckChanges = true;
    UpdateCounts();
    return true;
}

bool EditDeckSceneController::RemoveFromDeck(UnitIndex unit) {
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(_deckID) : nullptr;
    if (deck && deck->AutoDeck) {
        Refuse(kAutoDeckText, "Auto Deck Warning Message");
        return false;
    }
    if (!decks || !decks->RemoveCardFromDeck(_deckID, unit)) {
        Refuse("Failed to remove card from deck.", "Failed Card Removal Message");
        return false;
    }
    if (LibraryScroller) LibraryScroller->Add(unit);
    _hasUnsavedDeckChanges = true;
    UpdateCounts();
    return true;
}

bool EditDeckSceneController::MoveToDeck(UnitIndex unit) {
    if (!AddToDeck(unit)) return false;
    if (LibraryScroller) LibraryScroller->Remove(unit);
    UpdateCounts();
    return true;
}

bool EditDeckSceneController::MoveToLibrary(UnitIndex unit) {
    if (!RemoveFromDeck(unit)) return false;
    if (DeckScroller) DeckScroller->Remove(unit);
    UpdateCounts();
    return true;
}

bool EditDeckSceneController::IsOver(const CardScrollerViewNew& strip, engine::Vector3 world) {
    const engine::Vector3 centre = strip.transform().position();
    const engine::Vector3 scale = strip.transform().lossyScale();
    return std::abs(world.x - centre.x) <= strip.Size.x * scale.x / 2 &&
           std::abs(world.y - centre.y) <= strip.Size.y * scale.y / 2;
}

bool EditDeckSceneController::OnLibraryDragEnd(CardScrollerViewNew&, int, CardView& card) {
    if (!_touchEnabled || !DeckScroller || !card.CardData()) return false;
    if (!IsOver(*DeckScroller, card.transform().position())) return false;
    return AddToDeck(card.CardData()->UnitIndex);
}

bool EditDeckSceneController::OnDeckDragEnd(CardScrollerViewNew&, int, CardView& card) {
    if (!_touchEnabled || !LibraryScroller || !card.CardData()) return false;
    if (!IsOver(*LibraryScroller, card.transform().position())) return false;
    return RemoveFromDeck(card.CardData()->UnitIndex);
}

void EditDeckSceneController::GoBack(std::function<void()> continuation) {
    if (_leaving) return;
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(_deckID) : nullptr;
    if (!deck) {
        if (continuation) continuation();
        return;
    }
    std::map<int, int> seen;
    std::string duplicates;
    for (const InventoryCard& card : deck->cards)
        if (++seen[card.UnitIndex.RawValue()] == 2)
            duplicates += (duplicates.empty() ? "" : ", ") + std::to_string(card.UnitIndex.RawValue());
    if (!duplicates.empty())
        VyxDebug::Fail("Client is about to send duplicate Unit IDs {0} to the server", duplicates);
    const int size = static_cast<int>(deck->cards.size());
    if (size > decks->MaxDeckCards) {
        if (PopupManager* popups = Managers::Popup()) popups->Message(MaxDeckMessage(decks->MaxDeckCards));
        return;
    }
    if (size < decks->MinDeckCards) {
        PopupManager* popups = Managers::Popup();
        ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
        if (!confirm) return;
        engine::Handle<EditDeckSceneController> self(this);
        confirm
            ->Init(LocalizationUtil::LocalizeUI("Incomplete Deck"),
                   Replace(LocalizationUtil::LocalizeMessage(kIncompleteText), "{x}",
                           std::to_string(decks->MinDeckCards - size)),
                   [self, continuation](bool yes) {
                       if (yes && self) self->OnGoBack(continuation);
                   })
            .Show();
        return;
    }
    OnGoBack(std::move(continuation));
}

void EditDeckSceneController::OnGoBack(std::function<void()> continuation) {
    if (!_hasUnsavedDeckChanges) {
        if (continuation) continuation();
        return;
    }
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    TouchEnabled(false);
    _leaving = true;
    PopupManager* popups = Managers::Popup();
    LoadingPopup* loading = popups ? popups->Load<LoadingPopup>() : nullptr;
    if (loading) loading->Init(LocalizationUtil::LocalizeUI("Saving..."), false, 0).Show();
    engine::Handle<EditDeckSceneController> self(this);
    engine::Handle<LoadingPopup> shown(loading);
    decks->SaveDeck(_deckID, [self, shown, continuation](SetDeckResponse& response) {
        if (shown) shown->Hide();
        if (!self) return;
        self->_leaving = false;
        self->TouchEnabled(true);
        // A refused save keeps the player's edits: the transport has shown the server's message.
        if (response.Response && !response.Response->Result) return;
        self->_hasUnsavedDeckChanges = false;
        if (continuation) continuation();
    });
}

void EditDeckSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("EditDeckSceneController");
        auto& controller = root.AddComponent<EditDeckSceneController>();
        const auto panel = [&root](const char* name, float y) -> engine::GameObject& {
            engine::GameObject& object = engine::GameObject::Create(name, &root);
            object.transform().SetLocalPosition({0, y, 10});
            object.AddComponent<engine::SpriteView>("dialog_blue").SetSize({13.0f, 4.2f});
            return object;
        };
        const auto label = [](engine::GameObject& parent, const char* name, engine::Vector3 at,
                              const std::string& text) {
            engine::GameObject& object = engine::GameObject::Create(name, &parent);
            object.transform().SetLocalPosition(at);
            return &object.AddComponent<engine::Label>(text);
        };
        engine::GameObject& deck = panel("DeckPanel", 2.0f);
        engine::GameObject& library = panel("LibraryPanel", -2.2f);
        controller.DeckPanel = &deck;
        controller.LibraryPanel = &library;
        controller.DeckName = label(deck, "DeckName", {-5.5f, 1.9f, 0}, "");
        controller.DeckCardCountText = label(deck, "DeckCardCount", {5.5f, 1.9f, 0}, "0");
        controller.LibraryCardCountText = label(library, "LibraryCardCount", {5.5f, 1.9f, 0}, "0");
        label(library, "LibraryTitle", {-5.5f, 1.9f, 0}, LocalizationUtil::LocalizeUI("Collection"));
        engine::GameObject& deckStrip = engine::GameObject::Create("DeckScroller", &deck);
        controller.DeckScroller = &deckStrip.AddComponent<CardScrollerViewNew>();
        controller.DeckScroller->Size = {12, 3.4f};
        engine::GameObject& libraryStrip = engine::GameObject::Create("LibraryScroller", &library);
        controller.LibraryScroller = &libraryStrip.AddComponent<CardScrollerViewNew>();
        controller.LibraryScroller->Size = {12, 3.4f};
        // Card details opened from either list offer the upgrade section.
        controller.DeckScroller->ShowUpgrade = true;
        controller.LibraryScroller->ShowUpgrade = true;
    });
}
