#include "rewards/RewardChoicePopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Physics.h"
#include "engine/Task.h"
#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "records/ServiceRewardChoiceData.h"
#include "records/ServiceRewardData.h"
#include "responses/CardResponses.h"
#include "rewards/ItemView.h"
#include "rewards/MythicFragmentReward.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/PrefabProxy.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

// The reward popup's tile templates; the reward popup registers them.
constexpr const char* kCardTile = "Prefabs/Rewards/CardReward";
constexpr const char* kItemTile = "Prefabs/Rewards/ItemReward";
constexpr const char* kFragmentTile = "Prefabs/Rewards/MythicFragmentReward";
constexpr const char* kMasteryTile = "Prefabs/Rewards/ComboMasteryTokenReward";
constexpr const char* kGlowPrefix = "Prefabs/Rewards/RarityGlow";
constexpr engine::Vector3 kContentScale{0.55f, 0.55f, 1};
constexpr engine::Vector3 kGrownScale{0.7f, 0.7f, 1};
constexpr double kTweenTime = 0.3;

void SetAmountText(GameObject& tile, int amount) {
    GameObject* scaled = tile.Find("Scale/Text");
    engine::Label* text = scaled ? scaled->GetComponent<engine::Label>() : nullptr;
    if (!text) text = tile.GetComponentInChildren<engine::Label>(true);
    if (text) text->SetText("+" + std::to_string(amount));
}

int RarityOf(int cardID) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    return card ? card->Rarity : 0;
}

}  // namespace

void RewardChoice::SetGlow(bool shown) {
    if (selectionGlow) selectionGlow->SetActive(shown);
}

RewardChoicePopup& RewardChoicePopup::Init(std::shared_ptr<ServiceRewardChoiceData> data) {
    Popup::Init();
    isFirstShow = true;
    rewardData = std::move(data);
    ClearChoices();
    if (rewardData)
        for (const auto& option : rewardData->Options) AddChoice(option ? option->ID : 0);
    if (ScrollArea) ScrollArea->SetValue(0, false);
    ShowSound.clear();
    HideSound.clear();
    HideControls();
    IsTouchEnabled(false);
    return *this;
}

void RewardChoicePopup::HideControls() {
    if (Title) Title->gameObject().SetActive(true);
    for (auto* control : {&LoadingWheel, &AcceptContainer, &CloseContainer, &EditDeckButton, &_rerollButton})
        if (*control) (*control)->SetActive(false);
    choosing_ = false;
    revealEnded_ = false;
}

void RewardChoicePopup::OnShow() {
    Popup::OnShow();
    PopAnimation = TPopAnimation::None;
}

void RewardChoicePopup::OnAfterShow() {
    Popup::OnAfterShow();
    PopAnimation = TPopAnimation::PopSettle;
    if (!isFirstShow) return;
    isFirstShow = false;
    ChoiceReveal();
}

void RewardChoicePopup::OnDestroy() {
    // A reroll still under way has nobody left to show its options to.
    rerollCancel_.Cancel();
    if (_InfoPopup) engine::Destroy(&_InfoPopup->gameObject());
}

void RewardChoicePopup::ClearChoices() {
    scrollerChoices.clear();
    scrollerItems.clear();
    selectedChoice = {};
    if (ScrollArea && ScrollArea->content())
        for (GameObject* child : ScrollArea->content()->Children()) engine::Destroy(child);
}

GameObject* RewardChoicePopup::Instantiate(const std::string& prefab, GameObject* parent) {
    if (prefab.empty()) return nullptr;
    GameObject* object = engine::Templates::Instantiate(prefab, parent);
    if (!object) return nullptr;
    object->SetLayerRecursively(gameObject().layer());
    if (parent) object->SetParent(parent, false);
    return object;
}

