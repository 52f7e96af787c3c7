#pragma once
// The publisher SDK's call wrapper into its Android side: a method called by name with boxed
// arguments, a typed call that returns a boxed value, and a step run with the current activity.
// No Android layer runs on this machine: RecordingAndroidWrapper stands in, recording each call
// with its arguments and answering typed calls from a table.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A boxed value; monostate is a missing answer.
using AndroidValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

class AndroidCallWrapper {
  public:
    virtual ~AndroidCallWrapper() = default;
    virtual void Call(const std::string& method, std::vector<AndroidValue> args) = 0;
    virtual AndroidValue CallTyped(const std::string& method, std::vector<AndroidValue> args) = 0;
    // Runs the step with the current activity.
    virtual void WithActivity(const std::function<void(const AndroidValue& activity)>& step) = 0;
};

class RecordingAndroidWrapper : public AndroidCallWrapper {
  public:
    struct Record {
        std::string method;
        std::vector<AndroidValue> args;
        bool typed = false;
    };
    static constexpr const char* kActivity = "QuobblyActivity";

    void Call(const std::string& method, std::vector<AndroidValue> args) override;
    AndroidValue CallTyped(const std::string& method, std::vector<AndroidValue> args) override;
    void WithActivity(const std::function<void(const AndroidValue& activity)>& step) override;

    // The answer of a typed call of that method; none: monostate.
    void SetAnswer(const std::string& method, AndroidValue value) { answers_[method] = std::move(value); }
    const std::vector<Record>& Records() const { return records_; }
    // One line per call: "Method(a,b)", texts as they stand.
    std::vector<std::string> Lines() const;
    static std::string Text(const AndroidValue& value);

  private:
    std::map<std::string, AndroidValue> answers_;
    std::vector<Record> records_;
};

}  // namespace platform
