#include "net/JSONArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <new>

namespace VyxCore::Data {

namespace {

constexpr std::size_t kSmallestRegion = 4 * 1024;
constexpr std::size_t kRegionSizes = 4;  // 4 KiB to 32 KiB
static_assert(kSmallestRegion << (kRegionSizes - 1) == JSONArena::kRegionBytes);
constexpr std::size_t kFull = kRegionSizes - 1;

// GCC announces AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define QUOBBLY_ARENA_FREES_ALL 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOBBLY_ARENA_FREES_ALL 1
#endif
#endif
#if defined(QUOBBLY_ARENA_FREES_ALL)
// Sanitizer builds free every region, so that a node used after its tree is caught.
constexpr std::size_t kKeptBytes = 0;
constexpr bool kSlabs = false;
#else
constexpr std::size_t kKeptBytes = 64 * 1024 * 1024;
constexpr bool kSlabs = true;
#endif

// Full regions are cut from slabs of this many, so that few aligned allocations are made.
constexpr std::size_t kSlabRegions = 64;
constexpr std::size_t kSlabBytes = kSlabRegions * JSONArena::kRegionBytes;
// A slab is the size of a large page and aligned to one, which the kernel is asked to back it
// with: a wide tree's nodes then miss few address translations.
constexpr std::align_val_t kSlabAlign{kSlabBytes};

constexpr std::align_val_t kAlign{JSONArena::kRegionBytes};

std::size_t SizeClass(std::size_t bytes) {
    return static_cast<std::size_t>(std::countr_zero(bytes / kSmallestRegion));
}

struct Slab {
    std::byte* base = nullptr;
    // Its regions now in the kept lists.
    std::size_t kept = 0;
};

// Regions of this thread's finished trees, by size. Never destroyed: a tree that outlives the
// thread's other objects may still give its regions back.
struct Kept {
    std::array<std::vector<JSONRegion*>, kRegionSizes> regions;
    std::vector<Slab> slabs;
    std::size_t bytes = 0;

    void Keep(JSONRegion* region) {
        regions[SizeClass(region->size)].push_back(region);
        bytes += region->size;
        if (region->slab) ++slabs[region->slab - 1].kept;
    }

    JSONRegion* Take(std::size_t size) {
        std::vector<JSONRegion*>& list = regions[SizeClass(size)];
        if (list.empty()) return nullptr;
        JSONRegion* region = list.back();
        list.pop_back();
        bytes -= size;
        if (region->slab) --slabs[region->slab - 1].kept;
        return region;
    }

    // Frees the slabs whose regions are all kept (and, with `all`, every region of its own).
    void Trim(bool all) {
        for (std::size_t s = 0; s < slabs.size(); ++s) {
            Slab& slab = slabs[s];
            if (!slab.base || slab.kept < kSlabRegions || (!all && bytes <= kKeptBytes)) continue;
            std::erase_if(regions[kFull], [s](JSONRegion* r) { return r->slab == s + 1; });
            bytes -= kSlabBytes;
            ::operator delete(static_cast<void*>(slab.base), kSlabAlign);
            slab = Slab{};
        }
        for (auto& list : regions) {
            std::erase_if(list, [this, all](JSONRegion* r) {
                if (r->slab || (!all && bytes <= kKeptBytes)) return false;
                bytes -= r->size;
                ::operator delete(static_cast<void*>(r), kAlign);
                return true;
            });
        }
    }

    void AddSlab() {
        auto* base = static_cast<std::byte*>(::operator new(kSlabBytes, kSlabAlign));
        madvise(base, kSlabBytes, MADV_HUGEPAGE);
        slabs.push_back({base, 0});
        for (std::size_t r = 0; r < kSlabRegions; ++r) {
            auto* region = new (base + r * JSONArena::kRegionBytes) JSONRegion{
                nullptr, nullptr, 0, JSONArena::kRegionBytes, 0, static_cast<std::uint32_t>(slabs.size())};
            Keep(region);
        }
    }
};

Kept& TheKept() {
    thread_local Kept* kept = new Kept;
    return *kept;
}

}  // namespace

JSONArena::JSONArena(JSONTree* tree, const char* text, std::size_t textLen, std::size_t expected)
    : tree_(tree), text_(text), textLen_(static_cast<std::uint32_t>(textLen)) {
    std::size_t size = std::bit_ceil(std::max(expected, kSmallestRegion));
    nextSize_ = std::min(size, kRegionBytes);
}

JSONArena::~JSONArena() {
    Kept& kept = TheKept();
    for (JSONRegion* region : regions_) kept.Keep(region);
    if (kept.bytes > kKeptBytes) kept.Trim(false);
}

void JSONArena::ReleaseKept() {
    TheKept().Trim(true);
}

JSONRegion* JSONArena::NewRegion(std::size_t atLeast) {
    std::size_t size = nextSize_;
    while (size < atLeast + kHeaderBytes) size *= 2;
    nextSize_ = std::min(size * 2, kRegionBytes);
    Kept& kept = TheKept();
    JSONRegion* region = kept.Take(size);
    if (!region && kSlabs && size == kRegionBytes) {
        kept.AddSlab();
        region = kept.Take(size);
    }
    if (!region) {
        region = new (::operator new(size, kAlign))
            JSONRegion{nullptr, nullptr, 0, static_cast<std::uint32_t>(size), 0, 0};
    }
    region->tree = tree_;
    region->text = text_;
    region->textLen = textLen_;
    region->index = static_cast<std::uint32_t>(regions_.size());
    regions_.push_back(region);
    used_ = kHeaderBytes;
    return region;
}

JSONArena::Ref JSONArena::Allocate(std::size_t bytes) {
    bytes = (bytes + 7) / 8 * 8;
    if (bytes == 0) bytes = 8;
    if (bytes > kRegionCapacity) {
        bigs_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
        return kBigBit | static_cast<Ref>(bigs_.size() - 1);
    }
    if (regions_.empty() || used_ + bytes > regions_.back()->size) NewRegion(bytes);
    const Ref ref = (static_cast<Ref>(regions_.size() - 1) << kOffsetBits) | static_cast<Ref>(used_ >> 3);
    used_ += bytes;
    return ref;
}

}  // namespace VyxCore::Data
