#include "core/ErrorReporting.h"

#include <cstdio>

namespace VyxCore {
namespace {

// Lives for the whole process: survives scene loads and game restarts.
std::vector<ErrorReporting::ErrorData>& reportedErrors() {
    static std::vector<ErrorReporting::ErrorData> queue;
    return queue;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace

std::string ErrorReporting::ErrorData::ToString() const {
    std::string out =
        "{\"code\":" + std::to_string(code) + ",\"intData\":" + std::to_string(intData) + ",\"stringData\":";
    AppendJsonString(out, stringData.value_or(std::string()));
    out += '}';
    return out;
}

void ErrorReporting::ReportError(int code, int intData, std::optional<std::string_view> stringData) {
    ErrorData entry{code, intData, std::nullopt};
    if (stringData) entry.stringData = std::string(*stringData);
    reportedErrors().push_back(std::move(entry));
}

bool ErrorReporting::HasErrors() {
    return !reportedErrors().empty();
}

std::vector<ErrorReporting::ErrorData> ErrorReporting::PopErrors() {
    std::vector<ErrorData> taken;
    taken.swap(reportedErrors());
    return taken;
}

void ErrorReporting::PushErrors(const std::vector<ErrorData>& errors) {
    auto& queue = reportedErrors();
    queue.insert(queue.end(), errors.begin(), errors.end());
}

std::string ErrorReporting::JSONString() {
    std::string out = "[";
    bool first = true;
    for (const auto& entry : reportedErrors()) {
        if (!first) out += ',';
        first = false;
        out += entry.ToString();
    }
    out += ']';
    return out;
}

}  // namespace VyxCore
