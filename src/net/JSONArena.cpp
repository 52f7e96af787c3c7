#include "net/JSONArena.h"

namespace VyxCore::Data {

void* JSONArena::Allocate(std::size_t bytes) {
    // Every node type holds pointers at most.
    constexpr std::size_t align = alignof(void*);
    bytes = (bytes + align - 1) / align * align;
    if (bytes == 0) bytes = align;
    if (bytes > left_) {
        if (bytes > chunkSize_ / 4) {
            chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
            return chunks_.back().get();
        }
        chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(chunkSize_));
        next_ = chunks_.back().get();
        left_ = chunkSize_;
        if (chunkSize_ < kLargestChunk) chunkSize_ *= 2;
    }
    void* at = next_;
    next_ += bytes;
    left_ -= bytes;
    return at;
}

}  // namespace VyxCore::Data
