#pragma once
// An absolute URL, parsed and resolved by libcurl's URL API (relative references resolved as
// RFC 3986 section 5 says). The text is curl's normalised form: "http://a/b/../c" is "http://a/c".
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Uri {
  public:
    // An absolute URL with a scheme; none for anything else.
    static std::optional<Uri> Parse(std::string_view text);
    // `reference` resolved against `base`; an absolute reference stands for itself.
    static std::optional<Uri> Resolve(const Uri& base, std::string_view reference);

    const std::string& ToString() const { return text_; }
    friend bool operator==(const Uri&, const Uri&) = default;

  private:
    explicit Uri(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace engine
