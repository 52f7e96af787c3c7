/*
 * Lets one toggle of a set be selected at a time. The selection is not stored: selectedIndex finds
 * the first member that is on. Select works through the toggles' own SetIsOn and raises
 * onSelectionChanged last, if the index differs from before.
 */
#include "engine/UiToggleGroup.h"

namespace engine {

int ToggleGroup::Add(Toggle& toggle) {
    int index = IndexOf(toggle);
    if (index >= 0) return index;
    if (ToggleGroup* previous = toggle.group_.get()) {
        // The slot is emptied, not erased, so the indices of the previous group's other toggles do
        // not shift.
        for (auto& h : previous->toggles_)
            if (h.get() == &toggle) h.Reset();
    }
    toggle.group_ = this;
    toggles_.emplace_back(&toggle);
    index = count() - 1;
    // A toggle that arrives switched on takes over the selection without raising events.
    if (toggle.isOn()) Select(index, false);
    return index;
}

Toggle* ToggleGroup::At(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return toggles_[static_cast<std::size_t>(index)].get();
}

int ToggleGroup::selectedIndex() const {
    for (int i = 0; i < count(); ++i)
        if (Toggle* t = At(i); t && t->isOn()) return i;
    return -1;
}

void ToggleGroup::Select(int index, bool notify) {
    Toggle* chosen = At(index);
    // No slot matches -1, so an index without a toggle switches every toggle off.
    if (!chosen) index = -1;
    int before = selectedIndex();
    LifetimeWatch alive = Watch();
    // Off first, so listeners of the new one see a single selection.
    for (int i = 0; i < count() && alive.Alive(); ++i)
        if (Toggle* t = At(i); t && i != index) t->SetIsOn(false, notify);
    if (!alive.Alive()) return;
    // Looked up again, because a listener of a toggle switched off may have destroyed the chosen
    // one.
    if (Toggle* t = At(index)) t->SetIsOn(true, notify);
    if (alive.Alive() && notify && selectedIndex() != before) onSelectionChanged.Invoke(selectedIndex());
}

void ToggleGroup::Select(Toggle& toggle, bool notify) {
    int index = IndexOf(toggle);
    if (index >= 0) Select(index, notify);
}

std::string ToggleGroup::Describe() const {
    return "ToggleGroup " + std::to_string(selectedIndex());
}

int ToggleGroup::IndexOf(const Toggle& toggle) const {
    for (int i = 0; i < count(); ++i)
        if (At(i) == &toggle) return i;
    return -1;
}

}  // namespace engine
