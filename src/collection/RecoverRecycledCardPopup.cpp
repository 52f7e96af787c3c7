/*
 * Lets the player choose how many copies of a recycled card to buy back, then sends the request
 * and presents the result. Init loads the entry and resets the amount to 1; the four amount
 * buttons change _cardsToBuyBack and go through RefreshInfo, which derives the button visibility,
 * the number and the price from it. RecoverRecycledCard checks inventory space and sends the
 * purchase, and its reply handler sets CardRecovered, hides the popup, tells the rest of the game
 * and opens the reward popup.
 */
#include "collection/RecoverRecycledCardPopup.h"

#include "cardviews/CardInfoPopup.h"
#include "collection/DeckEditorShared.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "responses/CardResponses.h"
#include "rewards/RewardPopup.h"
#include "state/DeckManager.h"
#include "ui/DialogParts.h"

using namespace deckeditor;

RecoverRecycledCardPopup& RecoverRecycledCardPopup::Init(std::shared_ptr<const ServiceCardData> cardData) {
    Popup::Init();
    _cardData = std::move(cardData);
    // The entry is copied, so the popup works on its own values from here on. Card data without a
    // recycled entry yields a default-constructed one.
    _recycledCardData = _cardData && _cardData->recycleCardData ? *_cardData->recycleCardData
                                                                : Quobbly::Data::RecycledCardData{};
    _cardsToBuyBack = 1;
    if (_cardView && _cardData)
        _cardView->Initialize(_cardData->BaseCard(), _cardData->Level, false, false, false, false,
                              _recycledCardData.Count, 0, false);
    RefreshInfo();
    return *this;
}

void RecoverRecycledCardPopup::RefreshInfo() {
    const int count = _recycledCardData.Count;
    // These two visibility rules keep the amount between 1 and the entry's count, since the step
    // methods do not check it themselves. With 3 copies, amount 1 shows only the plus button, 2
    // shows both and 3 shows only the minus button.
    if (_decreaseCardCountButton) _decreaseCardCountButton->SetActive(_cardsToBuyBack > 1);
    if (_increaseCardCountButton) _increaseCardCountButton->SetActive(_cardsToBuyBack < count);
    if (_cardsToBuyBackText) {
        // With a single copy there is nothing to choose, so the number is hidden.
        _cardsToBuyBackText->gameObject().SetActive(count > 1);
        _cardsToBuyBackText->SetText(std::to_string(_cardsToBuyBack));
    }
    // Every cost label shows the total, not the unit price: at a single cost of 50 and an amount
    // of 2 they read 100.
    for (auto& cost : _recoverCosts)
        if (cost) cost->SetText(std::to_string(_recycledCardData.SingleCost * _cardsToBuyBack));
}

void RecoverRecycledCardPopup::IncreaseCardCount() {
    // Any change to the amount must be followed by RefreshInfo, or the buttons and price would
    // still describe the old one.
    ++_cardsToBuyBack;
    RefreshInfo();
}

void RecoverRecycledCardPopup::DecreaseCardCount() {
    --_cardsToBuyBack;
    RefreshInfo();
}

void RecoverRecycledCardPopup::MaxCards() {
    _cardsToBuyBack = _recycledCardData.Count;
    RefreshInfo();
}

void RecoverRecycledCardPopup::MinCards() {
    _cardsToBuyBack = 1;
    RefreshInfo();
}

void RecoverRecycledCardPopup::RecoverRecycledCard() {
    DeckManager* decks = Managers::Deck();
    if (!decks || !_cardData) return;
    // An exact fit is allowed: 3 copies into 3 free places leaves 0 and passes, while 2 free
    // places gives -1 and is refused. On refusal the popup stays open, so the player can lower the
    // amount.
    if (decks->GetInventorySpaceRemaining() - _cardsToBuyBack < 0) {
        Message(LocalizationUtil::LocalizeMessage("There is no space in your inventory to recover recycled cards",
                                                  "Buyback Inventory Limit Message"));
        return;
    }
    PopupManager* popups = Managers::Popup();
    engine::Handle<LoadingPopup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeMessage("Recovering Card"), {}, {}, true, false) : nullptr);
    // The reply may arrive after either popup is gone, so the handler holds handles and tests
    // them.
    engine::Handle<RecoverRecycledCardPopup> self(this);
    // Amount and price are fixed before the request, so the salvage deducted on reply matches what
    // was ordered even if the amount on screen changes meanwhile.
    const int amount = _cardsToBuyBack;
    const int price = _recycledCardData.SingleCost * amount;
    // The level sent is that of the recycled entry, whereas the card view is set up with the level
    // of _cardData.
    decks->BuybackCard(_cardData->CardID, _recycledCardData.Level, amount,
                       [self, loading, price](BuyBackResponse& response) {
                           // The loading popup is closed before anything else, so it goes away on
                           // failure too, and even if this popup no longer exists.
                           if (loading) loading->Hide();
                           if (!self) return;
                           const auto rewards = response.Rewards;
                           // Set before the hide, so that the archive's hide handler sees it
                           // however soon the hide ends.
                           self->CardRecovered = rewards != nullptr;
                           // The base version is called by name because this class's own Hide
                           // would reset CardRecovered. A reply without rewards also closes the
                           // popup, but sends none of the messages below.
                           self->Popup::Hide();
                           if (!rewards) return;
                           Messenger::Broadcast("ACTIVE_DECK_UPDATED");
                           Messenger::Broadcast("REFRESH_CARD_SCROLLER_DISPLAY");
                           Messenger::Broadcast<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", price);
                           if (PopupManager* shown = Managers::Popup())
                               if (RewardPopup* reward = shown->Load<RewardPopup>())
                                   reward->Init(rewards, nullptr, true, "", "", true, true).Show();
                       });
}

