#pragma once
// A display list whose elements are laid out in a layout container: each element made joins the
// container as a fixed-size item (the size of its root widget), each removed one leaves it. Once
// populated, the container is refreshed and the optional scroll area's content length becomes the
// container's inner width (horizontal) or height (vertical). View is the component on each element
// that shows a Data item (its SetData).
#include "engine/DisplayList.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiWidget.h"

template <class View, class Data>
class LayoutDisplayList : public engine::DisplayList<Data> {
  public:
    engine::Handle<engine::LayoutContainer> Container;
    engine::Handle<engine::ScrollArea> Scroller;

    LayoutDisplayList() {
        this->bind = [](engine::GameObject& element, const Data& item) {
            if (View* view = element.GetComponent<View>()) view->SetData(item);
        };
    }

    // Takes the first layout container and scroll area among the children.
    void Reset() {
        Container = this->gameObject().template GetComponentInChildren<engine::LayoutContainer>(true);
        Scroller = this->gameObject().template GetComponentInChildren<engine::ScrollArea>(true);
    }

    void Awake() override {
        this->onElementAdded.AddListener(*this, [this](engine::GameObject& element) {
            if (!Container) return;
            const engine::Widget* widget = element.GetComponent<engine::Widget>();
            Container->AddFixedSize(element, widget ? widget->size() : engine::Vector2{});
        });
        this->onElementRemoved.AddListener(*this, [this](engine::GameObject& element) {
            if (Container) Container->Remove(element);
        });
    }

  protected:
    void OnPopulated() override {
        if (!Scroller || !Container) return;
        Container->Refresh();
        Scroller->SetContentLength(Scroller->axis() == engine::ScrollAxis::Horizontal
                                       ? Container->innerWidth()
                                       : Container->innerHeight());
    }
};
