/*
 * Keeps owned objects in a vector whose slots may be empty, with each object storing its own slot
 * number. Take empties a slot without shifting the rest, and Compact later closes the gaps and
 * renumbers the objects. Methods that work by position compact first, because only then does a
 * slot number equal a position.
 */
#include "engine/ObjectList.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

ObjectList::~ObjectList() {
    Clear();
}

bool ObjectList::Holds(const GameObject* object) const {
    // The slot number alone proves nothing, since an object of another list has one too; the
    // pointer in that slot must match.
    return object && object->slot_ < items_.size() && items_[object->slot_].get() == object;
}

void ObjectList::PushBack(Owned object) {
    if (!object) return;
    // Holes are dropped once they outnumber the objects, so they cost amortised constant time.
    if (items_.size() - live_ > live_ && items_.size() >= 16) Compact();
    object->slot_ = items_.size();
    items_.push_back(std::move(object));
    ++live_;
}

ObjectList::Owned ObjectList::Take(GameObject* object) {
    if (!Holds(object)) return nullptr;
    Owned owned = std::move(items_[object->slot_]);
    --live_;
    if (live_ == 0) {
        items_.clear();
        first_ = 0;
    }
    return owned;
}

// Advances first_ past leading holes and keeps it there, so repeated calls do not rescan them.
GameObject* ObjectList::Front() const {
    while (first_ < items_.size() && !items_[first_]) ++first_;
    return first_ < items_.size() ? items_[first_].get() : nullptr;
}

GameObject* ObjectList::At(std::size_t index) const {
    if (index >= live_) return nullptr;
    Compact();
    return items_[index].get();
}

int ObjectList::IndexOf(const GameObject* object) const {
    if (!Holds(object)) return -1;
    Compact();
    return static_cast<int>(object->slot_);
}

void ObjectList::Move(std::size_t from, std::size_t to) {
    Compact();
    if (from >= items_.size() || to >= items_.size() || from == to) return;
    // Moving 3 to 1 turns A B C D into A D B C; moving 1 to 3 gives A C D B.
    if (to < from)
        std::rotate(items_.begin() + to, items_.begin() + from, items_.begin() + from + 1);
    else
        std::rotate(items_.begin() + from, items_.begin() + from + 1, items_.begin() + to + 1);
    // Only slots between the two positions changed owner, so only those are renumbered.
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i) items_[i]->slot_ = i;
}

void ObjectList::Clear() {
    // The objects are moved out and the counters reset first, so a destructor that reaches this
    // list finds it empty.
    std::vector<Owned> items = std::move(items_);
    items_.clear();
    live_ = 0;
    first_ = 0;
    items.clear();
}

std::vector<GameObject*> ObjectList::Pointers() const {
    std::vector<GameObject*> out;
    out.reserve(live_);
    ForEach([&out](GameObject& o) { out.push_back(&o); });
    return out;
}

void ObjectList::Compact() const {
    if (items_.size() == live_ && first_ == 0) return;
    std::size_t out = 0;
    for (std::size_t i = first_; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        items_[i]->slot_ = out;
        if (out != i) items_[out] = std::move(items_[i]);
        ++out;
    }
    items_.resize(out);
    first_ = 0;
}

}  // namespace engine
