#pragma once
// The slots through which a lower folder reaches a manager, a popup or a hook of a higher one.
// Each slot is one object beside the interface it carries, listed by name in one registry; the
// higher side fills it while it is started (the composition root fills the hooks) and empties it
// when it stops. A slot filled with an owner reads as empty once that owner is gone. The registry
// lists the empty slots, so a start-up that left one unfilled shows which.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Lifetime.h"

class InterfaceSlotBase {
  public:
    InterfaceSlotBase(const InterfaceSlotBase&) = delete;
    InterfaceSlotBase& operator=(const InterfaceSlotBase&) = delete;

    std::string_view Name() const { return name_; }
    virtual bool Filled() const = 0;
    // Empties the slot, whoever filled it.
    virtual void Clear() = 0;

  protected:
    // Slots live as long as the program: define them at namespace scope.
    explicit InterfaceSlotBase(std::string_view name);
    ~InterfaceSlotBase() = default;

  private:
    std::string_view name_;
};

template <class I>
class InterfaceSlot final : public InterfaceSlotBase {
  public:
    explicit InterfaceSlot(std::string_view name) : InterfaceSlotBase(name) {}

    // None while empty or once the owner that filled it is gone.
    I* Get() const { return value_ != nullptr && owner_.Alive() ? value_ : nullptr; }
    // Without an owner the filler empties the slot itself when it stops.
    void Set(I* value, engine::LifetimeWatch owner = {}) {
        value_ = value;
        owner_ = value != nullptr ? std::move(owner) : engine::LifetimeWatch{};
    }
    // Empties the slot only while it holds this value, so a newer filler keeps its place.
    void Release(const I* value) {
        if (value_ == value) Set(nullptr);
    }
    bool Filled() const override { return Get() != nullptr; }
    void Clear() override { Set(nullptr); }

  private:
    I* value_ = nullptr;
    engine::LifetimeWatch owner_;
};

// A slot's name as a template argument, so that an interface names its slot where it is declared.
template <std::size_t N>
struct SlotName {
    constexpr SlotName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view View() const { return {chars, N - 1}; }
    char chars[N];
};

// The base of an interface that a higher folder fills: `class IFoo : public Neighbour<IFoo, "IFoo">`
// gives IFoo::Current() and IFoo::SetCurrent() over one slot of that name in the registry.
template <class I, SlotName Name>
class Neighbour {
  public:
    static I* Current() { return slot_.Get(); }
    static void SetCurrent(I* value, engine::LifetimeWatch owner = {}) { slot_.Set(value, std::move(owner)); }

  protected:
    ~Neighbour() = default;

  private:
    inline static InterfaceSlot<I> slot_{Name.View()};
};

// A plain function of a higher folder, filled once by the composition root.
template <class Signature>
class HookSlot final : public InterfaceSlotBase {
  public:
    explicit HookSlot(std::string_view name) : InterfaceSlotBase(name) {}

    const std::function<Signature>& Get() const { return hook_; }
    void Set(std::function<Signature> hook) { hook_ = std::move(hook); }
    bool Filled() const override { return static_cast<bool>(hook_); }
    void Clear() override { hook_ = nullptr; }

  private:
    std::function<Signature> hook_;
};

namespace InterfaceSlots {
// Every slot of the program, by name.
std::vector<InterfaceSlotBase*> All();
// The names of the empty slots, in name order.
std::vector<std::string> Empty();
// The slot of that name; none when there is no such slot.
InterfaceSlotBase* Find(std::string_view name);
}  // namespace InterfaceSlots
