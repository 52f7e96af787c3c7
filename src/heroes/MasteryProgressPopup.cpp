/*
 * Fills the popup for a mastery in progress and keeps its price up to date. Init creates the two
 * cards, hides the figures and calls Refresh, which reads the mastered combo and its preview from
 * the ComboManager, then decides whether the boost row is shown. Update stores the finish-now
 * price, and button taps are passed to callbacks set from outside.
 */
#include "heroes/MasteryProgressPopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "heroes/MasteryDisplay.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The view is taken by reference so that a card created here stays in the caller's member. A null
// record leaves the view showing what it had.
void ShowRecord(engine::Handle<CardView>& view, const engine::Handle<engine::GameObject>& proxy,
                const std::shared_ptr<ServiceCardData>& record) {
    if (!view && proxy) view = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, proxy.get());
    if (view && record) view->Initialize(record, CardView::CardStatus::offScreen, 0, true);
}

// Moves the group under the anchor, keeping its local placement.
void MoveUnder(const engine::Handle<engine::GameObject>& group, const engine::Handle<engine::GameObject>& anchor) {
    if (!group || !anchor) return;
    const engine::Vector3 local = group->transform().localPosition();
    group->SetParent(anchor.get(), false);
    // Puts back the offset read before the move, so the group sits at the same place relative to
    // its new anchor.
    group->transform().SetLocalPosition(local);
}

}  // namespace

MasteryProgressPopup& MasteryProgressPopup::Init() {
    Popup::Init();
    if (!Card1 && Card1Proxy)
        Card1 = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, Card1Proxy.get());
    if (!Card2 && Card2Proxy)
        Card2 = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, Card2Proxy.get());
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    // Both figures start hidden; PopInAnimation hands them to FiguresIn.
    if (Character) Character->SetActive(false);
    if (Chalkboard) Chalkboard->SetActive(false);
    Refresh();
    return *this;
}

int MasteryProgressPopup::GetResearchTimeRemaining() {
    const ComboManager* combos = Managers::Combo();
    // The cast drops any fraction, so 59.9 would become 59. No ComboManager means 0.
    return combos ? static_cast<int>(combos->GetMasteryTimeLeft()) : 0;
}

// The callback gets no result: it runs at once without an ItemManager, otherwise when the response
// arrives. The lambda holds its own copy and does not capture the popup, so it does not depend on
// the popup still existing.
void MasteryProgressPopup::UseSpeedupItem(int itemId, std::function<void()> callback, int quantity) {
    ItemManager* items = Managers::Items();
    if (!items) {
        if (callback) callback();
        return;
    }
    items->UseComboMasterySpeedUpItem(itemId, [callback](GameServiceResponse&) {
        if (callback) callback();
    }, quantity);
}

void MasteryProgressPopup::Refresh() {
    _masteryTimeRemaining = -1;
    ComboManager* combos = Managers::Combo();
    const auto combo = combos ? combos->GetMasteredCombo() : nullptr;
    if (!combo) {
        // The cards and texts keep their previous content here, while the boost row below is still
        // updated.
        SLog::Manager::Warn("The mastery progress popup has no running mastery");
    } else {
        // Done before the cards are drawn and compared, so both use the maximum stats. It changes
        // the record the manager returned, not a local copy.
        if (combo->MaxStats) combo->SetStats(combo->MaxStats);
        auto preview = combos->GetNextMasteryStats(combo->CardID);
        if (preview) preview->MasteryLevel += 1;
        ShowRecord(Card1, Card1Proxy, combo);
        ShowRecord(Card2, Card2Proxy, preview);
        if (Card2 && preview && combo->HasStats() && preview->HasStats())
            mastery::HighlightChangedStats(*Card2, combo->Stats(), preview->Stats());
        // The preview's level was already raised above, so it is used as is: a preview that came
        // with level 3 gives 4 on the card and in the text. Without a preview, the combo's own
        // level plus one is used.
        const int level = preview ? preview->MasteryLevel : combo->MasteryLevel + 1;
        if (MasteryText) MasteryText->SetText(LocalizationUtil::LocalizeUI("Mastery") + " " + std::to_string(level));
        if (BoostText) BoostText->SetText(mastery::BoostText(combos->GetMasteryBoost(level)));
    }
    const ItemManager* items = Managers::Items();
    bool anyBoost = false;
    if (items)
        for (const auto& item : items->Items()) anyBoost = anyBoost || (item && item->IsMasteryBoost());
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // The row needs at least one boost item, and a loaded config can still switch it off. A
    // missing config does not hide it.
    const bool show = anyBoost && (!config || config->ShowMasteryBoosts);
    if (show) {
        if (ItemsScroller) ItemsScroller->gameObject().SetActive(true);
        FillItems(&ServiceItemData::IsMasteryBoost);
        MoveUnder(_info, _infoWithBoostPos);
    } else {
        if (ItemsScroller) ItemsScroller->gameObject().SetActive(false);
        MoveUnder(_info, _infoWithoutBoostPos);
    }
    if (ItemsScroller && ItemsContainer) {
        // Measured after FillItems, since the container's width depends on the items in it.
        ItemsScroller->SetContentLength(ItemsContainer->innerWidth());
        ItemsScroller->SetValue(0.07f, false);
    }
}

void MasteryProgressPopup::Update() {
    // The getter finishNowCost() returns this stored value, so it is as recent as the last Update.
    _finishNowCost = Tick(_masteryTimeRemaining, 1.31f, 1.15f);
}

void MasteryProgressPopup::OnFinishNow() {
    // Calling an empty std::function throws, so an unset handler is skipped.
    if (_onFinishNow) _onFinishNow();
}

void MasteryProgressPopup::AllCombosClicked() {
    if (OnAllCombosClicked) OnAllCombosClicked();
}

std::shared_ptr<engine::Tween> MasteryProgressPopup::PopInAnimation() {
    return FiguresIn(Character, Chalkboard);
}

std::shared_ptr<engine::Tween> MasteryProgressPopup::PopOutAnimation() {
    return FiguresOut(Character, Chalkboard);
}
