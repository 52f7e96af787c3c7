#include "engine/ObjectMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {
namespace {

// GCC announces AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define QUOBBLY_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOBBLY_PLAIN_HEAP 1
#endif
#endif
#if defined(QUOBBLY_PLAIN_HEAP)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 512;
// A size's chunks double from the first to the last: a size with few objects takes little memory,
// and one with very many lies in chunks the size of a large page (fewer address translations
// missed in a frame's walk through them).
constexpr std::size_t kFirstChunkBytes = 64 * 1024;
constexpr std::size_t kLastChunkBytes = 2 * 1024 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::size_t chunkBytes = kFirstChunkBytes;
};

struct ChunkFree {
    void operator()(std::byte* chunk) const { std::free(chunk); }
};

// Chunks are kept for the life of the process: objects are made and destroyed again and again,
// and a pool that never shuts down cannot be used after it is gone (nor by a block freed on
// another thread).
struct Pool {
    std::array<SizeClass, kLargest / kGranule> classes;
    std::vector<std::unique_ptr<std::byte, ChunkFree>> chunks;
};

Pool& ThePool() {
    thread_local Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* AllocateObjectMemory(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    SizeClass& sc = pool.classes[ClassOf(size)];
    if (FreeSlot* slot = sc.free) {
        sc.free = slot->next;
        return slot;
    }
    const std::size_t slotBytes = (ClassOf(size) + 1) * kGranule;
    if (sc.next == nullptr || static_cast<std::size_t>(sc.end - sc.next) < slotBytes) {
        const std::size_t bytes = sc.chunkBytes;
        sc.chunkBytes = std::min(bytes * 2, kLastChunkBytes);
        auto* chunk = static_cast<std::byte*>(std::aligned_alloc(bytes, bytes));
        if (!chunk) throw std::bad_alloc();
        if (bytes == kLastChunkBytes) madvise(chunk, bytes, MADV_HUGEPAGE);
        pool.chunks.emplace_back(chunk);
        sc.next = chunk;
        sc.end = sc.next + bytes;
    }
    void* memory = sc.next;
    sc.next += slotBytes;
    return memory;
}

void FreeObjectMemory(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    SizeClass& sc = ThePool().classes[ClassOf(size)];
    auto* slot = static_cast<FreeSlot*>(memory);
    slot->next = sc.free;
    sc.free = slot;
}

}  // namespace engine::detail
