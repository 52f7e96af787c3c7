// Building, changing and printing nodes. Every change works on the node's full state.
#include "core/JsonEscape.h"
#include "engine/Log.h"
#include "net/JSONExtra.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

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
    for (std::size_t i = 0; i < right.NameCount(); ++i) names.emplace_back(right.NameAt(i));
    for (std::size_t i = 0; i < children.size() && i < names.size(); ++i) {
        const std::string& name = names[i];
        if (name.empty()) continue;
        JSONObjectPtr child = children[i];
        Type childType = child->type();
        if (childType == Type::OBJECT || childType == Type::ARRAY) {
            JSONObjectPtr existing = left.GetField(name);
            if (existing) {
                MergeRecur(*existing, *child);
            } else {
                left.AddField(name, child);
            }
        } else if (left.HasField(name)) {
            left.SetField(name, child);
        } else {
            left.AddField(name, child);
        }
    }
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
