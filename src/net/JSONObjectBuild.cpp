// Building, changing and printing nodes.
#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"

namespace VyxCore::Data {

void JSONObject::Add(JSONObjectPtr node) {
    if (!node) return;
    EnsureParsed();
    if (_type != Type::ARRAY) {
        _type = Type::ARRAY;
        engine::Log::Warning(
            "tried to add an object to a non-array JSONObject.  We'll do it for you, but you might be doing "
            "something wrong.");
    }
    _list.push_back(std::move(node));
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
    if (_type != Type::OBJECT) {
        _type = Type::OBJECT;
        engine::Log::Warning(
            "tried to add a field to a non-object JSONObject.  We'll do it for you, but you might be doing "
            "something wrong.");
    }
    // Children that came without names (an array turned object) keep empty names.
    while (_keys.size() < _list.size()) _keys.emplace_back();
    node->SetKey(name);
    _keys.push_back(StoreName(std::move(name)));
    _list.push_back(std::move(node));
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
        _list.erase(_list.begin() + index);
        _keys.erase(_keys.begin() + index);
    }
    if (node) AddField(std::move(name), std::move(node));
}

void JSONObject::Clear() {
    _type = Type::NULL_;
    _list.clear();
    _keys.clear();
    if (owned_) owned_->str.clear();
    strOwned_ = false;
    _n = 0;
    _b = false;
    parsed_ = false;
}

void JSONObject::Merge(const JSONObjectPtr& node) {
    if (node) MergeRecur(*this, *node);
}

void JSONObject::MergeRecur(JSONObject& left, JSONObject& right) {
    if (right.type() != Type::OBJECT) return;
    left.EnsureParsed();
    // Copies: adding to left may be adding to right when both are the same node.
    std::vector<JSONObjectPtr> children = right._list;
    std::vector<std::string> names(right._keys.begin(), right._keys.end());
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
    switch (_type) {
        case Type::NULL_:
            return "null";
        case Type::STRING:
            out += '"';
            jsontext::AppendEscaped(out, str());
            out += '"';
            return out;
        case Type::NUMBER:
            return jsontext::FormatGeneral(_n, 15);
        case Type::BOOL:
            return _b ? "true" : "false";
        case Type::OBJECT:
            if (_list.empty()) return "null";
            out += '{';
            for (std::size_t i = 0; i < _list.size(); ++i) {
                out += '"';
                jsontext::AppendEscaped(out, i < _keys.size() ? _keys[i] : std::string_view());
                out += "\":";
                out += _list[i]->print(depth + 1);
                out += ',';
            }
            out.back() = '}';
            return out;
        case Type::ARRAY:
            if (_list.empty()) return "[]";
            out += '[';
            for (const JSONObjectPtr& child : _list) {
                out += child->print(depth + 1);
                out += ',';
            }
            out.back() = ']';
            return out;
    }
    return {};
}

}  // namespace VyxCore::Data