void RewardChoicePopup::AddChoice(int id) {
    GameObject* content = ScrollArea ? ScrollArea->content() : nullptr;
    GameObject* tile = Instantiate(ChoicePrefab, content);
    if (!tile) return;
    tile->SetActive(true);
    if (auto* touch = tile->GetComponent<engine::Button>())
        touch->onClick.AddListener(*this, [this, handle = tile->handle()](engine::Vector2) {
            if (handle) OnChoiceClick(*handle);
        });
    RewardChoice* choice = tile->GetComponent<RewardChoice>();
    if (!choice) choice = &tile->AddComponent<RewardChoice>();
    choice->ID(id);
    scrollerChoices.push_back(tile->handle());
}

void RewardChoicePopup::ChoiceReveal() {
    // Opening effects are not played yet: the tiles are placed at once.
    const std::size_t tiles = scrollerChoices.size();
    if (ScrollArea) {
        ScrollArea->SetContentLength(static_cast<float>(tiles) * ScrollerItemLength);
        ScrollArea->SetVisibleLength(ScrollerItemLength);
        ScrollArea->SetValue(0.5f, false);
        ScrollArea->SetDraggable(false);
    }
    const auto& options = rewardData ? rewardData->Options : decltype(rewardData->Options){};
    const bool allCards = std::all_of(options.begin(), options.end(),
                                      [](const auto& o) { return o && !o->Cards.empty(); });
    const bool allFragments = std::all_of(options.begin(), options.end(),
                                          [](const auto& o) { return o && !o->MythicFragments.empty(); });
    if (EditDeckButton) EditDeckButton->SetActive(allCards || allFragments);
    for (std::size_t i = 0; i < tiles; ++i) {
        GameObject* tile = scrollerChoices[i].get();
        if (!tile) continue;
        tile->transform().SetLocalPosition({static_cast<float>(i) * ScrollerItemLength, 0, -0.5f});
        tile->SetActive(true);
        tile->SetName("Choice");
    }
    for (std::size_t place = 0; place < options.size(); ++place) MakeOptionContent(place);
    const int cost = rewardData ? rewardData->RerollHCCost : 0;
    if (_rerollButton) _rerollButton->SetActive(cost > 0);
    if (_rerollsRemaining) {
        _rerollsRemaining->gameObject().SetActive(cost > 0 && rewardData->LimitedRerolls);
        if (cost > 0)
            _rerollsRemaining->SetText(StringFormat::Format(
                Quobbly::Utils::LocalizationUtil::LocalizeUI("{0} Rerolls Remaining", "VALUE Rerolls Remaining"), rewardData->RerollsRemaining));
    }
    if (_rerollCost && cost > 0) _rerollCost->SetText(std::to_string(cost));
    IsTouchEnabled(true);
    choosing_ = true;
}

