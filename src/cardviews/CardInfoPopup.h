#pragma once
// The card details popup: one card in detail, opened on a single card or on a list that the player
// swipes through. It draws the card with its own card widget, takes the owned look (mastery, the
// battle's skills) from the widget it was opened from, and owns the upgrade popup, loaded on first
// use and kept while hidden. A card list that owns one sets itself as CardScrollerView and redraws
// when the popup has closed ("REFRESH_CARD_SCROLLER_DISPLAY").
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/CardView.h"
#include "cardviews/UpgradeCardPopup.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class CardScrollerViewNew;

class CardInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardInfoPopup";
    using RecordPtr = CardView::RecordPtr;

    // The tag by which a tutorial finds what it may highlight.
    static constexpr const char* kTutorialHighlightTag = "TutorialHighlightable";

    // Whether the upgrade controls are offered.
    bool ShowUpgrade = false;
    // Settings of the battle board, read by the next Init: the card is the opponent's; the level
    // is shown (off: the source widget's battle skills and statuses are); the details section is.
    bool IsOpponentCard = false;
    bool ShowLevel = true;
    bool ShowDetails = true;
    engine::Handle<engine::GameObject> CardContainer;
    engine::Handle<engine::GameObject> DetailsContainer;
    // Shown once the popup has popped in, when a combo message was given.
    engine::Handle<engine::GameObject> ComboMessageContainer;
    engine::Handle<engine::Label> ComboMessageText;
    engine::Handle<engine::SpriteView> ComboMessageBannerImage;
    std::string UpgradeCardPopupPrefab = ::UpgradeCardPopup::kTemplate;
    // The strip that owns this popup, if any.
    engine::Handle<CardScrollerViewNew> CardScrollerView;

    using Popup::Init;
    // The card at `selectedIndex` of the list, with swiping to its neighbours. The source widget,
    // the combo message and its banner may be empty.
    CardInfoPopup& Init(std::vector<RecordPtr> cardList, int selectedIndex, CardView* SourceCard,
                        std::optional<std::string> ComboMessageText,
                        std::optional<std::string> ComboMessageBannerImageName,
                        bool queryOwnMasteryIfMissing);
    // One card alone.
    CardInfoPopup& Init(RecordPtr cardData, CardView* SourceCard, std::optional<std::string> ComboMessageText,
                        std::optional<std::string> ComboMessageBannerImageName,
                        bool queryOwnMasteryIfMissing);

    // Swiping: the list's next or previous card; nothing at either end or without a list.
    void NextCard();
    void PrevCard();

    // The popup's own card widget, made on the first Init.
    CardView* Card() const { return _card.get(); }
    const std::vector<RecordPtr>& CardList() const { return _cardList; }
    int SelectedIndex() const { return _selectedIndex; }
    const RecordPtr& CardData() const { return _cardData; }
    CardView* SourceCard() const { return _sourceCard.get(); }
    const std::string& ComboMessage() const { return _comboMessage; }
    const std::optional<std::string>& ComboMessageBanner() const { return _comboMessageBanner; }

    // Loaded on first use, kept while hidden, destroyed with this popup; null without a template.
    ::UpgradeCardPopup* UpgradeCardPopup();

    // The skill icon at the index is tagged for tutorial highlighting, named "TutorialSkillIcon"
    // and takes touches on its collider.
    void SetCardSkillHighlightableForTutorial(int skillIndex);

    void OnAfterShow() override;
    // The card lists redraw once the popup is gone.
    void OnHide() override;
    void OnDestroy() override;

    // This popup's template and its upgrade popup's, unless registered.
    static void RegisterTemplate();

  private:
    void InitInternal(RecordPtr cardData, CardView* sourceCard);

    engine::Handle<CardView> _card;
    std::vector<RecordPtr> _cardList;
    int _selectedIndex = 0;
    RecordPtr _cardData;
    engine::Handle<CardView> _sourceCard;
    std::string _comboMessage;
    std::optional<std::string> _comboMessageBanner;
    bool _queryOwnMasteryIfMissing = false;
    engine::Handle<::UpgradeCardPopup> _upgradeCardPopup;
};
