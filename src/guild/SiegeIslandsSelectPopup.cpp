/*
 * Lets the player fill a fixed row of island slots from a scroller of offered islands and sends
 * the result to the siege manager. Init copies the current islands into _selected, makes or reuses
 * the scroller views and ends in Refresh. From then on _selected is the one record of the choice:
 * the click handlers change it and call Refresh, which redraws slots and marks from it. OnDone
 * turns back an incomplete choice; otherwise Save sends it if Changed says so and closes the
 * popup.
 */
#include "guild/SiegeIslandsSelectPopup.h"

#include "assets/SpriteManager.h"
#include "battle/CombatManager.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "guild/GuildSiegeManager.h"
#include "records/ServiceSiegeStatusData.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

// Null data is allowed: the sprite name and the text become empty and the effect icon is hidden.
// The selected mark is cleared here, so a caller has to set it again afterwards, as the popup's
// Refresh does for the scroller views.
void GuildSiegeIslandSelectView::Init(std::shared_ptr<const ServiceSiegeLocationIslandData> data) {
    Data = std::move(data);
    IsSelected(false);
    if (IslandSprite) IslandSprite->SetSpriteName(Data ? Data->Terrain : std::string());
    const CombatManager* combat = Managers::Combat();
    const auto effect = combat && Data ? combat->GetBattlegroundEffect(Data->BattlegroundID) : nullptr;
    if (BGESprite) BGESprite->gameObject().SetActive(static_cast<bool>(effect));
    if (BGEText) BGEText->SetText(effect ? effect->Description : std::string());
    if (!effect) return;
    if (BGESprite && !effect->Icon.empty()) BGESprite->SetSpriteName(effect->Icon);
    SpriteManager* sprites = Managers::Sprite();
    // Icon is already on the sprite by name; this load targets the same sprite and is started
    // without waiting for it.
    if (BGESprite && sprites && effect->Asset) engine::Forget(sprites->LoadSprite(BGESprite.get(), effect->Asset->Sprite()));
    if (BGEText) BGEText->SetText(effect->Description);
}

SiegeIslandsSelectPopup& SiegeIslandsSelectPopup::Init(std::shared_ptr<const ServiceSiegeStatusData> siege) {
    Popup::Init();
    _siege = std::move(siege);
    // The number of slots comes from SelectedIslands. Slot ids count from 1 and indexes from 0, so
    // the location with SlotID 3 lands in _selected[2]. A slot without a matching location stays
    // null.
    _selected.assign(SelectedIslands.size(), nullptr);
    for (std::size_t i = 0; i < _selected.size() && _siege; ++i) {
        for (const auto& location : _siege->Locations) {
            if (!location || location->SlotID != static_cast<int>(i) + 1) continue;
            _selected[i] = location->Island;
            break;
        }
    }
    if (ScrollerItems) {
        std::vector<GuildSiegeIslandSelectView*> views;
        for (const auto& item : ScrollerItems->items()) {
            if (!item.object) continue;
            // All existing children are switched off first and only as many as there are offers
            // come back on below. With 6 old views and 4 offers the last 2 stay hidden, and
            // AllIslands skips them.
            item.object->SetActive(false);
            if (auto* view = item.object->GetComponent<GuildSiegeIslandSelectView>()) views.push_back(view);
        }
        // Mixing a member with a temporary makes this conditional yield a copy, which the const
        // reference keeps alive for the loop.
        const auto& offered = _siege ? _siege->AvailableLocations
                                     : std::vector<std::shared_ptr<ServiceSiegeLocationIslandData>>{};
        for (std::size_t i = 0; i < offered.size(); ++i) {
            GuildSiegeIslandSelectView* view = i < views.size() ? views[i] : nullptr;
            if (!view) {
                engine::GameObject* object = engine::Templates::Instantiate(IslandPrefab, &ScrollerItems->gameObject());
                view = object ? object->GetComponent<GuildSiegeIslandSelectView>() : nullptr;
                if (!view) continue;
                ScrollerItems->AddFixedSize(*object, kIslandSize);
                engine::Handle<SiegeIslandsSelectPopup> self(this);
                engine::Handle<GuildSiegeIslandSelectView> tapped(view);
                // Added only when a view is made: a second listener on a reused view would run the
                // toggle twice for one tap and undo it.
                if (auto* button = object->GetComponent<engine::Button>())
                    button->onClick.AddListener(*view, [self, tapped](engine::Vector2) {
                        if (self && tapped) self->OnIslandClick(*tapped);
                    });
            }
            view->gameObject().SetActive(true);
            view->Init(offered[i]);
        }
        ScrollerItems->Refresh();
        if (Scroller) Scroller->SetContentLength(ScrollerItems->innerWidth());
    }
    // Needed last, because view->Init has just cleared the mark of each offered island, including
    // those already in a slot.
    Refresh();
    return *this;
}

