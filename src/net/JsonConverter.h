#pragma once
// The general JSON serializer (nlohmann-json) with the program's settings, for the plain records
// whose members declare their JSON names. A plain record binds its names with one line a member:
//
//   struct SpriteData {
//       std::string Name;
//       int BundleId = 0;
//       QUOBBLY_JSON_FIELDS(SpriteData, (Name, "name"), (BundleId, "bundle_id"))
//   };
//
// Reading leaves a member whose key is absent at its constructor's value. Once
// JsonConverterSetup::RegisterCustomConverters has run, a JSON null also leaves the member as it
// is and a member that fails to read is logged and keeps its value while reading goes on; before
// that, a null is read like any value and the first failure fails the whole read. Writing leaves
// out members whose value is null (an empty optional) once the settings are registered.
//
// Read and write through JsonConvert; it catches every serializer error, logs it and reports
// false (or an empty optional), so nothing is thrown to the caller. The line also makes the
// record's reader over the JSON tree's nodes (from_node, see net/JsonNodeRead.h).
#include <charconv>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/CardType.h"
#include "net/Hash128.h"
#include "net/JsonNumber.h"

class JsonConverterSetup {
  public:
    struct Settings {
        // Names of the converters, in the order the serializer tries them.
        std::vector<std::string> converters;
        bool ignoreNullValues = false;
        // Log a member's failure and go on with the next member.
        bool handleErrors = false;
    };

    // Installs the process's default settings; called once when the first scene has loaded.
    static void RegisterCustomConverters();
    // Back to the serializer's own settings, as in a process that has not registered them.
    static void RestoreSerializerDefaults();
    // The settings in force: empty defaults until registration.
    static const Settings& DefaultSettings();

    // A member failed to read: logs and returns true when the settings handle errors.
    static bool HandleError(std::string_view member, const std::exception& error);
};

class CardTypeEnumConverter {
  public:
    static constexpr CardType _defaultCardType = CardType::None;
    // By wire name ("final_form") or member name ("Power"), letter case ignored, or by number.
    // An unknown name gives _defaultCardType with a warning.
    static CardType Read(const nlohmann::json& j);
    static void Write(nlohmann::json& j, CardType value);
    // The wire name; None has none and is written as "None".
    static std::string_view Name(CardType value);
};

class Hash128Converter {
  public:
    // Throws the reader error "Invalid Hash128 value: {text}" for an invalid hash.
    static Hash128 Read(const nlohmann::json& j);
    static void Write(nlohmann::json& j, const Hash128& value);
};

// Maps whose keys are not texts: read from a JSON object whose member names are the keys'
// texts (numbers and enumeration names), written the same way. A name that is not a key, or
// two names giving one key, fail the whole map.
class DictionaryKeyConverter {
  public:
    static constexpr bool CanRead = true;
    static constexpr bool CanWrite = false;

    template <class K>
    static K ReadKey(const std::string& text) {
        if constexpr (std::is_integral_v<K>) {
            K key{};
            const char* first = text.data();
            const char* last = text.data() + text.size();
            while (first < last && (*first == ' ' || *first == '\t')) ++first;
            while (last > first && (last[-1] == ' ' || last[-1] == '\t')) --last;
            if (first < last && *first == '+') ++first;
            auto res = std::from_chars(first, last, key);
            if (res.ec != std::errc() || res.ptr != last || first == last) {
                throw std::invalid_argument("Could not convert string '" + text + "' to dictionary key");
            }
            return key;
        } else {
            return nlohmann::json(text).get<K>();
        }
    }

    template <class K>
    static std::string WriteKey(const K& key) {
        if constexpr (std::is_integral_v<K>) {
            return std::to_string(key);
        } else {
            nlohmann::json j = key;
            return j.is_string() ? j.get<std::string>() : j.dump();
        }
    }

