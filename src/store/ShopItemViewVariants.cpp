/*
 * Builds the tree of each store tile variant and fills it from an item. RegisterTemplates binds
 * each prefab name to a Build function, and Make chooses the view type from the item's format. A
 * Build function sets up the base tile through Base, removes the description and stores the extra
 * widgets in the view's handles. The view's Init then runs the base Init first and draws the extra
 * content from Model. A widget whose template could not be instantiated leaves its handle empty,
 * so the Init methods test a handle before they use it.
 */
#include "store/ShopItemViewVariants.h"

#include <algorithm>
#include <string>

#include <stdexcept>

#include "assets/AssetPrefab.h"
#include "assets/SpriteManager.h"
#include "records/IBattlegroundEffectCatalog.h"
#include "campaign/AchievementManager.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MegaQuestChaseRewardsView.h"
#include "cardviews/CardCycler.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/CancellationToken.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "records/ILimitedTimeEvents.h"
#include "net/TimeManager.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceMegaQuestData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "records/ServiceVIPRankTierData.h"
#include "records/StoreOfferContents.h"
#include "state/PlayerManager.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/ShopAsset.h"
#include "store/StoreBundleContentView.h"
#include "store/VIPRankPopup.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

void ShopItemViewExpanded::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    // The item is moved into the base call, so the code after it reads Model and never the
    // parameter.
    ShopItemView::Init(std::move(item), navigation);
    if (!contentsScroller) return;
    contentsScroller->gameObject().SetActive(true);
    contentsScroller->Init(Model);
    // An offer without contents counts as tier -1 and gets the plain Refresh; any other tier goes
    // to the scroller unchanged, without a range check here.
    const int tier = Model->Contents ? Model->Contents->CurrentStepBoxTier : -1;
    if (tier == -1)
        contentsScroller->Refresh();
    else
        contentsScroller->RefreshStepBoxContent(tier);
}

// Chooses one of two reward sources for the grid: the whole reward list when the offer has no step
// box tiers, else the contents of the current tier alone.
void ShopItemViewRewardGrid::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    if (!contentsGrid || !Model->Contents) return;
    StoreOfferContents& contents = *Model->Contents;
    // Tiers count from 1 and the vector from 0, so tier 2 reads StepBoxTiers[1]. A tier of 0 or
    // less, one past the end, or one without Contents leaves the rewards empty.
    const int tier = contents.CurrentStepBoxTier;
    std::vector<StoreItemReward> rewards;
    if (contents.StepBoxTiers.empty()) {
        rewards = contents.GetRewardList();
    } else if (tier >= 1 && tier <= static_cast<int>(contents.StepBoxTiers.size()) &&
               contents.StepBoxTiers[static_cast<std::size_t>(tier - 1)].Contents) {
        rewards = StoreOfferContents::BundleContentToStoreItemRewards(
            *contents.StepBoxTiers[static_cast<std::size_t>(tier - 1)].Contents);
    }
    // Runs even with an empty list, so the grid still receives its buy callback. The callback
    // holds a plain this, which is valid only as long as the view lives.
    contentsGrid->Init(rewards, [this] { BuyClicked(); });
}

// Unlike the expanded variant, this one looks at whether the offer has tiers, not at the tier
// number. Without tiers the scroller stays as its own Init left it.
void ShopItemViewRewardList::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    if (!contentsScroller) return;
    contentsScroller->Init(Model);
    if (Model->Contents && !Model->Contents->StepBoxTiers.empty())
        contentsScroller->RefreshStepBoxContent(Model->Contents->CurrentStepBoxTier);
}

