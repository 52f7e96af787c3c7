/*
 * Fills one quest row from a quest record, then runs its countdown, progress bar and reward tiles.
 * Both initialize overloads end in the one that stores the record, sets the shared widgets and
 * calls the virtual PostInit, where the full row adds its frame and rewards and the mini row
 * leaves them out. Update counts questTimeRemaining down, and ShowInfo reads the same value to
 * decide whether a tap still opens the quest. Reward tiles gather hidden in _rewards, and a
 * coroutine shows them in turn, with _cycleGeneration telling an outdated coroutine to stop.
 */
#include "campaign/QuestView.h"

#include <cmath>
#include <cstdio>

#include "campaign/AchievementManager.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAchievementData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/UIProgressBar.h"
#include "ui/home/HomeSceneNeighbours.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Lets a row template leave out a widget: an empty handle is skipped.
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

CardView::CardPtr CatalogueCard(int cardID) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->GetCardByID(cardID) : nullptr;
}

std::string Plus(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void QuestView::Start() {
    // Until this is set, initialize leaves the countdown undrawn, so a row filled before Start
    // gets its first countdown here, from a freshly read time.
    _started = true;
    if (!questData) return;
    if (const AchievementManager* quests = Managers::Achievement())
        questTimeRemaining = static_cast<float>(quests->GetAchievementTimeLeft(questData->ID));
    RefreshCountdownDisplay();
}

void QuestView::Update() {
    if (!questData || questTimeRemaining <= 0) return;
    const float frame = static_cast<float>(engine::Time::deltaTime());
    questTimeRemaining -= frame;
    // Redraw once per whole second.
    if (std::floor(questTimeRemaining - frame) < std::floor(questTimeRemaining)) RefreshCountdownDisplay();
}

void QuestView::initialize(int id) {
    const AchievementManager* quests = Managers::Achievement();
    if (auto quest = quests ? quests->GetAchievement(id) : nullptr) initialize(std::move(quest), false);
}

void QuestView::initialize(QuestPtr quest, bool showPreviousProgress) {
    // A null quest leaves the row showing what it had.
    if (!quest) return;
    questData = quest;
    const AchievementManager* quests = Managers::Achievement();
    // Without a manager the time is 0, which a limited quest shows as expired.
    questTimeRemaining = quests ? static_cast<float>(quests->GetAchievementTimeLeft(quest->ID)) : 0;
    if (Icon) {
        const SpriteData icon = quest->Icon();
        // A missing or empty name keeps the sprite already in place.
        if (icon.Name && !icon.Name->empty()) Icon->SetSpriteName(*icon.Name);
        Icon->SetColor(quest->IsLocked ? kGrey : engine::Color::white());
    }
    Show(Lock, quest->IsLocked);
    Show(Checkmark, quest->Progress == quest->MaxProgress);
    // One unread dialog is enough: with "start" already displayed and "end" not, the marker is on.
    // Limited quests do not get the marker at all.
    bool unreadDialog = false;
    if (quests && !quest->IsLimited) {
        for (const char* trigger : {"start", "end"})
            unreadDialog = unreadDialog ||
                           (quests->HasDialog(quest->ID, trigger) && !quests->HasDisplayedDialog(quest->ID, trigger));
    }
    Show(HasDialog, unreadDialog);
    if (TitleText) TitleText->SetText(quest->Name);
    if (_descriptionText) _descriptionText->SetText(quest->Desc);
    if (Progress) {
        Progress->MaxValue(static_cast<float>(quest->MaxProgress));
        // If the previous progress is 2 and the present one 3 of 5, a toast's bar is set to 2 here
        // and AnimateProgress later fills it to 3, while the text from UpdateProgressBar reads
        // "3/5" from the start.
        const int shown = showPreviousProgress && quests ? quests->GetPreviousProgressForAchievement(quest->ID)
                                                         : quest->Progress;
        Progress->Value(static_cast<float>(shown));
    }
    questID = quest->ID;
    RefreshNotificationBadge();
    // Has to come after questData is set, because the steps PostInit calls read that member and
    // not the argument.
    PostInit(*quest);
    if (_started) RefreshCountdownDisplay();
}

void QuestView::RefreshNotificationBadge() {
    // Completion wins over unseen: a complete quest shows no badge even if the manager still
    // counts it as unseen.
    const AchievementManager* quests = Managers::Achievement();
    Show(NotificationBadge, questData && quests && quests->IsUnseenAchievement(questData->ID) &&
                                questData->Status != ServiceAchievementData::STATUS_COMPLETE);
}

void QuestView::PostInit(const ServiceAchievementData& quest) {
    Show(_progressBarFrame, quest.MaxProgress > 1);
    // A type of 0 or less keeps the frame sprite the template came with, as does a type the switch
    // does not know, which is logged as well.
    if (quest.MegaQuestType > 0 && Frame) {
        using Types = ServiceAchievementData::MegaQuestTypes;
        switch (static_cast<Types>(quest.MegaQuestType)) {
            case Types::Daily:
                Frame->SetSpriteName(_dailyQuestFrameSprite);
                break;
            case Types::Weekly:
                Frame->SetSpriteName(_weeklyQuestFrameSprite);
                break;
            case Types::EliteWeekly:
                Frame->SetSpriteName(_eliteWeeklyQuestFrameSprite);
                break;
            default:
                SLog::Default::Error("Unhandled MegaQuestType " + std::to_string(quest.MegaQuestType) +
                            " when loading quest frame background sprite!");
                break;
        }
        // Borders exist only on the sliced kind of sprite, so a frame of another kind passes
        // through unchanged.
        if (auto* sliced = dynamic_cast<engine::SlicedSprite*>(Frame.get())) sliced->SetBorders({0, 0, 0, 0});
    }
    UpdateProgressBar();
    RefreshRewards();
}

// Does not call the base version, which is what keeps reward tiles from being built each time the
// row is refilled. It also hides the "n/m" text of a one-step quest, which the full row leaves
// alone.
void QuestViewMini::PostInit(const ServiceAchievementData& quest) {
    Show(_progressBarFrame, quest.MaxProgress > 1);
    if (_progressText) _progressText->gameObject().SetActive(quest.MaxProgress > 1);
    UpdateProgressBar();
}

void QuestView::UpdateProgressBar() {
    if (_progressText && questData)
        _progressText->SetText(std::to_string(questData->Progress) + "/" + std::to_string(questData->MaxProgress));
}

void QuestView::AnimateProgress() {
    if (!questData) return;
    // The bar runs its own coroutine, so the bar's active state decides here, and that is also
    // false when a parent of the bar is hidden.
    const float progress = static_cast<float>(questData->Progress);
    // A one-step quest hides its bar, which cannot run the fill routine: it takes the value at once.
    if (Progress && Progress->gameObject().activeInHierarchy())
        Progress->StartCoroutine(Progress->ValueTo(progress, 1, 0.1f));
    else if (Progress)
        Progress->Value(progress);
    UpdateProgressBar();
}

void QuestView::RefreshCountdownDisplay() {
    if (!questData || !TimerFrame) return;
    // Set on both outcomes, so a row refilled with an unlimited quest loses the timer of the one
    // before.
    TimerFrame->SetActive(questData->IsLimited);
    if (!questData->IsLimited || !TimerText) return;
    if (questTimeRemaining <= 0) {
        TimerText->SetColor(kRed);
        TimerText->SetText(LocalizationUtil::LocalizeUI("Expired"));
        return;
    }
    const long total = static_cast<long>(questTimeRemaining);
    char text[32];
    // Hours are not wrapped into days: 93784 seconds read as "26:03:04".
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    TimerText->SetText(text);
    const long hours = total / 3600 % 24;
    TimerText->SetColor(hours <= 1 ? kRed : hours < 12 ? kYellow : engine::Color::white());
}

void QuestView::ShowInfo() {
    // Comes before the checks, so a tap on an empty or expired row is tracked too.
    if (IHomeServices* services = IHomeServices::Current()) services->TrackFirstClick("QuestView");
    if (!questData) return;
    // An expired limited quest answers with a message, and the callback is not called.
    if (questData->IsLimited && questTimeRemaining <= 0) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(LocalizationUtil::LocalizeMessage("", "Quest Expired Message"));
        return;
    }
    if (_OnShowInfo) _OnShowInfo(questData->ID);
}

