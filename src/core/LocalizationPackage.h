#pragma once
// The localisation package: term tables per language, gathered from language sources, and the
// current language. The built-in source is read from the application's resources
// ("localization/<language>.json", one language per file); sources loaded later (from a bundle) are
// added in front of it and win where both have a term.
//
// A language file:  {"name": "French", "code": "fr", "rightToLeft": false,
//                    "terms": {"UI Text/Loading...": "Chargement..."}}
// A source holding several languages (a bundle's asset): {"languages": [ <language>, ... ]}
//
// Lookups return the text as stored: placeholders such as "{0}" are left for the caller. For a
// right-to-left language the text is put in display order (numbers and embedded left-to-right runs
// keep their own order; no line breaking).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Terms are looked up by a view of the name: no copy of it per lookup.
struct TermHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view term) const { return std::hash<std::string_view>{}(term); }
};

struct LanguageData {
    std::string name;  // the English name: "English", "French"
    std::string code;  // "en", "fr"
    bool rightToLeft = false;
    std::unordered_map<std::string, std::string, TermHash, std::equal_to<>> terms;
};

class LanguageSource {
  public:
    // A language or a list of languages as JSON; none (logged, naming `origin`) when unreadable.
    static std::optional<LanguageSource> Parse(std::string_view json, std::string_view origin);
    // Every "*.json" of a folder, in name order; unreadable files are logged and skipped.
    static LanguageSource LoadFolder(const std::filesystem::path& dir);

    // A language of the same name is replaced.
    void AddLanguage(LanguageData language);
    const LanguageData* FindLanguage(std::string_view name) const;
    const std::vector<LanguageData>& Languages() const { return languages_; }

  private:
    std::vector<LanguageData> languages_;
};

class LocalizationPackage {
  public:
    static constexpr std::string_view kDefaultLanguage = "English";
    // The name under which a bundle holds a language source: a text asset with the source's JSON.
    static constexpr std::string_view kSourceAssetName = "Languages";

    // A source read from a bundle's asset, every language of it loaded; none (logged) when the
    // text does not read as a source.
    static std::shared_ptr<const LanguageSource> SourceFromAsset(const std::string& assetName,
                                                                 std::string_view text);

    // The process-wide package; the built-in source is loaded on first use. The current language
    // starts as the device's system language (engine::Application) when a table has it, otherwise as
    // the default language.
    static LocalizationPackage& Instance();

    LocalizationPackage();

    // Puts a source in front of the others (or behind them when `first` is false).
    void AddSource(std::shared_ptr<const LanguageSource> source, bool first = true);
    void RemoveSource(const std::shared_ptr<const LanguageSource>& source);
    // The added sources in lookup order (the built-in one comes after them).
    const std::vector<std::shared_ptr<const LanguageSource>>& AddedSources() const { return added_; }
    // Reads the built-in source again from the resources; added sources stay.
    void RefreshSources();
    // Built-in source only, start language, highlighting off.
    void Reset();

    bool HasLanguage(std::string_view name) const;
    // Every language of every source by English name, first occurrence first.
    std::vector<std::string> GetAllLanguages() const;
    const std::string& CurrentLanguage() const { return current_; }
    // False (logged, current language kept) when no source has the language.
    bool SetCurrentLanguage(std::string_view name);

    // The term's text in the current language from the first source that has it non-empty.
    std::optional<std::string> GetTranslation(std::string_view term) const;

    // Whether localised texts are shown highlighted (a developer switch).
    bool HighlightLocalizedTargets() const { return highlight_; }
    void SetHighlightLocalizedTargets(bool on) { highlight_ = on; }

  private:
    std::vector<std::shared_ptr<const LanguageSource>> added_;
    std::shared_ptr<const LanguageSource> builtIn_;
    std::string current_;
    bool highlight_ = false;

    // Visits the sources in lookup order (the added ones, then the built-in one) until `visit`
    // returns true; tells whether it did.
    template <class F>
    bool AnySource(F&& visit) const {
        for (const auto& source : added_)
            if (visit(*source)) return true;
        return builtIn_ && visit(*builtIn_);
    }
    // The device's system language when a table has it, else the default language.
    std::string StartLanguage() const;
};

// Puts a right-to-left text into display order (left to right), keeping numbers in reading order
// and mirroring brackets, so that "{0}" survives.
std::string FixRightToLeft(std::string_view text);
