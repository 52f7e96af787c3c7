/*
 * Fills a popup that suggests what to do after a battle, in one of two ways. Init with a guide
 * record takes texts and speaker from the record and stores a callback that navigates to its
 * target; Init with an action name picks the message, a random speech line and the artwork by
 * comparing that name. Both wire the button to OnAction, which runs the stored callback, if there
 * is one, and then hides the popup unless DontHideOnAction is set. RegisterTemplate builds the
 * objects and fills the handles the two Inits write through; they skip empty handles, so a
 * template may lack a piece.
 */
#include "battle/PostBattleSuggestionPopup.h"

#include <array>
#include <string_view>

#include "assets/AssetPrefab.h"
#include "assets/SpriteManager.h"
#include "battle/CombatNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Random.h"
#include "engine/SlicedArt.h"
#include "records/ServicePostBattleGuideData.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

using Quotes = std::array<std::string_view, PostBattleSuggestionPopup::kQuotesPerKind>;

// The speech lines' English texts; the localisation tables carry the translations.
constexpr Quotes kShopQuotes = {
    "Fresh packs just arrived. Who knows what's inside?",
    "A new pack could hold the card your deck is missing.",
    "I always open one more pack. Just one. Every time.",
    "Shiny foil, crisp edges... I love the smell of new cards.",
    "Go on, treat yourself. You fought well out there.",
};
constexpr Quotes kResearchQuotes = {
    "Two cards, one brilliant idea. Let's find the next combo!",
    "The research pods are humming. Put them to work!",
    "Every great combo started as an odd experiment.",
    "I have a hunch those two cards belong together.",
    "Science waits for no one. Well, it waits a little.",
};
constexpr Quotes kUpgradeQuotes = {
    "A little polish and your cards will hit twice as hard.",
    "Strong cards win battles. Stronger cards win wars.",
    "Your favourite card deserves a level or two.",
    "Upgrade now and thank yourself in the next fight.",
    "Nothing beats watching a card grow up.",
};
constexpr Quotes kArenaQuotes = {
    "The arena crowd is calling your name!",
    "Real opponents, real glory. Ready to test your deck?",
    "No energy needed to prove yourself in the arena.",
    "Climb the ranks and show them who's boss.",
    "Step into the ring. I'll be cheering for you.",
};
constexpr Quotes kEditDeckQuotes = {
    "A fresh lineup can turn the tide.",
    "Swap a card or two and see what happens.",
    "The best deck is the one you keep improving.",
    "Some of your cards are itching to get off the bench.",
    "Let's shuffle things up and build something clever.",
};

// Builds one localisation key per line, with the English text as the fallback. The kind is part of
// the key: "Shop" at index 0 gives "Messages/Post Battle Shop Char. 1 Text". Numbers in the keys
// start at 1, so reordering a quote array pairs its texts with other translations.
std::vector<std::string> ReadQuotes(const char* kind, const Quotes& fallbacks) {
    std::vector<std::string> quotes;
    for (std::size_t i = 0; i < fallbacks.size(); ++i) {
        const std::string key =
            std::string("Messages/Post Battle ") + kind + " Char. " + std::to_string(i + 1) + " Text";
        quotes.push_back(LocalizationUtil::getLocalizedString(key, fallbacks[i]));
    }
    return quotes;
}

void Place(const engine::Handle<engine::GameObject>& object, engine::Vector3 at) {
    if (object) object->transform().SetLocalPosition(at);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The high position is one unit above the low one. Guides and the "Shop" action use it; the other
// actions and the fresh template use the low one.
constexpr engine::Vector3 kIslandHigh{-1.6f, -4.75f, -0.1f};
constexpr engine::Vector3 kIslandLow{-1.6f, -5.75f, -0.1f};
constexpr int kPassBundle = 38;

}  // namespace

PostBattleSuggestionPopup& PostBattleSuggestionPopup::Init(const ServicePostBattleGuideData& data) {
    Popup::Init();
    DontHideOnAction = false;
    Place(Island, kIslandHigh);
    // The record's ID completes the localisation keys: ID 7 looks up
    // "PostBattleSuggestion_Desc_7", and likewise for the character and button texts.
    const std::string id = std::to_string(data.ID);
    if (Message)
        Message->SetText(LocalizationUtil::LocalizeMessage(data.Description, "PostBattleSuggestion_Desc_" + id));
    if (CharacterText)
        CharacterText->SetText(
            LocalizationUtil::LocalizeMessage(data.CharacterText, "PostBattleSuggestion_Character_" + id));
    const std::string button = LocalizationUtil::LocalizeMessage(data.ButtonText, "PostBattleSuggestion_Button_" + id);
    for (const auto& text : ActionTexts)
        if (text) text->SetText(button);
    if (SpriteManager* sprites = Managers::Sprite(); sprites && Speaker)
        engine::Forget(sprites->LoadSprite(Speaker.get(), std::optional<SpriteData>(data.DialogSprite())));
    WireActionButton();
    // The guide travels with the callback: the popup is gone by the time the target's screen shows.
    auto guide = std::make_shared<ServicePostBattleGuideData>(data);
    // The record is copied into a shared pointer because data is only a reference and the tap
    // comes later. Copies of the callback then share that one record.
    _OnAction = [guide](PostBattleSuggestionPopup&) {
        ICombatQuests* quests = ICombatQuests::Current();
        if (!quests) return;
        // No origin: the navigation takes the screen manager's current one.
        quests->GoToQuest(*guide, StoreNavigationData{"post_battle_suggestion_popup", "", -1});
    };
    return *this;
}

