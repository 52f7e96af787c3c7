/*
 * Lists the bonuses of the player's trained heroes in a scrolling column, with the total drop
 * bonus below it. BuildColumn creates the parts and stores them in a BonusColumn, which is then
 * cleared, filled row by row and finished with a layout pass. Drop boosts are kept out of the rows
 * because ShowDrop presents their total. The popup asks for the squad after it is shown, and its
 * Initialized flag stops later showings from asking again. The battle popup uses the same column
 * code for its two sides.
 */
#include "heroes/HeroSquadInfoPopup.h"

#include <charconv>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/TextMeasure.h"
#include "engine/Templates.h"
#include "engine/SlicedArt.h"
#include "heroes/HeroSquadRow.h"
#include "heroes/HeroSquadViews.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/HeroTrainingTemplates.h"
#include "net/GameServiceResponse.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "responses/StoreResponses.h"
#include "state/ItemManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace herosquadpopups {
namespace {

// Size of one row, in the same units as the scroll window built below. Five rows of 0.9 take 4.5,
// just more than the window's 4.4.
constexpr float kEntryWidth = 4.6f;
constexpr float kEntryHeight = 0.9f;

bool IsDrop(const ServiceHeroTrainingBoostLevelData& boost) {
    return boost.BoostType == ServiceHeroTrainingBoostLevelData::DROP_BOOST;
}

// The item ID arrives as text. If it does not start with a number, itemID stays 0 and that ID is
// looked up. A missing item is logged and returned as null, so callers must cope with null.
std::shared_ptr<const ServiceItemData> DropItem(const ServiceHeroTrainingBoostLevelData& total) {
    int itemID = 0;
    std::from_chars(total.BoostID.data(), total.BoostID.data() + total.BoostID.size(), itemID);
    const ItemManager* items = Managers::Items();
    auto item = items ? items->GetItem(itemID) : nullptr;
    if (!item) SLog::Default::Warn("HeroSquadInfoPopup: drop item \"" + total.BoostID + "\" is not in the catalogue");
    return item;
}

void Active(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The first drop total in list order wins: for null, a non-drop, drop A and drop B, the result is
// A. Null means that there is no drop bonus.
std::shared_ptr<ServiceHeroTrainingBoostLevelData> FirstDrop(
    const std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>>& totals) {
    for (const auto& total : totals)
        if (total && IsDrop(*total)) return total;
    return nullptr;
}

// The item may be null here, so DropBonusTooltip has to accept a null pointer.
std::string DropTooltip(const ServiceHeroTrainingBoostLevelData& total) {
    const auto item = DropItem(total);
    return DropBonusTooltip(item.get(), "+" + std::to_string(herosquadrow::WholePercent(total.Multiplier)) + "%");
}

// Hides the loading sign, the empty text and the drop line but leaves the rows alone. The checks
// matter because a column built without a drop line has no icon or label.
void BonusColumn::HideAll() {
    Active(Loading.get(), false);
    if (NoEntriesText) NoEntriesText->gameObject().SetActive(false);
    if (ItemDropIcon) ItemDropIcon->gameObject().SetActive(false);
    if (ItemDropBonusText) ItemDropBonusText->gameObject().SetActive(false);
}

// The row objects are destroyed as well as the container cleared. Fill and FillOpponent just
// append, so a column must be cleared before it is filled again.
void BonusColumn::Clear() {
    if (BonusContainer) {
        for (engine::GameObject* child : BonusContainer->gameObject().Children()) engine::Destroy(child);
        BonusContainer->Clear();
    }
    HideAll();
}

std::size_t BonusColumn::entryCount() const {
    return BonusContainer ? BonusContainer->itemCount() : 0;
}

void BonusColumn::Add(const ServiceDeckCommanderData& hero, const ServiceHeroTrainingBoostLevelData& boost) {
    if (!BonusContainer) return;
    // The name uses the count before the new row is added, so the first row is Entry0 and the
    // third is Entry2.
    const std::string name = "Entry" + std::to_string(BonusContainer->itemCount());
    HeroSquadBonusEntry& entry = herotemplates::BonusEntry(BonusContainer->gameObject(), name.c_str());
    entry.Init(hero, boost);
    BonusContainer->AddFixedSize(entry.gameObject(), {kEntryWidth, kEntryHeight});
}

// Ends a fill. Refresh has to come before innerHeight is read, or the scroll length would not
// reflect the rows just added. With an inner height of 3.6 and a margin of 0.1 the length is 3.7.
// A made count of 0 brings up the empty text.
void BonusColumn::Finish(std::size_t made) {
    if (BonusContainer) {
        BonusContainer->Refresh();
        if (BonusScroller) BonusScroller->SetContentLength(BonusContainer->innerHeight() + BonusContainer->marginY);
        const engine::Vector3 at = BonusContainer->transform().localPosition();
        BonusContainer->transform().SetLocalPosition({at.x, 0, at.z});
    }
    if (NoEntriesText) NoEntriesText->gameObject().SetActive(made == 0);
}

// Looks up the boosts for each hero's card and training level and adds a row per boost that is not
// a drop. A hero with three boosts, one of them a drop, gives two rows. Without a training manager
// no row is made and the empty text shows.
void BonusColumn::Fill(const std::vector<std::shared_ptr<ServiceDeckCommanderData>>& heroes) {
    const HeroTrainingManager* training = Managers::HeroTraining();
    std::size_t made = 0;
    for (const auto& hero : heroes) {
        if (!hero || !training) continue;
        for (const auto& boost : training->GetBoostsForLevel(hero->CardID, hero->TrainingLevel)) {
            if (!boost || IsDrop(*boost)) continue;
            Add(*hero, *boost);
            ++made;
        }
    }
    Finish(made);
}

void BonusColumn::FillOpponent(const std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>>& boosts) {
    std::size_t made = 0;
    for (const auto& boost : boosts) {
        if (!boost || IsDrop(*boost)) continue;
        // The opponent's boosts come without commander records, so a temporary one carries the
        // hero ID and level 1. It is gone after this pass of the loop, so the row must take what
        // it needs during Init.
        ServiceDeckCommanderData hero;
        hero.CardID = boost->HeroID;
        hero.Level = 1;
        Add(hero, *boost);
        ++made;
    }
    Finish(made);
}

void BonusColumn::ShowDrop(const ServiceHeroTrainingBoostLevelData& total) {
    const auto item = DropItem(total);
    if (ItemDropIcon && item) {
        // The small prefab is used at full size when the item has one; otherwise the normal prefab
        // is scaled to 0.4.
        const bool small = item->AssetPrefabSmall.has_value();
        const float scale = small ? 1.0f : 0.4f;
        // The callback is set before the load starts, so the scale is applied even if the asset is
        // ready at once.
        ItemDropIcon->SetCallback([scale](engine::GameObject* loaded) {
            if (loaded) loaded->transform().SetLocalScale({scale, scale, 1});
        });
        ItemDropIcon->LoadAsset(small ? item->AssetPrefabSmall : item->AssetPrefab,
                                std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
    }
    // The icon's place depends on the text width, so without the label the icon is not shown
    // either.
    if (!ItemDropBonusText) return;
    ItemDropBonusText->SetText(herosquadrow::DropMultiplierText(total.Multiplier));
    // The text has to be set before it is measured. Just the first line counts, and an empty text
    // has width 0 plus its margins.
    const auto lines = engine::LineWidths(*ItemDropBonusText);
    const auto& margin = ItemDropBonusText->margin();
    const float width = margin.left + margin.right + (lines.empty() ? 0.0f : lines.front());
    // Shifts the icon and text left as the text grows, so that the pair stays roughly centred. A
    // width of 1.0 gives -0.5 + 0.25 = -0.25, which puts the icon at -0.40 and the text at -0.10.
    const float centre = -width / 2 + 0.25f;
    if (ItemDropIcon) {
        const engine::Vector3 at = ItemDropIcon->transform().localPosition();
        ItemDropIcon->transform().SetLocalPosition({centre - 0.15f, at.y, at.z});
        ItemDropIcon->gameObject().SetActive(true);
    }
    const engine::Vector3 at = ItemDropBonusText->transform().localPosition();
    ItemDropBonusText->transform().SetLocalPosition({centre + 0.15f, at.y, at.z});
    ItemDropBonusText->gameObject().SetActive(true);
}

}  // namespace herosquadpopups

HeroSquadInfoPopup& HeroSquadInfoPopup::Init() {
    Popup::Init();
    Column.HideAll();
    return *this;
}

// Rows are cleared before the popup is seen, and just while no reply has filled the column. Once
// Initialized is set, the rows from that reply stay.
void HeroSquadInfoPopup::OnShow() {
    Popup::OnShow();
    if (!Initialized) Column.Clear();
}

// Sends the squad request unless a reply has already been handled. The loading sign goes on before
// the call, so a reply that comes at once can still turn it off.
void HeroSquadInfoPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (Initialized) return;
    HeroTrainingManager* training = Managers::HeroTraining();
    if (!training) return;
    if (Column.Loading) Column.Loading->SetActive(true);
    // A handle instead of this lets a reply that arrives after the popup is destroyed be dropped.
    engine::Handle<HeroSquadInfoPopup> self(this);
    training->GetHeroSquad([self](HeroSquadResponse& reply) {
        if (!self) return;
        if (self->Column.Loading) self->Column.Loading->SetActive(false);
        if (reply.Response && reply.Response->Result) {
            self->_commanders = reply.squad;
            self->_totalDropBonus = herosquadpopups::FirstDrop(reply.boostTotals);
            if (self->_totalDropBonus)
                self->_itemDropBonusTooltipText = herosquadpopups::DropTooltip(*self->_totalDropBonus);
        } else {
            // A failed reply lists nothing; an earlier drop total stays.
            SLog::Default::Warn("HeroSquadInfoPopup: the squad request failed; no bonuses listed");
            self->_commanders.clear();
        }
        // Set after a failed reply too, so the next showing does not repeat the request while the
        // flag stays set.
        self->Initialized = true;
        self->Column.Fill(self->_commanders);
        if (self->_totalDropBonus) self->Column.ShowDrop(*self->_totalDropBonus);
    });
}

// The text is prepared when the reply arrives; before that, or without a drop bonus, it is empty.
void HeroSquadInfoPopup::ShowItemDropBonusTooltip() {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(_itemDropBonusTooltipText, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

namespace herosquadpopups {

// Builds the scroller, the list, the loading sign and the empty text under parent, and stores them
// in column. The drop line is added just when withDrop is set, and x shifts the parts within the
// parent.
void BuildColumn(engine::GameObject& parent, BonusColumn& column, float x, bool withDrop,
                 const engine::Component& owner, std::function<void()> onDropTap) {
    using templateparts::Child;
    engine::GameObject& scroll = Child("BonusScroller", parent, {x, 0.9f, 0});
    auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({kEntryWidth, 4.4f});
    area.SetVisibleLength(4.4f);
    column.BonusScroller = &area;
    engine::GameObject& list = Child("BonusContainer", scroll);
    auto& layout = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    layout.marginY = 0.1f;
    // The list's area runs from -2.3 to 2.3 across and from -4.4 up to 0, so its top edge lies at
    // the list's own origin and the rows have the window's height below it.
    layout.SetRect({-kEntryWidth / 2, -4.4f, kEntryWidth, 4.4f});
    list.transform().SetLocalPosition({0, 2.2f, 0});
    column.BonusContainer = &layout;
    area.SetContent(&list);
    engine::GameObject& loading = Child("Loading", parent, {x, 0.9f, -0.1f});
    templateparts::Text(loading, "Text", LocalizationUtil::LocalizeUI("Loading...")).SetSize({3, 0.5f});
    column.Loading = &loading;
    column.NoEntriesText = &templateparts::Text(parent, "NoEntries",
                                                LocalizationUtil::LocalizeUI("No bonuses yet. Train heroes to earn them!"),
                                                {x, 0.9f, -0.1f});
    column.NoEntriesText->SetSize({4.4f, 1.0f});
    if (!withDrop) return;
    engine::GameObject& drop = Child("ItemDrop", parent, {x, -1.9f, -0.1f});
    column.ItemDropIcon = &Child("Icon", drop).AddComponent<AssetPrefab>();
    column.ItemDropBonusText = &templateparts::Text(drop, "Text", {}, {0, 0, 0});
    column.ItemDropBonusText->SetSize({1.6f, 0.6f});
    // Left alignment keeps the start of the text beside the icon, since ShowDrop places both from
    // the measured width.
    column.ItemDropBonusText->SetAlignment(engine::TextAlignment::Left);
    // The tap area covers the icon and text together, and an empty onDropTap is allowed.
    templateparts::Tappable(drop, {2.4f, 0.7f}).onClick.AddListener(owner, [onDropTap](engine::Vector2) {
        if (onDropTap) onDropTap();
    });
}

}  // namespace herosquadpopups

// Registers the template once. The builder adds the popup component first, because the column, the
// tooltip tap and the close button all refer to it.
void HeroSquadInfoPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<HeroSquadInfoPopup>();
        engine::GameObject& frame = templateparts::Child("Frame", root, {0, 0, 0.2f});
        engine::Sliced(frame.AddComponent<engine::SpriteView>("dialog_blue_tab")).SetSize({6.4f, 7.4f});
        templateparts::Text(root, "Title", LocalizationUtil::LocalizeUI("Squad Bonuses"), {0, 3.3f, 0})
            .SetSize({5.6f, 0.7f});
        herosquadpopups::BuildColumn(root, popup.Column, 0, true, popup, [&popup] { popup.ShowItemDropBonusTooltip(); });
        dialogparts::Button(root, "CloseButton", {2.9f, 3.4f, -0.2f}, popup, [&popup] { popup.Hide(); });
    });
}