    template <class MapT>
    static MapT Read(const nlohmann::json& j) {
        using K = typename MapT::key_type;
        using V = typename MapT::mapped_type;
        MapT result;
        if (j.is_null()) return result;
        if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for a dictionary");
        for (auto it = j.begin(); it != j.end(); ++it) {
            K key = ReadKey<K>(it.key());
            V value{};
            jsonbinding::Read(it.value(), value);
            if (!result.emplace(std::move(key), std::move(value)).second) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            it.key());
            }
        }
        return result;
    }

    template <class MapT>
    static void Write(nlohmann::json& j, const MapT& map) {
        j = nlohmann::json::object();
        for (const auto& [key, value] : map) j[WriteKey(key)] = value;
    }
};

namespace nlohmann {
// Optional values: null reads as empty, empty writes as null.
template <class T>
struct adl_serializer<std::optional<T>> {
    static void from_json(const json& j, std::optional<T>& value) { jsonbinding::Read(j, value); }
    static void to_json(json& j, const std::optional<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
};

template <class K, class V, class C, class A>
struct adl_serializer<std::map<K, V, C, A>, std::enable_if_t<!std::is_convertible_v<K, std::string>>> {
    static void from_json(const json& j, std::map<K, V, C, A>& m) {
        m = DictionaryKeyConverter::Read<std::map<K, V, C, A>>(j);
    }
    static void to_json(json& j, const std::map<K, V, C, A>& m) { DictionaryKeyConverter::Write(j, m); }
};
template <class K, class V, class H, class E, class A>
struct adl_serializer<std::unordered_map<K, V, H, E, A>,
                      std::enable_if_t<!std::is_convertible_v<K, std::string>>> {
    static void from_json(const json& j, std::unordered_map<K, V, H, E, A>& m) {
        m = DictionaryKeyConverter::Read<std::unordered_map<K, V, H, E, A>>(j);
    }
    static void to_json(json& j, const std::unordered_map<K, V, H, E, A>& m) {
        DictionaryKeyConverter::Write(j, m);
    }
};
}  // namespace nlohmann

namespace jsonbinding {

// True when the object has to be read member by member (false for a JSON null).
bool BeginRead(const nlohmann::json& j, std::string_view typeName);

template <class M>
void ReadMember(const nlohmann::json& j, const char* key, M& member) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_null() && JsonConverterSetup::DefaultSettings().ignoreNullValues) return;
    try {
        M value = member;
        jsonbinding::Read(*it, value);
        member = std::move(value);
    } catch (const std::exception& error) {
        if (!JsonConverterSetup::HandleError(key, error)) throw;
    }
}

template <class M>
void WriteMember(nlohmann::json& j, const char* key, const M& member) {
    nlohmann::json value = member;
    if (value.is_null() && JsonConverterSetup::DefaultSettings().ignoreNullValues) return;
    j[key] = std::move(value);
}

}  // namespace jsonbinding

#define QUOBBLY_JSON_EXPAND(x) x
#define QUOBBLY_JSON_GET(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18,  \
                         _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34,   \
                         _35, _36, _37, _38, _39, _40, NAME, ...)                                         \
    NAME
