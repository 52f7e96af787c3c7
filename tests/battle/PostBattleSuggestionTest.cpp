// The post-battle suggestion popup: each built-in suggestion's contents, an unknown action, the
// quotes by key and at random, the server's guide with its texts by key and its deep link, and
// what a press of the action button does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "battle/CombatNeighbours.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "core/LocalizationPackage.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Random.h"
#include "net/JSONObject.h"
#include "records/ServiceDeepLinkData.h"
#include "records/ServicePostBattleGuideData.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"
#include "ui/StoreNavigationData.h"

namespace {

using ::testing::Contains;
using ::testing::UnorderedElementsAreArray;

// The quests' way to a deep link, as the suggestion's server form uses it.
class QuestsDouble : public ICombatQuests {
  public:
    void SetProgressCheckpointForAllAchievements() override {}
    void SetAutoShowCompleted(bool) override {}
    bool AutoShowCompleted() const override { return true; }
    // Flattens the whole call into one string, so a single comparison checks the ID, the
    // navigation element, the origin and the tab. Guide 7 below gives "7
    // post_battle_suggestion_popup [] -1": the brackets make an empty origin visible, and -1 is
    // the tab index the navigation carried.
    void GoToQuest(const ServiceDeepLinkData& quest, const StoreNavigationData& navigation) override {
        visits.push_back(std::to_string(quest.ID) + " " + navigation.NavElement() + " [" +
                         navigation.Origin() + "] " + std::to_string(navigation.ShopTabIndex()));
    }
    std::vector<std::string> visits;
};

// Gives each test a started popup manager, the popup's template, the quests double and an English
// source with four terms. Text without a term there has to come from a fallback, so the tests can
// tell a translation from the popup's or guide's own wording.
class PostBattleSuggestion : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        popups = &registry.AddComponent<PopupManager>();
        Managers::SetPopup(popups, popups->Watch());
        popups->Startup();
        // The terms cover one quote, two button labels and the description of guide 7. Leaving the
        // rest out is deliberate test data: adding a term such as "UI Text/Arena" could change the
        // label the first test expects.
        auto parsed = LanguageSource::Parse(
            R"({"name":"English","code":"en","terms":{)"
            R"("Messages/Post Battle Shop Char. 3 Text":"Packs, packs, packs!",)"
            R"("UI Text/Shop":"To the Shop","UI Text/Dance":"Dance Off",)"
            R"("Messages/PostBattleSuggestion_Desc_7":"Your guild needs you"}})",
            "test");
        // Has to stop the setup here, because the next line dereferences the parse result.
        ASSERT_TRUE(parsed);
        // Kept in a member because TearDown must hand the same source back to RemoveSource.
        source_ = std::make_shared<const LanguageSource>(*parsed);
        LocalizationPackage::Instance().AddSource(source_);
        ASSERT_TRUE(LocalizationPackage::Instance().SetCurrentLanguage("English"));
        PostBattleSuggestionPopup::RegisterTemplate();
        // The registration is tied to `owner`, which TearDown ends while the double still exists.
        ICombatQuests::SetCurrent(&quests, owner.Watch());
    }
    void TearDown() override {
        // Ends the quests registration first. The language source is then taken out of the shared
        // LocalizationPackage instance, so its terms do not carry over into another test, and the
        // base class tears down last.
        owner.End();
        LocalizationPackage::Instance().RemoveSource(source_);
        testsupport::EngineTest::TearDown();
    }

    PostBattleSuggestionPopup& Load() {
        PostBattleSuggestionPopup* popup = popups->Load<PostBattleSuggestionPopup>();
        // EXPECT rather than ASSERT, since gtest's fatal macros work only in functions that return
        // void.
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // The handle is tested before the state is read, so a popup that has been destroyed counts as
    // not visible.
    bool Visible(const engine::Handle<PostBattleSuggestionPopup>& popup) {
        return popup && popup->State == Popup::TState::Visible;
    }
    // Looks at the object's own active flag. That suits the test below, which checks popups after
    // Init without ever calling Show().
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

    PopupManager* popups = nullptr;
    QuestsDouble quests;
    // Declared after `quests`, so even without TearDown it would be destroyed before the double.
    engine::Lifetime owner;
    std::shared_ptr<const LanguageSource> source_;
};