// Gathers the candidates from three sources, sorts them and takes the first. For item 50, take A
// (sells 50, starts at 100), B (sells 7, starts at 300) and C (sells 8, starts at 200): the order
// becomes C, B, A, and C is returned. An event that sells the item itself wins only when no other
// event carries an effect.
std::shared_ptr<const ServiceEventData> ShopItemViewBGE::ChooseEvent(int itemID) {
    const TimeManager* clock = Managers::GameTime();
    // Without a clock the time is 0, so an upcoming event with a positive start time does not
    // qualify.
    const std::int64_t now = clock ? clock->seconds() : 0;
    std::vector<std::shared_ptr<const ServiceEventData>> candidates;
    if (const ILimitedTimeEvents* events = ILimitedTimeEvents::Current()) {
        for (const auto& event : events->ActiveEventList())
            if (event && event->BGE) candidates.push_back(event);
        // The upcoming list can still hold an event whose start has passed, so the start time is
        // compared here and not taken from the list's name.
        for (const auto& event : events->UpcomingEventList())
            if (event && event->BGE && now >= event->StartTime) candidates.push_back(event);
    }
    if (const ChallengeManager* challenges = Managers::Challenge())
        for (const auto& event : challenges->GetChallengeEvents())
            if (event && event->BGE) candidates.push_back(event);
    // Events with equal keys keep the order of gathering: active, upcoming, challenge. An event
    // found in two lists is added twice, which cannot change which one comes first.
    std::stable_sort(candidates.begin(), candidates.end(), [itemID](const auto& a, const auto& b) {
        const bool aNames = a->StoreItem == itemID, bNames = b->StoreItem == itemID;
        if (aNames != bNames) return !aNames;
        return a->StartTime < b->StartTime;
    });
    return candidates.empty() ? nullptr : candidates.front();
}

// Throws std::runtime_error when no event qualifies or its effect has no record. The cards and the
// grid are filled before that lookup, so the exception can leave a tile that is already partly
// drawn.
void ShopItemViewBGE::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    if (cardCycler && Model->Contents) {
        // The cycler takes records by value while the offer holds pointers, so each drop is copied
        // and null entries are left out.
        std::vector<ServiceStoreItemCardData> drops;
        for (const auto& drop : Model->Contents->CardDrops)
            if (drop) drops.push_back(*drop);
        cardCycler->Init(std::move(drops));
    }
    if (contentsGrid) {
        // Cards and random cards are left out because the cycler is the place for card drops. An
        // offer without contents gives the grid an empty list.
        std::vector<StoreItemReward> rewards;
        if (Model->Contents)
            for (const StoreItemReward& reward : Model->Contents->GetRewardList())
                if (reward.Type != RewardType::Card && reward.Type != RewardType::RandomCard)
                    rewards.push_back(reward);
        contentsGrid->Init(rewards, [this] { BuyClicked(); });
    }
    const auto event = ChooseEvent(Model->ItemID);
    if (!event) throw std::runtime_error("no event with a battleground effect is in force");
    const IBattlegroundEffectCatalog* effects = IBattlegroundEffectCatalog::Current();
    // A missing catalogue ends in the same exception as an unknown effect ID, since both leave
    // effect_ null.
    effect_ = effects ? effects->GetBattlegroundEffect(event->BGE->EffectID) : nullptr;
    if (!effect_)
        throw std::runtime_error("no battleground effect " + std::to_string(event->BGE->EffectID) + " of event " +
                                 std::to_string(event->EventID));
    if (effectDescription) effectDescription->SetText(LocalizationUtil::LocalizeUI(effect_->Description));
    SpriteManager* sprites = Managers::Sprite();
    if (effectTrait && sprites && effect_->Asset && effect_->Asset->assetName) {
        // The load runs on without being waited for, so its cancellation source is kept in a
        // member where OnDestroy can reach it. It is made only when there is a sprite to load.
        spriteLoad_ = std::make_shared<engine::CancellationTokenSource>();
        engine::Forget(sprites->LoadSprite(effectTrait.get(), effect_->Asset->Sprite(), spriteLoad_->Token()));
    }
}

void ShopItemViewBGE::OnDestroy() {
    // The load was given a raw pointer to the trait sprite, so it is cancelled before the base
    // class tears the tile down. The source is null if no load was started.
    if (spriteLoad_) spriteLoad_->Cancel();
    ShopItemView::OnDestroy();
}

// Filters the list without changing its order. For example, a card, item 219, item 12 and item 40
// come out as item 12 and item 40.
std::vector<StoreItemReward> ShopItemViewMegaQuest::InstantRewards(const std::vector<StoreItemReward>& rewards) {
    std::vector<StoreItemReward> shown;
    for (const StoreItemReward& reward : rewards) {
        if (reward.Type == RewardType::Card) continue;
        if (reward.Type == RewardType::Item) {
            // get_if gives null when ExtraData holds another type. Such a reward, or one with a
            // null item pointer, cannot be matched against the excluded ID and is kept.
            const auto* item = std::get_if<std::shared_ptr<const ServiceItemData>>(&reward.ExtraData);
            if (item && *item && (*item)->ItemID == kExcludedItemID) continue;
        }
        shown.push_back(reward);
    }
    return shown;
}