#define QUOBBLY_JSON_P1(F, a) F a
#define QUOBBLY_JSON_P2(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P1(F, __VA_ARGS__))
#define QUOBBLY_JSON_P3(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P2(F, __VA_ARGS__))
#define QUOBBLY_JSON_P4(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P3(F, __VA_ARGS__))
#define QUOBBLY_JSON_P5(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P4(F, __VA_ARGS__))
#define QUOBBLY_JSON_P6(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P5(F, __VA_ARGS__))
#define QUOBBLY_JSON_P7(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P6(F, __VA_ARGS__))
#define QUOBBLY_JSON_P8(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P7(F, __VA_ARGS__))
#define QUOBBLY_JSON_P9(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P8(F, __VA_ARGS__))
#define QUOBBLY_JSON_P10(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P9(F, __VA_ARGS__))
#define QUOBBLY_JSON_P11(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P10(F, __VA_ARGS__))
#define QUOBBLY_JSON_P12(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P11(F, __VA_ARGS__))
#define QUOBBLY_JSON_P13(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P12(F, __VA_ARGS__))
#define QUOBBLY_JSON_P14(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P13(F, __VA_ARGS__))
#define QUOBBLY_JSON_P15(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P14(F, __VA_ARGS__))
#define QUOBBLY_JSON_P16(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P15(F, __VA_ARGS__))
#define QUOBBLY_JSON_P17(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P16(F, __VA_ARGS__))
#define QUOBBLY_JSON_P18(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P17(F, __VA_ARGS__))
#define QUOBBLY_JSON_P19(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P18(F, __VA_ARGS__))
#define QUOBBLY_JSON_P20(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P19(F, __VA_ARGS__))
#define QUOBBLY_JSON_P21(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P20(F, __VA_ARGS__))
#define QUOBBLY_JSON_P22(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P21(F, __VA_ARGS__))
#define QUOBBLY_JSON_P23(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P22(F, __VA_ARGS__))
#define QUOBBLY_JSON_P24(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P23(F, __VA_ARGS__))
#define QUOBBLY_JSON_P25(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P24(F, __VA_ARGS__))
#define QUOBBLY_JSON_P26(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P25(F, __VA_ARGS__))
#define QUOBBLY_JSON_P27(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P26(F, __VA_ARGS__))
#define QUOBBLY_JSON_P28(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P27(F, __VA_ARGS__))
#define QUOBBLY_JSON_P29(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P28(F, __VA_ARGS__))
#define QUOBBLY_JSON_P30(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P29(F, __VA_ARGS__))
#define QUOBBLY_JSON_P31(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P30(F, __VA_ARGS__))
#define QUOBBLY_JSON_P32(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P31(F, __VA_ARGS__))
#define QUOBBLY_JSON_P33(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P32(F, __VA_ARGS__))
#define QUOBBLY_JSON_P34(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P33(F, __VA_ARGS__))
#define QUOBBLY_JSON_P35(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P34(F, __VA_ARGS__))
#define QUOBBLY_JSON_P36(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P35(F, __VA_ARGS__))
#define QUOBBLY_JSON_P37(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P36(F, __VA_ARGS__))
#define QUOBBLY_JSON_P38(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P37(F, __VA_ARGS__))
#define QUOBBLY_JSON_P39(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P38(F, __VA_ARGS__))
#define QUOBBLY_JSON_P40(F, a, ...) F a QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_P39(F, __VA_ARGS__))
#define QUOBBLY_JSON_FOR_EACH(F, ...)                                                                           \
    QUOBBLY_JSON_EXPAND(QUOBBLY_JSON_GET(                                                                       \
        __VA_ARGS__, QUOBBLY_JSON_P40, QUOBBLY_JSON_P39, QUOBBLY_JSON_P38, QUOBBLY_JSON_P37, QUOBBLY_JSON_P36,  \
        QUOBBLY_JSON_P35, QUOBBLY_JSON_P34, QUOBBLY_JSON_P33, QUOBBLY_JSON_P32, QUOBBLY_JSON_P31,               \
        QUOBBLY_JSON_P30, QUOBBLY_JSON_P29, QUOBBLY_JSON_P28, QUOBBLY_JSON_P27, QUOBBLY_JSON_P26,               \
        QUOBBLY_JSON_P25, QUOBBLY_JSON_P24, QUOBBLY_JSON_P23, QUOBBLY_JSON_P22, QUOBBLY_JSON_P21,               \
        QUOBBLY_JSON_P20, QUOBBLY_JSON_P19, QUOBBLY_JSON_P18, QUOBBLY_JSON_P17, QUOBBLY_JSON_P16,               \
        QUOBBLY_JSON_P15, QUOBBLY_JSON_P14, QUOBBLY_JSON_P13, QUOBBLY_JSON_P12, QUOBBLY_JSON_P11,               \
        QUOBBLY_JSON_P10, QUOBBLY_JSON_P9, QUOBBLY_JSON_P8, QUOBBLY_JSON_P7, QUOBBLY_JSON_P6, QUOBBLY_JSON_P5,  \
        QUOBBLY_JSON_P4, QUOBBLY_JSON_P3, QUOBBLY_JSON_P2, QUOBBLY_JSON_P1)(F, __VA_ARGS__))

