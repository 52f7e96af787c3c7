/*
 * Reads term tables from JSON and answers lookups in the current language. Parsing turns text into
 * a source, a folder load merges its files into one source, and the package searches the added
 * sources before the built-in one through a shared visitor whose callback returns true to stop.
 * The start language is chosen by asking the sources, so they have to be loaded before it is
 * picked. Right-to-left texts are reordered at each lookup; the tables keep them as read.
 */
#include "core/LocalizationPackage.h"

#include <unicode/ubidi.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace {

// Only the name is required, because merging and lookup go by it. A code, flag or term of the
// wrong type is skipped without a log, so a term holding a number simply has no translation.
std::optional<LanguageData> ReadLanguage(const nlohmann::json& j, std::string_view origin) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        j["name"].get<std::string>().empty()) {
        engine::Log::Warning("Localization: a language without a name in " + std::string(origin));
        return std::nullopt;
    }
    LanguageData language;
    language.name = j["name"].get<std::string>();
    if (auto it = j.find("code"); it != j.end() && it->is_string()) language.code = it->get<std::string>();
    if (auto it = j.find("rightToLeft"); it != j.end() && it->is_boolean())
        language.rightToLeft = it->get<bool>();
    if (auto it = j.find("terms"); it != j.end() && it->is_object()) {
        for (const auto& [term, text] : it->items()) {
            if (text.is_string()) language.terms.emplace(term, text.get<std::string>());
        }
    }
    return language;
}

}  // namespace

std::optional<LanguageSource> LanguageSource::Parse(std::string_view json, std::string_view origin) {
    // The false argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next test catches.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Warning("Localization: unreadable language source " + std::string(origin));
        return std::nullopt;
    }
    LanguageSource source;
    // The presence of "languages" selects the list form. Bad entries in a list are skipped, so a
    // list without one usable entry still gives a valid, empty source, whereas the single form
    // below fails with its one language.
    if (auto list = doc.find("languages"); list != doc.end()) {
        if (!list->is_array()) {
            engine::Log::Warning("Localization: \"languages\" is not a list in " + std::string(origin));
            return std::nullopt;
        }
        for (const auto& entry : *list) {
            if (auto language = ReadLanguage(entry, origin)) source.AddLanguage(std::move(*language));
        }
        return source;
    }
    auto language = ReadLanguage(doc, origin);
    if (!language) return std::nullopt;
    source.AddLanguage(std::move(*language));
    return source;
}

std::shared_ptr<const LanguageSource> LocalizationPackage::SourceFromAsset(const std::string& assetName,
                                                                           std::string_view text) {
    auto source = LanguageSource::Parse(text, "bundle asset " + assetName);
    // Null can be handed straight to AddSource, which ignores it.
    if (!source) return nullptr;
    return std::make_shared<const LanguageSource>(std::move(*source));
}

LanguageSource LanguageSource::LoadFolder(const std::filesystem::path& dir) {
    LanguageSource source;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code overloads report failures without throwing. A missing folder ends the loop at
    // once and leaves the source empty; files listed before a later error are still loaded.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".json") files.push_back(it->path());
    }
    if (ec) engine::Log::Warning("Localization: cannot list " + dir.string());
    // Directory order is unspecified. Sorting makes the result repeatable, since a later file
    // replaces a language of the same name from an earlier one.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // A file that cannot be opened gives empty text, which Parse rejects and logs, so it needs
        // no check here.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (auto parsed = Parse(text.str(), file.string())) {
            for (auto language : parsed->Languages()) source.AddLanguage(std::move(language));
        }
    }
    return source;
}

void LanguageSource::AddLanguage(LanguageData language) {
    for (auto& existing : languages_) {
        if (existing.name == language.name) {
            // The replacement is whole: terms found only in the older entry are dropped, not
            // merged. The entry keeps its position in the list.
            existing = std::move(language);
            return;
        }
    }
    languages_.push_back(std::move(language));
}

// The pointer leads into languages_, so a later AddLanguage on this source can invalidate it.
const LanguageData* LanguageSource::FindLanguage(std::string_view name) const {
    for (const auto& language : languages_)
        if (language.name == name) return &language;
    return nullptr;
}

LocalizationPackage& LocalizationPackage::Instance() {
    static LocalizationPackage package;
    return package;
}

LocalizationPackage::LocalizationPackage() {
    RefreshSources();
    current_ = StartLanguage();
}

