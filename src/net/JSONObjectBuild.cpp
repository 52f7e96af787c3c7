// Building, changing and printing nodes. Every change works on the node's full state.
#include "core/JsonEscape.h"
#include "engine/Log.h"
#include "net/JSONExtra.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace VyxCore::Data {

// A node of this node's own tree is held without ownership, so that the tree can still go.
void JSONObject::PushChild(JSONObjectPtr node) {
    JSONExtra& extra = *extra_;
    if (extra.tree) {
        std::shared_ptr<JSONTree> owner = extra.tree->Owner();
        if (!owner.owner_before(node) && !node.owner_before(owner))
            node = JSONObjectPtr(JSONObjectPtr(), node.get());
    }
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
    node->SetKey(name);
    extra.keys.push_back(StoreName(std::move(name)));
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
    // Copies: adding to left may be adding to right when both are the same node.
    std::vector<JSONObjectPtr> children = right.list();
    std::vector<std::string> names;
    names.reserve(right.NameCount());
    for (std::size_t i = 0; i < right.NameCount(); ++i) names.emplace_back(right.NameAt(i));

    // Left's children by name, each name's in order: a lookup finds what a scan from the front
    // finds. A replaced child is only marked while merging and leaves once at the end, so the
    // merge stays linear in the names.
    constexpr std::size_t kNone = SIZE_MAX;
    struct Chain {
        std::size_t head;
        std::size_t tail;
    };
    std::unordered_map<std::string_view, Chain> byName;
    std::vector<std::size_t> next;
    std::vector<bool> removed;
    const std::size_t named = std::min(left.NameCount(), left.ChildCount());
    byName.reserve(named + children.size());
    next.assign(named, kNone);
    for (std::size_t i = 0; i < named; ++i) {
        auto [at, added] = byName.try_emplace(left.NameAt(i), Chain{i, i});
        if (!added) {
            next[at->second.tail] = i;
            at->second.tail = i;
        }
    }
    auto append = [&](const std::string& name, const JSONObjectPtr& child) {
        const std::size_t at = left.ChildCount();
        left.AddField(name, child);
        next.resize(at + 1, kNone);
        auto [entry, added] = byName.try_emplace(left.extra_->keys[at], Chain{at, at});
        if (!added) {
            if (entry->second.head == kNone) {
                entry->second = Chain{at, at};
            } else {
                next[entry->second.tail] = at;
                entry->second.tail = at;
            }
        }
    };
    bool anyRemoved = false;
    std::shared_ptr<JSONTree> owner = left.Owner();
    for (std::size_t i = 0; i < children.size() && i < names.size(); ++i) {
        const std::string& name = names[i];
        const JSONObjectPtr& child = children[i];
        if (name.empty() || !child) continue;
        const auto found = byName.find(name);
        const std::size_t index = found == byName.end() ? kNone : found->second.head;
        const Type childType = child->type();
        if (childType == Type::OBJECT || childType == Type::ARRAY) {
            JSONObjectPtr existing = index == kNone ? nullptr : left.ChildAt(index, owner);
            if (existing) {
                MergeRecur(*existing, *child);
            } else {
                append(name, child);
            }
            continue;
        }
        if (index != kNone) {
            left.Extend();
            removed.resize(next.size(), false);
            removed[index] = true;
            anyRemoved = true;
            found->second.head = next[index];
        }
        append(name, child);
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