// Needs two things and throws std::runtime_error without them: a first card drop that is not null,
// and a running mega quest. Other gaps, such as an unknown card or a missing points item, only
// leave their part of the tile undrawn.
void ShopItemViewMegaQuest::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    StoreOfferContents* contents = Model->Contents.get();
    const bool hasInstant = contents && !contents->CardDrops.empty() && contents->CardDrops.front();
    VyxDebug::Assert(hasInstant, "MQ Store item {0} missing instant card. This is required", Model->ItemID);
    // The throw protects the dereference of the first drop below, whether or not Assert returns.
    if (!hasInstant) throw std::runtime_error("the mega quest offer has no instant card");
    const ServiceStoreItemCardData& drop = *contents->CardDrops.front();
    if (instantCard) {
        const CardManager* catalogue = Managers::Card();
        const auto card = catalogue ? catalogue->GetCardByID(drop.CardID()) : nullptr;
        // A missing card manager ends up here as well. The card is hidden and the rest of the tile
        // is still drawn.
        if (!card) {
            VyxDebug::Fail("Could not find card with ID: " + std::to_string(drop.CardID()));
            instantCard->gameObject().SetActive(false);
        } else {
            // Shows the card again in case an earlier Init hid it for an unknown ID.
            instantCard->gameObject().SetActive(true);
            // The level is raised to at least 1, so a drop with level 0 is drawn as a level 1
            // card.
            auto record = std::make_shared<ServiceCardData>(drop.CardID(), std::max(1, drop.CardLevel()), 0,
                                                            drop.FoilID(), drop.IsFoil());
            instantCard->Initialize(record, CardView::CardStatus::ui, 0);
            if (auto* button = instantCard->gameObject().GetComponent<engine::Button>()) {
                // Removing this view's listeners first keeps a repeated Init from adding a second
                // one, which would run InspectCard twice for a tap.
                button->onClick.RemoveListeners(*this);
                // The handle is captured by value and tested at the tap, because the card may be
                // gone by then.
                button->onClick.AddListener(*this, [this, view = instantCard](engine::Vector2) {
                    if (view) InspectCard(*view);
                });
            }
        }
    }
    const std::vector<StoreItemReward> rewards = InstantRewards(contents->GetRewardList());
    // Rewards and tiles are paired by index and the shorter list sets the count: with three tiles
    // and five rewards, the first three rewards are drawn.
    for (std::size_t k = 0; k < instantRewards.size() && k < rewards.size(); ++k)
        if (instantRewards[k]) instantRewards[k]->Init(rewards[k]);

    const AchievementManager* achievements = Managers::Achievement();
    const ServiceMegaQuestData* quest = achievements ? achievements->MegaQuest() : nullptr;
    // A missing achievement manager counts as no quest. Everything below reads the quest's data,
    // so the tile cannot go on without it.
    if (!quest) throw std::runtime_error("no mega quest is running");
    if (megaQuestIcon) {
        const ItemManager* items = Managers::Items();
        const auto points = items ? items->GetItem(quest->QuestPointsItemId) : nullptr;
        if (points && points->AssetPrefab)
            megaQuestIcon->LoadAsset(points->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                                     std::string(AssetPrefab::DefaultLoadingPath));
    }
    if (chaseRewards) {
        std::vector<ServiceMegaQuestMilestoneData> milestones;
        // Indexes from 0: index m is the premium milestone numbered m + 1.
        for (const int m : Model->ChaseMilestones)
            if (const auto* milestone = quest->GetPremiumMilestoneData(m)) milestones.push_back(*milestone);
        chaseRewards->Init(quest->GetChaseCards(), milestones);
    }
}

// Does nothing without a popup manager or when the popup cannot be had. Init comes before Show so
// that the popup opens with the tapped card's ID and level already set.
void ShopItemViewMegaQuest::InspectCard(CardView& view) {
    PopupManager* popups = Managers::Popup();
    CardInfoPopup* info = popups ? popups->GetOrLoadPopup<CardInfoPopup>() : nullptr;
    if (!info) return;
    auto record = std::make_shared<ServiceCardData>(view.CardID(), view.Level(), 0, 0, false);
    info->Init(record, &view, std::nullopt, std::nullopt, false);
    info->Show();
}

void ShopItemViewMegaQuest::ShowTokenBonusNote() {
    // The title and the body are localised separately and only then joined, because the joined
    // text would be a different key for the lookup.
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::LocalizeUI("Hero Token Boost") + "\n\n" +
                            LocalizationUtil::LocalizeUI("Increases chance of Hero Tokens gained from Arena mode."),
                        {}, {}, 4, 0, 600, 208);
}

