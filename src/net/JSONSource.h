#pragma once
// The text shared by all nodes of one JSON tree, and the index of its brackets that the first
// scan of the whole text records. A node's scan jumps over each nested value through the index,
// so taking every level of a deep tree apart costs time linear in the text, not quadratic. Short
// values are left out of the index: scanning through them again costs little.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VyxCore::Data {

struct JSONSource {
    struct Bracket {
        std::uint32_t open = 0;
        // 0 while no closing bracket was found.
        std::uint32_t close = 0;
        // Index of the first bracket after this one's nested brackets.
        std::uint32_t end = 0;
    };

    std::shared_ptr<const std::string> text;
    std::vector<Bracket> brackets;
    bool indexed = false;
};

}  // namespace VyxCore::Data