std::string LocalizationPackage::StartLanguage() const {
    // Asked only of a running engine: the package must not bring one into being.
    if (engine::Engine::HasCurrent()) {
        const std::string& system = engine::Application::systemLanguage();
        if (HasLanguage(system)) return system;
    }
    // The default is returned without a check. If no source holds it, lookups find nothing until
    // another language is set or a source with it is added.
    return std::string(kDefaultLanguage);
}

void LocalizationPackage::AddSource(std::shared_ptr<const LanguageSource> source, bool first) {
    if (!source) return;
    // Removing first turns a repeated add into a move: with A before B, adding B again in front
    // gives B, A and no duplicate.
    RemoveSource(source);
    if (first) {
        added_.insert(added_.begin(), std::move(source));
    } else {
        added_.push_back(std::move(source));
    }
}

// Matches by pointer, so two sources parsed from the same text count as different. The current
// language stays set even if no remaining source has it.
void LocalizationPackage::RemoveSource(const std::shared_ptr<const LanguageSource>& source) {
    added_.erase(std::remove(added_.begin(), added_.end(), source), added_.end());
}

void LocalizationPackage::RefreshSources() {
    builtIn_ = std::make_shared<const LanguageSource>(
        LanguageSource::LoadFolder(engine::Paths::ResourcesDir() / "localization"));
}

void LocalizationPackage::Reset() {
    added_.clear();
    RefreshSources();
    current_ = StartLanguage();
    highlight_ = false;
}

bool LocalizationPackage::HasLanguage(std::string_view name) const {
    return AnySource([&](const LanguageSource& source) { return source.FindLanguage(name) != nullptr; });
}

std::vector<std::string> LocalizationPackage::GetAllLanguages() const {
    std::vector<std::string> names;
    AnySource([&](const LanguageSource& source) {
        for (const auto& language : source.Languages()) {
            if (std::find(names.begin(), names.end(), language.name) == names.end())
                names.push_back(language.name);
        }
        // False keeps the visitor going, so names are collected from the whole chain.
        return false;
    });
    return names;
}

bool LocalizationPackage::SetCurrentLanguage(std::string_view name) {
    if (!HasLanguage(name)) {
        engine::Log::Warning("Localization: no language \"" + std::string(name) + "\"");
        return false;
    }
    current_ = std::string(name);
    return true;
}

std::optional<std::string> LocalizationPackage::GetTranslation(std::string_view term) const {
    std::optional<std::string> found;
    AnySource([&](const LanguageSource& source) {
        const LanguageData* language = source.FindLanguage(current_);
        if (!language) return false;
        auto it = language->terms.find(term);
        // A source without the language, the term or a non-empty text passes the search on, so an
        // empty entry in front cannot hide a text further back.
        if (it == language->terms.end() || it->second.empty()) return false;
        found = language->rightToLeft ? FixRightToLeft(it->second) : it->second;
        return true;
    });
    return found;
}

// Converts to UTF-16, has ICU reorder the text and converts back. Ill-formed input or an ICU
// failure returns the text unchanged.
std::string FixRightToLeft(std::string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // This pass only measures: without a buffer ICU gives the needed length together with an
    // overflow status, which is expected. The status is cleared afterwards because ICU calls do
    // nothing when they are passed a failure.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::string(text);
    status = U_ZERO_ERROR;
    std::u16string logical(static_cast<std::size_t>(length), u'\0');
    u_strFromUTF8(logical.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return std::string(text);

    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), &ubidi_close);
    // The paragraph direction is fixed, not deduced, so a text beginning with a Latin word is
    // still laid out from the right. ICU keeps a pointer to the characters, so logical has to
    // outlive the reordering.
    ubidi_setPara(bidi.get(), logical.data(), length, UBIDI_RTL, nullptr, &status);
    std::u16string visual(logical.size() + 8, u'\0');
    // Reversal alone would turn "{0}" into "}0{"; mirroring swaps the braces back. A failure in
    // ubidi_setPara carries through the shared status, so one check covers both calls.
    int32_t visualLength = ubidi_writeReordered(
        bidi.get(), visual.data(), static_cast<int32_t>(visual.size()), UBIDI_DO_MIRRORING, &status);
    if (U_FAILURE(status)) return std::string(text);

    // A UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair takes 4 for its two
    // units. Ten units therefore get 34 bytes, which is enough.
    std::string out(static_cast<std::size_t>(visualLength) * 3 + 4, '\0');
    int32_t outLength = 0;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLength, visual.data(), visualLength,
                &status);
    if (U_FAILURE(status)) return std::string(text);
    out.resize(static_cast<std::size_t>(outLength));
    return out;
}