// Fills a fixed set of views from the player's tier. With two rewards and three views the third
// view is hidden; with five rewards only the first three after the reordering appear.
void ShopItemViewVIPPass::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    // Ranks count from 1 and tiers from 0: rank 4 reads index 3, rank 1 reads index 0, and rank 0
    // or missing VIP data is clamped to index 0 as well.
    const std::size_t tier = static_cast<std::size_t>(std::max(0, (vip ? vip->Rank : 0) - 1));
    // Holds pointers into the player's tier data, so reordering copies no reward. They are used
    // only within this call.
    std::vector<const ServiceVIPRankRewardData*> rewards;
    if (player && tier < player->VIPRankTiers().size() && player->VIPRankTiers()[tier].Rewards)
        for (const ServiceVIPRankRewardData& reward : *player->VIPRankTiers()[tier].Rewards) rewards.push_back(&reward);
    // The stable form keeps the tier's own order inside both groups. Since views are filled by
    // index, the group that needs activation also gets the first places.
    std::stable_partition(rewards.begin(), rewards.end(),
                          [](const ServiceVIPRankRewardData* reward) { return reward->ActivationRequired(); });
    for (std::size_t k = 0; k < rewardViews.size(); ++k) {
        VIPRankReward* view = rewardViews[k].get();
        if (!view) continue;
        view->gameObject().SetActive(k < rewards.size());
        // The VIP pointer is null for a player without VIP data, and the reward view is handed
        // that null.
        if (k < rewards.size()) view->Init(false, *rewards[k], vip.get());
    }
}

namespace {

using templateparts::Child;
using templateparts::Text;

// Shared by the overflow button's picture and its tap area, so that the two cover the same space.
constexpr engine::Vector2 kGridTile{0.62f, 0.56f};

template <class T>
T& Base(GameObject& root) {
    // The view is added first because the base builder takes it as an argument. DropDescription
    // must run after this, once ItemDescription has been set up.
    T& view = root.AddComponent<T>();
    ShopItemView::BuildTemplate(root, view);
    return view;
}

// The description's place, taken by the variant's contents.
void DropDescription(ShopItemView& view) {
    if (view.ItemDescription) engine::Destroy(&view.ItemDescription->gameObject());
    // Clearing the handle makes later tests of ItemDescription find none.
    view.ItemDescription = nullptr;
}

// Returns null when the template cannot be instantiated or carries no scroller. The view's handle
// then stays empty and its Init skips the contents.
BundleContentScroller* Scroller(GameObject& parent, engine::Vector3 at, float scale) {
    GameObject* object = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &parent);
    if (!object) return nullptr;
    object->SetName("ContentsScroller");
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale({scale, scale, 1});
    return object->GetComponent<BundleContentScroller>();
}

void BuildNoDescription(GameObject& root) { DropDescription(Base<ShopItemViewNoDescription>(root)); }

void BuildExpanded(GameObject& root) {
    auto& view = Base<ShopItemViewExpanded>(root);
    // The contents take the picture's and the description's place.
    if (view.ShopItemAsset) view.ShopItemAsset->gameObject().transform().SetLocalScale({0.6f, 0.6f, 1});
    if (view.ShopItemAsset) view.ShopItemAsset->gameObject().transform().SetLocalPosition({0, 1.25f, 0});
    DropDescription(view);
    view.contentsScroller = Scroller(root, {0, -0.05f, -0.01f}, 0.25f);
}

void BuildRewardList(GameObject& root) {
    auto& view = Base<ShopItemViewRewardList>(root);
    DropDescription(view);
    view.contentsScroller = Scroller(root, {0, -0.5f, -0.01f}, 0.16f);
}

