#include "records/StoreItemFields.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "core/LocalizationUtil.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

#define QUOBBLY_STORE_ITEM_NAME(name) #name,
constexpr std::array<std::string_view, StoreItemFields::kCount> kNames{
    QUOBBLY_STORE_ITEM_FIELDS(QUOBBLY_STORE_ITEM_NAME)};
#undef QUOBBLY_STORE_ITEM_NAME

// Names by a hash of their length and three characters, in a table with room to spare: one or
// two comparisons a name.
std::size_t NameSlot(std::string_view name) {
    if (name.empty()) return 0;
    const auto at = [&name](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
    };
    return (name.size() * 0x9E37u + at(0) * 0x85EBu + at(name.size() / 2) * 0xC2B2u +
            at(name.size() - 1) * 0x27D4u) >>
           4;
}

constexpr std::size_t kTableSize = 512;
// Field numbers and places fit a byte, with 0xFF free for an empty slot.
static_assert(StoreItemFields::kCount < 0xFF);

struct NameTable {
    std::array<std::uint8_t, kTableSize> fields;
    NameTable() {
        fields.fill(0xFF);
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            std::size_t at = NameSlot(kNames[i]) % kTableSize;
            while (fields[at] != 0xFF) at = (at + 1) % kTableSize;
            fields[at] = static_cast<std::uint8_t>(i);
        }
    }
};

// A read-only view of a child for a read that neither keeps it nor outlives the object: no count
// to change.
JSONObjectPtr Borrowed(JSONObject* node) {
    return JSONObjectPtr(JSONObjectPtr(), node);
}

int FieldOf(std::string_view name) {
    static const NameTable table;
    for (std::size_t at = NameSlot(name) % kTableSize;; at = (at + 1) % kTableSize) {
        const std::uint8_t field = table.fields[at];
        if (field == 0xFF) return -1;
        // Names are short: compared in place rather than through a library call.
        const std::string_view known = kNames[field];
        if (known.size() != name.size()) continue;
        std::size_t i = 0;
        while (i < name.size() && known[i] == name[i]) ++i;
        if (i == name.size()) return field;
    }
}

}  // namespace

StoreItemFields::StoreItemFields(const JSONObjectPtr& json) : json_(json) {
    if (!json || json->type() != JSONObject::Type::OBJECT) return;
    // Each child's own name, as the object's lookup compares it; no list of names is made.
    for (const JSONObjectPtr& child : json->list()) {
        const int field = FieldOf(child->Key());
        // A repeated name: the lookup finds the first.
        if (field < 0 || at_[field] != 0) continue;
        found_[count_] = child.get();
        at_[field] = ++count_;
    }
}

std::string_view StoreItemFields::Name(Field field) {
    return kNames[field];
}

int StoreItemFields::Int(Field field, int defaultValue) const {
    return Has(field) ? JSONUtils::OwnToJSONInt(Borrowed(Node(field)), defaultValue) : defaultValue;
}

std::int64_t StoreItemFields::Long(Field field, std::int64_t defaultValue) const {
    return Has(field) ? JSONUtils::OwnToJSONLong(Borrowed(Node(field)), defaultValue) : defaultValue;
}

bool StoreItemFields::Bool(Field field, bool defaultValue) const {
    JSONObject* c = Node(field);
    if (!c) return defaultValue;
    return c->b() || c->n() >= 1 || (c->type() == JSONObject::Type::STRING && c->str() == "1");
}

float StoreItemFields::Float(Field field, float defaultValue) const {
    // Rare: the read itself finds the member again.
    return Has(field) ? JSONUtils::ToJSONFloat(json_, kNames[field], defaultValue) : defaultValue;
}

std::string_view StoreItemFields::Text(Field field) const {
    JSONObject* c = Node(field);
    if (!c || c->type() == JSONObject::Type::NULL_) return {};
    return c->parseString();
}

std::string StoreItemFields::String(Field field, std::string_view defaultValue) const {
    const std::string_view text = Text(field);
    return std::string(text.empty() ? defaultValue : text);
}

std::vector<int> StoreItemFields::IntList(Field field) const {
    std::vector<int> result;
    JSONObject* c = Node(field);
    if (!c) return result;
    result.reserve(c->list().size());
    for (const JSONObjectPtr& child : c->list()) result.push_back(JSONUtils::OwnToJSONInt(child, 0));
    return result;
}

StoreTextKey::StoreTextKey(const StoreItemFields& fields, int itemID) {
    key_.reserve(64);
    key_ = "Strings/";
    if (fields.Has(StoreItemFields::localization_key)) {
        key_ += fields.Text(StoreItemFields::localization_key);
    } else {
        key_ += "store_";
        key_ += std::to_string(itemID);
    }
    base_ = key_.size();
}

std::string_view StoreTextKey::With(std::string_view suffix) {
    key_.resize(base_);
    key_ += suffix;
    return key_;
}

std::string StoreTextKey::Localised(std::string_view suffix, std::string_view raw) {
    using Quobbly::Utils::LocalizationUtil;
    // A translation is never empty: an empty answer means the key has none.
    std::string text = LocalizationUtil::getLocalizedString(With(suffix), {});
    if (!text.empty()) return text;
    return StoreTextScope::Raw(raw);
}

struct StoreTextScope::Memo {
    std::vector<std::pair<int, std::string>> helpTexts;
    std::optional<std::string> empty;
};

namespace {
thread_local StoreTextScope::Memo* t_memo = nullptr;
}  // namespace

StoreTextScope::StoreTextScope() : outer_(t_memo) {
    // A nested scope shares the outer one's answers.
    if (!outer_) t_memo = new Memo();
}

StoreTextScope::~StoreTextScope() {
    if (!outer_) {
        delete t_memo;
        t_memo = nullptr;
    }
}

std::string StoreTextScope::HelpText(int number) {
    using Quobbly::Utils::LocalizationUtil;
    const auto lookUp = [number] {
        char key[48];
        const int length = std::snprintf(key, sizeof key, "Messages/Cardpool Help %d", number);
        return LocalizationUtil::getLocalizedString(std::string_view(key, static_cast<std::size_t>(length)),
                                                    "");
    };
    if (!t_memo) return lookUp();
    for (const auto& [known, text] : t_memo->helpTexts)
        if (known == number) return text;
    return t_memo->helpTexts.emplace_back(number, lookUp()).second;
}

std::string StoreTextScope::Raw(std::string_view raw) {
    using Quobbly::Utils::LocalizationUtil;
    if (!raw.empty() || !t_memo) return LocalizationUtil::getLocalizedString(raw, raw);
    if (!t_memo->empty) t_memo->empty = LocalizationUtil::getLocalizedString(raw, raw);
    return *t_memo->empty;
}
