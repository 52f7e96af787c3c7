/*
 * Joins category and name into a term and asks the package for it. The short forms use the English
 * text as both name and fallback, the others take the name from the key. All meet in
 * getLocalizedString, which chooses between translation and fallback.
 */
#include "core/LocalizationUtil.h"

#include "core/LocalizationPackage.h"

namespace Quobbly::Utils {
namespace {

std::string Lookup(std::string_view category, std::string_view name, std::string_view fallback) {
    std::string term(category);
    term += name;
    return LocalizationUtil::getLocalizedString(term, fallback);
}

}  // namespace

std::string LocalizationUtil::getLocalizedString(std::string_view key, std::string_view fallback) {
    const auto& package = LocalizationPackage::Instance();
    auto translation = package.GetTranslation(key);
    if (!translation) return std::string(fallback);
    // The marker is added only past the fallback return, so an unmarked text on screen shows a
    // missing translation.
    if (package.HighlightLocalizedTargets()) return std::string(kHighlightMarker) + *translation;
    return std::move(*translation);
}

std::string LocalizationUtil::LocalizeUI(std::string_view str) {
    return Lookup("UI Text/", str, str);
}
// The arguments change places here: the key becomes the name, the English text the fallback.
std::string LocalizationUtil::LocalizeUI(std::string_view str, std::string_view key) {
    return Lookup("UI Text/", key, str);
}
std::string LocalizationUtil::LocalizeMessage(std::string_view str) {
    return Lookup("Messages/", str, str);
}
std::string LocalizationUtil::LocalizeMessage(std::string_view str, std::string_view key) {
    return Lookup("Messages/", key, str);
}
std::string LocalizationUtil::LocalizeString(std::string_view str) {
    return Lookup("Strings/", str, str);
}
std::string LocalizationUtil::LocalizeString(std::string_view str, std::string_view key) {
    return Lookup("Strings/", key, str);
}

}  // namespace Quobbly::Utils
