#pragma once
// A list view: one element object per data item, made by a factory under the list's object and
// bound to its item. Populating again reuses the elements in order, makes the missing ones and
// destroys the extra ones; each element made or removed is announced.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"

namespace engine {

template <class Data>
class DisplayList : public Component {
  public:
    using Factory = std::function<GameObject*(GameObject& parent)>;
    using Bind = std::function<void(GameObject& element, const Data& item)>;

    Factory factory;
    Bind bind;
    UiEvent<GameObject&> onElementAdded;
    UiEvent<GameObject&> onElementRemoved;

    void Populate(const std::vector<Data>& items) {
        std::erase_if(elements_, [](const Handle<GameObject>& e) { return !e; });
        while (elements_.size() > items.size()) {
            GameObject& extra = *elements_.back();
            elements_.pop_back();
            onElementRemoved.Invoke(extra);
            Destroy(&extra);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i == elements_.size()) {
                GameObject* made = factory ? factory(gameObject()) : nullptr;
                if (!made) return;
                elements_.push_back(made->handle());
                onElementAdded.Invoke(*made);
            }
            if (bind) bind(*elements_[i], items[i]);
        }
        OnPopulated();
    }
    std::vector<GameObject*> elements() const {
        std::vector<GameObject*> out;
        for (const auto& e : elements_)
            if (e) out.push_back(e.get());
        return out;
    }

  protected:
    virtual void OnPopulated() {}

  private:
    std::vector<Handle<GameObject>> elements_;
};

}  // namespace engine
