#include "core/ErrorReporting.h"

#include "core/JsonEscape.h"

namespace VyxCore {
namespace {

// Lives for the whole process: survives scene loads and game restarts.
std::vector<ErrorReporting::ErrorData>& reportedErrors() {
    static std::vector<ErrorReporting::ErrorData> queue;
    return queue;
}

}  // namespace

std::string ErrorReporting::ErrorData::ToString() const {
    std::string out =
        "{\"code\":" + std::to_string(code) + ",\"intData\":" + std::to_string(intData) + ",\"stringData\":";
    out += '"';
    AppendJsonEscaped(out, stringData.value_or(std::string()));
    out += "\"}";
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
