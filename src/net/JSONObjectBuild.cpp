// Building, changing and printing nodes. Every change works on the node's full state.
#include "core/JsonEscape.h"
#include "engine/Log.h"
#include "net/JSONExtra.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace VyxCore::Data {

namespace {

// FNV-1a, folded so that the low bits the table uses see every character.
std::uint32_t MergeHash(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

// A node of this node's own tree is held without ownership, so that the tree can still go.
void JSONObject::PushChild(JSONObjectPtr node) {
    JSONExtra& extra = *extra_;
    if (extra.tree && !extra.tree->self.owner_before(node) && !node.owner_before(extra.tree->self))
        node = JSONObjectPtr(JSONObjectPtr(), node.get());
    extra.list.push_back(std::move(node));
}

void JSONObject::Add(JSONObjectPtr node) {
    if (!node) return;
    EnsureParsed();
    Extend();
    if (kind() != Type::ARRAY) {
        SetKind(Type::ARRAY);
        engine::Log::Warning(
            "tried to add an object to a non-array JSONObject.  We'll do it for you, but you might be doing "
            "something wrong.");
    }
    PushChild(std::move(node));
}

void JSONObject::AddField(bool value) {
    Add(FromBool(value));
}
void JSONObject::AddField(float value) {
    Add(FromFloat(value));
}
void JSONObject::AddField(int value) {
    Add(FromInt(value));
}

void JSONObject::AddField(std::string name, JSONObjectPtr node) {
    if (!node) return;
    EnsureParsed();
    JSONExtra& extra = Extend();
    if (kind() != Type::OBJECT) {
        SetKind(Type::OBJECT);
        engine::Log::Warning(
            "tried to add a field to a non-object JSONObject.  We'll do it for you, but you might be doing "
            "something wrong.");
    }
    // Children that came without names (an array turned object) keep empty names.
    while (extra.keys.size() < extra.list.size()) extra.keys.emplace_back();
    // A node its text already calls by that name keeps it: the name is not copied, and its text
    // is kept as long as this node (this node's own tree keeps its own text).
    const std::optional<std::string_view> own = node->TextKey();
    if (own && *own == name) {
        extra.keys.push_back(*own);
        const bool ownTree =
            extra.tree && !extra.tree->self.owner_before(node) && !node.owner_before(extra.tree->self);
        auto& sources = extra.nameSources;
        if (!own->empty() && !ownTree &&
            (sources.empty() || sources.back().owner_before(node) || node.owner_before(sources.back())))
            sources.push_back(node);
    } else {
        node->SetKey(name);
        extra.keys.push_back(StoreName(std::move(name)));
    }
    PushChild(std::move(node));
}

void JSONObject::AddField(std::string name, bool value) {
    AddField(std::move(name), FromBool(value));
}
void JSONObject::AddField(std::string name, float value) {
    AddField(std::move(name), FromFloat(value));
}
void JSONObject::AddField(std::string name, double value) {
    AddField(std::move(name), FromDouble(value));
}
void JSONObject::AddField(std::string name, int value) {
    AddField(std::move(name), FromInt(value));
}
void JSONObject::AddField(std::string name, std::int64_t value) {
    AddField(std::move(name), FromInt(value));
}
void JSONObject::AddField(std::string name, std::string value) {
    AddField(std::move(name), FromString(std::move(value)));
}

void JSONObject::SetField(std::string name, JSONObjectPtr node) {
    int index = IndexOf(name);
    if (index >= 0) {
        JSONExtra& extra = Extend();
        extra.list.erase(extra.list.begin() + index);
        extra.keys.erase(extra.keys.begin() + index);
    }
    if (node) AddField(std::move(name), std::move(node));
}

void JSONObject::Clear() {
    JSONExtra& extra = Extend();
    SetKind(Type::NULL_);
    extra.list.clear();
    extra.keys.clear();
    extra.str.clear();
    extra.strOwned = false;
    extra.n = 0;
    extra.b = false;
    parsed_ = false;
}

void JSONObject::Merge(const JSONObjectPtr& node) {
    if (node) MergeRecur(*this, *node);
}

void JSONObject::MergeRecur(JSONObject& left, JSONObject& right) {
    if (right.type() != Type::OBJECT) return;
    left.EnsureParsed();
    // Copies: adding to left may be adding to right when both are the same node. The names
    // themselves stay where they are: a node's names outlive changes to it.
    std::vector<JSONObjectPtr> children = right.list();
    std::vector<std::string_view> names;
    names.reserve(right.NameCount());
    for (std::size_t i = 0; i < right.NameCount(); ++i) names.push_back(right.NameAt(i));

    // Left's children by name, each name's in order: a lookup finds what a scan from the front
    // finds. A replaced child is only marked while merging and leaves once at the end, so the
    // merge stays linear in the names. The table is open addressing over one flat array, so wide
    // objects cost no allocation per name and stay in few cache lines.
    constexpr std::uint32_t kNone = UINT32_MAX;
    struct Slot {
        std::uint32_t hash;
        // 1 + the index of a child of that name (0: empty); its name is the slot's name.
        std::uint32_t named;
        std::uint32_t head;
        std::uint32_t tail;
    };
    const std::size_t named = std::min(left.NameCount(), left.ChildCount());
    const std::size_t total = named + children.size();
    std::vector<Slot> slots(std::bit_ceil(total + total / 2 + 1));
    const std::size_t mask = slots.size() - 1;
    std::vector<std::uint32_t> next(named, kNone);
    std::vector<bool> removed;
    // The slot of that name: its own, or the empty one where it would go.
    auto slotOf = [&](std::string_view name, std::uint32_t hash) -> Slot& {
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots[at];
            if (slot.named == 0 || (slot.hash == hash && left.NameAt(slot.named - 1) == name)) return slot;
        }
    };
    auto enter = [&](std::string_view name, std::uint32_t hash, std::uint32_t at) {
        Slot& slot = slotOf(name, hash);
        if (slot.named == 0) {
            slot = Slot{hash, at + 1, at, at};
        } else if (slot.head == kNone) {
            slot.head = slot.tail = at;
        } else {
            next[slot.tail] = at;
            slot.tail = at;
        }
    };
    // Wide tables miss the cache at nearly every slot: each slot is fetched a few names ahead.
    constexpr std::size_t kAhead = 8;
    auto fetch = [&](std::uint32_t hash) { __builtin_prefetch(&slots[hash & mask]); };
    std::vector<std::uint32_t> hashes(std::max(named, children.size()));
    for (std::size_t i = 0; i < named; ++i) hashes[i] = MergeHash(left.NameAt(i));
    for (std::size_t i = 0; i < named; ++i) {
        if (i + kAhead < named) fetch(hashes[i + kAhead]);
        enter(left.NameAt(i), hashes[i], static_cast<std::uint32_t>(i));
    }
    const std::size_t merged = std::min(children.size(), names.size());
    for (std::size_t i = 0; i < merged; ++i) hashes[i] = MergeHash(names[i]);
    next.reserve(total);
    bool reserved = false;
    auto append = [&](std::string_view name, std::uint32_t hash, const JSONObjectPtr& child) {
        if (!reserved) {
            // Room for every name of right at the first one added.
            reserved = true;
            left.EnsureParsed();
            JSONExtra& extra = left.Extend(children.size());
            extra.list.reserve(extra.list.size() + children.size());
            extra.keys.reserve(extra.list.size() + children.size());
        }
        const auto at = static_cast<std::uint32_t>(left.ChildCount());
        left.AddField(std::string(name), child);
        next.resize(std::size_t{at} + 1, kNone);
        enter(left.extra_->keys[at], hash, at);
    };
    bool anyRemoved = false;
    std::shared_ptr<JSONTree> owner = left.Owner();
    for (std::size_t i = 0; i < merged; ++i) {
        if (i + kAhead < merged) fetch(hashes[i + kAhead]);
        const std::string_view name = names[i];
        const JSONObjectPtr& child = children[i];
        if (name.empty() || !child) continue;
        const std::uint32_t hash = hashes[i];
        Slot& found = slotOf(name, hash);
        const std::uint32_t index = found.named == 0 ? kNone : found.head;
        const Type childType = child->type();
        if (childType == Type::OBJECT || childType == Type::ARRAY) {
            JSONObjectPtr existing = index == kNone ? nullptr : left.ChildAt(index, owner);
            if (existing) {
                MergeRecur(*existing, *child);
            } else {
                append(name, hash, child);
            }
            continue;
        }
        if (index != kNone) {
            left.Extend();
            removed.resize(next.size(), false);
            removed[index] = true;
            anyRemoved = true;
            found.head = next[index];
        }
        append(name, hash, child);
    }
    if (!anyRemoved) return;
    auto dropRemoved = [&removed](auto& entries) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i < removed.size() && removed[i]) continue;
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    };
    dropRemoved(left.extra_->list);
    dropRemoved(left.extra_->keys);
}

