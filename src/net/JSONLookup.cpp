// Finding a child of an object by name. Large objects get a hash index of their names; smaller
// ones keep, per thread, a few cursors: records read their fields in about the order the text has
// them, so the next name is most often just after the last one found, and a 256-bit signature of
// the names present answers most absent names without looking at a child.
#include <array>
#include <atomic>
#include <bit>
#include <cstring>

#include "net/JSONExtra.h"
#include "net/JSONObject.h"
#include "net/JSONTree.h"

namespace VyxCore::Data {

namespace {

// Names are short: compared in place rather than through a library call.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Objects with at most this many names are scanned: cheaper than a cursor.
constexpr std::uint32_t kScannedNames = 4;

// From the name's first and last eight characters (fewer for shorter names) and its length, in a
// few steps whatever its length: names alike in both ends only share a probe sequence.
std::uint64_t NameHash(std::string_view name) {
    const std::size_t size = name.size();
    std::uint64_t head = 0, tail = 0;
    if (size >= 8) {
        std::memcpy(&head, name.data(), 8);
        std::memcpy(&tail, name.data() + size - 8, 8);
    } else if (size >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, name.data(), 4);
        std::memcpy(&b, name.data() + size - 4, 4);
        head = a;
        tail = b;
    } else if (size > 0) {
        head = static_cast<unsigned char>(name[0]) | static_cast<std::uint64_t>(static_cast<unsigned char>(name[size / 2])) << 8 |
               static_cast<std::uint64_t>(static_cast<unsigned char>(name[size - 1])) << 16;
    }
    std::uint64_t h = (head * 0x9E3779B97F4A7C15ull) ^ ((tail + size) * 0xC2B2AE3D27D4EB4Full);
    // Slots are picked by the low bits: mix the high ones down.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

// A name's length and its first, middle and last characters in one word: equal names give equal words.
std::uint32_t NameKey(std::string_view name) {
    if (name.empty()) return 0;
    const auto at = [&name](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
    };
    return (static_cast<std::uint32_t>(name.size()) & 0xFF) | at(0) << 8 | at(name.size() / 2) << 16 |
           at(name.size() - 1) << 24;
}

// One of 256 bits: records look up many names they lack, and a wider signature answers more of
// them without a scan.
unsigned SignatureBit(std::uint32_t key) {
    return (key * 0x9E3779B1u) >> 24;
}

// Objects with at least this many names read from text get a name index at their first lookup.
constexpr std::uint32_t kIndexedNames = 32;

struct Cursor {
    const JSONObject* node = nullptr;
    std::uint64_t tree = 0;
    std::array<std::uint64_t, 4> signatures{};
    std::uint32_t next = 0;
    // Two children share a name: lookups then scan from the front, so that the first one answers.
    bool repeats = false;
    // The node's children as its block holds them (they never change while it keeps them).
    const JSONObject* kids = nullptr;
    std::uint32_t count = 0;
    // Each child's NameKey: a name is compared in full only with the children whose key it has.
    std::array<std::uint32_t, kIndexedNames> keys;
};

constexpr std::size_t kCursors = 8;
thread_local std::array<Cursor, kCursors> t_cursors;
thread_local std::size_t t_lastCursor = 0;

std::atomic<std::uint64_t> g_treeSerials{0};

}  // namespace

std::uint64_t JSONTree::NextSerial() {
    return g_treeSerials.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The index of the first child of that name, through the block's name index (made at the first
// lookup; only each name's first child is entered, so duplicates answer as a scan does).
int JSONObject::IndexedLookup(JSONTree& tree, JSONBlock* block, std::string_view name) {
    std::vector<std::uint32_t>& slots = tree.SideOf(block).names;
    if (slots.empty()) {
        slots.assign(std::bit_ceil(std::size_t{block->count} * 2), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::uint32_t i = 0; i < block->count; ++i) {
            std::string_view key = tree.Node(block, i)->ScannedName();
            std::size_t at = NameHash(key) & mask;
            while (slots[at] != 0 && tree.Node(block, slots[at] - 1)->ScannedName() != key)
                at = (at + 1) & mask;
            if (slots[at] == 0) slots[at] = i + 1;
        }
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = NameHash(name) & mask; slots[at] != 0; at = (at + 1) & mask) {
        const std::uint32_t index = slots[at] - 1;
        if (SameName(tree.Node(block, index)->ScannedName(), name)) return static_cast<int>(index);
    }
    return -1;
}

int JSONObject::IndexOf(std::string_view name) {
    EnsureParsed();
    if (mode() == Mode::KIDS) {
        if (kind() != Type::OBJECT) return -1;
        // A name read from text lies just before its value.
        const JSONRegion& region = JSONArena::RegionOf(this);
        JSONTree& tree = *region.tree;
        const char* text = region.text;
        const auto nameOf = [text](const JSONObject& child) {
            if (child.mode() == Mode::EXTRA || child.nameLen_ == LONG_NAME) return child.ScannedName();
            return std::string_view(text + child.span_.off - 2 - child.nameLen_, child.nameLen_);
        };
        // A record's fields are looked up one after another: its cursor answers without the block.
        Cursor* cursor = &t_cursors[t_lastCursor];
        if (cursor->node != this || cursor->tree != tree.serial) {
            cursor = nullptr;
            for (std::size_t i = 0; i < kCursors && !cursor; ++i)
                if (t_cursors[i].node == this && t_cursors[i].tree == tree.serial) {
                    cursor = &t_cursors[i];
                    t_lastCursor = i;
                }
        }
        if (!cursor) {
            JSONBlock* block = tree.BlockAt(payload_);
            const std::uint32_t count = block->count;
            if (count >= kIndexedNames) return IndexedLookup(tree, block, name);
            const JSONObject* kids = block->inlineNodes();
            if (count <= kScannedNames) {
                for (std::uint32_t i = 0; i < count; ++i)
                    if (SameName(nameOf(kids[i]), name)) return static_cast<int>(i);
                return -1;
            }
            t_lastCursor = (t_lastCursor + 1) % kCursors;
            cursor = &t_cursors[t_lastCursor];
            cursor->node = this;
            cursor->tree = tree.serial;
            cursor->kids = kids;
            cursor->count = count;
            cursor->signatures = {};
            cursor->next = 0;
            cursor->repeats = false;
            std::array<std::uint32_t, kIndexedNames>& keys = cursor->keys;
            for (std::uint32_t i = 0; i < count; ++i) {
                const std::string_view own = nameOf(kids[i]);
                keys[i] = NameKey(own);
                const unsigned bit = SignatureBit(keys[i]);
                cursor->signatures[bit >> 6] |= std::uint64_t{1} << (bit & 63);
                for (std::uint32_t j = 0; j < i && !cursor->repeats; ++j)
                    cursor->repeats = keys[j] == keys[i] && nameOf(kids[j]) == own;
            }
        }
        const std::uint32_t key = NameKey(name);
        const unsigned bit = SignatureBit(key);
        if (!(cursor->signatures[bit >> 6] >> (bit & 63) & 1)) return -1;
        const std::uint32_t* keys = cursor->keys.data();
        const JSONObject* kids = cursor->kids;
        const std::uint32_t count = cursor->count;
        if (cursor->repeats) {
            for (std::uint32_t i = 0; i < count; ++i)
                if (keys[i] == key && SameName(nameOf(kids[i]), name)) return static_cast<int>(i);
            return -1;
        }
        for (std::uint32_t step = 0, i = cursor->next < count ? cursor->next : 0; step < count; ++step) {
            if (keys[i] == key && SameName(nameOf(kids[i]), name)) {
                cursor->next = i + 1;
                return static_cast<int>(i);
            }
            if (++i == count) i = 0;
        }
        return -1;
    }
    std::size_t count = std::min(NameCount(), ChildCount());
    for (std::size_t i = 0; i < count; ++i) {
        if (extra_->keys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace VyxCore::Data
