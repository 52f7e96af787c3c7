#pragma once
// Small helpers over lists and texts.
#include <string>
#include <string_view>

class AssetUtils {
  public:
    // True when the list is absent (a null pointer) or holds nothing.
    template <class List>
    static bool IsNullOrEmpty(const List* list) {
        return list == nullptr || list->empty();
    }
    template <class List>
    static bool IsNullOrEmpty(const List& list) {
        return list.empty();
    }

    // The text lower-cased, then the first letter of every word in title case ("hello WORLD" gives
    // "Hello World"). A word is a run of letters, digits, marks and apostrophes.
    static std::string ToTitleCase(std::string_view text);
};
