#pragma once
// Localised text by term. A term is a category and a name: "UI Text/" for interface labels,
// "Messages/" for messages and dialogs, "Strings/" for texts held in data; the name is the English
// text unless a separate key is given. The English text is the fallback, and placeholders stay in
// the result for the caller to format:
//
//   LocalizeUI("Loading...")               term "UI Text/Loading...", "Loading..." when untranslated
//   LocalizeUI("Loading...", "loading")    term "UI Text/loading", still "Loading..." when untranslated
//   StringFormat::Format(LocalizeUI("{0}d"), days)
//
// Translations come from the localisation package (core/LocalizationPackage.h) in its current
// language. While the package's highlight switch is on, every found translation is prefixed with
// "[Loc] " (fallbacks are not).
#include <string>
#include <string_view>

namespace Quobbly::Utils {

class LocalizationUtil {
  public:
    static constexpr std::string_view kHighlightMarker = "[Loc] ";

    // The full term's translation; `fallback` when it is absent or empty.
    static std::string getLocalizedString(std::string_view key, std::string_view fallback = {});

    // A key given as the empty text makes the term the category alone.
    static std::string LocalizeUI(std::string_view str);
    static std::string LocalizeUI(std::string_view str, std::string_view key);
    static std::string LocalizeMessage(std::string_view str);
    static std::string LocalizeMessage(std::string_view str, std::string_view key);
    static std::string LocalizeString(std::string_view str);
    static std::string LocalizeString(std::string_view str, std::string_view key);
};

}  // namespace Quobbly::Utils
