/*
 * Lays out rewards as a scrolling row of tiles and turns touches on their cards into callbacks.
 * SetRewards refills the tiles it has before it creates more, attaches the touch listeners and
 * moves the row back to its start. A touch goes from the card's button to Report, which searches
 * the row for the tile and its index. ScrollToReward works on the rewards and the layout that
 * SetRewards left, so it must run after it.
 */
#include "rewards/MissionRewardList.h"

#include <algorithm>

#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "ui/home/TemplateParts.h"

void MissionRewardList::SetRewards(const std::vector<ServiceMissionRewardData>& rewardList, int level,
                                   bool levelLocked) {
    _rewards = rewardList;
    if (!ItemContainer) return;
    engine::LayoutContainer& container = *ItemContainer;
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        // Fetched again for each reward, because AddFixedSize below may have grown the row. Item i
        // shows reward i, and the rest of the class relies on this match.
        const auto items = container.items();
        engine::GameObject* object = nullptr;
        if (items.size() > i) {
            object = items[i].object.get();
        } else {
            object = engine::Templates::Instantiate(MissionRewardPrefab, &container.gameObject());
            if (!object) return;
            container.AddFixedSize(*object, RewardSize);
        }
        MissionReward* tile = object->GetComponent<MissionReward>();
        object->SetActive(true);
        // Done on reused tiles too, so that they follow the layer the strip has now.
        object->SetLayerRecursively(gameObject().layer());
        if (!tile) continue;
        tile->Initialize(_rewards[i], level, levelLocked);
        if (CardView* card = tile->CardSprite()) {
            card->ScaleCardOnPress = true;
            AttachTouches(*card);
        }
    }
    const auto items = container.items();
    // With five tiles and three rewards, items 3 and 4 are hidden but stay in the row for a later,
    // longer list.
    for (std::size_t i = _rewards.size(); i < items.size(); ++i)
        if (items[i].object) items[i].object->SetActive(false);
    // Must come before innerWidth is read, so that the scroll length comes from the new set of
    // tiles.
    container.Refresh();
    if (ScrollPane) {
        ScrollPane->SetContentLength(container.innerWidth());
        if (engine::GameObject* content = ScrollPane->content()) {
            engine::Vector3 at = content->transform().localPosition();
            at.x = 0;
            content->transform().SetLocalPosition(at);
        }
    }
}

void MissionRewardList::AttachTouches(CardView& card) {
    engine::Button* touch = card._uiItem.get();
    if (!touch) return;
    // Tiles are reused, so without these removals every SetRewards would add another set of
    // listeners and one touch would be reported several times.
    touch->onPress.RemoveListeners(*this);
    touch->onRelease.RemoveListeners(*this);
    touch->onClick.RemoveListeners(*this);
    const engine::Handle<engine::GameObject> touched(&card.gameObject());
    // The handler member is read when the touch happens, so the owner may set or replace it after
    // SetRewards. The handle drops touches for a card that has since been destroyed.
    touch->onPress.AddListener(*this, [this, touched](engine::Vector2) {
        if (touched) Report(OnRewardDown, *touched);
    });
    touch->onRelease.AddListener(*this, [this, touched](engine::Vector2) {
        if (touched) Report(OnRewardUp, *touched);
    });
    touch->onClick.AddListener(*this, [this, touched](engine::Vector2) {
        if (touched) Report(OnRewardClick, *touched);
    });
}

// Finds the tile by comparing object identity with its first card, so no index has to be stored in
// the listeners. Without a handler or a match nothing is reported.
void MissionRewardList::Report(const RewardHandler& handler, const engine::GameObject& touched) {
    if (!handler || !ItemContainer) return;
    const auto items = ItemContainer->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        MissionReward* tile = items[i].object ? items[i].object->GetComponent<MissionReward>() : nullptr;
        const CardView* card = tile ? tile->CardSprite() : nullptr;
        if (!card || &card->gameObject() != &touched) continue;
        handler(*tile, static_cast<int>(i));
        return;
    }
}

engine::Routine MissionRewardList::ScrollToReward(int Level) {
    if (_rewards.empty() || !ItemContainer || !ScrollPane) co_return;
    std::size_t target = 0;
    // The last match in list order wins: with MinLevel 1, 3, 5 and Level 4 the target is index 1.
    // If none matches, it stays at the first reward.
    for (std::size_t i = 0; i < _rewards.size(); ++i)
        if (_rewards[i].MinLevel <= Level) target = i;
    const auto items = ItemContainer->items();
    if (target >= items.size() || !items[target].object) co_return;
    const float x = items[target].object->transform().localPosition().x;
    const float w = items[target].size.x;
    const float visible = ScrollPane->visibleLength();
    // The offset that puts the tile's centre in the middle of the visible part, kept within both
    // ends of the strip. With visible 14, x 15 and w 2.8 it is 7 - 15 - 1.4 = -9.4; a content
    // length of 29.8 allows down to -15.8, so -9.4 stands.
    float p = std::min(visible * 0.5f - x - w * 0.5f, 0.0f);
    p = std::max(p, visible - ScrollPane->contentLength());
    // Zero or more means that the target lies near the start or the whole strip fits, so no slide
    // is played.
    if (p >= 0) co_return;
    engine::GameObject* content = ScrollPane->content();
    if (!content) co_return;
    engine::TweenTo::LocalPosition(content->transform(), engine::Axis::X, p, 0.5, engine::Ease::InOutQuad)->Play();
    // As long as the tween, so a caller that waits for this routine goes on when the slide is
    // over.
    co_yield engine::WaitForSeconds(0.5);
}

std::vector<MissionReward*> MissionRewardList::Tiles() const {
    std::vector<MissionReward*> out;
    if (!ItemContainer) return out;
    // Items without a tile give a null entry, which keeps the positions equal to the layout
    // indices; callers must test for it.
    for (const auto& item : ItemContainer->items())
        out.push_back(item.object ? item.object->GetComponent<MissionReward>() : nullptr);
    return out;
}

void MissionRewardList::RegisterTemplate() {
    // SetRewards instantiates tiles by this template's name, so it is registered along with the
    // strip.
    MissionReward::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& list = root.AddComponent<MissionRewardList>();
        auto& area = root.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        area.SetSize({14, 4.4f});
        area.SetVisibleLength(14);
        engine::GameObject& content = engine::GameObject::Create("Content", &root);
        auto& row = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        // Its left edge at the content's origin, so a tile's local x counts from the strip's start.
        row.SetRect({0, -2.2f, 0, 4.4f});
        row.fitToContent = true;
        row.spacing = 0.2f;
        area.SetContent(&content);
        list.ScrollPane = &area;
        list.ItemContainer = &row;
    });
}
