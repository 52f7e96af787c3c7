#pragma once
// An HTTP form: fields in the order added, a name that occurs twice goes out twice. Encoded as
// application/x-www-form-urlencoded over the UTF-8 bytes of names and values.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpForm {
  public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value);
    const std::vector<Field>& Fields() const { return fields_; }
    bool Empty() const { return fields_.empty(); }

    // "name=value&name=value", each side URL-encoded.
    std::string Encode() const;

    // Form encoding of one text: letters, digits and "*-._" stay, a blank becomes "+", every other
    // byte becomes "%XX" (upper-case hex).
    static std::string UrlEncode(std::string_view text);
    // The reverse; a malformed escape is kept as it stands.
    static std::string UrlDecode(std::string_view text);

  private:
    std::vector<Field> fields_;
};

}  // namespace engine