JSONObjectPtr JSONObject::Copy() {
    return FromText(print(), true);
}

std::string JSONObject::print() {
    if (hasSource_) return std::string(baseString());
    return print(0);
}

std::string JSONObject::print(int depth) {
    if (depth > MAX_DEPTH) {
        engine::Log::Info("reached max depth!");
        return {};
    }
    EnsureParsed();
    std::string out;
    switch (kind()) {
        case Type::NULL_:
            return "null";
        case Type::STRING:
            out += '"';
            AppendJsonEscaped(out, str());
            out += '"';
            return out;
        case Type::NUMBER:
            return jsontext::FormatGeneral(NumberValue(), 15);
        case Type::BOOL:
            return b() ? "true" : "false";
        case Type::OBJECT:
            if (ChildCount() == 0) return "null";
            out += '{';
            for (std::size_t i = 0; i < ChildCount(); ++i) {
                out += '"';
                AppendJsonEscaped(out, NameAt(i));
                out += "\":";
                out += ChildNode(i)->print(depth + 1);
                out += ',';
            }
            out.back() = '}';
            return out;
        case Type::ARRAY:
            if (ChildCount() == 0) return "[]";
            out += '[';
            for (std::size_t i = 0; i < ChildCount(); ++i) {
                out += ChildNode(i)->print(depth + 1);
                out += ',';
            }
            out.back() = ']';
            return out;
    }
    return {};
}

}  // namespace VyxCore::Data