namespace {

// A tile's picture: its "Icon" child, else its first sprite. Rows are built while hidden, so the
// search includes inactive objects.
engine::SpriteView* TileIcon(engine::GameObject& tile) {
    if (engine::GameObject* icon = tile.Find("Icon"))
        if (auto* sprite = icon->GetComponent<engine::SpriteView>()) return sprite;
    return tile.GetComponentInChildren<engine::SpriteView>(true);
}

}  // namespace

// Makes a new tile under RewardsPanel on each call and returns null when the template name is
// empty, the panel is absent or nothing was instantiated. The tile is left hidden, since
// CycleRewards decides which one is visible.
engine::GameObject* QuestView::Tile(const std::string& prefab, const std::string& text) {
    if (prefab.empty() || !RewardsPanel) return nullptr;
    engine::GameObject* tile = engine::Templates::Instantiate(prefab, RewardsPanel.get());
    if (!tile) return nullptr;
    // The true includes inactive objects, so the label is found while the tile or its row is
    // hidden.
    if (auto* label = tile->GetComponentInChildren<engine::Label>(true)) label->SetText(text);
    tile->SetActive(false);
    _rewards.emplace_back(tile);
    return tile;
}

// Fills the tile held in kept, creating it only the first time. An ID the catalogue does not hold
// is logged and gives no tile.
engine::GameObject* QuestView::CardTile(engine::Handle<engine::GameObject>& kept, int cardID, int foilID,
                                        bool isFoil) {
    const auto card = CatalogueCard(cardID);
    if (!card) {
        SLog::Default::Error("Attempting to load an nonexistent card! Id = " + std::to_string(cardID));
        return nullptr;
    }
    if (!kept) {
        if (CardPrefab.empty() || !RewardsPanel) return nullptr;
        kept = engine::Templates::Instantiate(CardPrefab, RewardsPanel.get());
        if (!kept) return nullptr;
        // Wired only on creation, so filling the kept tile again does not add a second click
        // listener.
        if (auto* button = kept->GetComponent<engine::Button>()) {
            engine::GameObject* tile = kept.get();
            button->onClick.AddListener(*this, [this, tile](engine::Vector2) {
                // The card view is looked up at the tap, not captured. The tile pointer is still
                // good then, because the button that calls this sits on that same tile.
                if (auto* view = tile->GetComponentInChildren<CardView>()) CardRewardClicked.Invoke(view);
            });
        }
    }
    if (auto* view = kept->GetComponentInChildren<CardView>())
        view->Initialize(card, 1, false, false, false, false, 0, foilID, isFoil);
    kept->SetActive(false);
    _rewards.push_back(kept);
    return kept.get();
}

