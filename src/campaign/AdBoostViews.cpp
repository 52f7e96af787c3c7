/*
 * Shows what each ad boost level gives, in two forms: a fixed list of bonus lines and a row of
 * reward icons made on demand. In both, Init takes the data, fills the texts or icons and ends
 * with RefreshDisplay, which lays out the row and sets the cover from the player's current level.
 * RefreshDisplay can also be run alone when player data changes, as it uses what Init stored. The
 * builders at the end create the objects and connect them to the views, which stay without content
 * until Init.
 */
#include "campaign/AdBoostViews.h"

#include <cmath>
#include <cstdio>

#include "assets/AssetPrefab.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceUserData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace adboost {

int BoostLevel() {
    const PlayerManager* player = Managers::Player();
    return player ? player->BoostLevel() : 0;
}

bool LootBoostActive() {
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    return user && user->LootBoostActive;
}

// Rounds before printing because printf may round an exact half to the even digit: 12.5 becomes 13
// here, where the format alone can give 12.
std::string Whole(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::round(value));
    return text;
}

// Scales by ten so that std::round acts on the first decimal: 1.25 becomes 12.5, then 13, then
// "1.3".
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::round(value * 10.0) / 10.0);
    return text;
}

}  // namespace adboost

namespace {

std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The texts are set once here, while the states that change with the player are left to
// RefreshDisplay. A null record logs a warning and leaves the earlier content in place.
void BoostReward::Init(std::shared_ptr<const ServiceBoostRewardData> boostData, bool showFirstAdGemBonus,
                       bool showResearchBonus, bool showArenaBonus) {
    model_ = std::move(boostData);
    const auto config = Config();
    // The caller's wish and the configuration are combined and stored, since RefreshDisplay needs
    // the result each time it checks the daily ad. Without a configuration there is no gem bonus.
    showGemBonus_ = showFirstAdGemBonus && config && config->DailyAdGemRewardEnabled;
    if (!model_) {
        SLog::Default::Warn("BoostReward | Init | no boost level to show");
        return;
    }
    // Gold is a fraction, so 0.25 reads "+25%".
    if (CoinBonusText) CoinBonusText->SetText("+" + adboost::Whole(model_->Gold * 100.0) + "%");
    if (TokenBonusText) {
        std::string chance = LocalizationUtil::LocalizeUI("Chance");
        // Token is the increase over the normal chance, so 0.5 reads "x1.5" and 0 reads "x1.0".
        TokenBonusText->SetText(chance + " x" + adboost::OneDecimal(model_->Token + 1.0));
    }
    // Stones is already a percentage and is not scaled: 2.5 reads "+2.5%". At 0 the line is hidden
    // and its text left as it was.
    SetShown(StoneBonus, model_->Stones > 0);
    if (model_->Stones > 0 && StoneBonusText)
        StoneBonusText->SetText("+" + adboost::OneDecimal(model_->Stones) + "%");
    if (GemBonusText)
        GemBonusText->SetText(std::to_string(config ? config->DailyAdGemReward : 0) + " " +
                              LocalizationUtil::LocalizeUI("Gems"));
    SetShown(ResearchBonus, showResearchBonus);
    SetShown(ArenaBonus, showArenaBonus);
    if (ArenaBonus && ArenaBonusText)
        ArenaBonusText->SetText(adboost::Whole(2) + "x " + LocalizationUtil::LocalizeUI("Energy"));
    // Must come after the bonus lines are switched, because the row's position depends on which of
    // them are active.
    RefreshDisplay();
}

void BoostReward::RefreshDisplay() {
    if (!model_) return;
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    // Missing user data counts as an ad not yet viewed, so the gem line stays on.
    SetShown(GemBonus, showGemBonus_ && !(user && user->DailyAdViewed));
    if (RewardContainer) {
        engine::GameObject* first = nullptr;
        // The order matters: the first active line in this list decides the offset. The gem line
        // has to be switched before this, as done above.
        for (const auto* candidate : {&ResearchBonus, &GemBonus, &ArenaBonus, &StoneBonus})
            if (Shown(*candidate)) {
                first = candidate->get();
                break;
            }
        // The token line is never switched by this class, so it serves as the fallback when no
        // optional line is active.
        if (!first && TokenBonus) first = TokenBonus.get();
        const float x = first ? first->transform().localPosition().x : 0.0f;
        // Moves the container back by half the chosen line's x: a line at 1.2 puts it at -0.6.
        // Lines at x 0, as OldTier places them, leave it centred.
        RewardContainer->transform().SetLocalPosition({-0.5f * x, 0, 0});
    }
    // The cover lies over a level the player has not reached: at level 1 it hides level 2 but not
    // level 1. An active loot boost lifts it from all levels.
    SetShown(Fill, adboost::BoostLevel() < model_->Level && !adboost::LootBoostActive());
}

// Absent texts become empty ones, so an icon used again does not keep the name or description of
// its former reward.
void BoostRewardItem::Init(const ServiceAdBoostRewardData& data) {
    if (IconAsset) IconAsset->LoadAsset(data.IconName.value_or(""), data.IconBundle, "Prefabs/", "Prefabs/LoadWheel");
    if (ValueText) ValueText->SetText(data.Value.value_or(""));
    name_ = data.Name.value_or("");
    description_ = data.Description.value_or("");
}

void BoostRewardItem::OnTap() {
    if (PopupManager* popups = Managers::Popup()) popups->Message(name_ + "\n\n" + description_, {}, {}, 4.0f);
}

// Builds the icon that DynamicBoostTier copies for each reward. Icon, value and tap area are
// connected here, and Init supplies the content.
void BoostRewardItem::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& item = root.AddComponent<BoostRewardItem>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("frame_small")).SetSize({0.9f, 0.9f});
        item.IconAsset = &templateparts::Child("Icon", root).AddComponent<AssetPrefab>();
        engine::Label& value = templateparts::Text(root, "ValueText", {}, {0, -0.55f, 0});
        value.SetFontSize(2);
        item.ValueText = &value;
        templateparts::Tappable(root, {0.9f, 0.9f}).onClick.AddListener(item, [&item](engine::Vector2) {
            item.OnTap();
        });
    });
}