void RewardChoicePopup::MakeOptionContent(std::size_t place) {
    const auto& option = rewardData->Options[place];
    if (!option) return;
    ItemManager* items = Managers::Items();
    const CardManager* cards = Managers::Card();
    GameObject* content = nullptr;
    if (!option->Cards.empty()) {
        const ServiceCardRewardData* lowest = nullptr;
        int lowestRarity = 0;
        for (const auto& card : option->Cards) {
            if (!card) continue;
            const int rarity = RarityOf(card->ID);
            if (!lowest || rarity < lowestRarity) {
                lowest = card.get();
                lowestRarity = rarity;
            }
        }
        if (lowest && (content = Instantiate(CardPrefab, nullptr))) {
            auto* proxy = content->GetComponentInChildren<PrefabProxy>(true);
            if (CardView* view = proxy ? proxy->LoadPrefab<CardView>() : nullptr) {
                auto data = std::make_shared<ServiceCardData>(lowest->ID, lowest->Level, 0, 0, false);
                view->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
            }
        }
    } else if (!option->Items.empty()) {
        const ServiceUserItemData& entry = option->Items.front();
        const auto item = items ? items->GetItem(entry.ItemID) : nullptr;
        if (item && item->IsMasteryShard) {
            const auto card =
                cards ? cards->GetCardByID(entry.ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET) : nullptr;
            if (card && (content = Instantiate(ComboMasteryTokenPrefab, nullptr))) {
                if (auto* token = content->GetComponentInChildren<ComboMasteryToken>(true))
                    engine::Forget(token->initialize(card));
                if (auto* text = content->GetComponentInChildren<engine::Label>(true))
                    text->SetText("+" + std::to_string(entry.Number));
            }
        } else if (item && (content = Instantiate(ItemPrefab, nullptr))) {
            if (auto* view = content->GetComponentInChildren<ItemView>(true)) view->initialize(item);
            SetAmountText(*content, entry.Number);
        }
    } else if (!option->MythicFragments.empty() && option->MythicFragments.front()) {
        const auto& fragment = *option->MythicFragments.front();
        const auto item = items ? items->GetItem(fragment.ID) : nullptr;
        const auto card = cards ? cards->GetCardByID(fragment.ID) : nullptr;
        if (item && card && (content = Instantiate(MythicFragmentPrefab, nullptr))) {
            if (auto* view = content->GetComponent<MythicFragmentReward>())
                view->InitWithoutAnimation(card, fragment.Quantity);
        }
    }
    if (!content) return;
    // Ids are 1-based places; one the server numbered otherwise still gets the tile of its place.
    std::size_t tileIndex = place;
    if (option->ID >= 1 && static_cast<std::size_t>(option->ID) <= scrollerChoices.size()) {
        tileIndex = static_cast<std::size_t>(option->ID) - 1;
    } else {
        SLog::Data::Error("Reward choice option id {0} is outside 1 to {1}: drawn into tile {2}", option->ID,
                          scrollerChoices.size(), place + 1);
    }
    GameObject* tile = tileIndex < scrollerChoices.size() ? scrollerChoices[tileIndex].get() : nullptr;
    if (!tile) {
        engine::Destroy(content);
        return;
    }
    content->SetParent(tile, false);
    content->transform().SetLocalPosition({0, 0, -0.1f});
    content->transform().SetLocalScale(kContentScale);
    content->SetActive(true);
    // Taps go to the tile, not to what it shows.
    if (auto* touch = content->GetComponentInChildren<engine::Button>(true)) touch->SetEnabled(false);
    if (auto* box = content->GetComponentInChildren<engine::BoxCollider>(true)) box->SetEnabled(false);
}

void RewardChoicePopup::Grow(GameObject& tile, bool grow) {
    const auto children = tile.Children();
    if (children.size() >= 2)
        engine::TweenTo::LocalScale(children[1]->transform(), grow ? kGrownScale : kContentScale, kTweenTime,
                                    engine::Ease::OutQuad)
            ->Play();
    if (auto* choice = tile.GetComponent<RewardChoice>()) choice->SetGlow(grow);
}

void RewardChoicePopup::OnChoiceClick(GameObject& tile) {
    RewardChoice* choice = tile.GetComponent<RewardChoice>();
    if (!choice) return;
    if (choice != selectedChoice.get()) {
        if (selectedChoice) Grow(selectedChoice->gameObject(), false);
        Grow(tile, true);
        if (AcceptContainer) AcceptContainer->SetActive(true);
        selectedChoice = choice;
        return;
    }
    const auto children = tile.Children();
    CardView* card = children.size() >= 2 ? children[1]->GetComponentInChildren<CardView>(true) : nullptr;
    if (card) {
        ShowCardInfo(*card);
        return;
    }
    if (AcceptContainer) AcceptContainer->SetActive(false);
    Grow(tile, false);
    selectedChoice = {};
}

void RewardChoicePopup::ShowCardInfo(CardView& card) {
    if (!card.CardData()) return;
    if (!_InfoPopup) {
        PopupManager* popups = Managers::Popup();
        CardInfoPopup::RegisterTemplate();
        CardInfoPopup* info = popups ? popups->Load<CardInfoPopup>() : nullptr;
        if (!info) return;
        info->DontDestroyOnHide = true;
        _InfoPopup = info;
    }
    _InfoPopup->Init(card.CardData(), &card, std::nullopt, std::nullopt, false);
    _InfoPopup->setOnHide({});
    _InfoPopup->Show();
}