#define QUOBBLY_JSON_READ_ONE(member, key) jsonbinding::ReadMember(j, key, v.member);
#define QUOBBLY_JSON_WRITE_ONE(member, key) jsonbinding::WriteMember(j, key, v.member);

// Inside the class: up to 40 (member, "json_key") pairs. A record that is only read leaves its
// writer unused.
#define QUOBBLY_JSON_FIELDS(Type, ...)                                                    \
    friend void from_node(const jsonnode::Node& j, Type& v) {                             \
        if (!jsonbinding::BeginRead(j, #Type)) return;                                    \
        QUOBBLY_JSON_FOR_EACH(QUOBBLY_JSON_READ_ONE, __VA_ARGS__)                         \
    }                                                                                     \
    friend void from_json(const nlohmann::json& j, Type& v) {                             \
        if (!jsonbinding::BeginRead(j, #Type)) return;                                    \
        QUOBBLY_JSON_FOR_EACH(QUOBBLY_JSON_READ_ONE, __VA_ARGS__)                         \
    }                                                                                     \
    [[maybe_unused]] friend void to_json(nlohmann::json& j, const Type& v) {              \
        j = nlohmann::json::object();                                                     \
        QUOBBLY_JSON_FOR_EACH(QUOBBLY_JSON_WRITE_ONE, __VA_ARGS__)                        \
    }

// Outside the class, in its namespace, for types whose definition cannot hold the line.
#define QUOBBLY_JSON_FIELDS_OUTSIDE(Type, ...)                                            \
    inline void from_node(const jsonnode::Node& j, Type& v) {                             \
        if (!jsonbinding::BeginRead(j, #Type)) return;                                    \
        QUOBBLY_JSON_FOR_EACH(QUOBBLY_JSON_READ_ONE, __VA_ARGS__)                         \
    }                                                                                     \
    inline void from_json(const nlohmann::json& j, Type& v) {                             \
        if (!jsonbinding::BeginRead(j, #Type)) return;                                    \
        QUOBBLY_JSON_FOR_EACH(QUOBBLY_JSON_READ_ONE, __VA_ARGS__)                         \
    }                                                                                     \
    inline void to_json(nlohmann::json& j, const Type& v) {                               \
        j = nlohmann::json::object();                                                     \
        QUOBBLY_JSON_FOR_EACH(QUOBBLY_JSON_WRITE_ONE, __VA_ARGS__)                        \
    }

class JsonConvert {
  public:
    // Reads text as a T made by its constructor; false (logged, result untouched) on failure.
    template <class T>
    static bool DeserializeObject(std::string_view text, T& result) {
        nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) {
            ReportFailure("not valid JSON", text);
            return false;
        }
        return FromJson(j, result);
    }

    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text) {
        T value{};
        if (!DeserializeObject(text, value)) return std::nullopt;
        return value;
    }

    template <class T>
    static bool FromJson(const nlohmann::json& j, T& result) {
        try {
            T value{};
            jsonbinding::Read(j, value);
            result = std::move(value);
            return true;
        } catch (const std::exception& error) {
            ReportFailure(error.what(), {});
            return false;
        }
    }

    // Compact text; empty text (logged) when the value cannot be written.
    template <class T>
    static std::string SerializeObject(const T& value) {
        try {
            nlohmann::json j = value;
            return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const std::exception& error) {
            ReportFailure(error.what(), {});
            return {};
        }
    }

  private:
    static void ReportFailure(std::string_view what, std::string_view text);
};

// The readers over the JSON tree's nodes that QUOBBLY_JSON_FIELDS uses.
#include "net/JsonNodeRead.h"