// Runs Init(action, false) on a new popup per row and compares everything it set. The last two
// rows are the unknown actions: "Dance" has no built-in message but does have a label term, while
// lower-case "shop" has neither, which shows that action names are matched by case.
TEST_F(PostBattleSuggestion, BuiltIn_EachActionShowsItsMessageSpeakerQuoteAndAnchors) {
    struct Case {
        std::string action;
        std::string message;
        std::string speaker;  // empty: none
        // Checked even for rows without a speaker, where the island is hidden: it stands at -4.75
        // for "Shop" and at -5.75 for the other rows.
        float islandY;
        bool cardPack;
        bool pass;
        // The translation of "UI Text/" plus the action when there is one, otherwise the action
        // itself: "Shop" becomes "To the Shop", "Arena" stays "Arena".
        std::string label;
    };
    const std::string laidOut = "laid out";
    const std::vector<Case> cases = {
        {"Upgrade", "You can upgrade your cards to make them more powerful. Give it a try!",
         PostBattleSuggestionPopup::kUpgradeSpeaker, -5.75f, false, false, "Upgrade"},
        {"Shop", "Time to get some packs!", PostBattleSuggestionPopup::kShopSpeaker, -4.75f, true, false,
         "To the Shop"},
        {"Research", "You have research pods available. Go and research a powerful combo!",
         PostBattleSuggestionPopup::kResearchSpeaker, -5.75f, false, false, "Research"},
        {"Edit Deck",
         "Your deck could use a tune up. Stop by and choose which of your cards you would like to play with.",
         PostBattleSuggestionPopup::kUpgradeSpeaker, -5.75f, false, false, "Edit Deck"},
        {"Arena", "You're out of energy, but you can always try your luck in the arena!",
         PostBattleSuggestionPopup::kArenaSpeaker, -5.75f, false, false, "Arena"},
        {"Buy Pass",
         "Get more rewards for Mega Quest by unlocking the Season Pass! Rewards apply retroactively to the "
         "current Mega Quest.",
         "", -5.75f, false, true, "Buy Pass"},
        {"Get Pass",
         "Hero Token Boost: Increases chance of Hero Tokens gains from Arena mode. Unlocked by purchasing the "
         "Mega Quest Pass.",
         "", -5.75f, false, true, "Get Pass"},
        {"Dance", laidOut, "", -5.75f, false, false, "Dance Off"},
        {"shop", laidOut, "", -5.75f, false, false, "shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        PostBattleSuggestionPopup& popup = Load();
        // Written before Init so that an untouched message can be recognised: an unknown action
        // must leave "laid out" standing.
        popup.Message->SetText(laidOut);
        popup.Init(c.action, false);
        EXPECT_EQ(popup.Message->text(), c.message);
        const bool speaks = !c.speaker.empty();
        EXPECT_EQ(Shown(popup.Island), speaks);
        EXPECT_EQ(Shown(popup.DialogBubble), speaks);
        // The quote must be present exactly when there is a speaker; a leftover quote without one
        // fails here as well.
        EXPECT_EQ(popup.CharacterText->text().empty(), !speaks);
        if (speaks) {
            EXPECT_EQ(popup.Speaker->spriteName(), c.speaker);
        }
        EXPECT_FLOAT_EQ(popup.Island->transform().localPosition().y, c.islandY);
        EXPECT_EQ(Shown(popup.CardPack), c.cardPack);
        EXPECT_EQ(popup._assetPrefab->gameObject().activeSelf(), c.pass);
        if (c.pass) {
            EXPECT_EQ(popup._assetPrefab->assetName(), "MegaPass_Graphic");
            EXPECT_EQ(popup._assetPrefab->bundleID(), 38);
        }
        // The frame must sit on the anchor that matches the speaker. The check after it makes sure
        // the two anchors differ, since otherwise the wrong one would pass too.
        const auto& anchor = speaks ? popup.WithCharacterFramePosition : popup.NoCharacterFramePosition;
        EXPECT_EQ(popup.Frame->transform().position(), anchor->transform().position());
        EXPECT_NE(popup.WithCharacterFramePosition->transform().position(),
                  popup.NoCharacterFramePosition->transform().position());
        for (const auto& text : popup.ActionTexts) EXPECT_EQ(text->text(), c.label);
        // The quote comes from its own kind's list.
        const std::vector<std::string>* own = c.action == "Shop"        ? &popup._shop
                                              : c.action == "Edit Deck" ? &popup._editdeck
                                              : c.action == "Arena"     ? &popup._arena
                                                                        : nullptr;
        // Null for the rows without a speaker and also for "Upgrade" and "Research", whose lists
        // are covered by the next test.
        if (own) {
            EXPECT_THAT(*own, Contains(popup.CharacterText->text()));
        }
        // Removes the popup at once, before the next row loads its own; `popup` must not be used
        // after this.
        engine::DestroyImmediate(&popup.gameObject());
    }
}

// Opens the popup 80 times per action and collects the quotes. With an even pick among five, the
// chance of missing one is about 5 * 0.8^80, below one in a million, and the fixed seed makes the
// outcome repeatable.
TEST_F(PostBattleSuggestion, BuiltIn_EveryQuoteOfAKindShowsOverManyOpenings) {
    engine::Random::InitState(2026);
    for (const char* action : {"Shop", "Research", "Upgrade", "Arena", "Edit Deck"}) {
        SCOPED_TRACE(action);
        std::set<std::string> seen;
        std::vector<std::string> quotes;
        for (int i = 0; i < 80; ++i) {
            PostBattleSuggestionPopup& popup = Load();
            popup.Init(action, false);
            seen.insert(popup.CharacterText->text());
            // Copied, because the popup that owns the list is destroyed at the end of this pass.
            quotes = std::string(action) == "Shop"       ? popup._shop
                     : std::string(action) == "Research" ? popup._research
                     : std::string(action) == "Upgrade"  ? popup._upgrade
                     : std::string(action) == "Arena"    ? popup._arena
                                                         : popup._editdeck;
            engine::DestroyImmediate(&popup.gameObject());
        }
        ASSERT_EQ(quotes.size(), 5u);
        EXPECT_EQ(std::set<std::string>(quotes.begin(), quotes.end()).size(), 5u) << "five different quotes";
        // Works in both directions: each quote of the list was seen, and nothing outside the list
        // was. It needs the five quotes to differ, as `seen` is a set and would hold a repeated
        // one once.
        EXPECT_THAT(seen, UnorderedElementsAreArray(quotes));
        // A quote with a translation shows it in place of the built-in text.
        if (std::string(action) == "Shop") {
            // The term's key says "Char. 3" and counts from one, so it lands at index 2.
            EXPECT_EQ(quotes[2], "Packs, packs, packs!");
        }
    }
}

// The guide's id 7 builds the description key, whose term wins over the guide's "desc". No term
// matches its quote or button text, so those show as the guide sent them.
TEST_F(PostBattleSuggestion, Server_TextsByKeyWithTheGuidesOwnAsFallbacksAndTheButtonFollowsTheLink) {
    const ServicePostBattleGuideData guide(VyxCore::Data::JSONObject::FromText(
        R"({"id":7,"type":16,"desc":"Join a guild","character_text":"Friends fight better","button_text":"Go",)"
        R"("character":"kip","asset_bundle":3})",
        false));
    PostBattleSuggestionPopup& popup = Load();
    // Read before Init, so the later checks compare with whatever the template laid out instead of
    // fixed values.
    const bool packShown = popup.CardPack->activeSelf();
    const engine::Vector3 frame = popup.Frame->transform().position();
    popup.Init(guide);
    EXPECT_EQ(popup.Message->text(), "Your guild needs you");
    EXPECT_EQ(popup.CharacterText->text(), "Friends fight better");
    for (const auto& text : popup.ActionTexts) EXPECT_EQ(text->text(), "Go");
    EXPECT_FLOAT_EQ(popup.Island->transform().localPosition().y, -4.75f);
    // The layout's own look stays.
    EXPECT_EQ(popup.CardPack->activeSelf(), packShown);
    EXPECT_EQ(popup.Frame->transform().position(), frame);
    // A guide's popup closes on a press, which the last check relies on.
    EXPECT_FALSE(popup.DontHideOnAction);

    engine::Handle<PostBattleSuggestionPopup> handle(&popup);
    popup.Show();
    ASSERT_TRUE(StepUntil([&] { return Visible(handle); }, 120));
    popup.ActionButton->Click();
    // The link carries the guide's own id, 7, as the quest's ID.
    EXPECT_EQ(quests.visits, std::vector<std::string>{"7 post_battle_suggestion_popup [] -1"});
    EXPECT_TRUE(StepUntil([&] { return !handle; }, 120)) << "hidden and destroyed after the press";
}

// The callback notes whether the popup is still visible at each press. One `true` in the hiding
// case proves that it ran before the hide began; two in the staying case prove that the first
// press left the popup usable.
TEST_F(PostBattleSuggestion, Action_TheCallbackRunsBeforeTheHideOrOnEveryPressWhenItStays) {
    for (const bool stays : {false, true}) {
        SCOPED_TRACE(stays ? "stays up" : "hides");
        PostBattleSuggestionPopup& popup = Load();
        popup.Init("Arena", stays);
        std::vector<bool> visibleAtPress;
        popup.setOnAction([&visibleAtPress](PostBattleSuggestionPopup& self) {
            visibleAtPress.push_back(self.State == Popup::TState::Visible);
        });
        engine::Handle<PostBattleSuggestionPopup> handle(&popup);
        popup.Show();
        ASSERT_TRUE(StepUntil([&] { return Visible(handle); }, 120));
        popup.ActionButton->Click();
        if (stays) {
            // Gives a hide that was wrongly started time to show before the popup is checked
            // again.
            for (int i = 0; i < 30; ++i) engine::Engine::Current().Step();
            ASSERT_TRUE(Visible(handle));
            handle->ActionButton->Click();
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            EXPECT_EQ(visibleAtPress, (std::vector<bool>{true, true}));
            // Nothing else closes a popup that stays, so the test hides it and both cases can
            // share the wait below.
            handle->Hide();
        } else {
            EXPECT_EQ(visibleAtPress, std::vector<bool>{true});
        }
        // Also lets the popup go before `visibleAtPress`, which its callback refers to, leaves
        // scope.
        EXPECT_TRUE(StepUntil([&] { return !handle; }, 120));
    }
}

}  // namespace
