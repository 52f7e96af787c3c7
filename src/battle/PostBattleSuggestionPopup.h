#pragma once
// A nudge after a battle towards a next step: a message, one action button and, for most
// suggestions, a speaking character on a small island with a quote in a speech bubble. Either a
// built-in suggestion chosen by an action name, or a guide the server defined (its texts, speaker
// and deep link). The popup only presents the suggestion and reports the button press; the caller
// decides what the press does.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class AssetPrefab;
class ServicePostBattleGuideData;

class PostBattleSuggestionPopup : public Popup {
  public:
    using ActionCallback = std::function<void(PostBattleSuggestionPopup&)>;

    static constexpr const char* kTemplate = "Prefabs/Popups/PostBattleSuggestionPopup";
    static constexpr const char* BuyPass = "Buy Pass";
    static constexpr const char* HeroTokenBoost = "Get Pass";
    // One speaker per suggestion kind; upgrading and editing the deck share one.
    static constexpr const char* kUpgradeSpeaker = "suggestion_speaker_upgrade";
    static constexpr const char* kShopSpeaker = "suggestion_speaker_shop";
    static constexpr const char* kResearchSpeaker = "suggestion_speaker_research";
    static constexpr const char* kArenaSpeaker = "suggestion_speaker_arena";
    static constexpr int kQuotesPerKind = 5;

    engine::Handle<engine::Button> ActionButton;
    // Every label of the action button.
    std::vector<engine::Handle<engine::Label>> ActionTexts;
    engine::Handle<engine::Label> Message;
    engine::Handle<engine::Label> CharacterText;
    engine::Handle<engine::GameObject> DialogBubble;
    engine::Handle<engine::GameObject> Island;
    engine::Handle<engine::SpriteView> Speaker;
    engine::Handle<engine::GameObject> CardPack;
    engine::Handle<engine::GameObject> Frame;
    engine::Handle<engine::GameObject> WithCharacterFramePosition;
    engine::Handle<engine::GameObject> NoCharacterFramePosition;
    engine::Handle<engine::SpriteView> Panel;
    // The mega quest pass picture.
    engine::Handle<AssetPrefab> _assetPrefab;

    ActionCallback _OnAction;
    bool DontHideOnAction = false;
    // Five quotes per built-in suggestion kind, read when the built-in form is initialised.
    std::vector<std::string> _shop;
    std::vector<std::string> _research;
    std::vector<std::string> _upgrade;
    std::vector<std::string> _arena;
    std::vector<std::string> _editdeck;

    // The server's guide: its texts by key with the server's as fallbacks, its speaker, and a
    // button that follows the guide's deep link.
    PostBattleSuggestionPopup& Init(const ServicePostBattleGuideData& data);
    // A built-in suggestion by action name ("Upgrade", "Shop", "Research", "Edit Deck", "Arena",
    // BuyPass, HeroTokenBoost); another name keeps the layout's message and shows no speaker.
    PostBattleSuggestionPopup& Init(const std::string& action, bool dontHideOnAction);
    void setOnAction(ActionCallback callback) { _OnAction = std::move(callback); }
    // The callback with this popup, then the popup hides unless DontHideOnAction.
    void OnAction();

    // Registers the template unless one is registered.
    static void RegisterTemplate();

  private:
    void FillQuotes();
    void WireActionButton();
};
