#pragma once
// Memory for the nodes of one JSON tree. Regions are aligned to the largest region size, so a
// node finds its region, and through it its tree and text, from its own address: nodes carry no
// pointer back. Everything goes at once with the tree; regions are then kept for the next tree
// of this thread (the next reply is usually about as large as the last), up to a limit. Pieces
// larger than a region get an allocation of their own. A piece is named by a 32-bit reference.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VyxCore::Data {

struct JSONTree;

struct JSONRegion {
    JSONTree* tree;
    const char* text;
    std::uint32_t textLen;
    std::uint32_t size;
    std::uint32_t index;
    // 1 + the index of the slab it was cut from; 0 for a region allocated on its own.
    std::uint32_t slab;
};

class JSONArena {
  public:
    using Ref = std::uint32_t;
    // No piece has this reference (it would be the first region's header).
    static constexpr Ref kNoRef = 0;
    static constexpr std::size_t kRegionBytes = 32 * 1024;
    static constexpr std::size_t kHeaderBytes = 32;
    // The most a piece inside a full region can hold.
    static constexpr std::size_t kRegionCapacity = kRegionBytes - kHeaderBytes;

    JSONArena(JSONTree* tree, const char* text, std::size_t textLen, std::size_t expected);
    ~JSONArena();
    JSONArena(const JSONArena&) = delete;
    JSONArena& operator=(const JSONArena&) = delete;

    // Memory aligned for pointers, valid until the arena goes. Pieces that must lie inside a
    // region (nodes) are at most kRegionCapacity bytes.
    Ref Allocate(std::size_t bytes);
    void* Resolve(Ref ref) const {
        if (ref & kBigBit) return bigs_[ref & ~kBigBit].get();
        return reinterpret_cast<std::byte*>(regions_[ref >> kOffsetBits]) +
               (std::size_t{ref & kOffsetMask} << 3);
    }
    template <class T>
    T* As(Ref ref) const {
        return static_cast<T*>(Resolve(ref));
    }

    static_assert(sizeof(JSONRegion) <= kHeaderBytes);

    static const JSONRegion& RegionOf(const void* inside) {
        return *reinterpret_cast<const JSONRegion*>(reinterpret_cast<std::uintptr_t>(inside) &
                                                    ~std::uintptr_t{kRegionBytes - 1});
    }

    // Frees the regions this thread keeps for later trees.
    static void ReleaseKept();

  private:
    static constexpr int kOffsetBits = 12;
    static constexpr Ref kOffsetMask = (Ref{1} << kOffsetBits) - 1;
    static constexpr Ref kBigBit = Ref{1} << 31;

    JSONRegion* NewRegion(std::size_t atLeast);

    JSONTree* tree_;
    const char* text_;
    std::uint32_t textLen_;
    std::vector<JSONRegion*> regions_;
    std::vector<std::unique_ptr<std::byte[]>> bigs_;
    std::size_t used_ = 0;
    std::size_t nextSize_;
};

}  // namespace VyxCore::Data
