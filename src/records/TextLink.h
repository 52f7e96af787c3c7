#pragma once
// A text with a link, inside mail. Read by the general serializer.
#include <optional>
#include <string>

#include "net/JsonConverter.h"

class TextLink {
  public:
    std::optional<std::string> Url;

    // The display text, or the URL when there is none.
    std::string Display() const {
        if (_display && !_display->empty()) return *_display;
        return Url.value_or(std::string());
    }

    QUOBBLY_JSON_FIELDS(TextLink, (_display, "display"), (Url, "url"))

  private:
    std::optional<std::string> _display;
};
