/*
 * Holds the parts of the logger that need not be templates: the run-time table of categories, the
 * text formatting and the writer. The templates in the header turn arguments into strings,
 * CompositeFormat places them in the message, and Write adds the tag and picks the engine log's
 * severity. Client errors take a separate path to ErrorReporting and skip Write.
 */
#include "core/SLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/ErrorReporting.h"
#include "engine/Log.h"

namespace LogHelper {
namespace {

template <class C>
constexpr SLogType TypeOf() {
    return {C::kCategoryName, &C::Log};
}

// Kept by hand in the declaration order of SLog: a category added there is unknown to GetSLogType
// until it is listed here as well.
const std::vector<SLogType>& Types() {
    static const std::vector<SLogType> types = {
        TypeOf<SLog::IAP>(),         TypeOf<SLog::Assets>(),      TypeOf<SLog::Build>(),
        TypeOf<SLog::Default>(),     TypeOf<SLog::Manager>(),     TypeOf<SLog::Network>(),
        TypeOf<SLog::Performance>(), TypeOf<SLog::VyxInternal>(), TypeOf<SLog::Engine>(),
        TypeOf<SLog::Steam>(),       TypeOf<SLog::Achievement>(), TypeOf<SLog::Unknown>(),
        TypeOf<SLog::Combat>(),      TypeOf<SLog::Purchasing>(),  TypeOf<SLog::Sprite>(),
        TypeOf<SLog::Data>()};
    return types;
}

}  // namespace

const std::vector<std::string_view>& SLogTypes() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const SLogType& type : Types()) out.push_back(type.Name);
        return out;
    }();
    return names;
}

// The match is exact, case included: "network" finds nothing, logs the error and gives no value.
std::optional<SLogType> GetSLogType(std::string_view name) {
    for (const SLogType& type : Types()) {
        if (type.Name == name) return type;
    }
    engine::Log::Error("Sequence contains no matching element: no log category named '" + std::string(name) +
                       "'");
    return std::nullopt;
}

}  // namespace LogHelper

namespace logtext {
namespace {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence the std::free deleter; on failure the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

// "{{0}} {0}" with the argument "a" gives "{0} a": doubled braces become one and the index is
// replaced. Inserted text is not scanned again, because i jumps to the closing brace.
std::string CompositeFormat(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view inside = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                auto [ptr, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
                // The whole inside must be a number with an argument behind it; "{0:D2}", "{}", or
                // "{5}" with two arguments falls through and its brace is copied as written.
                if (ec == std::errc() && ptr == inside.data() + inside.size() && !inside.empty() &&
                    index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

std::string PlainTypeName(const std::type_info& type) {
    std::string name = Demangle(type);
    // Strip template arguments before looking for the last scope separator.
    std::size_t end = name.find('<');
    std::string_view scoped(name.data(), end == std::string::npos ? name.size() : end);
    std::size_t colon = scoped.rfind("::");
    // The cut above serves only the search, so the arguments stay in the result:
    // "engine::Box<game::Item>" gives "Box<game::Item>".
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

std::string TypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "std::string";
    return Demangle(type);
}

std::string ExceptionFullText(const std::exception& ex) {
    // std::exception is polymorphic, so typeid gives the object's actual class and not the base.
    return Demangle(typeid(ex)) + ": " + ex.what();
}

void Write(LogHelper::LogLevel level, std::string_view tag, std::string_view message) {
    using LogHelper::LogLevel;
    if (level == LogLevel::Off) return;
    std::string line;
    line.reserve(tag.size() + message.size() + 4);
    // Spam goes out as an info line, so the leading # is what sets it apart.
    if (level == LogLevel::Spam) line += '#';
    line += '[';
    line += tag;
    line += "] ";
    line += message;
    switch (level) {
        case LogLevel::Exception:
        case LogLevel::Error:
            engine::Log::Error(line);
            break;
        case LogLevel::Warn:
            engine::Log::Warning(line);
            break;
        default:
            engine::Log::Info(line);
            break;
    }
}

void ReportClientError(int code, int intData, std::string_view stringData) {
    VyxCore::ErrorReporting::ReportError(code, intData, stringData);
}

}  // namespace logtext
