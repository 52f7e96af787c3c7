#include "core/StringFormat.h"

#include <charconv>
#include <cstdlib>

#include "core/NumberFormat.h"
#include "engine/Log.h"

std::string FormatArg::ToString(std::string_view specifier) const {
    struct Visitor {
        std::string_view spec;
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(std::int64_t v) const {
            return spec.empty() ? NumberFormat::ToString(v) : NumberFormat::Format(v, spec);
        }
        std::string operator()(std::uint64_t v) const {
            return spec.empty() ? NumberFormat::ToString(v) : NumberFormat::Format(v, spec);
        }
        std::string operator()(float v) const {
            return spec.empty() ? NumberFormat::ToString(v) : NumberFormat::Format(v, spec);
        }
        std::string operator()(double v) const {
            return spec.empty() ? NumberFormat::ToString(v) : NumberFormat::Format(v, spec);
        }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{specifier}, value_);
}

namespace StringFormat {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    if (s.empty()) return false;
    auto res = std::from_chars(s.data(), s.data() + s.size(), out);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// Writes one item's body (between the braces); false when it is malformed or has no argument.
bool WriteItem(std::string_view body, std::span<const FormatArg> args, std::string& out) {
    std::string_view spec;
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
        spec = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    int width = 0;
    if (auto comma = body.find(','); comma != std::string_view::npos) {
        if (!ParseInt(body.substr(comma + 1), width)) return false;
        body = body.substr(0, comma);
    }
    int index = 0;
    if (!ParseInt(body, index) || index < 0 || static_cast<std::size_t>(index) >= args.size()) return false;
    std::string text = args[index].ToString(spec);
    const std::size_t pad = static_cast<std::size_t>(std::abs(width));
    if (text.size() < pad && width > 0) out.append(pad - text.size(), ' ');
    out += text;
    if (text.size() < pad && width < 0) out.append(pad - text.size(), ' ');
    return true;
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool reported = false;
    auto report = [&](std::string_view what) {
        if (reported) return;
        reported = true;
        engine::Log::Warning("Format \"" + std::string(format) + "\": " + std::string(what));
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}')
                ++i;
            else
                report("stray '}'");
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const auto close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            report("unclosed '{'");
            out += format.substr(i);
            break;
        }
        const auto item = format.substr(i, close - i + 1);
        if (!WriteItem(item.substr(1, item.size() - 2), args, out)) {
            report("item " + std::string(item) + " is malformed or has no argument");
            out += item;
        }
        i = close;
    }
    return out;
}

std::string& ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace StringFormat
