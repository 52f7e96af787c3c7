/*
 * Drives the process-wide localization package through its lookup helpers and compares each answer
 * with the text expected for the current language. A lookup depends on two pieces of shared state,
 * the current language and the list of sources, so the tests select a language before they ask for
 * a text. Sources added at run time are asked before the built-in tables, and a term that is not
 * found gives back the English text passed in. The fixture resets the package before and after
 * each test, because it outlives them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/LocalizationPackage.h"
#include "core/LocalizationUtil.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        Package().Reset();
    }
    void TearDown() override { Package().Reset(); }

    static LocalizationPackage& Package() { return LocalizationPackage::Instance(); }

    // A parse failure is recorded with EXPECT, since ASSERT cannot be used in a function that
    // returns a value; the empty source then lets the test go on. The caller keeps the shared
    // pointer, because the same pointer is what RemoveSource takes later.
    static std::shared_ptr<const LanguageSource> BundleSource(std::string_view json) {
        auto parsed = LanguageSource::Parse(json, "bundle");
        EXPECT_TRUE(parsed.has_value());
        return std::make_shared<const LanguageSource>(parsed.value_or(LanguageSource{}));
    }
};

struct LookupCase {
    const char* language;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The lookup
    // has to wait until the loop has set the language of the case.
    std::string (*lookup)();
    const char* expected;
};

TEST_F(LocalizationTest, Localize_LooksUpTheCategoryTermWithTheEnglishFallback) {
    // The second argument replaces the text as the term to look up: "Loading..." with
    // "loading_key" gives "Chargement en cours...". A key that is unknown or empty gives the
    // English text, so an empty key is not the same as no key, which gives "Chargement...".
    // Categories are separate: "Connection lost" is found as a message but not as a UI text.
    // getLocalizedString takes category and term in one path and falls back to an empty string
    // unless given another fallback.
    const LookupCase cases[] = {
        {"English", [] { return LocalizationUtil::LocalizeUI("Loading..."); }, "Loading..."},
        {"English", [] { return LocalizationUtil::LocalizeUI("Not in any table"); }, "Not in any table"},
        {"French", [] { return LocalizationUtil::LocalizeUI("Loading..."); }, "Chargement..."},
        {"French", [] { return LocalizationUtil::LocalizeUI("Loading...", "loading_key"); },
         "Chargement en cours..."},
        {"French", [] { return LocalizationUtil::LocalizeUI("Loading...", "missing_key"); }, "Loading..."},
        {"French", [] { return LocalizationUtil::LocalizeUI("Loading...", ""); }, "Loading..."},
        {"French", [] { return LocalizationUtil::LocalizeUI("Settings"); }, "Settings"},
        {"French", [] { return LocalizationUtil::LocalizeMessage("Connection lost"); }, "Connexion perdue"},
        {"French", [] { return LocalizationUtil::LocalizeUI("Connection lost"); }, "Connection lost"},
        {"French", [] { return LocalizationUtil::LocalizeString("Knight {0}", "unit_12"); }, "Chevalier {0}"},
        {"French", [] { return LocalizationUtil::LocalizeString("Knight {0}"); }, "Knight {0}"},
        {"French", [] { return LocalizationUtil::getLocalizedString("UI Text/Nothing"); }, ""},
        {"French", [] { return LocalizationUtil::getLocalizedString("UI Text/Nothing", "fb"); }, "fb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.expected);
        ASSERT_TRUE(Package().SetCurrentLanguage(c.language));
        EXPECT_EQ(c.lookup(), c.expected);
    }
}

TEST_F(LocalizationTest, Highlight_MarksFoundTranslationsOnly) {
    Package().SetCurrentLanguage("French");
    // The mark is added at lookup and not stored: switching the flag off gives the bare text
    // again. Text that comes back as the English fallback stays unmarked.
    Package().SetHighlightLocalizedTargets(true);
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Loading..."), "[Loc] Chargement...");
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Not in any table"), "Not in any table");
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Settings"), "Settings");
    Package().SetHighlightLocalizedTargets(false);
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Loading..."), "Chargement...");
}

TEST_F(LocalizationTest, Package_LanguagesAndCurrentLanguage) {
    EXPECT_EQ(Package().CurrentLanguage(), "English");
    EXPECT_TRUE(Package().HasLanguage("French"));
    EXPECT_FALSE(Package().HasLanguage("Klingon"));
    const auto languages = Package().GetAllLanguages();
    EXPECT_EQ(languages, (std::vector<std::string>{"Arabic", "English", "French"}));

    engine::LogCapture log;
    // A refused language returns false, leaves the current one in place and logs the name that was
    // asked for.
    EXPECT_FALSE(Package().SetCurrentLanguage("Klingon"));
    EXPECT_EQ(Package().CurrentLanguage(), "English");
    EXPECT_TRUE(log.Contains("Klingon"));
}

TEST_F(LocalizationTest, Package_StartsInTheSystemLanguageWhenItHasIt) {
    // The engine must exist before the system language can be set. Each Reset makes the package
    // choose again: French is in the tables and is taken, Klingon is not and gives English.
    engine::Engine engine;
    engine.application().systemLanguage = "French";
    Package().Reset();
    EXPECT_EQ(Package().CurrentLanguage(), "French");
    engine.application().systemLanguage = "Klingon";
    Package().Reset();
    EXPECT_EQ(Package().CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, Package_BundleSourceGoesFirstAndCanBeReplaced) {
    auto bundle = BundleSource(R"json({"languages": [
        {"name": "French", "terms": {"UI Text/Loading...": "Chargement (paquet)", "UI Text/Settings": "Réglages"}},
        {"name": "German", "code": "de", "terms": {"UI Text/Loading...": "Laden..."}}]})json");
    Package().AddSource(bundle);
    ASSERT_TRUE(Package().SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Loading..."), "Chargement (paquet)");
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Settings"), "Réglages");
    // Terms the bundle lacks still come from the built-in tables.
    EXPECT_EQ(LocalizationUtil::LocalizeMessage("Connection lost"), "Connexion perdue");
    ASSERT_TRUE(Package().SetCurrentLanguage("German"));
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Loading..."), "Laden...");
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Now"), "Now");

    // Forgetting the source and refreshing leaves the built-in tables only.
    Package().RemoveSource(bundle);
    Package().RefreshSources();
    EXPECT_FALSE(Package().HasLanguage("German"));
    // The language is chosen again because the current one was German, which left with the bundle.
    ASSERT_TRUE(Package().SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Loading..."), "Chargement...");
}

TEST_F(LocalizationTest, LanguageSource_UnreadableTextIsRefused) {
    const char* cases[] = {"not json", "[1, 2]", R"({"languages": 5})", R"({"terms": {}})",
                           R"({"name": ""})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A new capture for each text, so that a line logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(LanguageSource::Parse(text, "bundle 7").has_value());
        EXPECT_TRUE(log.Contains("bundle 7"));
    }
    // A list keeps its readable languages; non-text terms are skipped.
    auto source = LanguageSource::Parse(
        R"({"languages": [{"code": "x"}, {"name": "Dutch", "terms": {"a": 1, "b": "B"}}]})", "bundle 8");
    ASSERT_TRUE(source.has_value());
    ASSERT_EQ(source->Languages().size(), 1u);
    EXPECT_EQ(source->Languages()[0].terms.size(), 1u);
}

TEST_F(LocalizationTest, RightToLeft_DisplayOrderKeepsNumbersAndPlaceholders) {
    ASSERT_TRUE(Package().SetCurrentLanguage("Arabic"));
    // The expected text is in display order: the letters of the Arabic word are reversed, while 12
    // keeps its digits in order instead of turning into 21. In the next case {0} likewise stays
    // whole, so that it can still be filled in.
    EXPECT_EQ(LocalizationUtil::LocalizeUI("Level 12"), "12 ىوتسملا");
    EXPECT_EQ(LocalizationUtil::LocalizeUI("{0}d"), "موي {0}");
    EXPECT_EQ(FixRightToLeft(""), "");
    // Left-to-right languages are returned as stored.
    ASSERT_TRUE(Package().SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationUtil::LocalizeUI("{0}d"), "{0}j");
}

}  // namespace