void PostBattleSuggestionPopup::FillQuotes() {
    _shop = ReadQuotes("Shop", kShopQuotes);
    _research = ReadQuotes("Research", kResearchQuotes);
    _upgrade = ReadQuotes("Upgrade", kUpgradeQuotes);
    _arena = ReadQuotes("Arena", kArenaQuotes);
    _editdeck = ReadQuotes("Edit", kEditDeckQuotes);
}

PostBattleSuggestionPopup& PostBattleSuggestionPopup::Init(const std::string& action, bool dontHideOnAction) {
    // This Init does not touch _OnAction, so a tap runs whatever callback was set apart from it.
    Popup::Init();
    FillQuotes();
    // Drawn once, before the action is known; whichever branch speaks uses the same index into its
    // own list.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, kQuotesPerKind));
    Place(Island, kIslandLow);
    // Pack, pass graphic and speech line are cleared first, so each branch below only has to turn
    // on what it needs and nothing is left from an earlier Init.
    SetShown(CardPack, false);
    if (_assetPrefab) _assetPrefab->gameObject().SetActive(false);
    if (CharacterText) CharacterText->SetText("");

    std::string speaker;
    // An index past the end leaves the text empty, and with it the speech bubble hidden.
    const auto say = [this](const std::vector<std::string>& quotes, std::size_t at) {
        if (CharacterText && at < quotes.size()) CharacterText->SetText(quotes[at]);
    };
    const auto message = [this](const std::string& text) {
        if (Message) Message->SetText(text);
    };
    const auto pass = [this] {
        if (!_assetPrefab) return;
        _assetPrefab->gameObject().SetActive(true);
        _assetPrefab->LoadAsset("MegaPass_Graphic", kPassBundle, std::string(AssetPrefab::DefaultPrefix),
                                std::string(AssetPrefab::DefaultLoadingPath));
    };
    // The names must match exactly. One that matches no branch leaves Message as it was and shows
    // no speaker, yet still gets a button label.
    if (action == "Upgrade") {
        message(LocalizationUtil::getLocalizedString(
            "Messages/Post Battle Upgrade Message",
            "You can upgrade your cards to make them more powerful. Give it a try!"));
        say(_upgrade, index);
        speaker = kUpgradeSpeaker;
    } else if (action == "Shop") {
        message(LocalizationUtil::LocalizeMessage("Time to get some packs!"));
        say(_shop, index);
        speaker = kShopSpeaker;
        // Overrides the low position set above; the pack is shown in this branch alone.
        Place(Island, kIslandHigh);
        SetShown(CardPack, true);
    } else if (action == "Research") {
        message(LocalizationUtil::getLocalizedString(
            "Messages/Post Battle Research Message",
            "You have research pods available. Go and research a powerful combo!"));
        say(_research, index);
        speaker = kResearchSpeaker;
    } else if (action == "Edit Deck") {
        message(LocalizationUtil::getLocalizedString("Messages/Post Battle Edit Message",
                                                     "Your deck could use a tune up. Stop by and choose which "
                                                     "of your cards you would like to play with."));
        // The action is called "Edit Deck" while its keys say "Edit", and it shares its speaker
        // with "Upgrade".
        say(_editdeck, index);
        speaker = kUpgradeSpeaker;
    } else if (action == "Arena") {
        message(LocalizationUtil::getLocalizedString(
            "Messages/Post Battle Arena Message",
            "You're out of energy, but you can always try your luck in the arena!"));
        say(_arena, index);
        speaker = kArenaSpeaker;
    } else if (action == BuyPass) {
        message(LocalizationUtil::getLocalizedString(
            "Messages/Buy Mega Quest Pass Message",
            "Get more rewards for Mega Quest by unlocking the Season Pass! Rewards apply retroactively to the "
            "current Mega Quest."));
        // The two pass actions set neither a speech line nor a speaker, so the code below hides
        // island and bubble and uses the frame position without a character.
        pass();
    } else if (action == HeroTokenBoost) {
        message(LocalizationUtil::getLocalizedString(
            "Messages/Hero Token Boost Message",
            "Hero Token Boost: Increases chance of Hero Tokens gains from Arena mode. Unlocked by purchasing the "
            "Mega Quest Pass."));
        pass();
    }

    // The action name is also the button's text, so renaming an action changes both the branch it
    // takes and the label looked up.
    const std::string label = LocalizationUtil::LocalizeUI(action);
    for (const auto& text : ActionTexts)
        if (text) text->SetText(label);
    const bool speaks = !speaker.empty();
    SetShown(Island, speaks);
    // SetSpriteName is the fallback for when SetSprite reports that it could not set the speaker.
    if (speaks && Speaker && !Speaker->SetSprite(speaker)) Speaker->SetSpriteName(speaker);
    const engine::Handle<engine::GameObject>& anchor = speaks ? WithCharacterFramePosition : NoCharacterFramePosition;
    // Copies the anchor's world position, not its local one. In the built-in template this puts
    // the frame 1.2 to the right and 0.4 up when somebody speaks, and at the root's origin
    // otherwise.
    if (Frame && anchor) Frame->transform().SetPosition(anchor->transform().position());
    // Has to follow the branches, since it goes by the text they left: an empty line means no
    // bubble.
    SetShown(DialogBubble, CharacterText && !CharacterText->text().empty());
    WireActionButton();
    DontHideOnAction = dontHideOnAction;
    return *this;
}

