// The tutorial's popups over a card just played: its skills in the detail popup, or the rarities.
// The card's presentation ends with the animation counter raised; the popup lowers it once it has
// hidden, so the phase loop waits while the tutorial explains.
#include <optional>
#include <string>
#include <vector>

#include "battle/BoardView.h"
#include "battle/CombatNeighbours.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardRarityInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceConfigData.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"

namespace {

void Offer(const char* event) {
    if (ICombatTutorial* tutorial = ICombatTutorial::Current()) tutorial->EventTriggered(event, std::nullopt);
}

constexpr engine::Color kNoDimmer{0, 0, 0, 0};
constexpr engine::Color kDimmer{0, 0, 0, 0.8f};

}  // namespace

void BoardView::ReleaseTutorialHold() {
    tutorialCard.Reset();
    tutorialSkillIndex = -1;
    onAnimationComplete();
}

void BoardView::ShowCardInfoForSkillsTutorial() {
    // A detail popup the player opened on another card is let go first.
    if (cardInfoPopup && cardInfoPopup->IsVisible()) {
        const engine::Handle<BoardView> self = this;
        cardInfoPopup->setOnHide([self](Popup&) {
            if (!self) return;
            // An explanation still showing lets its own hold go before the next one takes over.
            if (self->skillsTutorialShowing_) self->SkillsTutorialPopupHidden();
            self->ShowSkillsTutorialPopup();
        });
        return;
    }
    ShowSkillsTutorialPopup();
}

void BoardView::ShowSkillsTutorialPopup() {
    CardInfoPopup* popup = cardInfoPopup.get();
    PopupManager* popups = Managers::Popup();
    CardView* card = tutorialCard.get();
    if (!card) return;
    if (!popup || !popups) {
        // Nothing to explain it with: the battle goes on rather than wait for a popup that never comes.
        SLog::Combat::Warn("BoardView | ShowCardInfoForSkillsTutorial | no card detail popup");
        ReleaseTutorialHold();
        return;
    }
    popup->ShowDetails = false;
    popup->Init(card->CardData(), card, std::nullopt, std::nullopt, false);
    popup->IsTouchEnabled(false);
    popup->SetCardSkillHighlightableForTutorial(tutorialSkillIndex);
    if (popup->DetailsContainer) popup->DetailsContainer->SetActive(false);
    popup->Background = kNoDimmer;
    const engine::Handle<BoardView> self = this;
    popup->setOnAfterShow([self](Popup& shown) {
        // The tutorial's highlight takes the touches, not the popup.
        shown.IsTouchEnabled(false);
        if (!self) return;
        self->tutorialCard.Reset();
        self->tutorialSkillIndex = -1;
        Offer(TutorialEvents::CARD_INFO_SHOWN);
    });
    popup->setOnBeforeHide([](Popup& hiding) {
        const CardView* shown = static_cast<CardInfoPopup&>(hiding).Card();
        if (!shown) return;
        for (const auto& icon : shown->SkillIcons)
            if (icon) icon->gameObject().SetName("Icon");
    });
    popup->setOnHide([self](Popup&) {
        if (self) self->SkillsTutorialPopupHidden();
    });
    skillsTutorialShowing_ = true;
    popups->ShowOrQueue(popup);
}

void BoardView::SkillsTutorialPopupHidden() {
    skillsTutorialShowing_ = false;
    onAnimationComplete();
    CardInfoPopup* popup = cardInfoPopup.get();
    if (!popup) return;
    popup->IsTouchEnabled(true);
    popup->ShowDetails = true;
    if (popup->DetailsContainer) popup->DetailsContainer->SetActive(true);
    popup->Background = kDimmer;
    popup->setOnAfterShow(nullptr);
    popup->setOnHide(nullptr);
}

void BoardView::HideCardInfoForSkillsTutorial() {
    if (cardInfoPopup) cardInfoPopup->Hide();
}

std::vector<int> BoardView::RarityExampleCardIDs(bool mythicRarityTutorial) {
    std::vector<int> ids;
    if (!mythicRarityTutorial) ids.push_back(10006);
    ids.insert(ids.end(), {30007, 50019, 40004});
    if (mythicRarityTutorial) ids.push_back(60098);
    return ids;
}

void BoardView::ShowRarityInfoForTutorial() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const CardManager* cards = Managers::Card();
    std::vector<CardView::CardPtr> examples;
    for (const int id : RarityExampleCardIDs(config && config->MythicRarityTutorialEnabled)) {
        CardView::CardPtr card = cards ? cards->GetCardByID(id) : nullptr;
        if (card) {
            examples.push_back(std::move(card));
        } else {
            SLog::Combat::Warn("BoardView | ShowRarityInfoForTutorial | no card " + std::to_string(id));
        }
    }
    const bool held = static_cast<bool>(tutorialCard);
    PopupManager* popups = Managers::Popup();
    CardRarityInfoPopup* popup = popups ? popups->Load<CardRarityInfoPopup>() : nullptr;
    if (!popup) {
        if (held) ReleaseTutorialHold();
        return;
    }
    popup->Init(examples, tutorialCard.get());
    cardRarityInfoPopup = popup;
    const engine::Handle<BoardView> self = this;
    popup->setOnAfterShow([self](Popup&) {
        if (!self) return;
        self->tutorialCard.Reset();
        self->tutorialSkillIndex = -1;
        Offer(TutorialEvents::RARITY_INFO_SHOWN);
    });
    popup->setOnHide([self, held](Popup&) {
        if (self && held) self->onAnimationComplete();
    });
    popup->Show();
}

void BoardView::HideRarityInfoForTutorial() {
    if (cardRarityInfoPopup) cardRarityInfoPopup->Hide();
}
