#pragma once
// The owned, ordered objects of a parent or a scene. Taking an object out leaves a hole instead
// of shifting its later siblings, so destroying every child or root one at a time costs linear
// time; holes go at the next positional read (index, sibling order) or once they outnumber the
// objects. Each object knows its slot, so taking it out needs no search.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class ObjectList {
  public:
    using Owned = std::unique_ptr<GameObject>;

    ObjectList() = default;
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    void PushBack(Owned object);
    // Null when the object is not in this list.
    Owned Take(GameObject* object);
    // The first object; null when empty. Positional reads may drop holes, which changes nothing
    // that can be seen.
    GameObject* Front() const;
    GameObject* At(std::size_t index) const;
    // The object's position among the objects; -1 when not in this list.
    int IndexOf(const GameObject* object) const;
    // Moves the object at `from` to `to`, keeping the order of the others.
    void Move(std::size_t from, std::size_t to);
    // Destroys every object, first to last.
    void Clear();

    // Objects in order, skipping holes. `f` must not add or take objects of this list.
    template <class F>
    void ForEach(F&& f) const {
        for (std::size_t i = first_; i < items_.size(); ++i)
            if (items_[i]) f(*items_[i]);
    }
    template <class P>
    GameObject* FindFirst(P&& pred) const {
        for (std::size_t i = first_; i < items_.size(); ++i)
            if (items_[i] && pred(*items_[i])) return items_[i].get();
        return nullptr;
    }
    std::vector<GameObject*> Pointers() const;

  private:
    void Compact() const;
    bool Holds(const GameObject* object) const;

    mutable std::vector<Owned> items_;
    std::size_t live_ = 0;
    // Every slot before first_ is a hole.
    mutable std::size_t first_ = 0;
};

}  // namespace engine
