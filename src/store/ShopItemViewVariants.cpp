#include "store/ShopItemViewVariants.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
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

void ShopItemViewExpanded::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    if (!contentsScroller) return;
    contentsScroller->gameObject().SetActive(true);
    contentsScroller->Init(Model);
    const int tier = Model->Contents ? Model->Contents->CurrentStepBoxTier : -1;
    if (tier == -1)
        contentsScroller->Refresh();
    else
        contentsScroller->RefreshStepBoxContent(tier);
}

void ShopItemViewRewardGrid::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    if (!contentsGrid || !Model->Contents) return;
    StoreOfferContents& contents = *Model->Contents;
    const int tier = contents.CurrentStepBoxTier;
    std::vector<StoreItemReward> rewards;
    if (contents.StepBoxTiers.empty()) {
        rewards = contents.GetRewardList();
    } else if (tier >= 1 && tier <= static_cast<int>(contents.StepBoxTiers.size()) &&
               contents.StepBoxTiers[static_cast<std::size_t>(tier - 1)].Contents) {
        rewards = StoreOfferContents::BundleContentToStoreItemRewards(
            *contents.StepBoxTiers[static_cast<std::size_t>(tier - 1)].Contents);
    }
    contentsGrid->Init(rewards, [this] { BuyClicked(); });
}

void ShopItemViewRewardList::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    if (!contentsScroller) return;
    contentsScroller->Init(Model);
    if (Model->Contents && !Model->Contents->StepBoxTiers.empty())
        contentsScroller->RefreshStepBoxContent(Model->Contents->CurrentStepBoxTier);
}

void ShopItemViewVIPPass::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    ShopItemView::Init(std::move(item), navigation);
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    const std::size_t tier = static_cast<std::size_t>(std::max(0, (vip ? vip->Rank : 0) - 1));
    std::vector<const ServiceVIPRankRewardData*> rewards;
    if (player && tier < player->VIPRankTiers().size() && player->VIPRankTiers()[tier].Rewards)
        for (const ServiceVIPRankRewardData& reward : *player->VIPRankTiers()[tier].Rewards) rewards.push_back(&reward);
    std::stable_partition(rewards.begin(), rewards.end(),
                          [](const ServiceVIPRankRewardData* reward) { return reward->ActivationRequired(); });
    for (std::size_t k = 0; k < rewardViews.size(); ++k) {
        VIPRankReward* view = rewardViews[k].get();
        if (!view) continue;
        view->gameObject().SetActive(k < rewards.size());
        if (k < rewards.size()) view->Init(false, *rewards[k], vip.get());
    }
}

namespace {

using templateparts::Child;
using templateparts::Text;

constexpr engine::Vector2 kGridTile{0.62f, 0.56f};

template <class T>
T& Base(GameObject& root) {
    T& view = root.AddComponent<T>();
    ShopItemView::BuildTemplate(root, view);
    return view;
}

// The description's place, taken by the variant's contents.
void DropDescription(ShopItemView& view) {
    if (view.ItemDescription) engine::Destroy(&view.ItemDescription->gameObject());
    view.ItemDescription = nullptr;
}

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

void BuildRewardGrid(GameObject& root) {
    auto& view = Base<ShopItemViewRewardGrid>(root);
    DropDescription(view);
    GameObject& holder = Child("ContentsGrid", root, {0, -0.45f, -0.01f});
    auto& grid = holder.AddComponent<BundleContentGrid>();
    for (int r = 0; r < 2; ++r) {
        GameObject& row = Child(r == 0 ? "Row0" : "Row1", holder, {0, r == 0 ? 0.3f : -0.3f, 0});
        for (int c = 0; c < 4; ++c) {
            GameObject* tile = engine::Templates::Instantiate(StoreBundleContentView::kTemplate, &row);
            if (!tile) continue;
            tile->SetName("Tile" + std::to_string(c));
            tile->transform().SetLocalPosition({(static_cast<float>(c) - 1.5f) * 0.66f, 0, 0});
            tile->transform().SetLocalScale({0.24f, 0.24f, 1});
        }
        grid.rows.push_back(row.handle());
    }
    GameObject& more = Child("OverflowButton", holder);
    more.AddComponent<engine::SpriteView>("bundle_more").SetSize(kGridTile);
    auto& label = Text(more, "Label", "More...");
    label.SetFontSize(label.fontSize() * 0.35f);
    grid.overflowButton = &templateparts::Tappable(more, kGridTile);
    more.SetActive(false);
    view.contentsGrid = &grid;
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
        object->transform().SetLocalPosition({0, 0.3f - 0.3f * static_cast<float>(k), 0});
        object->transform().SetLocalScale({0.9f, 0.4f, 1});
        if (auto* reward = object->GetComponent<VIPRankReward>()) view.rewardViews.emplace_back(reward);
    }
}

}  // namespace

void shopitemviews::RegisterTemplates() {
    bundlecontent::RegisterTemplates();
    VIPRankPopup::RegisterTemplate();
    ShopItemView::RegisterTemplate();
    templateparts::RegisterOnce("Prefabs/ShopItemNoDescription", &BuildNoDescription);
    templateparts::RegisterOnce("Prefabs/ShopItemExpanded", &BuildExpanded);
    templateparts::RegisterOnce("Prefabs/ShopItemRewardGrid", &BuildRewardGrid);
    templateparts::RegisterOnce("Prefabs/ShopItemRewardList", &BuildRewardList);
    templateparts::RegisterOnce("Prefabs/ShopItemVIPPass", &BuildVIPPass);
}

ShopItemView* shopitemviews::Make(const std::shared_ptr<ServiceStoreItemData>& item,
                                  const StoreNavigationData& navigation, GameObject* parent) {
    // Registered on first use, so that every list that makes tiles finds the variants.
    RegisterTemplates();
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
        default:
            // The battleground effect and mega quest layouts are drawn by the default tile.
            return ShopItemView::Instantiate<ShopItemView>(item, navigation, parent);
    }
}
