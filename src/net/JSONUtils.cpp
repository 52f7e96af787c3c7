/*
 * Reads typed values out of a JSON node or one of its fields, with a default where nothing usable
 * is found. The field readers look the child up and share IntOf and LongOf with the Own readers,
 * which take the node itself. A STRING with text is parsed as text; other nodes are read through
 * n(), with LongOf first trying a NUMBER's digits. Numeric values that do not convert are logged
 * before the default is returned.
 */
#include "net/JSONUtils.h"

#include <cmath>

#include "core/SLog.h"
#include "engine/Narrow.h"
#include "net/JSONFieldNode.h"
#include "net/JSONText.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using Type = JSONObject::Type;

JSONObjectPtr JSONUtils::Field(const JSONObjectPtr& json, std::string_view fieldName) {
    JSONObjectPtr node;
    if (json) json->TryGetField(fieldName, node);
    return node;
}

// Folds a JSON null into a null pointer, so the caller has one test for both a missing and a null
// field.
JSONObjectPtr JSONUtils::Present(const JSONObjectPtr& json, std::string_view fieldName) {
    JSONObjectPtr node = Field(json, fieldName);
    return node && node->type() != Type::NULL_ ? node : nullptr;
}

namespace {

// Gives a pointer that shares ownership, which the list readers hold while they walk the children.
JSONObjectPtr Child(const JSONObjectPtr& json, std::string_view fieldName) {
    return json ? json->GetField(fieldName) : nullptr;
}

// For values read at once: the caller holds `json`, which keeps its child.
JSONObject* ChildNode(const JSONObjectPtr& json, std::string_view fieldName) {
    return json ? VyxCore::Data::FieldNodeOf(*json, fieldName) : nullptr;
}

// The node's string: a value only for a STRING node.
std::string_view StringOf(JSONObject& node) {
    // An empty STRING and a node of another type look the same to callers, and the numeric readers
    // then turn to n().
    return node.type() == Type::STRING ? node.str() : std::string_view();
}

void ReportUnconvertible(std::string_view target, JSONObject& node) {
    _Log<SLog::Data>::Error("JSONUtils: '" + std::string(node.Key()) + "' value '" +
                            std::string(node.parseString()) + "' is not a valid " + std::string(target));
}

// A number rounded half to even into [lo, hi]; false when it does not fit.
bool RoundToRange(double value, double lo, double hi, double& rounded) {
    if (std::isnan(value)) return false;
    // Rounding comes before the range test, so the limits apply to the result. In the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    rounded = std::nearbyint(value);
    return rounded >= lo && rounded <= hi;
}

int IntOf(JSONObject& node, int defaultValue) {
    std::string_view text = StringOf(node);
    if (text.empty()) {
        const double number = node.n();
        // Most numbers are whole already: no rounding needed.
        if (number >= INT32_MIN && number <= INT32_MAX) {
            // The cast is defined only because the range was tested first; NaN fails both
            // comparisons and goes on to RoundToRange.
            const int whole = static_cast<int>(number);
            if (whole == number) return whole;
        }
        double rounded = 0;
        // 2147483647.4 still rounds to the largest int, while 2147483647.5 rounds up to 2147483648
        // and gives the default.
        if (!RoundToRange(number, INT32_MIN, INT32_MAX, rounded)) {
            ReportUnconvertible("int", node);
            return defaultValue;
        }
        return static_cast<int>(rounded);
    }
    std::int64_t value = 0;
    // Text must be whole digits: the string "2.5" gives the default, although the number 2.5 gives
    // 2.
    if (!jsontext::ParseInteger(text, value) || value < INT32_MIN || value > INT32_MAX) {
        ReportUnconvertible("int", node);
        return defaultValue;
    }
    return static_cast<int>(value);
}

std::int64_t LongOf(JSONObject& node, std::int64_t defaultValue) {
    std::string_view text = StringOf(node);
    std::int64_t value = 0;
    if (text.empty()) {
        // Integer digits are read exactly; only fractions and exponents go through the double.
        if (node.type() == Type::NUMBER && jsontext::ParseInteger(node.baseString(), value)) return value;
        double rounded = 0;
        // 2^63 itself is out of range: the largest double below it is 2^63 - 1024.
        if (!RoundToRange(node.n(), -9223372036854775808.0, 9223372036854774784.0, rounded)) {
            ReportUnconvertible("long", node);
            return defaultValue;
        }
        return static_cast<std::int64_t>(rounded);
    }
    if (!jsontext::ParseInteger(text, value)) {
        ReportUnconvertible("long", node);
        return defaultValue;
    }
    return value;
}

}  // namespace

bool JSONUtils::ToJSONBool(const JSONObjectPtr& json, std::string_view fieldName, bool defaultValue) {
    JSONObject* c = ChildNode(json, fieldName);
    if (!c) return defaultValue;
    // Numbers from 1 up count as true here, while OwnToJSONBool accepts just 1 before it asks b().
    // Text counts when it is exactly "1"; the default is for a missing field only.
    return c->b() || c->n() >= 1 || StringOf(*c) == "1";
}

int JSONUtils::ToJSONInt(const JSONObjectPtr& json, std::string_view fieldName, int defaultValue) {
    JSONObject* c = ChildNode(json, fieldName);
    return c ? IntOf(*c, defaultValue) : defaultValue;
}

