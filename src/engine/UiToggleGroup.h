#pragma once
// Radio toggles (tabs): at most one of its toggles is on. Selecting one turns the others off; the
// toggles raise their own onValueChanged, then the group raises onSelectionChanged with the index.
// With notify false all of it happens silently. A destroyed toggle keeps its index and reads as
// none; selecting it selects nothing.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiToggle.h"
#include "engine/UiWidget.h"

namespace engine {

class ToggleGroup : public Widget {
  public:
    UiEvent<int> onSelectionChanged;

    // Adds the toggle as the next index (a toggle belongs to one group at a time); an added toggle
    // that is on becomes the selection.
    int Add(Toggle& toggle);
    int count() const { return static_cast<int>(toggles_.size()); }
    Toggle* At(int index) const;
    // -1 when none is on.
    int selectedIndex() const;
    void Select(int index, bool notify = true);
    void Select(Toggle& toggle, bool notify = true);
    // Every toggle off.
    void Clear(bool notify = true) { Select(-1, notify); }

    std::string Describe() const override;

  private:
    int IndexOf(const Toggle& toggle) const;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
