#pragma once
// A layout container: a rectangle (its bounds, in its object's space) that lays out fixed-size
// items in a row (left to right) or a column (top to bottom), starting at its upper-left corner
// inside the margins, with spacing between items. Items are objects (children of the container
// when laid out); each is placed with its centre in its slot. A sizer is a container that also
// fits its rectangle to what it holds when refreshed.
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiWidget.h"

namespace engine {

enum class LayoutAxis { Horizontal, Vertical };

class LayoutContainer : public Widget {
  public:
    struct Item {
        Handle<GameObject> object;
        Vector2 size;
    };

    explicit LayoutContainer(LayoutAxis axis = LayoutAxis::Vertical) : axis_(axis) {}

    LayoutAxis axis() const { return axis_; }
    float spacing = 0;
    float marginX = 0;  // left and right
    float marginY = 0;  // top and bottom
    // A sizer's rectangle takes the inner size on each refresh, its upper-left corner kept.
    bool fitToContent = false;
    // Items whose objects are inactive take no slot (nor space in the inner size) while so.
    bool skipInactive = false;

    // At the end; an object already held is moved to the end with its new size.
    void AddFixedSize(GameObject& object, Vector2 size);
    // At the index (limited to the item count).
    void Insert(GameObject& object, Vector2 size, std::size_t index);
    bool Remove(const GameObject& object);
    void MoveToFront(const GameObject& object);
    void MoveToEnd(const GameObject& object);
    void Clear();
    // The items whose objects still exist, in order.
    std::vector<Item> items() const;
    std::size_t itemCount() const { return items().size(); }

    // Places the items (children of the container) and forgets those whose objects are gone.
    void Refresh();
    // The size the items need: along the axis their sizes and the spacing between them, across it
    // the largest item; margins included on both sides.
    float innerWidth() const;
    float innerHeight() const;
    // The first item's rectangle in the container's space, after the last refresh.
    std::optional<Rect> FirstItemBounds() const;

    // Moves the lower-left corner by lower and the upper-right corner by upper. With moveChildren
    // each child keeps its distance to the nearer edge on each axis.
    void Reshape(Vector2 lower, Vector2 upper, bool moveChildren);

    std::string Describe() const override;

  private:
    std::vector<Item>::iterator FindItem(const GameObject& object);
    float AlongAxis() const;
    float AcrossAxis() const;
    bool Counts(const Item& item) const { return item.object && (!skipInactive || item.object->activeSelf()); }

    LayoutAxis axis_;
    std::vector<Item> items_;
};

}  // namespace engine