std::int64_t JSONUtils::ToJSONLong(const JSONObjectPtr& json, std::string_view fieldName,
                                   std::int64_t defaultValue) {
    JSONObject* c = ChildNode(json, fieldName);
    return c ? LongOf(*c, defaultValue) : defaultValue;
}

// Text goes through ParseNumber, so "1,234.5" is accepted here, while ToJSONInt refuses commas and
// points.
float JSONUtils::ToJSONFloat(const JSONObjectPtr& json, std::string_view fieldName, float defaultValue) {
    JSONObject* c = ChildNode(json, fieldName);
    if (!c) return defaultValue;
    std::string_view text = StringOf(*c);
    double value = 0;
    if (text.empty()) {
        value = c->n();
    } else if (!jsontext::ParseNumber(text, value)) {
        ReportUnconvertible("float", *c);
        return defaultValue;
    }
    // Beyond the float range (1e300) is a read failure, not an infinity.
    const std::optional<float> narrowed = engine::Narrow<float>(value);
    if (!narrowed) ReportUnconvertible("float", *c);
    return narrowed.value_or(defaultValue);
}

std::string JSONUtils::ToJSONString(const JSONObjectPtr& json, std::string_view fieldName,
                                    std::string defaultValue) {
    JSONObject* c = ChildNode(json, fieldName);
    // A missing field, a JSON null and an empty text all give the default. The text comes from
    // parseString, so the node need not be a STRING.
    if (!c || c->type() == Type::NULL_) return defaultValue;
    std::string_view text = c->parseString();
    return text.empty() ? defaultValue : std::string(text);
}

bool JSONUtils::OwnToJSONBool(const JSONObjectPtr& node, bool defaultValue) {
    if (!node) return defaultValue;
    if (node->n() == 1 || StringOf(*node) == "1") return true;
    return node->b();
}

int JSONUtils::OwnToJSONInt(const JSONObjectPtr& node, int defaultValue) {
    return node ? IntOf(*node, defaultValue) : defaultValue;
}

std::int64_t JSONUtils::OwnToJSONLong(const JSONObjectPtr& node, std::int64_t defaultValue) {
    return node ? LongOf(*node, defaultValue) : defaultValue;
}

// The default stands in for a null pointer only; an empty STRING or a node of another type gives
// an empty string, unlike in ToJSONString.
std::string JSONUtils::OwnToJSONString(const JSONObjectPtr& node, std::string defaultValue) {
    if (!node) return defaultValue;
    return std::string(StringOf(*node));
}

std::vector<int> JSONUtils::ToJSONIntList(const JSONObjectPtr& json, std::string_view fieldName) {
    std::vector<int> result;
    JSONObjectPtr c = Child(json, fieldName);
    if (!c) return result;
    result.reserve(c->list().size());
    // An element that cannot be read becomes 0 instead of being skipped, so positions match those
    // in the JSON list.
    for (const JSONObjectPtr& child : c->list()) result.push_back(OwnToJSONInt(child, 0));
    return result;
}

std::vector<bool> JSONUtils::ToJSONBoolList(const JSONObjectPtr& json, std::string_view fieldName) {
    std::vector<bool> result;
    JSONObjectPtr c = Child(json, fieldName);
    if (!c) return result;
    for (const JSONObjectPtr& child : c->list()) result.push_back(OwnToJSONBool(child, false));
    return result;
}

std::vector<std::string> JSONUtils::ToJSONStringList(const JSONObjectPtr& json, std::string_view fieldName) {
    std::vector<std::string> result;
    JSONObjectPtr c = Child(json, fieldName);
    if (!c) return result;
    // A field without elements counts as a single element itself: the string "a" gives a list
    // holding "a", and a node that is not a STRING gives one empty string. Only a missing field
    // gives an empty list.
    if (c->list().empty()) {
        result.emplace_back(StringOf(*c));
        return result;
    }
    for (const JSONObjectPtr& child : c->list()) result.emplace_back(StringOf(*child));
    return result;
}

std::vector<int> JSONUtils::ToJSONListFromCommaSeparatedString(const JSONObjectPtr& json,
                                                               std::string_view fieldName) {
    std::vector<int> result;
    std::string text = ToJSONString(json, fieldName, {});
    // Blank text means no values; without this return the loop would log it as an invalid part.
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return result;
    std::string_view rest = text;
    // Invalid parts are logged and left out, so "1, 2,,x" gives 1 and 2, and positions may shift.
    // ParseInteger drops the space before the 2.
    while (true) {
        std::size_t comma = rest.find(',');
        // Without a comma the count is npos, which takes all that remains.
        std::string_view part = rest.substr(0, comma);
        std::int64_t value = 0;
        if (jsontext::ParseInteger(part, value) && value >= INT32_MIN && value <= INT32_MAX) {
            result.push_back(static_cast<int>(value));
        } else {
            _Log<SLog::Data>::Error("JSONUtils: '" + std::string(fieldName) + "' part '" + std::string(part) +
                                    "' is not a valid int");
        }
        // Must come before the removal below: npos + 1 wraps to 0, so nothing would be removed and
        // the loop would not end.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return result;
}
