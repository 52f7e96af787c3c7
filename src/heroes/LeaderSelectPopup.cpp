#include "heroes/LeaderSelectPopup.h"

#include <algorithm>
#include <string>

#include "arena/ArenaManager.h"
#include "assets/SpriteManager.h"
#include "cardviews/CardInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "net/GameServiceResponse.h"
#include "records/Card.h"
#include "records/ServicePVPLevelData.h"
#include "records/SkillType.h"
#include "responses/HeaderResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kYellow = "<color=yellow>";
constexpr const char* kColorEnd = "</color>";

const ServiceSkillData* FindSkill(const std::vector<ServiceSkillData>& skills, const ServiceSkillData& skill) {
    for (const ServiceSkillData& held : skills)
        if (held.SkillID == skill.SkillID) return &held;
    return nullptr;
}

void SetChildActive(engine::GameObject& row, const char* name, bool active) {
    if (engine::GameObject* child = row.Find(name)) child->SetActive(active);
}

engine::Label* ChildLabel(engine::GameObject& row, const char* name) {
    engine::GameObject* child = row.Find(name);
    return child ? child->GetComponent<engine::Label>() : nullptr;
}

// The record of the card one level up or down, for browsing.
std::shared_ptr<ServiceCardData> AtLevel(int cardID, int level) { return std::make_shared<ServiceCardData>(cardID, level); }

}  // namespace

LeaderSelectPopup& LeaderSelectPopup::Init() {
    Popup::Init();
    static_cast<void>(Messenger::AddListener("DECK_UPDATED", this, &LeaderSelectPopup::RefreshSelectedLeader));
    if (Leaders) {
        Leaders->SetOnSelect([this](int index) { SelectLeader(index); });
        Leaders->SetOnPurchase([this](int index) { Purchase(index); });
        if (Leaders->Leaders().empty()) Leaders->Build();
    }
    if (Island) {
        LeaderIsland* island = Island.get();
        Island->SetOnClick([island] { island->ShowExpression(LeaderIsland::Expression::Victory, kVictorySeconds); });
    }
    if (Leaders) Leaders->UpdateLeaders();
    UpdateLeader();
    return *this;
}

void LeaderSelectPopup::OnShow() {
    Popup::OnShow();
    UpdateLeader();
    if (Leaders) Leaders->UpdateLeaders();
}

void LeaderSelectPopup::OnBeforeHide() {
    Popup::OnBeforeHide();
    if (SaveCommanderOnHide)
        if (DeckManager* decks = Managers::Deck()) decks->SaveDeckCommander(decks->CurrentDeckID());
    SaveCommanderOnHide = true;
}

void LeaderSelectPopup::SelectLeader(int index) {
    if (!Leaders || index == Leaders->SelectedIndex()) return;
    Leaders->SetSelectedIndex(index);
    LeaderCard* tile = Leaders->GetLeader(index);
    // A leader shown unlocked but not yet bought leads no deck: it is bought first.
    if (tile && !tile->IsLocked() && tile->model() && OwnsUnlocked(tile->model()->ID))
        if (DeckManager* decks = Managers::Deck()) decks->SetDeckCommander(decks->CurrentDeckID(), tile->model()->ID);
    UpdateLeader();
}

bool LeaderSelectPopup::OwnsUnlocked(int cardID) {
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(cardID) : nullptr;
    return owned && owned->IsUnlocked;
}

void LeaderSelectPopup::RefreshSelectedLeader() {
    if (Leaders) Leaders->UpdateLeaders();
    UpdateLeader();
}

void LeaderSelectPopup::UpdateLeader() {
    const DeckManager* decks = Managers::Deck();
    LeaderCard* tile = Leaders ? Leaders->SelectedLeader() : nullptr;
    std::shared_ptr<ServiceCardData> record;
    if (!tile || !tile->model()) {
        auto current = decks ? decks->CurrentDeckCommander() : nullptr;
        if (current) record = std::make_shared<ServiceCardData>(*current);
    } else if (tile->IsLocked()) {
        record = AtLevel(tile->model()->ID, kPreviewLevel);
    } else if (const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(tile->model()->ID) : nullptr) {
        record = std::make_shared<ServiceCardData>(*owned);
    } else {
        // A leader that can be bought but is not owned yet shows at the tile's level.
        record = AtLevel(tile->model()->ID, tile->level());
    }
    _initialCardData = _cardData = _prevLevelCardData = record;
    if (!record) return;
    if (Island) {
        Island->Init(record->BaseCard(), record->Level, 0);
        if (tile) Island->SetLocked(tile->IsLocked());
        if (tile && tile->IsLocked()) {
            const ServiceCommanderUnlockData& terms = tile->unlockData();
            std::string message;
            if (terms.IsReward) {
                message = LocalizationUtil::LocalizeMessage("Win {x} in special events to unlock this leader.",
                                                            "Arena Unlock Premium Leader Message");
                StringFormat::ReplaceAll(message, "{x}", tile->model()->Name());
            } else {
                message = LocalizationUtil::LocalizeMessage("Reach PvP level {x} to unlock this leader.",
                                                            "Arena Unlock Leader Message");
                StringFormat::ReplaceAll(message, "{x}", std::to_string(terms.PVPLevelReq));
            }
            Island->SetLockedMessage(message);
        }
    }
    RefreshLeaderStats();
}