// Reuses the icons from earlier calls and makes new ones only when there are too few. After 3
// rewards, a call with 2 fills the first two and hides the third, which waits for a later call.
void DynamicBoostTier::Init(const std::vector<ServiceAdBoostRewardData>& tierRewards, int level) {
    // The level comes in counted from 0 and is stored counted from 1, to match BoostLevel: index 0
    // is reached at boost level 1.
    level_ = level + 1;
    adRewardsCount_ = static_cast<int>(tierRewards.size());
    for (std::size_t i = 0; i < tierRewards.size(); ++i) {
        // Icons are added one at a time in order, so the new one always lands at index i.
        if (i >= boostRewardItems_.size()) {
            engine::GameObject* made = _RewardContainer ? engine::Templates::Instantiate(_BoostRewardItemPrefab,
                                                                                         _RewardContainer.get())
                                                        : nullptr;
            BoostRewardItem* item = made ? made->GetComponent<BoostRewardItem>() : nullptr;
            if (!item) {
                SLog::Default::Error("DynamicBoostTier | Init | the reward icon template " + _BoostRewardItemPrefab +
                                     " could not be made");
                // Further attempts would use the same template and container, so the loop ends.
                // The icons made so far are still laid out below.
                break;
            }
            boostRewardItems_.emplace_back(item);
        }
        if (auto& item = boostRewardItems_[i]) {
            item->gameObject().SetActive(true);
            item->Init(tierRewards[i]);
        }
    }
    // Does nothing if the loop above stopped early, because there are then fewer icons than
    // rewards.
    for (std::size_t i = tierRewards.size(); i < boostRewardItems_.size(); ++i)
        if (auto& item = boostRewardItems_[i]) item->gameObject().SetActive(false);
    RefreshDisplay();
}