// The grid of tiles under `holder`, rows of `columns` at a small scale.
BundleContentGrid& SmallGrid(GameObject& holder, int rows, int columns) {
    auto& grid = holder.AddComponent<BundleContentGrid>();
    for (int r = 0; r < rows; ++r) {
        // Centres the rows on the holder, top row first. With two rows the heights are (0.5 - 0) *
        // 0.6 = 0.3 and (0.5 - 1) * 0.6 = -0.3.
        GameObject& row = Child(("Row" + std::to_string(r)).c_str(), holder,
                                {0, (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * 0.6f, 0});
        for (int c = 0; c < columns; ++c) {
            GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &row);
            // A tile that fails leaves a gap, since the others take their place from c and not
            // from the number of tiles made.
            if (!tile) continue;
            tile->SetName("Tile" + std::to_string(c));
            // Centres the columns in the same way: four of them stand at -0.99, -0.33, 0.33 and
            // 0.99, and two at -0.33 and 0.33.
            tile->transform().SetLocalPosition({(static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * 0.66f, 0, 0});
            tile->transform().SetLocalScale({0.24f, 0.24f, 1});
        }
        grid.rows.push_back(row.handle());
    }
    GameObject& more = Child("OverflowButton", holder);
    more.AddComponent<engine::SpriteView>("bundle_more").SetSize(kGridTile);
    auto& label = Text(more, "Label", "More...");
    label.SetFontSize(label.fontSize() * 0.35f);
    grid.overflowButton = &templateparts::Tappable(more, kGridTile);
    // Starts hidden; the grid reaches the button through overflowButton.
    more.SetActive(false);
    return grid;
}

void BuildRewardGrid(GameObject& root) {
    auto& view = Base<ShopItemViewRewardGrid>(root);
    DropDescription(view);
    // Two rows of four give room for eight rewards.
    view.contentsGrid = &SmallGrid(Child("ContentsGrid", root, {0, -0.45f, -0.01f}), 2, 4);
}

void BuildBGE(GameObject& root) {
    auto& view = Base<ShopItemViewBGE>(root);
    DropDescription(view);
    GameObject& effect = Child("Effect", root, {0, 0.35f, -0.01f});
    auto& trait = Child("EffectTrait", effect, {-0.75f, 0, 0}).AddComponent<engine::SpriteView>("BGE_HUD_x1");
    trait.SetSize({0.45f, 0.45f});
    view.effectTrait = &trait;
    auto& description = Text(effect, "EffectDescription", {}, {0.25f, 0, 0});
    description.SetFontSize(description.fontSize() * 0.4f);
    view.effectDescription = &description;
    GameObject& cycler = Child("CardCycler", root, {-0.55f, -0.55f, -0.01f});
    auto& cards = cycler.AddComponent<CardCycler>();
    // Only one card view is made, so the cycler has a single place to draw in. If the card cannot
    // be made, its list of views stays empty.
    if (GameObject* card = CardView::instantiateCard(&cycler)) {
        card->transform().SetLocalScale({0.3f, 0.3f, 1});
        if (auto* widget = card->GetComponent<CardView>()) cards._cardViews.push_back(widget);
    }
    view.cardCycler = &cards;
    // The grid shares the lower part of the tile with the cycler on its left, so it has only two
    // rows of two.
    view.contentsGrid = &SmallGrid(Child("ContentsGrid", root, {0.5f, -0.55f, -0.01f}), 2, 2);
}

void BuildMegaQuest(GameObject& root) {
    auto& view = Base<ShopItemViewMegaQuest>(root);
    DropDescription(view);
    GameObject& instant = Child("Instant", root, {0, -0.2f, -0.01f});
    if (GameObject* card = CardView::instantiateCard(&instant)) {
        card->SetName("InstantCard");
        card->transform().SetLocalPosition({-0.75f, 0, 0});
        card->transform().SetLocalScale({0.28f, 0.28f, 1});
        view.instantCard = card->GetComponent<CardView>();
    }
    for (int k = 0; k < 3; ++k) {
        GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &instant);
        if (!tile) continue;
        tile->SetName("InstantReward" + std::to_string(k));
        // Places the tiles at x = -0.15, 0.45 and 1.05, to the right of the instant card at -0.75.
        tile->transform().SetLocalPosition({0.0f + 0.6f * static_cast<float>(k) - 0.15f, 0.2f, 0});
        tile->transform().SetLocalScale({0.22f, 0.22f, 1});
        // Tiles are appended from left to right, and Init fills them by index, so this order is
        // the order in which rewards appear.
        if (auto* reward = tile->GetComponent<StoreBundleContentView>()) view.instantRewards.emplace_back(reward);
    }
    view.megaQuestIcon = &Child("MegaQuestIcon", instant, {0.15f, -0.35f, 0}).AddComponent<AssetPrefab>();
    // RegisterTemplates below does not name this template, so it is registered here, before the
    // Instantiate that needs it.
    MegaQuestChaseRewardsView::RegisterTemplate();
    if (GameObject* strip = engine::Templates::Instantiate(MegaQuestChaseRewardsView::kTemplate, &root)) {
        strip->SetName("ChaseRewards");
        strip->transform().SetLocalPosition({0, -0.85f, -0.01f});
        strip->transform().SetLocalScale({0.2f, 0.2f, 1});
        view.chaseRewards = strip->GetComponent<MegaQuestChaseRewardsView>();
    }
    GameObject& bonus = Child("TokenBonusButton", instant, {0.75f, -0.35f, 0});
    bonus.AddComponent<engine::SpriteView>("icon_hero_token").SetSize({0.3f, 0.3f});
    auto& tap = templateparts::Tappable(bonus, {0.3f, 0.3f});
    view.tokenBonusButton = &tap;
    // Connected when the tile is made, before its Init.
    tap.onClick.AddListener(view, [&view](engine::Vector2) { view.ShowTokenBonusNote(); });
}