void LeaderSelectPopup::Pulse(engine::SpriteView* icon) {
    if (!icon) return;
    ++_pulses;
    engine::GameObject& object = icon->gameObject();
    engine::Tween::StopAll(object);
    // Up to 1.5 in 0.1 s, held, and back to 1 in 0.1 s from 0.2 s on.
    auto tween = engine::Tween::Create(0.3, [&object](double p) {
        const double t = p * 0.3;
        double scale = 1.5;
        if (t < 0.1) scale = 1 + 0.5 * engine::ApplyEase(engine::Ease::OutQuad, t / 0.1);
        else if (t >= 0.2) scale = 1.5 - 0.5 * engine::ApplyEase(engine::Ease::InOutQuad, (t - 0.2) / 0.1);
        const float s = static_cast<float>(scale);
        object.transform().SetLocalScale({s, s, 1});
    });
    tween->SetTarget(object);
    tween->Play();
}

void LeaderSelectPopup::FillSkillRow(engine::GameObject& row, const ServiceSkillData* skill) {
    row.SetActive(skill != nullptr);
    if (!skill) return;
    const CardManager* cards = Managers::Card();
    engine::GameObject* iconObject = row.Find("Icon");
    engine::SpriteView* icon = iconObject ? iconObject->GetComponent<engine::SpriteView>() : nullptr;
    const std::string skillID = skill->SkillID.value_or(std::string());
    if (SpriteManager* sprites = Managers::Sprite(); sprites && icon && cards)
        engine::Forget(sprites->LoadSprite(icon, cards->GetSkillIconInfo(skillID)));
    SetChildActive(row, "Modifier", skill->HasTraitModifier());
    SetChildActive(row, "IPModifier", skill->HasIPModifier());
    if (engine::Label* body = ChildLabel(row, "BodyText"))
        body->SetText(cards ? cards->getSkillDisplay(*skill, false) : std::string());
    std::string title = cards ? cards->getCardSkillName(*skill) : skillID;
    if (skill->X > 0) {
        const ServiceSkillData* before =
            _prevLevelCardData ? FindSkill(_prevLevelCardData->Stats().Skills, *skill) : nullptr;
        if (!before) title = kYellow + title + kColorEnd;
        const bool raised = before && before->X < skill->X;
        if (raised) title += kYellow;
        title += "  " + std::to_string(skill->X);
        if (raised) {
            title += kColorEnd;
            Pulse(icon);
        }
    }
    if (engine::Label* text = ChildLabel(row, "TitleText")) text->SetText(title);
}

void LeaderSelectPopup::RefreshLeaderStats() {
    if (!_cardData) return;
    const CardManager* cards = Managers::Card();
    const auto card = _cardData->BaseCard();
    if (card && Logo && cards)
        if (const auto* show = cards->GetUnitIPByID(card->IP))
            if (SpriteManager* sprites = Managers::Sprite())
                engine::Forget(sprites->LoadSprite(Logo.get(), std::optional<SpriteData>(show->LogoSprite())));
    const int level = _cardData->Level;
    if (LevelText) {
        const bool upgraded = Island && level > Island->level();
        LevelText->SetText(StringFormat::Format(
            LocalizationUtil::LocalizeUI(upgraded ? "Level {0} Upgraded Stats" : "Level {0} Stats"), level));
    }
    const int health = _cardData->Stats().Health;
    const bool healthChanged = _prevLevelCardData && _prevLevelCardData->Stats().Health != health;
    if (HealthText) {
        std::string number = std::to_string(health);
        if (healthChanged) number = kYellow + number + kColorEnd;
        HealthText->SetText(LocalizationUtil::LocalizeUI("Max Health") + " " + number);
    }
    if (healthChanged) Pulse(HealthIcon.get());
    const std::vector<ServiceSkillData>& skills = _cardData->Stats().Skills;
    for (std::size_t i = 0; i < Skills.size(); ++i)
        if (Skills[i]) FillSkillRow(*Skills[i], i < skills.size() ? &skills[i] : nullptr);
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(_cardData->CardID) : nullptr;
    const int maxLevel = _cardData->MaxLevel();
    if (XPProgress) {
        if (owned && owned->IsUnlocked) {
            XPProgress->gameObject().SetActive(true);
            XPProgress->Init(owned->Level, owned->XP, maxLevel);
        } else {
            XPProgress->Init(1, 0, 0);
            XPProgress->gameObject().SetActive(false);
        }
    }
    const LeaderCard* tile = Leaders ? Leaders->SelectedLeader() : nullptr;
    const bool buyable = tile && tile->model() && !tile->IsLocked() && !OwnsUnlocked(tile->model()->ID);
    if (BuyButton) BuyButton->SetActive(buyable);
    if (buyable && BuyCostText)
        BuyCostText->SetText(StringFormat::Format(LocalizationUtil::LocalizeUI("Unlock {0}"), tile->unlockData().RegularCost));
    if (PreviousLevelButton) PreviousLevelButton->SetActive(level > 1);
    if (NextLevelButton) NextLevelButton->SetActive(level < maxLevel);
    if (ItemList)
        if (auto* layout = ItemList->GetComponent<engine::LayoutContainer>()) layout->Refresh();
}

