#pragma once
// Process-wide queue of client errors. The request transport carries the whole queue to the
// server as one form field of the next request and puts it back when that request never
// reached the server. Main thread only: no lock.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VyxCore {

class ErrorReporting {
  public:
    struct Code {
        static constexpr int UNKNOWN = 0;
        static constexpr int ASSET_BUNDLE_ERROR = 1;
        static constexpr int NETWORK_ERROR = 2;
    };

    struct ErrorData {
        int code = Code::UNKNOWN;
        int intData = 0;
        std::optional<std::string> stringData;

        // One JSON object: {"code":1,"intData":57,"stringData":""}.
        std::string ToString() const;
        bool operator==(const ErrorData&) const = default;
    };

    ErrorReporting() = delete;

    static void ReportError(int code, int intData, std::optional<std::string_view> stringData = std::nullopt);
    static bool HasErrors();
    // Takes every queued entry, in queue order, and empties the queue.
    static std::vector<ErrorData> PopErrors();
    // Appends the entries, in their order, behind what is queued now.
    static void PushErrors(const std::vector<ErrorData>& errors);
    // The queue as a JSON array; the queue is left as it is.
    static std::string JSONString();
};

}  // namespace VyxCore
