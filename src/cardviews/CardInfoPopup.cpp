#include "cardviews/CardInfoPopup.h"

#include <utility>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "ui/PopupManager.h"

CardInfoPopup& CardInfoPopup::Init(std::vector<RecordPtr> cardList, int selectedIndex, CardView* SourceCard,
                                   std::optional<std::string> ComboMessageText,
                                   std::optional<std::string> ComboMessageBannerImageName,
                                   bool queryOwnMasteryIfMissing) {
    Popup::Init();
    _cardList = std::move(cardList);
    _selectedIndex = selectedIndex;
    _comboMessage = ComboMessageText.value_or("");
    _comboMessageBanner = std::move(ComboMessageBannerImageName);
    _queryOwnMasteryIfMissing = queryOwnMasteryIfMissing;
    const bool inList = selectedIndex >= 0 && selectedIndex < static_cast<int>(_cardList.size());
    InitInternal(inList ? _cardList[static_cast<std::size_t>(selectedIndex)] : nullptr, SourceCard);
    return *this;
}

CardInfoPopup& CardInfoPopup::Init(RecordPtr cardData, CardView* SourceCard,
                                   std::optional<std::string> ComboMessageText,
                                   std::optional<std::string> ComboMessageBannerImageName,
                                   bool queryOwnMasteryIfMissing) {
    Popup::Init();
    _cardList.clear();
    _selectedIndex = 0;
    _comboMessage = ComboMessageText.value_or("");
    _comboMessageBanner = std::move(ComboMessageBannerImageName);
    _queryOwnMasteryIfMissing = queryOwnMasteryIfMissing;
    InitInternal(std::move(cardData), SourceCard);
    return *this;
}

void CardInfoPopup::NextCard() {
    if (_selectedIndex + 1 >= static_cast<int>(_cardList.size())) return;
    ++_selectedIndex;
    InitInternal(_cardList[static_cast<std::size_t>(_selectedIndex)], nullptr);
}

void CardInfoPopup::PrevCard() {
    if (_cardList.empty() || _selectedIndex <= 0) return;
    --_selectedIndex;
    InitInternal(_cardList[static_cast<std::size_t>(_selectedIndex)], nullptr);
}

void CardInfoPopup::InitInternal(RecordPtr cardData, CardView* sourceCard) {
    _cardData = std::move(cardData);
    _sourceCard = sourceCard;
    // The widget the popup opened from shows the mastery the player has.
    if (sourceCard && _cardData) _cardData->MasteryLevel = sourceCard->Mastery();
    if (!_card) {
        engine::GameObject* parent = CardContainer ? CardContainer.get() : &gameObject();
        engine::GameObject* object = CardView::instantiateCard(parent);
        _card = object ? object->GetComponent<CardView>() : nullptr;
    }
    if (!_card || !_cardData) return;
    _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, true, 0, false,
                      _queryOwnMasteryIfMissing);
    // In battle the source widget carries the skills in force.
    if (sourceCard && !sourceCard->Skills().empty()) _card->Skills(sourceCard->Skills());
    if (sourceCard && !ShowLevel) _card->SetCombatStatus(sourceCard->GetCombatStatusList());
    if (_card->LevelText) _card->LevelText->gameObject().SetActive(ShowLevel);
    if (DetailsContainer) DetailsContainer->SetActive(ShowDetails);
    if (ComboMessageContainer) ComboMessageContainer->SetActive(false);
    _card->TouchEnabled(false);
    _card->unhighlightAllCardFields();
}

void CardInfoPopup::SetCardSkillHighlightableForTutorial(int skillIndex) {
    engine::GameObject* icon = _card ? _card->GetSkillIcon(skillIndex) : nullptr;
    if (!icon) return;
    icon->SetTag(kTutorialHighlightTag);
    icon->SetName("TutorialSkillIcon");
    icon->GetOrAddComponent<engine::BoxCollider>().SetEnabled(true);
}

void CardInfoPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (_comboMessage.empty() || !ComboMessageContainer) return;
    if (ComboMessageText) ComboMessageText->SetText(_comboMessage);
    if (ComboMessageBannerImage && _comboMessageBanner) ComboMessageBannerImage->SetSpriteName(*_comboMessageBanner);
    ComboMessageContainer->SetActive(true);
}

UpgradeCardPopup* CardInfoPopup::UpgradeCardPopup() {
    if (_upgradeCardPopup) return _upgradeCardPopup.get();
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    ::UpgradeCardPopup* popup = popups->Load<::UpgradeCardPopup>(UpgradeCardPopupPrefab);
    if (!popup) return nullptr;
    popup->DontDestroyOnHide = true;
    _upgradeCardPopup = popup;
    return popup;
}

void CardInfoPopup::OnHide() {
    Popup::OnHide();
    Messenger::Broadcast("REFRESH_CARD_SCROLLER_DISPLAY");
}

void CardInfoPopup::OnDestroy() {
    if (_upgradeCardPopup) engine::Destroy(&_upgradeCardPopup->gameObject());
    Popup::OnDestroy();
}

void CardInfoPopup::RegisterTemplate() {
    ::UpgradeCardPopup::RegisterTemplate();
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        CardInfoPopup& popup = root.AddComponent<CardInfoPopup>();
        popup.CardContainer = engine::GameObject::Create("CardContainer", &root).handle();
        popup.DetailsContainer = engine::GameObject::Create("Details", &root).handle();
        engine::GameObject& combo = engine::GameObject::Create("ComboMessage", &root);
        popup.ComboMessageBannerImage = &engine::GameObject::Create("Banner", &combo).AddComponent<engine::SpriteView>();
        popup.ComboMessageText = &engine::GameObject::Create("Text", &combo).AddComponent<engine::Label>();
        combo.SetActive(false);
        popup.ComboMessageContainer = combo.handle();
    });
}
