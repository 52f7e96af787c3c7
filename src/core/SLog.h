#pragma once
// The category logger. Each category is a class whose plain name becomes the line's tag:
// SLog::Network::Error("timeout") writes "[Network] timeout" as an error line. Every level
// writes; there is no level filter. Lines go to the engine log (engine/Log.h).
//
// Forms, at Error and Warn:
//   Error(message)                   one line
//   Error(format, args...)           composite formatting: "{0}", "{1}" are the arguments' texts
//   Error(condition, message)        only when the condition is true (condition must be a bool)
// Error(code, intData, stringData) queues a client error (VyxCore::ErrorReporting) and writes nothing.
// The engine's log takes no context object, so neither do these calls.
#include <charconv>
#include <concepts>
#include <exception>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace LogHelper {

enum class LogLevel { Off = 0, Exception = 1, Error = 2, Warn = 3, Info = 4, Spam = 5 };

// A category chosen by name at run time: its tag and its writer.
struct SLogType {
    std::string_view Name;
    void (*Log)(LogLevel level, std::string_view message) = nullptr;
};

// The names of the SLog categories, in declaration order.
const std::vector<std::string_view>& SLogTypes();
// The first category of that name; none, after the error of a search that found nothing, for a
// name no category bears.
std::optional<SLogType> GetSLogType(std::string_view name);

}  // namespace LogHelper

namespace logtext {

// "{0}", "{1}" ... replaced by args in order; "{{" and "}}" are literal braces. A placeholder
// without an argument is left as written: logging never fails.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args);

// The plain name of a type: no namespace, no enclosing class.
std::string PlainTypeName(const std::type_info& type);
// The qualified name of a type, std::string spelled as such.
std::string TypeName(const std::type_info& type);

// The text of one argument: texts as they are (a null C string as empty), bools as True/False,
// numbers in the shortest form that reads back, enumerations as their numbers, anything else
// through operator<<.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, res.ptr);
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::underlying_type_t<T>>(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return CompositeFormat(format, std::vector<std::string>{ToText(args)...});
}

// "{qualified type}: {what}".
std::string ExceptionFullText(const std::exception& ex);

void Write(LogHelper::LogLevel level, std::string_view tag, std::string_view message);
void ReportClientError(int code, int intData, std::string_view stringData);

template <class T>
concept HasCategoryName = requires {
    { T::kCategoryName } -> std::convertible_to<std::string_view>;
};

}  // namespace logtext

template <class T>
class _Log {
  public:
    static std::string_view Category() {
        if constexpr (logtext::HasCategoryName<T>) {
            return T::kCategoryName;
        } else {
            static const std::string name = logtext::PlainTypeName(typeid(T));
            return name;
        }
    }

    static void Log(LogHelper::LogLevel level, std::string_view message) {
        logtext::Write(level, Category(), message);
    }

    static void Error(std::string_view message) { Log(LogHelper::LogLevel::Error, message); }
    template <class... A>
    requires(sizeof...(A) > 0) static void Error(std::string_view format, const A&... args) {
        Log(LogHelper::LogLevel::Error, logtext::Format(format, args...));
    }
    template <std::same_as<bool> B>
    static void Error(B condition, std::string_view message) {
        if (condition) Log(LogHelper::LogLevel::Error, message);
    }
    static void Error(int code, int intData, std::string_view stringData) {
        logtext::ReportClientError(code, intData, stringData);
    }

    static void Warn(std::string_view message) { Log(LogHelper::LogLevel::Warn, message); }
    template <class... A>
    requires(sizeof...(A) > 0) static void Warn(std::string_view format, const A&... args) {
        Log(LogHelper::LogLevel::Warn, logtext::Format(format, args...));
    }
    template <std::same_as<bool> B>
    static void Warn(B condition, std::string_view message) {
        if (condition) Log(LogHelper::LogLevel::Warn, message);
    }

    static void Info(std::string_view message) { Log(LogHelper::LogLevel::Info, message); }
    static void Spam(std::string_view message) { Log(LogHelper::LogLevel::Spam, message); }

    // "{message}. Exception {type}: {full text}", the full text being "{qualified type}: {what}".
    static void Exception(std::string_view message, const std::exception& ex) {
        const std::type_info& type = typeid(ex);
        Log(LogHelper::LogLevel::Exception,
            logtext::CompositeFormat(
                "{0}. Exception {1}: {2}",
                {std::string(message), logtext::PlainTypeName(type), logtext::ExceptionFullText(ex)}));
    }
};

#define QUOBBLY_SLOG_CATEGORY(Name)                              \
    struct Name : _Log<Name> {                                   \
        static constexpr std::string_view kCategoryName = #Name; \
    }

struct SLog {
    SLog() = delete;
    QUOBBLY_SLOG_CATEGORY(IAP);
    QUOBBLY_SLOG_CATEGORY(Assets);
    QUOBBLY_SLOG_CATEGORY(Build);
    QUOBBLY_SLOG_CATEGORY(Default);
    QUOBBLY_SLOG_CATEGORY(Manager);
    QUOBBLY_SLOG_CATEGORY(Network);
    QUOBBLY_SLOG_CATEGORY(Performance);
    QUOBBLY_SLOG_CATEGORY(VyxInternal);
    // Messages about the engine itself.
    QUOBBLY_SLOG_CATEGORY(Engine);
    QUOBBLY_SLOG_CATEGORY(Steam);
    QUOBBLY_SLOG_CATEGORY(Achievement);
    QUOBBLY_SLOG_CATEGORY(Unknown);
    QUOBBLY_SLOG_CATEGORY(Combat);
    QUOBBLY_SLOG_CATEGORY(Purchasing);
    QUOBBLY_SLOG_CATEGORY(Sprite);
    QUOBBLY_SLOG_CATEGORY(Data);
};

#undef QUOBBLY_SLOG_CATEGORY
