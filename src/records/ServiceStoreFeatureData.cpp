/*
 * Turns the two comma-separated texts of a feature filter into lists of set ids, show numbers and
 * trait names, and later puts shows and traits into offer descriptions. from_json reads the texts,
 * hands them to the constructor and then adds the rarity bounds. The constructor cuts the texts
 * with ForEachPiece. The order of the pieces matters, because ReplacePlaceholders numbers the
 * values by their position in the lists.
 */
#include "records/ServiceStoreFeatureData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "net/JsonConverter.h"
#include "records/Card.h"

using Quobbly::Data::CardIP;
using Quobbly::Utils::LocalizationUtil;

namespace {

// A show missing here is taken for a trait when given by name. A size above the number of rows
// would leave rows with an empty name, which match an empty piece.
constexpr std::array<std::pair<std::string_view, CardIP>, 8> kIPNames{{
    {"NA", CardIP::NA},
    {"Brindlewood", CardIP::Brindlewood},
    {"Cobbleton", CardIP::Cobbleton},
    {"Marlowrow", CardIP::Marlowrow},
    {"Dunmarsh", CardIP::Dunmarsh},
    {"Starquay", CardIP::Starquay},
    {"Generic", CardIP::Generic},
    {"Velvetine", CardIP::Velvetine},
}};

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool ReadInt(std::string_view text, int& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be a number in int range: "12" passes, "12a" fails. In the second case
    // value has still been set to 12, so callers must test the result.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Calls f at least once, even for empty text, and passes empty pieces on: "4,,7" gives "4", "" and
// "7".
template <class F>
void ForEachPiece(std::string_view text, F&& f) {
    while (true) {
        const std::size_t comma = text.find(',');
        f(text.substr(0, comma));
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

void ReplaceEach(std::string& desc, std::string& desc2, const std::vector<std::string>& values,
                 const std::array<std::string_view, 3>& prefixes) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The closing brace is part of the search text, so value 1 fills "{trait1}" and leaves
        // "{trait10}" alone.
        const std::string position = std::to_string(i + 1) + "}";
        for (std::string* text : {&desc, &desc2}) {
            for (std::string_view prefix : prefixes)
                StringFormat::ReplaceAll(*text, std::string(prefix) + position, values[i]);
        }
    }
}

}  // namespace

ServiceStoreFeatureData::ServiceStoreFeatureData(std::string_view sets, std::string_view type) {
    if (!IsBlank(sets)) {
        ForEachPiece(sets, [this](std::string_view piece) {
            int value = 0;
            if (ReadInt(piece, value)) Sets.push_back(value);
        });
    }
    if (!IsBlank(type)) {
        ForEachPiece(type, [this](std::string_view piece) {
            int value = 0;
            // A number is kept as it is, without a check against kIPNames.
            if (ReadInt(piece, value)) {
                IPs.push_back(value);
                return;
            }
            std::string name(piece);
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            for (const auto& [memberName, ip] : kIPNames) {
                if (EqualsIgnoringCase(name, memberName)) {
                    IPs.push_back(static_cast<int>(ip));
                    return;
                }
            }
            Traits.push_back(std::move(name));
        });
    }
}

// With one trait "Elf" and shows 2 and 3, "{traitip1}" becomes "Elf" and "{traitip2}" the name of
// show 3, since the second pass only finds what the first left.
void ServiceStoreFeatureData::ReplacePlaceholders(std::string& desc, std::string& desc2) const {
    ReplaceEach(desc, desc2, Traits, {"{trait", "{traitip", "{iptrait"});
    std::vector<std::string> names;
    for (int ip : IPs) {
        const std::string key = "unit_type_" + std::to_string(ip) + "_name";
        names.push_back(LocalizationUtil::getLocalizedString("Strings/" + key, key));
    }
    ReplaceEach(desc, desc2, names, {"{ip", "{traitip", "{iptrait"});
}

void from_json(const nlohmann::json& j, ServiceStoreFeatureData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceStoreFeatureData")) return;
    std::string sets;
    std::string type;
    jsonbinding::ReadMember(j, "sets", sets);
    jsonbinding::ReadMember(j, "type", type);
    // The assignment replaces the whole record, so the bounds must be read after it or they would
    // return to 0.
    v = ServiceStoreFeatureData(sets, type);
    jsonbinding::ReadMember(j, "min_rarity", v.RarityMin);
    jsonbinding::ReadMember(j, "max_rarity", v.RarityMax);
}

void to_json(nlohmann::json& j, const ServiceStoreFeatureData& v) {
    j = nlohmann::json::object();
    j["min_rarity"] = v.RarityMin;
    j["max_rarity"] = v.RarityMax;
}