void PostBattleSuggestionPopup::WireActionButton() {
    if (!ActionButton) return;
    // Either Init may run again on the same popup. Without this, each run would add a listener and
    // one tap would call OnAction several times.
    ActionButton->onClick.RemoveAllListeners();
    ActionButton->onClick.AddListener(*this, [this](engine::Vector2) { OnAction(); });
}

void PostBattleSuggestionPopup::OnAction() {
    // The callback runs before the flag is read, so it can still change DontHideOnAction through
    // the reference it receives.
    if (_OnAction) _OnAction(*this);
    if (!DontHideOnAction) Hide();
}

void PostBattleSuggestionPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        auto& popup = root.AddComponent<PostBattleSuggestionPopup>();
        GameObject& frame = GameObject::Create("Frame", &root);
        popup.Frame = &frame;
        popup.Panel = &engine::Sliced(frame.AddComponent<engine::SpriteView>("dialog_blue"));
        popup.Message = &templateparts::Text(frame, "Message", {}, {1.0f, 0.8f, 0});
        GameObject& button = GameObject::Create("ActionButton", &frame);
        button.transform().SetLocalPosition({1.0f, -1.2f, 0});
        popup.ActionButton = &templateparts::Tappable(button, {2.5f, 0.8f});
        popup.ActionTexts.push_back(&templateparts::Text(button, "Text"));
        // Pack and pass graphic share one spot on the frame, so only one of them should be active
        // at a time. As children of the frame they move with it, like the message and the button.
        GameObject& pack = GameObject::Create("CardPack", &frame);
        pack.transform().SetLocalPosition({-2.4f, 0.2f, 0});
        pack.AddComponent<engine::SpriteView>("icon_pack1");
        popup.CardPack = &pack;
        GameObject& pass = GameObject::Create("PassGraphic", &frame);
        pass.transform().SetLocalPosition({-2.4f, 0.2f, 0});
        popup._assetPrefab = &pass.AddComponent<AssetPrefab>();
        GameObject& island = GameObject::Create("Island", &root);
        island.transform().SetLocalPosition(kIslandLow);
        island.AddComponent<engine::SpriteView>("suggestion_island");
        popup.Island = &island;
        // Speaker hangs under the island, so hiding the island hides both. The bubble below
        // belongs to the root and is switched separately.
        GameObject& speaker = GameObject::Create("Speaker", &island);
        speaker.transform().SetLocalPosition({0, 1.6f, 0});
        popup.Speaker = &speaker.AddComponent<engine::SpriteView>(kUpgradeSpeaker);
        GameObject& bubble = GameObject::Create("DialogBubble", &root);
        bubble.transform().SetLocalPosition({-1.6f, -1.4f, 0});
        engine::Sliced(bubble.AddComponent<engine::SpriteView>("speech_bubble"));
        popup.DialogBubble = &bubble;
        popup.CharacterText = &templateparts::Text(bubble, "CharacterText");
        // The two anchors are children of the root, not of the frame: under the frame they would
        // move along with it, and the next Init would read a shifted position.
        GameObject& with = GameObject::Create("WithCharacterFramePosition", &root);
        with.transform().SetLocalPosition({1.2f, 0.4f, 0});
        popup.WithCharacterFramePosition = &with;
        GameObject& without = GameObject::Create("NoCharacterFramePosition", &root);
        popup.NoCharacterFramePosition = &without;
    });
}
