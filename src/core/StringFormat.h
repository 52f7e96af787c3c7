#pragma once
// Composite formatting, as every text of the game is put together:
//
//   StringFormat::Format("{0} of {1}", 3, 10)        "3 of 10"
//   StringFormat::Format("{0:D2}:{1:D2}", 5, 7)      "05:07"
//   StringFormat::Format("{0:N0} gold", 1234567)     "1,234,567 gold"
//   StringFormat::Format("{0,-6}|{1,4}", "ab", 1.5)  "ab    | 1.5"
//   StringFormat::Format("{{{0}}}", "x")             "{x}"
//
// An item is "{" index ["," width] [":" specifier] "}"; a negative width pads on the right. The
// specifiers are those of NumberFormat (core/NumberFormat.h) and apply to numbers; texts and bools
// ignore them. Arguments: any integer, float, double, bool ("True" / "False"), character or text.
// Numbers are written in the invariant culture (floats with 7, doubles with 15 significant digits).
//
// Formatting never fails: a malformed item or an index without an argument is logged as a warning
// and written as it stands, and a stray "{" or "}" is kept.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class FormatArg {
  public:
    FormatArg(bool value) : value_(value) {}
    FormatArg(char value) : value_(std::string(1, value)) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : value_(static_cast<std::uint64_t>(value)) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(const std::string& value) : value_(value) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E value)
        : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}

    // The argument's text under a specifier ("" for the plain text).
    std::string ToString(std::string_view specifier = {}) const;

  private:
    std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string> value_;
};

namespace StringFormat {

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

// Replaces every occurrence of `from` in `text`, left to right; a replacement is not searched again,
// and an empty `from` replaces nothing. Returns `text`.
std::string& ReplaceAll(std::string& text, std::string_view from, std::string_view to);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatList(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatList(format, list);
    }
}

}  // namespace StringFormat