void RewardChoicePopup::OnAcceptClick() {
    if (!selectedChoice || !rewardData) return;
    for (const auto& tile : scrollerChoices)
        if (tile) tile->SetActive(false);
    if (AcceptContainer) AcceptContainer->SetActive(false);
    if (LoadingWheel) LoadingWheel->SetActive(true);
    if (EditDeckButton) EditDeckButton->SetActive(false);
    if (_rerollButton) _rerollButton->SetActive(false);
    choosing_ = false;
    ItemManager* items = Managers::Items();
    if (!items) return;
    const engine::Handle<RewardChoicePopup> self(this);
    items->SelectRewardChoice(*rewardData, selectedChoice->ID(), [self](RewardChoiceResponse& reply) {
        if (self) self->OnConfirmed(reply);
    });
}

void RewardChoicePopup::OnConfirmed(RewardChoiceResponse& reply) {
    if (reply.Response && !reply.Response->Result) {
        // The server kept the record: give the player the options and the accept button back.
        if (LoadingWheel) LoadingWheel->SetActive(false);
        for (const auto& tile : scrollerChoices)
            if (tile) tile->SetActive(true);
        if (AcceptContainer) AcceptContainer->SetActive(selectedChoice.get() != nullptr);
        if (_rerollButton) _rerollButton->SetActive(rewardData && rewardData->RerollHCCost > 0);
        choosing_ = true;
        return;
    }
    if (LoadingWheel) LoadingWheel->SetActive(false);
    if (Title) Title->gameObject().SetActive(false);
    if (reply.rewards) BuildResultItems(*reply.rewards);
    StartCoroutine(ResultReveal());
}

void RewardChoicePopup::BuildResultItems(const ServiceRewardData& reward) {
    struct Entry {
        const ServiceRewardUnitData* unit;
        int rarity;
    };
    std::vector<Entry> cards;
    for (const auto& unit : reward.Cards)
        if (unit) cards.push_back({unit.get(), RarityOf(unit->ID)});
    std::stable_sort(cards.begin(), cards.end(), [](const Entry& a, const Entry& b) { return a.rarity < b.rarity; });
    const auto glowFor = [this](GameObject& item, int rarity, engine::Vector3 at, engine::Vector3 scale) {
        if (rarity < 0 || rarity >= kRarities || CardRarityPrefabs[rarity].empty()) return;
        GameObject* glow = Instantiate(CardRarityPrefabs[rarity], &item);
        if (!glow) return;
        glow->SetName("RarityEffect");
        glow->transform().SetLocalPosition(at);
        glow->transform().SetLocalScale(scale);
        glow->SetActive(false);
    };
    for (const Entry& entry : cards) {
        GameObject* item = Instantiate(CardPrefab, nullptr);
        if (!item) continue;
        auto* proxy = item->GetComponentInChildren<PrefabProxy>(true);
        if (CardView* view = proxy ? proxy->LoadPrefab<CardView>() : nullptr) {
            auto data = std::make_shared<ServiceCardData>(entry.unit->ID, entry.unit->Level, 0, 0, false);
            view->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
        }
        GameObject* card = item->Find("Card");
        glowFor(*item, entry.rarity, {0, 0, -0.1f}, card ? card->transform().localScale() : engine::Vector3{1, 1, 1});
        AddItem(*item);
    }
    ItemManager* items = Managers::Items();
    const CardManager* catalogue = Managers::Card();
    for (const ServiceUserItemData& entry : reward.Items) {
        const auto definition = items ? items->GetItem(entry.ItemID) : nullptr;
        if (!definition) {
            SLog::Data::Error("Reward item {0} is not in the item catalogue: it is not shown", entry.ItemID);
            continue;
        }
        GameObject* item = nullptr;
        if (definition->IsMythicFragment) {
            const auto card = catalogue ? catalogue->GetCardByID(entry.ItemID) : nullptr;
            if (!card || !(item = Instantiate(MythicFragmentPrefab, nullptr))) continue;
            if (auto* view = item->GetComponent<MythicFragmentReward>()) view->Init(card, entry.Number);
            GameObject* shown = item->Find("Card");
            const engine::Vector3 at = shown ? shown->transform().localPosition() : engine::Vector3{};
            glowFor(*item, card->Rarity, {at.x, at.y, -0.1f},
                    shown ? shown->transform().localScale() : engine::Vector3{1, 1, 1});
        } else if (definition->IsMasteryShard) {
            const auto card = catalogue
                                  ? catalogue->GetCardByID(entry.ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET)
                                  : nullptr;
            if (!card || !(item = Instantiate(ComboMasteryTokenPrefab, nullptr))) continue;
            if (auto* token = item->GetComponentInChildren<ComboMasteryToken>(true))
                engine::Forget(token->initialize(card));
            if (auto* text = item->GetComponentInChildren<engine::Label>(true))
                text->SetText("+" + std::to_string(entry.Number));
        } else {
            if (!(item = Instantiate(ItemPrefab, nullptr))) continue;
            if (auto* view = item->GetComponentInChildren<ItemView>(true)) view->initialize(definition);
            SetAmountText(*item, entry.Number);
        }
        AddItem(*item);
    }
}

