#include "net/JSONObject.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Narrow.h"
#include "net/JSONExtra.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

namespace VyxCore::Data {

namespace {

std::shared_ptr<const std::string> SharedText(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

const std::vector<std::string_view>& NoNames() {
    static const std::vector<std::string_view> none;
    return none;
}

}  // namespace

const JSONObjectPtr& JSONObject::empty() {
    static const JSONObjectPtr node = FromType(Type::OBJECT);
    return node;
}

JSONObject::JSONObject() = default;

JSONObject::JSONObject(const char* src, std::uint32_t len, std::uint16_t nameLen, JSONTree* tree)
    : src_(src), srcLen_(len), nameLen_(nameLen), hasSource_(src != nullptr) {
    slot_.tree = tree;
}

JSONObject::~JSONObject() {
    DropExtra();
}

// Children are released from an explicit stack: a deeply nested built tree would otherwise
// destroy itself one stack frame per level.
void JSONObject::DropExtra() {
    if (mode() != Mode::EXTRA) return;
    std::unique_ptr<JSONExtra> extra(slot_.extra);
    slot_.tree = extra->tree;
    SetMode(Mode::TREE);
    std::vector<JSONObjectPtr> stack = std::move(extra->list);
    while (!stack.empty()) {
        JSONObjectPtr node = std::move(stack.back());
        stack.pop_back();
        if (node && node.use_count() == 1 && node->mode() == Mode::EXTRA &&
            !node->slot_.extra->list.empty()) {
            for (JSONObjectPtr& child : node->slot_.extra->list) stack.push_back(std::move(child));
            node->slot_.extra->list.clear();
        }
    }
}

JSONTree* JSONObject::tree() const {
    switch (mode()) {
        case Mode::TREE:
            return slot_.tree;
        case Mode::KIDS:
            return slot_.kids->tree;
        case Mode::ESCAPED:
            return slot_.escaped->tree;
        case Mode::EXTRA:
            return slot_.extra->tree;
    }
    return nullptr;
}

std::shared_ptr<JSONTree> JSONObject::Owner() const {
    JSONTree* t = tree();
    return t ? t->Owner() : nullptr;
}

// The full state, made from the compact one at the first change.
JSONExtra& JSONObject::Extend() {
    if (mode() == Mode::EXTRA) return *slot_.extra;
    auto extra = std::make_unique<JSONExtra>();
    extra->tree = tree();
    extra->key = ScannedName();
    if (parsed_) {
        extra->n = NumberValue();
        extra->b = kind() == Type::BOOL && srcLen_ == 4;
        if (mode() == Mode::ESCAPED) {
            extra->str = std::string(slot_.escaped->view());
            extra->strOwned = true;
        }
        if (mode() == Mode::KIDS) StoreChildrenInto(*extra, slot_.kids, kind() == Type::OBJECT);
    }
    if (extra->tree) extra->tree->extended.push_back(this);
    slot_.extra = extra.release();
    SetMode(Mode::EXTRA);
    return *slot_.extra;
}

JSONObjectPtr JSONObject::FromText(std::string text, bool parseImmediately) {
    return FromText(std::make_shared<const std::string>(std::move(text)), parseImmediately);
}

JSONObjectPtr JSONObject::FromText(std::shared_ptr<const std::string> text, bool parseImmediately) {
    if (!text) return std::make_shared<JSONObject>();
    if (text->size() > UINT32_MAX) {
        engine::Log::Error("JSONObject text too long: " + std::to_string(text->size()));
        return std::make_shared<JSONObject>();
    }
    std::shared_ptr<JSONTree> tree = JSONTree::Make(std::move(text));
    JSONObjectPtr node(tree, &tree->root);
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
    node->SetKind(t);
    node->parsed_ = true;
    return node;
}

// A parsed node in its full form, for the values and texts that code gives.
JSONObjectPtr JSONObject::MakeBuilt(Type t) {
    JSONObjectPtr node = FromType(t);
    node->Extend();
    return node;
}

JSONObjectPtr JSONObject::MakeBuiltValue(Type t, double n, bool b, std::shared_ptr<const std::string> text) {
    JSONObjectPtr node = MakeBuilt(t);
    JSONExtra& extra = *node->slot_.extra;
    extra.n = n;
    extra.b = b;
    extra.text = std::move(text);
    node->src_ = extra.text->data();
    node->srcLen_ = static_cast<std::uint32_t>(extra.text->size());
    node->hasSource_ = true;
    return node;
}

JSONObjectPtr JSONObject::FromBool(bool b) {
    static const std::shared_ptr<const std::string> one = SharedText("1");
    static const std::shared_ptr<const std::string> zero = SharedText("0");
    return MakeBuiltValue(Type::BOOL, 0, b, b ? one : zero);
}

JSONObjectPtr JSONObject::FromFloat(float f) {
    return MakeBuiltValue(Type::NUMBER, f, false, SharedText(jsontext::FormatGeneral(f, 7)));
}

JSONObjectPtr JSONObject::FromDouble(double d) {
    return MakeBuiltValue(Type::NUMBER, d, false, SharedText(jsontext::FormatGeneral(d, 15)));
}

JSONObjectPtr JSONObject::FromInt(std::int64_t i) {
    return MakeBuiltValue(Type::NUMBER, static_cast<double>(i), false, SharedText(std::to_string(i)));
}

JSONObjectPtr JSONObject::FromString(std::string value) {
    JSONObjectPtr node = MakeBuilt(Type::STRING);
    node->SetStr(std::move(value));
    return node;
}

JSONObjectPtr JSONObject::FromDictionary(const std::map<std::string, std::string>& dic) {
    JSONObjectPtr node = MakeBuilt(Type::OBJECT);
    JSONExtra& extra = *node->slot_.extra;
    for (const auto& [key, value] : dic) {
        JSONObjectPtr child = FromString(value);
        child->SetKey(key);
        extra.keys.push_back(node->StoreName(key));
        extra.list.push_back(std::move(child));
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

std::string_view JSONObject::StoreName(std::string name) {
    auto& names = Extend().names;
    names.push_back(std::make_unique<std::string>(std::move(name)));
    return *names.back();
}

void JSONObject::EnsureParsed() {
    if (!parsed_) ParseSelf(false, nullptr);
}

std::string_view JSONObject::ScannedName() const {
    if (nameLen_ == LONG_NAME) return mode() == Mode::EXTRA ? slot_.extra->scannedName : std::string_view();
    if (nameLen_ == 0) return {};
    return std::string_view(src_ - 2 - nameLen_, nameLen_);
}

std::string_view JSONObject::KeyView() const {
    return mode() == Mode::EXTRA ? slot_.extra->key : ScannedName();
}

std::string_view JSONObject::Key() {
    EnsureParsed();
    return KeyView();
}

void JSONObject::SetKey(std::string key) {
    JSONExtra& extra = Extend();
    extra.keyStore = std::move(key);
    extra.key = extra.keyStore;
}

JSONObject::Type JSONObject::type() {
    EnsureParsed();
    return kind();
}

void JSONObject::SetType(Type t) {
    Extend();
    SetKind(t);
}

// A NUMBER read from text keeps no value: its text gives it again.
double JSONObject::NumberValue() const {
    if (mode() == Mode::EXTRA) return slot_.extra->n;
    double value = 0;
    if (kind() == Type::NUMBER && parsed_) jsontext::ParseNumber(baseString(), value);
    return value;
}

std::size_t JSONObject::ChildCount() const {
    if (mode() == Mode::KIDS) return slot_.kids->count;
    if (mode() == Mode::EXTRA) return slot_.extra->list.size();
    return 0;
}

JSONObject* JSONObject::ChildNode(std::size_t index) const {
    if (mode() == Mode::KIDS) return slot_.kids->nodes() + index;
    return slot_.extra->list[index].get();
}

JSONObjectPtr JSONObject::ChildAt(std::size_t index, const std::shared_ptr<JSONTree>& owner) const {
    if (index >= ChildCount()) return nullptr;
    if (mode() == Mode::KIDS) return JSONObjectPtr(owner, slot_.kids->nodes() + index);
    const JSONObjectPtr& child = slot_.extra->list[index];
    // Held without ownership: a node of this node's own tree.
    if (child && child.use_count() == 0) return JSONObjectPtr(owner, child.get());
    return child;
}

std::size_t JSONObject::NameCount() const {
    if (mode() == Mode::KIDS) return kind() == Type::OBJECT ? slot_.kids->count : 0;
    if (mode() == Mode::EXTRA) return slot_.extra->keys.size();
    return 0;
}

std::string_view JSONObject::NameAt(std::size_t index) const {
    if (index >= NameCount()) return {};
    if (mode() == Mode::KIDS) return slot_.kids->nodes()[index].ScannedName();
    return slot_.extra->keys[index];
}

void JSONObject::StoreChildrenInto(JSONExtra& extra, JSONBlock* block, bool names) {
    extra.list.clear();
    extra.list.reserve(block->count);
    if (names) {
        extra.keys.clear();
        extra.keys.reserve(block->count);
    }
    for (std::uint32_t i = 0; i < block->count; ++i) {
        JSONObject* child = block->nodes() + i;
        extra.list.push_back(JSONObjectPtr(JSONObjectPtr(), child));
        if (names) extra.keys.push_back(child->ScannedName());
    }
}

std::size_t JSONObject::List::size() const {
    return node_->ChildCount();
}

JSONObjectPtr JSONObject::List::operator[](std::size_t index) const {
    return node_->ChildAt(index, owner_);
}

JSONObject::List::operator std::vector<JSONObjectPtr>() const {
    std::vector<JSONObjectPtr> copy;
    copy.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) copy.push_back((*this)[i]);
    return copy;
}

JSONObject::List JSONObject::list() {
    EnsureParsed();
    return List(this, Owner());
}

const std::vector<std::string_view>& JSONObject::keys() {
    EnsureParsed();
    if (mode() == Mode::EXTRA) return slot_.extra->keys;
    if (mode() != Mode::KIDS || kind() != Type::OBJECT) return NoNames();
    std::vector<std::string_view>& names = slot_.kids->tree->keyLists[this];
    if (names.size() != slot_.kids->count) {
        names.clear();
        names.reserve(slot_.kids->count);
        for (std::uint32_t i = 0; i < slot_.kids->count; ++i) names.push_back(NameAt(i));
    }
    return names;
}

std::string_view JSONObject::str() {
    EnsureParsed();
    if (mode() == Mode::ESCAPED) return slot_.escaped->view();
    if (mode() == Mode::EXTRA && slot_.extra->strOwned) return slot_.extra->str;
    if (kind() == Type::STRING && srcLen_ >= 2) return std::string_view(src_ + 1, srcLen_ - 2);
    return {};
}

void JSONObject::SetStr(std::string value) {
    JSONExtra& extra = Extend();
    extra.str = std::move(value);
    extra.strOwned = true;
}

double JSONObject::n() {
    EnsureParsed();
    return NumberValue();
}

void JSONObject::SetN(double value) {
    Extend().n = value;
}

bool JSONObject::b() {
    EnsureParsed();
    if (mode() == Mode::EXTRA) return slot_.extra->b;
    return kind() == Type::BOOL && srcLen_ == 4;
}

void JSONObject::SetB(bool value) {
    Extend().b = value;
}

std::string_view JSONObject::parseString() {
    EnsureParsed();
    return kind() == Type::STRING ? str() : baseString();
}

bool JSONObject::BoolValue() {
    std::string_view text = parseString();
    return text == "1" || text == "true";
}

int JSONObject::IntValue() {
    std::int64_t value = 0;
    if (!jsontext::ParseInteger(parseString(), value) || value < INT32_MIN || value > INT32_MAX) {
        engine::Log::Error("JSONObject '" + std::string(KeyView()) + "' is not of type int");
        return 0;
    }
    return static_cast<int>(value);
}

std::int64_t JSONObject::LongValue() {
    std::int64_t value = 0;
    if (!jsontext::ParseInteger(parseString(), value)) {
        engine::Log::Error("JSONObject '" + std::string(KeyView()) + "' is not of type long");
        return 0;
    }
    return value;
}

float JSONObject::FloatValue() {
    double value = 0;
    const bool parsed = jsontext::ParseNumber(parseString(), value);
    const std::optional<float> narrowed = parsed ? engine::Narrow<float>(value) : std::nullopt;
    if (!narrowed) {
        engine::Log::Error("JSONObject '" + std::string(KeyView()) + "' is not of type float");
        return 0;
    }
    return *narrowed;
}

std::string JSONObject::StringValue() {
    return std::string(parseString());
}

int JSONObject::IndexOf(std::string_view name) {
    EnsureParsed();
    if (mode() == Mode::KIDS) {
        if (kind() != Type::OBJECT) return -1;
        const JSONObject* nodes = slot_.kids->nodes();
        for (std::uint32_t i = 0; i < slot_.kids->count; ++i) {
            if (nodes[i].ScannedName() == name) return static_cast<int>(i);
        }
        return -1;
    }
    std::size_t count = std::min(NameCount(), ChildCount());
    for (std::size_t i = 0; i < count; ++i) {
        if (slot_.extra->keys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

JSONObjectPtr JSONObject::GetField(std::string_view name) {
    int index = IndexOf(name);
    return index < 0 ? nullptr : ChildAt(static_cast<std::size_t>(index), Owner());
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
    return index < ChildCount() ? ChildAt(index, Owner()) : nullptr;
}

int JSONObject::numChildren() {
    EnsureParsed();
    return static_cast<int>(ChildCount());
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
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        std::string name(NameAt(i));
        JSONObject& child = *ChildNode(i);
        switch (child.type()) {
            case Type::BOOL:
                result[name] = child.b() ? "True" : "False";
                break;
            case Type::NUMBER:
                result[name] = jsontext::FormatGeneral(child.n(), 15);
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
