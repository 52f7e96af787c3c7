/*
 * Both kinds of call append to one list in call order, so Lines() can print them as a single
 * sequence, with Text() rendering each argument. WithActivity() adds nothing to that list.
 */
#include "platform/AndroidCallWrapper.h"

#include <charconv>

namespace platform {
namespace {

// F keeps the argument's own type, which decides the digits: 0.1f gives "0.1", but widened to
// double it would give "0.10000000149011612".
template <class F>
std::string Shortest(F number) {
    // The shortest round-trip form of a double needs at most 24 characters, so it fits.
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return std::string(digits, end);
}

}  // namespace

std::string RecordingAndroidWrapper::Text(const AndroidValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return Shortest(f); }
        std::string operator()(double d) const { return Shortest(d); }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

void RecordingAndroidWrapper::Call(const std::string& method, std::vector<AndroidValue> args) {
    records_.push_back({method, std::move(args), false});
}

AndroidValue RecordingAndroidWrapper::CallTyped(const std::string& method, std::vector<AndroidValue> args) {
    // Recorded before the lookup, so a call without an answer is listed too.
    records_.push_back({method, std::move(args), true});
    const auto answer = answers_.find(method);
    return answer != answers_.end() ? answer->second : AndroidValue{};
}

void RecordingAndroidWrapper::WithActivity(const std::function<void(const AndroidValue& activity)>& step) {
    // The step runs before this returns; an empty function is skipped.
    if (step) step(AndroidValue(std::string(kActivity)));
}

std::vector<std::string> RecordingAndroidWrapper::Lines() const {
    std::vector<std::string> lines;
    for (const Record& record : records_) {
        std::string line = record.method + "(";
        // The comma precedes every argument but the first: 1 and true give "(1,true)".
        for (std::size_t i = 0; i < record.args.size(); ++i) line += (i ? "," : "") + Text(record.args[i]);
        lines.push_back(line + ")");
    }
    return lines;
}

}  // namespace platform
