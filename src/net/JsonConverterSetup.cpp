#include <stdexcept>

#include "engine/Log.h"
#include "net/JsonConverter.h"

namespace {

// The process's default settings, installed once by RegisterCustomConverters.
JsonConverterSetup::Settings& CurrentSettings() {
    static JsonConverterSetup::Settings settings;
    return settings;
}

}  // namespace

void JsonConverterSetup::RegisterCustomConverters() {
    Settings settings;
    // The store-bundle and asset-bundle converters are bound to their types by those types'
    // own serializer functions; the list records the order in which the settings hold them.
    settings.converters = {"DictionaryKeyConverter", "ServiceStoreBundleItemData converter",
                           "AssetBundleDescriptionConverter", "Hash128Converter"};
    settings.ignoreNullValues = true;
    settings.handleErrors = true;
    CurrentSettings() = std::move(settings);
}

void JsonConverterSetup::RestoreSerializerDefaults() {
    CurrentSettings() = Settings{};
}

const JsonConverterSetup::Settings& JsonConverterSetup::DefaultSettings() {
    return CurrentSettings();
}

bool JsonConverterSetup::HandleError(std::string_view member, const std::exception& error) {
    if (!CurrentSettings().handleErrors) return false;
    engine::Log::Error("Error reading member '" + std::string(member) + "': " + error.what());
    return true;
}

void JsonConvert::ReportFailure(std::string_view what, std::string_view text) {
    std::string line = "JSON serializer: " + std::string(what);
    if (!text.empty()) line += ": " + std::string(text.substr(0, 200));
    engine::Log::Error(line);
}

namespace jsonbinding {

bool BeginRead(const nlohmann::json& j, std::string_view typeName) {
    if (j.is_null()) return false;
    if (!j.is_object()) {
        throw std::invalid_argument("Cannot read " + j.dump().substr(0, 100) + " as " +
                                    std::string(typeName));
    }
    return true;
}

}  // namespace jsonbinding

// Card types.

namespace {

struct CardTypeName {
    CardType value;
    std::string_view wire;
    std::string_view member;
};

constexpr CardTypeName kCardTypeNames[] = {
    {CardType::None, "", "None"},
    {CardType::Character, "character", "Character"},
    {CardType::Object, "object", "Object"},
    {CardType::Power, "final_form", "Power"},
    {CardType::Combo, "combo", "Combo"},
    {CardType::Commander, "commander", "Commander"},
    {CardType::Defense, "defense", "Defense"},
    {CardType::UpgradeBoost, "upgrade", "UpgradeBoost"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

CardType CardTypeEnumConverter::Read(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        auto number = j.get<std::int64_t>();
        if (number >= 0 && number <= 7) return static_cast<CardType>(number);
    } else if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (const CardTypeName& name : kCardTypeNames) {
            if ((!name.wire.empty() && SameIgnoringCase(text, name.wire)) ||
                SameIgnoringCase(text, name.member)) {
                return name.value;
            }
        }
    } else {
        throw std::invalid_argument("Unexpected token reading CardType: " + j.dump().substr(0, 100));
    }
    engine::Log::Warning("Failure deserializing unknown CardType.");
    return _defaultCardType;
}

std::string_view CardTypeEnumConverter::Name(CardType value) {
    for (const CardTypeName& name : kCardTypeNames) {
        if (name.value == value) return name.wire.empty() ? name.member : name.wire;
    }
    return {};
}

void CardTypeEnumConverter::Write(nlohmann::json& j, CardType value) {
    std::string_view name = Name(value);
    if (name.empty()) {
        j = static_cast<int>(value);
    } else {
        j = std::string(name);
    }
}

void from_json(const nlohmann::json& j, CardType& value) {
    value = CardTypeEnumConverter::Read(j);
}
void to_json(nlohmann::json& j, const CardType& value) {
    CardTypeEnumConverter::Write(j, value);
}

// Hashes.

Hash128 Hash128Converter::Read(const nlohmann::json& j) {
    std::string text = j.is_string() ? j.get<std::string>() : j.dump();
    Hash128 hash = Hash128::Parse(text);
    if (!hash.isValid()) throw std::invalid_argument("Invalid Hash128 value: " + text);
    return hash;
}

void Hash128Converter::Write(nlohmann::json& j, const Hash128& value) {
    j = value.ToString();
}
