/*
 * Fills a deck row from a deck record and passes its taps to callbacks set by the owner.
 * initialize stores a copy of the record and draws it; the DECK_UPDATED message, listened to from
 * Awake until OnDestroy, looks the deck up again by its ID and draws the row anew. Selection is
 * kept in the widgets themselves. RegisterTemplate builds the row and binds both buttons to it.
 */
#include "cardviews/DeckEntry.h"

#include <string>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"

void DeckEntry::Awake() {
    Messenger::AddListener("DECK_UPDATED", this, &DeckEntry::OnDeckUpdated);
}

void DeckEntry::OnDestroy() {
    // Has to name the same message, object and method as Awake, so that the messenger holds no
    // listener for a destroyed row.
    Messenger::RemoveListener("DECK_UPDATED", this, &DeckEntry::OnDeckUpdated);
}

void DeckEntry::initialize(const ServiceDeckData& data, bool editable) {
    _model = std::make_shared<const ServiceDeckData>(data);
    if (DeckNameText) DeckNameText->SetText(data.Name);
    if (LeaderPortrait && data.commander) LeaderPortrait->Init(data.commander->BaseCard(), 1);
    if (RenameButton) RenameButton->SetActive(editable);
    const DeckManager* deck = Managers::Deck();
    // Without a deck manager the minimum is 0, and no count is below that, so the row is not
    // marked incomplete. The test is strict: a deck with exactly the minimum passes.
    const int minimum = deck ? deck->MinDeckCards : 0;
    const int count = static_cast<int>(data.cards.size());
    if (count < minimum) {
        if (InvalidDeckBadge) InvalidDeckBadge->SetActive(true);
        if (CardCountText) CardCountText->SetText(std::to_string(count));
        if (DeckNameText) DeckNameText->SetColor(kInvalidNameColor);
    } else if (InvalidDeckBadge) {
        InvalidDeckBadge->SetActive(false);
    }
}

void DeckEntry::OnDeckUpdated() {
    const DeckManager* deck = Managers::Deck();
    if (!deck || !_model) return;
    // A deck the manager no longer knows leaves the row as it was last drawn.
    if (const ServiceDeckData* current = deck->GetDeckByID(_model->DeckID)) initialize(*current, true);
}

bool DeckEntry::IsSelected() const {
    // The check mark's active state is the only record of the selection; a row without one reports
    // unselected even after being selected.
    return SelectedCheck && SelectedCheck->activeSelf();
}

void DeckEntry::IsSelected(bool selected) {
    if (SelectedCheck) SelectedCheck->SetActive(selected);
    if (Frame) Frame->SetSpriteName(selected ? kSelectedFrame : kFrame);
}

void DeckEntry::OnTap() {
    // Called through a copy, because the callback may replace _OnTap or destroy the row, which
    // would otherwise destroy the function while it runs. OnRename does the same.
    const std::function<void()> callback = _OnTap;
    if (callback) callback();
}

void DeckEntry::OnRename() {
    const std::function<void()> callback = _OnRename;
    if (callback) callback();
}

void DeckEntry::RegisterTemplate() {
    const std::string name(kTemplate);
    if (engine::Templates::IsRegistered(name)) return;
    engine::Templates::Register(name, [](engine::GameObject& root) {
        using engine::GameObject;
        DeckEntry& entry = root.AddComponent<DeckEntry>();
        auto& frame = root.AddComponent<engine::SlicedSprite>();
        frame.SetSpriteName(kFrame);
        entry.Frame = &frame;
        auto& tap = root.AddComponent<engine::Button>();
        tap.SetSize({420, 120});
        tap.SetRaycastTarget(true);
        tap.onClick.AddListener(entry, [&entry](engine::Vector2) { entry.OnTap(); });
        entry.DeckNameText = &GameObject::Create("DeckName", &root).AddComponent<engine::Label>();
        entry.CardCountText = &GameObject::Create("CardCount", &root).AddComponent<engine::Label>();
        GameObject& portrait = GameObject::Create("LeaderPortrait", &root);
        LeaderCardSmall& leader = portrait.AddComponent<LeaderCardSmall>();
        leader.Portrait = &GameObject::Create("Portrait", &portrait).AddComponent<engine::SpriteView>();
        entry.LeaderPortrait = &leader;
        GameObject& check = GameObject::Create("SelectedCheck", &root);
        check.AddComponent<engine::SpriteView>().SetSpriteName("icon_check");
        // Starts hidden so that a new row reports itself unselected.
        check.SetActive(false);
        entry.SelectedCheck = &check;
        GameObject& rename = GameObject::Create("RenameButton", &root);
        rename.transform().SetLocalPosition({170, 30, 0});
        auto& renameButton = rename.AddComponent<engine::Button>();
        renameButton.SetSize({60, 60});
        renameButton.SetRaycastTarget(true);
        // With both boxes centred, this button covers x 140 to 200 and y 0 to 60, inside the row's
        // own 420 by 120 tap area. The depth sets it apart from the row's button there.
        renameButton.SetDepth(1);
        renameButton.onClick.AddListener(entry, [&entry](engine::Vector2) { entry.OnRename(); });
        entry.RenameButton = &rename;
        GameObject& badge = GameObject::Create("InvalidDeckBadge", &root);
        badge.AddComponent<engine::SpriteView>().SetSpriteName("icon_alert");
        badge.SetActive(false);
        entry.InvalidDeckBadge = &badge;
    });
}
