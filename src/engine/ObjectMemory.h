#pragma once
// Memory for objects and components: those of one size are carved one after another from large
// chunks, so the components a frame walks through lie close together instead of all over the
// heap, and making or destroying one costs a few instructions. Main thread only, like every
// engine object (each thread has pools of its own, so memory freed on another thread is still
// sound). Sanitizer builds use the plain heap, so that a use after destruction is still caught.
#include <cstddef>
#include <new>

namespace engine::detail {

void* AllocateObjectMemory(std::size_t size);
void FreeObjectMemory(void* memory, std::size_t size) noexcept;

// The same memory for the shared blocks of lifetimes (std::allocate_shared).
template <class T>
struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeObjectMemory(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ObjectAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine::detail