void RecoverRecycledCardPopup::Hide() {
    // The flag must be cleared before the base hide, so that hide handlers do not take a plain
    // close for a purchase.
    CardRecovered = false;
    Popup::Hide();
}

CardInfoPopup* RecoverRecycledCardPopup::InfoPopup() {
    if (!_infoPopup)
        if (PopupManager* popups = Managers::Popup()) {
            // The details popup is loaded on the first tap and reused afterwards. Keeping it alive
            // across hides makes this popup its owner, which is why OnDestroy removes it.
            _infoPopup = popups->Load<CardInfoPopup>();
            if (_infoPopup) _infoPopup->DontDestroyOnHide = true;
        }
    return _infoPopup.get();
}

void RecoverRecycledCardPopup::OnCardClick() {
    if (!_cardView || !_cardData) return;
    CardInfoPopup* details = InfoPopup();
    if (!details) return;
    // The details get a fresh record with just the card's id and level, leaving out the recycled
    // entry.
    details->Init(std::make_shared<ServiceCardData>(_cardData->CardID, _cardData->Level, 0, 0, false), _cardView.get(),
                  std::nullopt, std::nullopt, false);
    details->Show();
}

void RecoverRecycledCardPopup::OnDestroy() {
    if (_infoPopup) engine::Destroy(&_infoPopup->gameObject());
    Popup::OnDestroy();
}

void RecoverRecycledCardPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        auto& popup = root.AddComponent<RecoverRecycledCardPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({6.0f, 5.6f});
        // Returns the object it moved, so that creating, placing and adding components can be
        // chained.
        const auto place = [](GameObject& object, engine::Vector3 at) -> GameObject& {
            object.transform().SetLocalPosition(at);
            return object;
        };
        place(dialogparts::Text(root, "Title", LocalizationUtil::LocalizeUI("Buy Back")).gameObject(), {0, 2.4f, -0.1f});
        // If no card can be created, _cardView stays empty; Init then skips the card display and
        // OnCardClick returns at once.
        if (GameObject* card = CardView::instantiateCard(&root)) {
            card->SetName("CardView");
            place(*card, {0, 0.7f, -0.1f});
            card->transform().SetLocalScale({0.55f, 0.55f, 1});
            popup._cardView = card->GetComponent<CardView>();
            engine::Button& tap = card->AddComponent<engine::Button>();
            tap.SetSize({1.6f, 2.2f});
            tap.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnCardClick(); });
        }
        // The click closure outlives this builder, so it copies the member pointer and refers to
        // the popup component itself, not to a local of this function.
        const auto button = [&popup, &place](const char* name, engine::Vector3 at, const std::string& text,
                                             void (RecoverRecycledCardPopup::*click)()) -> GameObject& {
            engine::Button& made = dialogparts::Button(popup.gameObject(), name, at, popup, [&popup, click] {
                (popup.*click)();
            });
            made.SetSize({1.0f, 0.5f});
            engine::Sliced(made.gameObject().AddComponent<engine::SpriteView>("btn_blue"))
                .SetSize({1.0f, 0.5f});
            made.gameObject().AddComponent<engine::BoxCollider>().SetSize({1.0f, 0.5f, 1});
            place(dialogparts::Text(made.gameObject(), "Label", text).gameObject(), {0, 0, -0.1f});
            return made.gameObject();
        };
        popup._decreaseCardCountButton = &button("DecreaseButton", {-1.2f, -1.3f, -0.1f}, "-",
                                                 &RecoverRecycledCardPopup::DecreaseCardCount);
        popup._increaseCardCountButton = &button("IncreaseButton", {1.2f, -1.3f, -0.1f}, "+",
                                                 &RecoverRecycledCardPopup::IncreaseCardCount);
        button("MinButton", {-2.3f, -1.3f, -0.1f}, "Min", &RecoverRecycledCardPopup::MinCards);
        button("MaxButton", {2.3f, -1.3f, -0.1f}, "Max", &RecoverRecycledCardPopup::MaxCards);
        popup._cardsToBuyBackText = &dialogparts::Text(root, "Count", "1");
        place(popup._cardsToBuyBackText->gameObject(), {0, -1.3f, -0.1f});
        GameObject& buy = button("BuyButton", {0, -2.2f, -0.1f}, "", &RecoverRecycledCardPopup::RecoverRecycledCard);
        // The scale also applies to the button's children: the 1.0 by 0.5 face becomes 2.0 by 0.6,
        // and the cost text and icon are stretched and shifted with it.
        buy.transform().SetLocalScale({2.0f, 1.2f, 1});
        popup._recoverCosts.push_back(&dialogparts::Text(buy, "Cost", "0"));
        place(popup._recoverCosts.back()->gameObject(), {0.15f, 0, -0.2f});
        place(GameObject::Create("SalvageIcon", &buy), {-0.3f, 0, -0.2f})
            .AddComponent<engine::SpriteView>("icon_salvage")
            .SetSize({0.22f, 0.3f});
        // Closing goes through this class's Hide, so CardRecovered ends up false.
        button("CloseButton", {2.5f, 2.4f, -0.1f}, "X", &RecoverRecycledCardPopup::Hide);
    });
}