void RewardChoicePopup::AddItem(GameObject& item) {
    item.SetParent(ScrollArea ? ScrollArea->content() : nullptr, false);
    item.SetActive(false);
    item.transform().SetLocalScale({1, 1, 1});
    item.transform().SetLocalPosition({0, 0, -0.1f});
    item.SetLayerRecursively(gameObject().layer());
    scrollerItems.push_back(item.handle());
}

engine::Routine RewardChoicePopup::ResultReveal() {
    const std::size_t n = scrollerItems.size();
    if (ScrollArea) {
        ScrollArea->SetContentLength(static_cast<float>(n) * ScrollerItemLength);
        ScrollArea->SetVisibleLength(ScrollerItemLength);
        ScrollArea->SetValue(0, false);
        ScrollArea->SetDraggable(true);
        ScrollArea->SetEnabled(true);
    }
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* item = scrollerItems[i].get();
        if (!item) continue;
        item->SetActive(true);
        if (n >= 2 && ScrollArea) {
            const float from = ScrollArea->value();
            const float to = static_cast<float>(i) / static_cast<float>(n - 1);
            engine::Tween::Create(
                kTweenTime,
                [area = ScrollArea, from, to](double p) {
                    if (area) area->SetValue(from + (to - from) * static_cast<float>(p));
                },
                engine::Ease::OutQuad)
                ->Play();
            co_yield engine::WaitForSeconds(kTweenTime);
            if (!(item = scrollerItems[i].get())) continue;
        }
        item->transform().SetLocalPosition({static_cast<float>(i) * ScrollerItemLength, 0, -0.5f});
        item->SetName("Reward Item");
        OnScroll();
        if (GameObject* glow = item->Find("RarityEffect")) glow->SetActive(true);
        if (auto* fragment = item->GetComponent<MythicFragmentReward>()) co_yield fragment->AnimateRoutine();
    }
    if (CloseContainer) CloseContainer->SetActive(true);
    revealEnded_ = true;
}

void RewardChoicePopup::OnScroll() {
    const float v = ScrollArea ? ScrollArea->value() : 0;
    const std::size_t n = scrollerItems.size();
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* item = scrollerItems[i].get();
        if (!item || !item->activeSelf()) continue;
        const float d = std::fabs(static_cast<float>(i) - v * static_cast<float>(n - 1));
        const float scale = 0.7f * std::clamp(1.3f - 0.3f * d, 0.8f, 1.1f);
        item->transform().SetLocalScale({scale, scale, scale});
        engine::Vector3 position = item->transform().localPosition();
        position.z = std::min(std::nearbyint(d) / 10.0f - 0.5f, 0.0f);
        item->transform().SetLocalPosition(position);
    }
}

