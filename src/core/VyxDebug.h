#pragma once
// Assertions that report and carry on: a failed assertion is written to the engine log as an
// error and sent to the crash-report sinks (the engine's and the platform service's) as a
// non-fatal report, then control returns to the caller. Only GTFO stops the operation, by
// telling its caller to give up:
//   if (!VyxDebug::GTFO(deck != nullptr, "no deck")) return fallback;
#include <exception>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/SLog.h"

class AssertFailedException : public std::exception {
  public:
    AssertFailedException() = default;
    explicit AssertFailedException(std::string message) : message_(std::move(message)) {}
    AssertFailedException(std::string message, std::exception_ptr inner)
        : message_(std::move(message)), inner_(std::move(inner)) {}

    const char* what() const noexcept override { return message_.c_str(); }
    const std::exception_ptr& InnerException() const { return inner_; }

  private:
    std::string message_;
    std::exception_ptr inner_;
};

class VyxDebug {
  public:
    VyxDebug() = delete;

    // A named debug switch that is never stored: it always reads as its default.
    class LocalPref_bool {
      public:
        LocalPref_bool(std::string prefUniqueName, bool defaultValue)
            : _prefUniqueName(std::move(prefUniqueName)), _defaultValue(defaultValue) {}
        const std::string& Name() const { return _prefUniqueName; }
        // The persistent data folder, "/", the name.
        std::string key() const;
        bool Value() const { return _defaultValue; }
        void SetValue(bool) {}
        explicit operator bool() const { return _defaultValue; }

      private:
        std::string _prefUniqueName;
        bool _defaultValue;
    };

    // The one-text forms report the message as it stands, braces included.
    static void Assert(bool assertionTest, std::string_view message) {
        if (!assertionTest) Fail(message);
    }
    template <class... A>
    requires(sizeof...(A) > 0) static void Assert(bool assertionTest, std::string_view messageFormat,
                                                  const A&... args) {
        if (!assertionTest) Fail(logtext::Format(messageFormat, args...));
    }

    static void Fail(std::string_view message);
    template <class... A>
    requires(sizeof...(A) > 0) static void Fail(std::string_view messageFormat, const A&... args) {
        Fail(logtext::Format(messageFormat, args...));
    }

    // Asserts; when the test is false, also writes "GTFO: " + message as an error and returns
    // false so that the caller abandons what it was doing.
    [[nodiscard]] static bool GTFO(bool assertionTest, std::string_view message = "");

    // Button 1 ignores this message + stack trace, button 2 disables the assertion at the third
    // line of the stack trace. Neither set is consulted when reporting.
    static void HandleDialogResult(int buttonIndex, std::string_view message, std::string_view stackTrace);
    static std::set<std::string>& IgnoredAsserts();
    static std::set<std::string>& DisabledAsserts();
};
