#pragma once
// Bump allocation for the nodes of one JSON tree: everything is given back at once when the tree
// goes, so a node costs its own bytes and nothing more. Chunks grow from small to keep small
// replies small; a request larger than a quarter chunk gets a chunk of its own.
#include <cstddef>
#include <memory>
#include <vector>

namespace VyxCore::Data {

class JSONArena {
  public:
    JSONArena() = default;
    JSONArena(const JSONArena&) = delete;
    JSONArena& operator=(const JSONArena&) = delete;

    // Uninitialised memory aligned for pointers, valid until the arena goes.
    void* Allocate(std::size_t bytes);

  private:
    static constexpr std::size_t kFirstChunk = 1024;
    static constexpr std::size_t kLargestChunk = 64 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t chunkSize_ = kFirstChunk;
};

}  // namespace VyxCore::Data