void RewardChoicePopup::Reroll() {
    if (rerolling_ || !rewardData || rewardData->RerollHCCost <= 0) return;
    rerolling_ = true;
    StartCoroutine(AwaitReroll());
}

engine::Routine RewardChoicePopup::AwaitReroll() {
    ItemManager* items = Managers::Items();
    if (!items) {
        rerolling_ = false;
        co_return;
    }
    IsTouchEnabled(false);
    engine::Task<RewardOptionsResponse> task = items->RerollRewardChoice(rerollCancel_.Token());
    co_yield task;
    rerolling_ = false;
    if (!task.IsCompleted()) {
        if (task.IsFaulted()) SLog::Default::Warn("The reward choice was not rerolled: " + task.ErrorText());
        IsTouchEnabled(true);
        co_return;
    }
    const auto& choices = task.Result().rewards;
    if (choices.empty() || !choices.front()) {
        SLog::Default::Error("Server returned empty reroll data");
        IsTouchEnabled(true);
        co_return;
    }
    rewardData = choices.front();
    ClearChoices();
    for (const auto& option : rewardData->Options) AddChoice(option ? option->ID : 0);
    if (ScrollArea) ScrollArea->SetValue(0, false);
    HideControls();
    ChoiceReveal();
}

void RewardChoicePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kChoiceTemplate, [](GameObject& root) {
        GameObject& glow = GameObject::Create("Glow", &root);
        glow.SetActive(false);
        root.AddComponent<RewardChoice>().selectionGlow = glow.handle();
        templateparts::Tappable(root, {2.6f, 3.4f});
    });
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        RewardChoicePopup& popup = root.AddComponent<RewardChoicePopup>();
        popup.CardPrefab = kCardTile;
        popup.ItemPrefab = kItemTile;
        popup.MythicFragmentPrefab = kFragmentTile;
        popup.ComboMasteryTokenPrefab = kMasteryTile;
        // Commons get no glow.
        for (int rarity = 2; rarity < kRarities; ++rarity)
            popup.CardRarityPrefabs[rarity] = std::string(kGlowPrefix) + std::to_string(rarity);
        popup.Title = &templateparts::Text(root, "Title", Quobbly::Utils::LocalizationUtil::LocalizeUI("Choose a Reward"),
                                           {0, 3.2f, 0});
        GameObject& scroll = GameObject::Create("ScrollArea", &root);
        auto& area = scroll.AddComponent<engine::ScrollArea>();
        area.SetContent(&GameObject::Create("Content", &scroll));
        area.onScroll.AddListener(popup, [&popup](float) { popup.OnScroll(); });
        popup.ScrollArea = &area;
        const auto button = [&root, &popup](const char* name, const char* label, float x) -> GameObject& {
            GameObject& object = GameObject::Create(name, &root);
            object.transform().SetLocalPosition({x, -3.2f, 0});
            templateparts::Tappable(object, {2.5f, 0.8f});
            templateparts::Text(object, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI(label));
            (void)popup;
            return object;
        };
        GameObject& accept = button("AcceptContainer", "Accept", 0);
        accept.GetComponent<engine::Button>()->onClick.AddListener(popup,
                                                                   [&popup](engine::Vector2) { popup.OnAcceptClick(); });
        popup.AcceptContainer = accept.handle();
        GameObject& close = button("CloseContainer", "Close", 0);
        close.GetComponent<engine::Button>()->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        popup.CloseContainer = close.handle();
        popup.EditDeckButton = button("EditDeckButton", "Edit Deck", -3).handle();
        GameObject& reroll = button("RerollButton", "Reroll", 3);
        reroll.GetComponent<engine::Button>()->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Reroll(); });
        popup._rerollButton = reroll.handle();
        popup._rerollCost = &templateparts::Text(reroll, "Cost", {}, {0, -0.6f, 0});
        popup._rerollsRemaining = &templateparts::Text(reroll, "Remaining", {}, {0, 0.6f, 0});
        popup.LoadingWheel = GameObject::Create("LoadingWheel", &root).handle();
    });
}