void BuildVIPPass(GameObject& root) {
    auto& view = Base<ShopItemViewVIPPass>(root);
    DropDescription(view);
    GameObject& tier = Child("VIPRankTier", root, {0, -0.45f, -0.01f});
    view.vipRankTier = tier.handle();
    for (int k = 0; k < 3; ++k) {
        GameObject* object = engine::Templates::Instantiate(VIPRankReward::kTemplate, &tier);
        if (!object) continue;
        object->SetName("Reward" + std::to_string(k));
        // The rows stand at 0.3, 0 and -0.3 from top to bottom. Init fills them in this order,
        // which puts the rewards that need activation on top.
        object->transform().SetLocalPosition({0, 0.3f - 0.3f * static_cast<float>(k), 0});
        object->transform().SetLocalScale({0.9f, 0.4f, 1});
        if (auto* reward = object->GetComponent<VIPRankReward>()) view.rewardViews.emplace_back(reward);
    }
}

}  // namespace

// Registers the shared templates as well as one builder for each variant. Make calls this for
// every tile, so each step must tolerate being repeated. The part of a name after "Prefabs/"
// equals the PrefabName of the matching view class, so the two must be changed together.
void shopitemviews::RegisterTemplates() {
    bundlecontent::RegisterTemplates();
    VIPRankPopup::RegisterTemplate();
    ShopItemView::RegisterTemplate();
    templateparts::RegisterOnce("Prefabs/ShopItemNoDescription", &BuildNoDescription);
    templateparts::RegisterOnce("Prefabs/ShopItemExpanded", &BuildExpanded);
    templateparts::RegisterOnce("Prefabs/ShopItemRewardGrid", &BuildRewardGrid);
    templateparts::RegisterOnce("Prefabs/ShopItemRewardList", &BuildRewardList);
    templateparts::RegisterOnce("Prefabs/ShopItemVIPPass", &BuildVIPPass);
    templateparts::RegisterOnce("Prefabs/ShopItemBGE", &BuildBGE);
    templateparts::RegisterOnce("Prefabs/ShopItemMegaquest", &BuildMegaQuest);
}

ShopItemView* shopitemviews::Make(const std::shared_ptr<ServiceStoreItemData>& item,
                                  const StoreNavigationData& navigation, GameObject* parent) {
    // Registered on first use, so that every list that makes tiles finds the variants.
    RegisterTemplates();
    // A null item is treated as the default format, as is any format without a case of its own.
    switch (item ? item->ShopFormat : ShopItemFormat::Default) {
        case ShopItemFormat::NoDescription:
            return ShopItemView::Instantiate<ShopItemViewNoDescription>(item, navigation, parent);
        case ShopItemFormat::Expanded:
            return ShopItemView::Instantiate<ShopItemViewExpanded>(item, navigation, parent);
        case ShopItemFormat::RewardGrid:
            return ShopItemView::Instantiate<ShopItemViewRewardGrid>(item, navigation, parent);
        case ShopItemFormat::RewardList:
            return ShopItemView::Instantiate<ShopItemViewRewardList>(item, navigation, parent);
        case ShopItemFormat::VIP:
            return ShopItemView::Instantiate<ShopItemViewVIPPass>(item, navigation, parent);
        case ShopItemFormat::BGE:
            return ShopItemView::Instantiate<ShopItemViewBGE>(item, navigation, parent);
        case ShopItemFormat::Megaquest:
            return ShopItemView::Instantiate<ShopItemViewMegaQuest>(item, navigation, parent);
        default:
            return ShopItemView::Instantiate<ShopItemView>(item, navigation, parent);
    }
}
