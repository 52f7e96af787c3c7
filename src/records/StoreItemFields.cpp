#include "records/StoreItemFields.h"

#include <unordered_map>

#include "core/LocalizationUtil.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

#define QUOBBLY_STORE_ITEM_NAME(name) #name,
constexpr std::array<std::string_view, StoreItemFields::kCount> kNames{
    QUOBBLY_STORE_ITEM_FIELDS(QUOBBLY_STORE_ITEM_NAME)};
#undef QUOBBLY_STORE_ITEM_NAME

int FieldOf(std::string_view name) {
    static const std::unordered_map<std::string_view, int> fields = [] {
        std::unordered_map<std::string_view, int> byName;
        byName.reserve(kNames.size() * 2);
        for (std::size_t i = 0; i < kNames.size(); ++i) byName.emplace(kNames[i], static_cast<int>(i));
        return byName;
    }();
    const auto it = fields.find(name);
    return it != fields.end() ? it->second : -1;
}

}  // namespace

StoreItemFields::StoreItemFields(const JSONObjectPtr& json) : json_(json) {
    if (!json || json->type() != JSONObject::Type::OBJECT) return;
    // The names as the object's lookup compares them, index-parallel to its children.
    const std::vector<std::string_view>& names = json->keys();
    std::size_t index = 0;
    for (const JSONObjectPtr& child : json->list()) {
        if (index >= names.size()) break;
        const int field = FieldOf(names[index++]);
        // A repeated name: the lookup finds the first.
        if (field >= 0 && !slots_[field]) slots_[field] = child;
    }
}

std::string_view StoreItemFields::Name(Field field) {
    return kNames[field];
}

int StoreItemFields::Int(Field field, int defaultValue) const {
    return JSONUtils::OwnToJSONInt(slots_[field], defaultValue);
}

std::int64_t StoreItemFields::Long(Field field, std::int64_t defaultValue) const {
    return JSONUtils::OwnToJSONLong(slots_[field], defaultValue);
}

bool StoreItemFields::Bool(Field field, bool defaultValue) const {
    JSONObject* c = slots_[field].get();
    if (!c) return defaultValue;
    return c->b() || c->n() >= 1 || (c->type() == JSONObject::Type::STRING && c->str() == "1");
}

float StoreItemFields::Float(Field field, float defaultValue) const {
    // Rare: the read itself finds the member again.
    return slots_[field] ? JSONUtils::ToJSONFloat(json_, kNames[field], defaultValue) : defaultValue;
}

std::string_view StoreItemFields::Text(Field field) const {
    JSONObject* c = slots_[field].get();
    if (!c || c->type() == JSONObject::Type::NULL_) return {};
    return c->parseString();
}

std::string StoreItemFields::String(Field field, std::string_view defaultValue) const {
    const std::string_view text = Text(field);
    return std::string(text.empty() ? defaultValue : text);
}

std::vector<int> StoreItemFields::IntList(Field field) const {
    std::vector<int> result;
    const JSONObjectPtr& c = slots_[field];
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
    return LocalizationUtil::getLocalizedString(raw, raw);
}