// Needs the new ad boosts switched on in the configuration; otherwise it logs an error and leaves
// both the row and the cover unchanged.
void DynamicBoostTier::RefreshDisplay() {
    const auto config = Config();
    if (!config || !config->NewAdBoostsEnabled) {
        SLog::Default::Error("Tried to refresh a DynamicBoostReward with the new ad boosts NOT enabled!");
        return;
    }
    if (!_RewardContainer || _RewardContainer->childCount() == 0) {
        // An empty row is only logged, and the cover below is still updated.
        SLog::Default::Error("No ad boost rewards created!");
    } else {
        // Only the icons in use take part in the row, so a shrunk level stays centred.
        std::vector<engine::GameObject*> icons;
        for (const auto& item : boostRewardItems_)
            if (item && item->gameObject().activeSelf()) icons.push_back(&item->gameObject());
        float sum = 0;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            engine::Vector3 at = icons[i]->transform().localPosition();
            // The first icon keeps its x and each later one stands _Padding to the right of the
            // one before, measured between centres. Height and depth are kept.
            if (i > 0) at.x = icons[i - 1]->transform().localPosition().x + _Padding;
            icons[i]->transform().SetLocalPosition(at);
            sum += at.x;
        }
        // Guards the division by the icon count, which is 0 when all icons are hidden.
        if (!icons.empty()) {
            engine::Vector3 at = _RewardContainer->transform().localPosition();
            // Shifts the container by the negative mean of the icon positions. Icons at 0, 1.1 and
            // 2.2 have a mean of 1.1, so the container moves to -1.1 and the middle icon ends up
            // at the centre.
            at.x = -sum / static_cast<float>(icons.size());
            _RewardContainer->transform().SetLocalPosition(at);
        }
    }
    SetShown(_Fill, adboost::BoostLevel() < level_ && !adboost::LootBoostActive());
}

namespace adboostparts {

namespace {

engine::GameObject& FillCover(engine::GameObject& parent, engine::Vector2 size) {
    engine::GameObject& fill = templateparts::Child("Fill", parent);
    auto& sprite = fill.AddComponent<engine::SpriteView>("ad_boost_fill");
    sprite.SetSize(size);
    // The fill art is white: the tint makes it the dark veil over a level not reached.
    sprite.SetColor({0, 0, 0, 0.55f});
    sprite.SetStandInColor({0, 0, 0, 0.55f});
    return fill;
}

}  // namespace

BoostReward& OldTier(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    engine::GameObject& root = templateparts::Child(name, parent, at);
    engine::Sliced(root.AddComponent<engine::SpriteView>("frame_small")).SetSize({2.2f, 3.0f});
    auto& view = root.AddComponent<BoostReward>();
    view.CoinBonusText = &templateparts::Text(root, "CoinBonusText", {}, {0, 1.0f, 0});
    engine::GameObject& container = templateparts::Child("RewardContainer", root);
    view.RewardContainer = &container;
    // Makes one bonus line with its label. The label handle is passed by reference so that the
    // view's own member is set, and the line is returned for the view to switch on and off.
    const auto bonus = [&](const char* object, const char* label, float y, engine::Handle<engine::Label>& text) {
        engine::GameObject& line = templateparts::Child(object, container, {0, y, 0});
        text = &templateparts::Text(line, label);
        text->SetFontSize(2.2f);
        return &line;
    };
    view.TokenBonus = bonus("TokenBonus", "TokenBonusText", 0.4f, view.TokenBonusText);
    view.StoneBonus = bonus("StoneBonus", "StoneBonusText", -0.1f, view.StoneBonusText);
    view.GemBonus = bonus("GemBonus", "GemBonusText", -0.6f, view.GemBonusText);
    view.ArenaBonus = bonus("ArenaBonus", "ArenaBonusText", -1.1f, view.ArenaBonusText);
    // Has the same place as the arena line. Its label is fixed here because Init only shows or
    // hides it.
    engine::GameObject& research = templateparts::Child("ResearchBonus", container, {0, -1.1f, 0});
    templateparts::Text(research, "Label", LocalizationUtil::LocalizeUI("Research")).SetFontSize(2.2f);
    view.ResearchBonus = &research;
    view.Fill = &FillCover(root, {2.2f, 3.0f});
    return view;
}

DynamicBoostTier& NewTier(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    // The template has to exist before Init makes icons from it.
    BoostRewardItem::RegisterTemplate();
    engine::GameObject& root = templateparts::Child(name, parent, at);
    engine::Sliced(root.AddComponent<engine::SpriteView>("frame_small")).SetSize({6.5f, 1.3f});
    auto& view = root.AddComponent<DynamicBoostTier>();
    // Icons are 0.9 wide, so a step of 1.1 leaves a gap of 0.2 between them.
    view._Padding = 1.1f;
    view._RewardContainer = &templateparts::Child("RewardContainer", root);
    view._Fill = &FillCover(root, {6.5f, 1.3f});
    return view;
}

}  // namespace adboostparts