void LeaderSelectPopup::NextLevel() {
    if (!_cardData || _cardData->Level >= _cardData->MaxLevel()) return;
    _cardData = AtLevel(_cardData->CardID, std::min(_cardData->Level + 1, _cardData->MaxLevel()));
    _prevLevelCardData = _cardData->Level > _initialCardData->Level
                             ? AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1))
                             : _cardData;
    RefreshLeaderStats();
}

void LeaderSelectPopup::PreviousLevel() {
    if (!_cardData || _cardData->Level <= 1) return;
    _cardData = AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1));
    _prevLevelCardData = _cardData->Level > _initialCardData->Level
                             ? AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1))
                             : _cardData;
    RefreshLeaderStats();
}

void LeaderSelectPopup::OnDefenseCardClick() {
    const auto card = _cardData ? _cardData->BaseCard() : nullptr;
    PopupManager* popups = Managers::Popup();
    if (!card || !popups) return;
    const ArenaManager* arena = Managers::Arena();
    const auto pvp = arena ? arena->PlayerPvPLevelData() : nullptr;
    const int level = pvp && pvp->DefenseCardLevel > 0 ? pvp->DefenseCardLevel : 1;
    CardInfoPopup* info = popups->Load<CardInfoPopup>();
    if (!info) return;
    info->ShowLevel = true;
    info->Init(std::make_shared<ServiceCardData>(card->DefenseCardID, level), nullptr, std::nullopt, std::nullopt, false);
    const engine::LifetimeWatch self = Watch();
    const TPopAnimation own = PopAnimation;
    info->setOnShow([this, self](Popup&) {
        if (!self.Alive()) return;
        PopAnimation = TPopAnimation::PopSettle;
        Hide();
    });
    info->setOnHide([this, self, own](Popup&) {
        if (!self.Alive()) return;
        setOnAfterShow([this, own](Popup&) { PopAnimation = own; });
        Show();
    });
    info->Show();
}

void LeaderSelectPopup::Purchase(int index) {
    LeaderCard* tile = Leaders ? Leaders->GetLeader(index) : nullptr;
    if (!tile || !tile->model()) return;
    const PlayerManager* player = Managers::Player();
    PopupManager* popups = Managers::Popup();
    DeckManager* decks = Managers::Deck();
    const int coins = player ? player->SoftCurrency() : 0;
    if (coins < tile->unlockData().RegularCost) {
        if (popups)
            popups->Message(LocalizationUtil::LocalizeMessage("You need more coins to unlock this leader.",
                                                              "Not Enough Coins Hero Message"),
                            {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
        return;
    }
    if (!decks) return;
    IsTouchEnabled(false);
    const int cardID = tile->model()->ID;
    const engine::LifetimeWatch self = Watch();
    decks->UnlockCommander(cardID, [this, self, cardID](UnlockCommanderResponse& reply) {
        if (!self.Alive()) return;
        IsTouchEnabled(true);
        if (reply.Response && reply.Response->Result) AfterPurchase(cardID);
    });
}

void LeaderSelectPopup::AfterPurchase(int cardID) {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::LocalizeMessage("New leader unlocked!", "New Hero Message"));
    if (!Leaders) return;
    Leaders->UpdateLeaders();
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    const int index = card ? Leaders->FindLeaderIndex(*card) : -1;
    if (index >= 0) Leaders->SetSelectedIndex(index);
    if (DeckManager* decks = Managers::Deck()) decks->SetDeckCommander(decks->CurrentDeckID(), cardID);
    UpdateLeader();
}