// Turns the reward into tiles; the order of the blocks below is the order in which the tiles take
// their turns. Amounts of zero or less make no tile.
void QuestView::RefreshRewards() {
    if (!questData || !questData->Reward || !RewardsPanel) return;
    const ServiceRewardData& reward = *questData->Reward;
    if (reward.XP > 0) Tile(XPPrefab, Plus(reward.XP));
    if (reward.SoftCurrency > 0) Tile(SoftCurrencyPrefab, Plus(reward.SoftCurrency));
    if (reward.HardCurrency > 0) Tile(HardCurrencyPrefab, Plus(reward.HardCurrency));
    if (reward.SalvagePoints > 0) Tile(InkPrefab, Plus(reward.SalvagePoints));
    const auto packTile = [this](const std::string& sprite) {
        if (engine::GameObject* tile = Tile(PackPrefab, {}))
            if (auto* icon = TileIcon(*tile)) icon->SetSpriteName(sprite);
    };
    if (reward.Pack > 0) {
        const IHomeStore* store = IHomeStore::Current();
        // The default pack picture serves when there is no store, no such item, or an item without
        // an icon.
        const auto item = store ? store->GetStoreItemByID(reward.Pack) : nullptr;
        packTile(item && !item->Icon.empty() ? item->Icon : "icon_pack1");
    }
    if (reward.StarterPack > 0) packTile("icon_pack1");
    if (!reward.Cards.empty() && reward.Cards.front()) {
        const auto& first = *reward.Cards.front();
        // Several cards, or a single random one, share one generic tile drawn from the first card.
        // Three cards whose first has rarity 2 give "icon_card_002" and "x3"; a lone random card
        // gets an empty count, and a card missing from the catalogue counts as rarity 1.
        if (reward.Cards.size() > 1 || first.IsRandom) {
            const auto card = CatalogueCard(first.ID);
            const std::string sprite = "icon_card_00" + std::to_string(card ? card->Rarity : 1);
            const std::string count = reward.Cards.size() >= 2 ? "x" + std::to_string(reward.Cards.size()) : "";
            if (!_cardGenericReward && !CardGenericPrefab.empty())
                _cardGenericReward = engine::Templates::Instantiate(CardGenericPrefab, RewardsPanel.get());
            if (_cardGenericReward) {
                if (auto* icon = TileIcon(*_cardGenericReward))
                    icon->SetSpriteName(sprite);
                if (auto* label = _cardGenericReward->GetComponentInChildren<engine::Label>(true)) label->SetText(count);
                _cardGenericReward->SetActive(false);
                _rewards.push_back(_cardGenericReward);
            }
        } else {
            CardTile(_cardReward, first.ID, 0, false);
        }
    }
    if (!reward.Foils.empty() && reward.Foils.front()) {
        // Only the first foil gets a tile.
        const auto& foil = *reward.Foils.front();
        CardTile(_foilReward, foil.ID, foil.FoilID, true);
    }
    const ItemManager* items = Managers::Items();
    for (const ServiceUserItemData& entry : reward.Items) {
        const auto item = items ? items->GetItem(entry.ItemID) : nullptr;
        const bool fragment = item && item->IsMythicFragment;
        engine::GameObject* tile = Tile(fragment ? MythicFragmentPrefab : ItemPrefab, Plus(entry.Number));
        // An item that is not found still has its tile with the amount; it just keeps the
        // template's picture.
        if (!tile || !item) continue;
        if (auto* icon = TileIcon(*tile)) icon->SetSpriteName(item->Icon);
    }
    // Comes last, because the cycle reads _rewards and should begin with the full set.
    StartCycle();
}

