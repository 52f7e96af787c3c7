#include "net/JSONObject.h"

#include <utility>

#include "engine/Log.h"
#include "net/JSONText.h"

namespace VyxCore::Data {

namespace {

std::shared_ptr<JSONSource> SharedText(std::string text) {
    auto source = std::make_shared<JSONSource>();
    source->text = std::make_shared<const std::string>(std::move(text));
    return source;
}

}  // namespace

const JSONObjectPtr& JSONObject::empty() {
    static const JSONObjectPtr node = FromType(Type::OBJECT);
    return node;
}

JSONObject::JSONObject() = default;

// Children are released from an explicit stack: a deeply nested tree would otherwise destroy
// itself one stack frame per level.
JSONObject::~JSONObject() {
    if (_list.empty()) return;
    std::vector<JSONObjectPtr> stack = std::move(_list);
    while (!stack.empty()) {
        JSONObjectPtr node = std::move(stack.back());
        stack.pop_back();
        if (node && node.use_count() == 1 && !node->_list.empty()) {
            for (JSONObjectPtr& child : node->_list) stack.push_back(std::move(child));
            node->_list.clear();
        }
    }
}

std::shared_ptr<JSONSource> JSONObject::MakeSource(std::shared_ptr<const std::string> text) {
    auto source = std::make_shared<JSONSource>();
    source->text = std::move(text);
    return source;
}

void JSONObject::SetSource(std::shared_ptr<Source> text, const char* src, std::size_t len) {
    text_ = std::move(text);
    src_ = src;
    srcLen_ = static_cast<std::uint32_t>(len);
    hasSource_ = true;
}

JSONObject::Owned& JSONObject::owned() {
    if (!owned_) owned_ = std::make_unique<Owned>();
    return *owned_;
}

std::string_view JSONObject::StoreName(std::string name) {
    auto& names = owned().names;
    names.push_back(std::make_unique<std::string>(std::move(name)));
    return *names.back();
}

JSONObjectPtr JSONObject::FromText(std::string text, bool parseImmediately) {
    return FromText(std::make_shared<const std::string>(std::move(text)), parseImmediately);
}

JSONObjectPtr JSONObject::FromText(std::shared_ptr<const std::string> text, bool parseImmediately) {
    auto node = std::make_shared<JSONObject>();
    if (!text) return node;
    if (text->size() > UINT32_MAX) {
        engine::Log::Error("JSONObject text too long: " + std::to_string(text->size()));
        return node;
    }
    const char* data = text->data();
    std::size_t size = text->size();
    node->SetSource(MakeSource(std::move(text)), data, size);
    if (parseImmediately) {
        std::vector<JSONObject*> pending{node.get()};
        while (!pending.empty()) {
            JSONObject* next = pending.back();
            pending.pop_back();
            next->ParseSelf(true, &pending);
        }
    }
    return node;
}

JSONObjectPtr JSONObject::FromText(std::string keyname, std::string text, bool parseImmediately) {
    JSONObjectPtr node = FromText(std::move(text), parseImmediately);
    node->SetKey(std::move(keyname));
    return node;
}

JSONObjectPtr JSONObject::FromType(Type t) {
    auto node = std::make_shared<JSONObject>();
    node->_type = t;
    node->parsed_ = true;
    return node;
}

JSONObjectPtr JSONObject::FromBool(bool b) {
    static const std::shared_ptr<JSONSource> one = SharedText("1");
    static const std::shared_ptr<JSONSource> zero = SharedText("0");
    auto node = FromType(Type::BOOL);
    node->_b = b;
    const auto& text = b ? one : zero;
    node->SetSource(text, text->text->data(), text->text->size());
    return node;
}

JSONObjectPtr JSONObject::FromFloat(float f) {
    auto node = FromType(Type::NUMBER);
    node->_n = f;
    auto text = SharedText(jsontext::FormatGeneral(f, 7));
    node->SetSource(text, text->text->data(), text->text->size());
    return node;
}

JSONObjectPtr JSONObject::FromDouble(double d) {
    auto node = FromType(Type::NUMBER);
    node->_n = d;
    auto text = SharedText(jsontext::FormatGeneral(d, 15));
    node->SetSource(text, text->text->data(), text->text->size());
    return node;
}

JSONObjectPtr JSONObject::FromInt(std::int64_t i) {
    auto node = FromType(Type::NUMBER);
    node->_n = static_cast<double>(i);
    auto text = SharedText(std::to_string(i));
    node->SetSource(text, text->text->data(), text->text->size());
    return node;
}

JSONObjectPtr JSONObject::FromString(std::string value) {
    auto node = FromType(Type::STRING);
    node->SetStr(std::move(value));
    return node;
}

JSONObjectPtr JSONObject::FromDictionary(const std::map<std::string, std::string>& dic) {
    auto node = FromType(Type::OBJECT);
    for (const auto& [key, value] : dic) {
        JSONObjectPtr child = FromString(value);
        child->SetKey(key);
        node->_keys.push_back(node->StoreName(key));
        node->_list.push_back(std::move(child));
    }
    return node;
}

JSONObjectPtr JSONObject::nullJO() {
    return FromType(Type::NULL_);
}
JSONObjectPtr JSONObject::obj() {
    return FromType(Type::OBJECT);
}
JSONObjectPtr JSONObject::arr() {
    return FromType(Type::ARRAY);
}

void JSONObject::EnsureParsed() {
    if (!parsed_) ParseSelf(false, nullptr);
}

std::string_view JSONObject::Key() {
    EnsureParsed();
    return key_;
}

void JSONObject::SetKey(std::string key) {
    Owned& o = owned();
    o.key = std::move(key);
    key_ = o.key;
}

JSONObject::Type JSONObject::type() {
    EnsureParsed();
    return _type;
}

void JSONObject::SetType(Type t) {
    _type = t;
}

const std::vector<JSONObjectPtr>& JSONObject::list() {
    EnsureParsed();
    return _list;
}

const std::vector<std::string_view>& JSONObject::keys() {
    EnsureParsed();
    return _keys;
}

std::string_view JSONObject::str() {
    EnsureParsed();
    if (strOwned_) return owned_->str;
    if (_type == Type::STRING && srcLen_ >= 2) return std::string_view(src_ + 1, srcLen_ - 2);
    return {};
}

void JSONObject::SetStr(std::string value) {
    owned().str = std::move(value);
    strOwned_ = true;
}

double JSONObject::n() {
    EnsureParsed();
    return _n;
}

void JSONObject::SetN(double value) {
    _n = value;
}

bool JSONObject::b() {
    EnsureParsed();
    return _b;
}

void JSONObject::SetB(bool value) {
    _b = value;
}

std::string_view JSONObject::parseString() {
    EnsureParsed();
    return _type == Type::STRING ? str() : baseString();
}

bool JSONObject::BoolValue() {
    std::string_view text = parseString();
    return text == "1" || text == "true";
}

int JSONObject::IntValue() {
    std::int64_t value = 0;
    if (!jsontext::ParseInteger(parseString(), value) || value < INT32_MIN || value > INT32_MAX) {
        engine::Log::Error("JSONObject '" + std::string(key_) + "' is not of type int");
        return 0;
    }
    return static_cast<int>(value);
}

std::int64_t JSONObject::LongValue() {
    std::int64_t value = 0;
    if (!jsontext::ParseInteger(parseString(), value)) {
        engine::Log::Error("JSONObject '" + std::string(key_) + "' is not of type long");
        return 0;
    }
    return value;
}

float JSONObject::FloatValue() {
    double value = 0;
    if (!jsontext::ParseNumber(parseString(), value)) {
        engine::Log::Error("JSONObject '" + std::string(key_) + "' is not of type float");
        return 0;
    }
    return static_cast<float>(value);
}

std::string JSONObject::StringValue() {
    return std::string(parseString());
}

int JSONObject::IndexOf(std::string_view name) {
    EnsureParsed();
    std::size_t count = std::min(_keys.size(), _list.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (_keys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

JSONObjectPtr JSONObject::GetField(std::string_view name) {
    int index = IndexOf(name);
    return index < 0 ? nullptr : _list[index];
}

bool JSONObject::HasField(std::string_view name) {
    return IndexOf(name) >= 0;
}

bool JSONObject::TryGetField(std::string_view name, JSONObjectPtr& field) {
    field = type() == Type::OBJECT ? GetField(name) : nullptr;
    return field != nullptr;
}

JSONObjectPtr JSONObject::operator[](std::size_t index) {
    EnsureParsed();
    return index < _list.size() ? _list[index] : nullptr;
}

int JSONObject::numChildren() {
    EnsureParsed();
    return static_cast<int>(_list.size());
}

JSONObjectPtr JSONObject::Path(const JSONObjectPtr& from, std::initializer_list<std::string_view> names) {
    JSONObjectPtr node = from;
    for (std::string_view name : names) {
        JSONObjectPtr next = node ? node->GetField(name) : nullptr;
        if (!next) return empty();
        node = std::move(next);
    }
    return node;
}

JSONObjectPtr JSONObject::Path(const JSONObjectPtr& from, const std::vector<std::string>& names) {
    JSONObjectPtr node = from;
    for (const std::string& name : names) {
        JSONObjectPtr next = node ? node->GetField(name) : nullptr;
        if (!next) return empty();
        node = std::move(next);
    }
    return node;
}

std::optional<std::map<std::string, std::string>> JSONObject::ToDictionary() {
    if (type() != Type::OBJECT) {
        engine::Log::Warning("Tried to turn non-Object JSONObject into a dictionary");
        return std::nullopt;
    }
    std::map<std::string, std::string> result;
    for (std::size_t i = 0; i < _list.size(); ++i) {
        std::string name(i < _keys.size() ? _keys[i] : std::string_view());
        JSONObject& child = *_list[i];
        switch (child.type()) {
            case Type::BOOL:
                result[name] = child._b ? "True" : "False";
                break;
            case Type::NUMBER:
                result[name] = jsontext::FormatGeneral(child._n, 15);
                break;
            case Type::STRING:
                result[name] = std::string(child.str());
                break;
            default:
                engine::Log::Warning("Omitting object: " + name + " in dictionary conversion");
                break;
        }
    }
    return result;
}

bool JSONObject::FieldValue(std::string_view name, bool& result, bool defaultValue) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) {
        result = defaultValue;
        return false;
    }
    result = c->BoolValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, int& result, int defaultValue) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) {
        result = defaultValue;
        return false;
    }
    result = c->IntValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::int64_t& result, std::int64_t defaultValue) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) {
        result = defaultValue;
        return false;
    }
    result = c->LongValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, float& result, float defaultValue) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) {
        result = defaultValue;
        return false;
    }
    result = c->FloatValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::string& result, std::string defaultValue) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) {
        result = std::move(defaultValue);
        return false;
    }
    result = c->StringValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::vector<bool>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->BoolValue());
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::vector<int>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->IntValue());
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::vector<float>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->FloatValue());
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::vector<std::string>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->StringValue());
    return true;
}

}  // namespace VyxCore::Data
