#pragma once
// Typed reads that return the value or the caller's default. json is the node holding the key,
// fieldName the key; c below is the child under the key. An absent json gives the default (or an
// empty list). A "none" string (a node that is not a STRING) is read as empty text.
//
// A present value that cannot be converted (a text that is not a number, a number outside the
// target's range) gives the default and an error line in the Data category.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/JSONObject.h"

class JSONUtils {
  public:
    using JSONObjectPtr = VyxCore::Data::JSONObjectPtr;

    // c's bool, c's number at least 1, or c's string exactly "1".
    // The child of that name; none when `json` is none or has no such field.
    static JSONObjectPtr Field(const JSONObjectPtr& json, std::string_view fieldName);
    // The same, with a JSON null counting as none.
    static JSONObjectPtr Present(const JSONObjectPtr& json, std::string_view fieldName);

    static bool ToJSONBool(const JSONObjectPtr& json, std::string_view fieldName, bool defaultValue);
    // c's string when it has one, else c's number rounded half to even.
    static int ToJSONInt(const JSONObjectPtr& json, std::string_view fieldName, int defaultValue);
    // As ToJSONInt; a number sent as integer digits is read from its digits, exactly.
    static std::int64_t ToJSONLong(const JSONObjectPtr& json, std::string_view fieldName,
                                   std::int64_t defaultValue);
    static float ToJSONFloat(const JSONObjectPtr& json, std::string_view fieldName, float defaultValue);
    // c absent, NULL or with empty text gives the default; otherwise c's text (raw JSON for
    // objects and arrays, digits as sent for numbers).
    static std::string ToJSONString(const JSONObjectPtr& json, std::string_view fieldName,
                                    std::string defaultValue);

    // The same reads of the node itself.
    static bool OwnToJSONBool(const JSONObjectPtr& node, bool defaultValue);
    static int OwnToJSONInt(const JSONObjectPtr& node, int defaultValue);
    static std::int64_t OwnToJSONLong(const JSONObjectPtr& node, std::int64_t defaultValue);
    static std::string OwnToJSONString(const JSONObjectPtr& node, std::string defaultValue);

    // One entry per child of c (an OBJECT's values, in text order); a scalar gives an empty list.
    static std::vector<int> ToJSONIntList(const JSONObjectPtr& json, std::string_view fieldName);
    static std::vector<bool> ToJSONBoolList(const JSONObjectPtr& json, std::string_view fieldName);
    // Each child's string; a c without children gives one entry, c's own string.
    static std::vector<std::string> ToJSONStringList(const JSONObjectPtr& json, std::string_view fieldName);
    // "1,2,3" split at every comma; blank text gives an empty list. Parts that are not integers
    // are logged and skipped.
    static std::vector<int> ToJSONListFromCommaSeparatedString(const JSONObjectPtr& json,
                                                               std::string_view fieldName);
};