std::vector<GuildSiegeIslandSelectView*> SiegeIslandsSelectPopup::AllIslands() const {
    std::vector<GuildSiegeIslandSelectView*> out;
    if (!ScrollerItems) return out;
    for (const auto& item : ScrollerItems->items())
        if (item.object && item.object->activeSelf())
            if (auto* view = item.object->GetComponent<GuildSiegeIslandSelectView>()) out.push_back(view);
    return out;
}

void SiegeIslandsSelectPopup::Refresh() {
    for (std::size_t j = 0; j < _selected.size(); ++j) {
        const bool filled = static_cast<bool>(_selected[j]);
        if (j < EmptyIslands.size() && EmptyIslands[j]) EmptyIslands[j]->SetActive(!filled);
        if (j < SelectedIslands.size() && SelectedIslands[j]) {
            SelectedIslands[j]->gameObject().SetActive(filled);
            if (filled) SelectedIslands[j]->Init(_selected[j]);
        }
    }
    for (GuildSiegeIslandSelectView* view : AllIslands()) {
        // Compared by LocationID and not by pointer, since a slot may hold the object from
        // Locations and the view the one from AvailableLocations.
        bool held = false;
        for (const auto& island : _selected)
            held = held || (island && view->Data && island->LocationID == view->Data->LocationID);
        view->IsSelected(held);
    }
}

void SiegeIslandsSelectPopup::OnIslandClick(GuildSiegeIslandSelectView& item) {
    if (!item.Data) return;
    if (item.IsSelected()) {
        item.IsSelected(false);
        // Freeing a slot leaves a gap and moves no other island, because the position in _selected
        // is the slot id that gets sent.
        for (auto& island : _selected) {
            if (island && island->LocationID == item.Data->LocationID) {
                island = nullptr;
                break;
            }
        }
    } else {
        // With slots {A, empty, C} a tap on D fills index 1. When all slots are full the loop
        // changes nothing and the island stays unmarked.
        for (auto& island : _selected) {
            if (island) continue;
            island = item.Data;
            item.IsSelected(true);
            break;
        }
    }
    Refresh();
}

void SiegeIslandsSelectPopup::OnSelectedIslandClick(GuildSiegeIslandSelectView& item) {
    for (std::size_t j = 0; j < SelectedIslands.size() && j < _selected.size(); ++j) {
        if (SelectedIslands[j].get() != &item) continue;
        _selected[j] = nullptr;
        break;
    }
    Refresh();
}

bool SiegeIslandsSelectPopup::Changed() const {
    for (std::size_t i = 0; i < _selected.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        std::shared_ptr<const ServiceSiegeLocationData> current;
        if (_siege)
            for (const auto& location : _siege->Locations)
                if (location && location->SlotID == slot) {
                    current = location;
                    break;
                }
        // Order counts: current islands 7, 9 against a choice of 9, 7 is a change. So is an empty
        // slot, or a slot the siege status has no location for.
        if (!current || !_selected[i] || current->LocationID != _selected[i]->LocationID) return true;
    }
    return false;
}

void SiegeIslandsSelectPopup::OnDone() {
    // One empty slot is enough to stop here with the popup still open, even if there is no popup
    // manager to show the message.
    for (const auto& island : _selected) {
        if (island) continue;
        if (PopupManager* popups = Managers::Popup())
            popups->Message(LocalizationUtil::LocalizeMessage("You must select 5 defense Islands to continue.",
                                                              "Siege Island Error Message"),
                            {}, {}, 4.0f, 0, 600, 208);
        return;
    }
    StartCoroutine(Save());
}

engine::Routine SiegeIslandsSelectPopup::Save() {
    PopupManager* popups = Managers::Popup();
    const engine::Handle<Popup> loading(popups ? popups->Loading("", {}, {}, true, false) : nullptr);
    // Parallel lists: slots[i] names the slot that locations[i] goes to. Both are filled before
    // the coroutine first yields, so later taps can't alter what is sent.
    std::vector<int> slots;
    std::vector<int> locations;
    for (std::size_t i = 0; i < _selected.size(); ++i) {
        slots.push_back(static_cast<int>(i) + 1);
        locations.push_back(_selected[i] ? _selected[i]->LocationID : 0);
    }
    GuildSiegeManager* sieges = Managers::GuildSiege();
    // An unchanged choice sends nothing and just closes. After a request the popup also closes,
    // whatever the outcome was.
    if (Changed() && sieges) {
        engine::Routine request = sieges->SelectGuildSiegeLocation(slots, locations);
        if (request.IsValid()) co_yield std::move(request);
    }
    if (loading) loading->Hide();
    Hide();
}