void QuestView::OnEnable() {
    // StartCycle starts no coroutine for a hidden row, so the tiles built in the meantime begin
    // their turns here.
    if (!_rewards.empty()) StartCycle();
}

void QuestView::StartCycle() {
    // Raised even when the row is hidden, so a coroutine from an earlier call ends at its next
    // check.
    ++_cycleGeneration;
    // A hidden row starts taking turns when it is shown.
    if (gameObject().activeInHierarchy()) StartCoroutine(CycleRewards(_cycleGeneration));
}

// Hides all tiles, shows the first, then moves on by one every REWARD_CYCLE_TIME. Three tiles show
// as 0, 1, 2, 0 and so on, two seconds each; a single tile stays visible and the coroutine ends.
engine::Routine QuestView::CycleRewards(int generation) {
    if (_rewards.empty()) {
        co_yield nullptr;
        co_return;
    }
    std::size_t current = 0;
    for (const auto& tile : _rewards)
        if (tile) tile->SetActive(false);
    if (_rewards[0]) _rewards[0]->SetActive(true);
    if (_rewards.size() < 2) co_return;
    while (generation == _cycleGeneration) {
        co_yield engine::WaitForSeconds(REWARD_CYCLE_TIME);
        // Checked again after the wait, since a newer cycle may have begun meanwhile; without this
        // the old coroutine would switch one more tile and leave two showing or none.
        if (generation != _cycleGeneration || _rewards.empty()) co_return;
        // The bounds test guards against a list that changed during the wait.
        if (current < _rewards.size() && _rewards[current]) _rewards[current]->SetActive(false);
        current = (current + 1) % _rewards.size();
        if (_rewards[current]) _rewards[current]->SetActive(true);
    }
}
