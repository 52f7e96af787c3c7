/*
 * Keeps an ordered list of sized items and turns it into child positions inside the container's
 * rectangle. Changing the list moves nothing by itself: Refresh drops items whose objects are
 * gone, fits the rectangle if asked and then places the rest. Measuring and placing share the
 * Counts test, so an item left out of the inner size gets no slot either. The y axis points up, so
 * a column runs from the top edge towards smaller y.
 */
#include "engine/UiLayout.h"

#include <algorithm>

#include "engine/UiTree.h"

namespace engine {

std::vector<LayoutContainer::Item>::iterator LayoutContainer::FindItem(const GameObject& object) {
    return std::find_if(items_.begin(), items_.end(),
                        [&object](const Item& item) { return item.object.get() == &object; });
}

void LayoutContainer::AddFixedSize(GameObject& object, Vector2 size) {
    // Removing first keeps an object from being held twice.
    Remove(object);
    items_.push_back({object.handle(), size});
}

void LayoutContainer::Insert(GameObject& object, Vector2 size, std::size_t index) {
    Remove(object);
    // Limited after the removal, which may have shortened the list: with three items, moving one
    // of them to index 3 leaves two, so the index becomes 2.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), Item{object.handle(), size});
}

bool LayoutContainer::Remove(const GameObject& object) {
    const auto it = FindItem(object);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
}

void LayoutContainer::MoveToFront(const GameObject& object) {
    const auto it = FindItem(object);
    // Rotating moves the item without disturbing the order of the others: A B C with C to the
    // front becomes C A B.
    if (it != items_.end()) std::rotate(items_.begin(), it, it + 1);
}

void LayoutContainer::MoveToEnd(const GameObject& object) {
    const auto it = FindItem(object);
    if (it != items_.end()) std::rotate(it, it + 1, items_.end());
}

void LayoutContainer::Clear() {
    items_.clear();
}

std::vector<LayoutContainer::Item> LayoutContainer::items() const {
    std::vector<Item> out;
    for (const Item& item : items_)
        if (item.object) out.push_back(item);
    return out;
}

float LayoutContainer::AlongAxis() const {
    float total = 0;
    int count = 0;
    for (const Item& item : items_) {
        if (!Counts(item)) continue;
        total += axis_ == LayoutAxis::Horizontal ? item.size.x : item.size.y;
        ++count;
    }
    // There is one gap fewer than items, so three items of 2 with spacing 0.5 need 7; the max
    // keeps an empty list from subtracting a gap.
    return total + spacing * static_cast<float>(std::max(0, count - 1));
}

float LayoutContainer::AcrossAxis() const {
    float largest = 0;
    for (const Item& item : items_)
        if (Counts(item))
            largest = std::max(largest, axis_ == LayoutAxis::Horizontal ? item.size.y : item.size.x);
    return largest;
}

float LayoutContainer::innerWidth() const {
    return (axis_ == LayoutAxis::Horizontal ? AlongAxis() : AcrossAxis()) + 2 * marginX;
}

float LayoutContainer::innerHeight() const {
    return (axis_ == LayoutAxis::Vertical ? AlongAxis() : AcrossAxis()) + 2 * marginY;
}

void LayoutContainer::Refresh() {
    // This has to come before the placing loop, which dereferences every handle.
    std::erase_if(items_, [](const Item& item) { return !item.object; });
    if (fitToContent) {
        const Rect r = rect();
        // The top edge is taken before the size changes, so the rectangle grows downwards: y 0 and
        // height 4 with an inner height of 6 become y -2 and height 6.
        const float top = r.y + r.height;
        SetRect({r.x, top - innerHeight(), innerWidth(), innerHeight()});
    }
    // Read again because the fitting above may have replaced the rectangle.
    const Rect r = rect();
    float x = r.x + marginX;
    float y = r.y + r.height - marginY;
    for (const Item& item : items_) {
        GameObject& object = *item.object;
        // Comes before the Counts test, so an inactive item that takes no slot still becomes a
        // child of the container.
        if (object.transform().parent() != &transform()) object.SetParent(&gameObject(), false);
        if (!Counts(item)) continue;
        const float z = object.transform().localPosition().z;
        // x and y mark the slot's upper-left corner, so the centre lies half a size to the right
        // and below; the object keeps its own depth.
        object.transform().SetLocalPosition({x + item.size.x / 2, y - item.size.y / 2, z});
        if (axis_ == LayoutAxis::Horizontal)
            x += item.size.x + spacing;
        else
            y -= item.size.y + spacing;
    }
}

std::optional<Rect> LayoutContainer::FirstItemBounds() const {
    for (const Item& item : items_) {
        if (!Counts(item)) continue;
        const Vector3 at = item.object->transform().localPosition();
        // Positions are slot centres, so half the size leads back to the lower-left corner: a
        // centre at x 3 with width 2 starts at 2.
        return Rect{at.x - item.size.x / 2, at.y - item.size.y / 2, item.size.x, item.size.y};
    }
    return std::nullopt;
}

void LayoutContainer::Reshape(Vector2 lower, Vector2 upper, bool moveChildren) {
    const Rect before = rect();
    // Moving the lower corner shifts the origin and takes the same amount off the size: width 10
    // with lower.x 1 and upper.x 2 becomes 11.
    SetRect({before.x + lower.x, before.y + lower.y, before.width - lower.x + upper.x,
             before.height - lower.y + upper.y});
    if (!moveChildren) return;
    // The middle comes from the old rectangle because the children still sit where it put them; a
    // child exactly on it moves with the upper corner.
    const float middleX = before.x + before.width / 2;
    const float middleY = before.y + before.height / 2;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        Transform& child = gameObject().GetChild(i)->transform();
        Vector3 at = child.localPosition();
        at.x += at.x < middleX ? lower.x : upper.x;
        at.y += at.y < middleY ? lower.y : upper.y;
        child.SetLocalPosition(at);
    }
}

std::string LayoutContainer::Describe() const {
    return std::string("Layout ") + (axis_ == LayoutAxis::Horizontal ? "row" : "column") + " " +
           std::to_string(items().size()) + " items " + UiTree::Number(innerWidth()) + "x" +
           UiTree::Number(innerHeight());
}

}  // namespace engine
