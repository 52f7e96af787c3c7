// The reward tiles of StoreOfferContents.
#include <cctype>
#include <charconv>

#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/ICardContentCatalog.h"
#include "records/IItemCatalog.h"
#include "records/ServiceItemData.h"
#include "records/StoreOfferContents.h"

using Quobbly::Data::Card;
using Quobbly::Utils::LocalizationUtil;

namespace {

// Completed with a rarity number and an optional suffix: rarity 3 as a foil gives
// icon_card_003_foil.
constexpr std::string_view kCardIconPrefix = "icon_card_00";
constexpr std::string_view kMysteryTokenIcon = "icon_herotokenmystery";

std::string UI(std::string_view text) {
    return LocalizationUtil::LocalizeUI(text);
}
std::string Message(std::string_view text) {
    return LocalizationUtil::LocalizeMessage(text);
}
// Writes whatever number it gets, so 0 becomes "x0"; callers that want no text for such a quantity
// must test for it first.
std::string Times(int n) {
    return "x" + std::to_string(n);
}

// The current catalogue is asked anew on every call, so names follow whichever one is installed at
// that moment; Card's own description serves when there is none.
std::string RarityName(int rarity) {
    const ICardContentCatalog* catalog = ICardContentCatalog::Current();
    return catalog != nullptr ? catalog->GetRarityName(rarity) : Card::GetRarityDescription(rarity);
}

// Null when no catalogue is installed, so callers must test the result; they then make no tile.
std::shared_ptr<const ServiceItemData> ItemDefinition(int itemID) {
    const IItemCatalog* catalog = IItemCatalog::Current();
    return catalog != nullptr ? catalog->GetItemDefinition(itemID) : nullptr;
}

// "{name} x{n} " and two line breaks before the description.
std::string ItemTooltip(const std::string& name, int quantity, const std::string& text) {
    return StringFormat::Format("{0} x{1} \n\n{2}", name, quantity, text);
}

// A run of spaces, tabs or line breaks becomes one space, also at the start or end, where it is
// shortened and not removed.
std::string CollapseWhiteSpace(const std::string& text) {
    std::string result;
    bool inRun = false;
    for (char c : text) {
        // The cast is needed because isspace is undefined for negative values, which the bytes of
        // non-ASCII names can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!inRun) result += ' ';
            inRun = true;
        } else {
            result += c;
            inRun = false;
        }
    }
    return result;
}

// Null unless the whole id is a decimal number that fits an int, so "random" or "12x" never
// reaches the catalogue.
std::shared_ptr<const Card> Leader(const std::string& commanderID) {
    int id = 0;
    const auto [end, ec] = std::from_chars(commanderID.data(), commanderID.data() + commanderID.size(), id);
    if (ec != std::errc() || end != commanderID.data() + commanderID.size()) return nullptr;
    return CardCatalog::GetCardByID(id);
}

// Gives no tile, and logs the id, when the catalogue has no such card, since the name and the
// icon's rarity both come from it.
std::optional<StoreItemReward> SpecificCardTile(
    const std::shared_ptr<ServiceStoreBundleItemCardData>& element) {
    const auto card = CardCatalog::GetCardByID(element->CardID);
    if (!card) {
        _Log<SLog::Data>::Error("Did not find card with ID: " + std::to_string(element->CardID));
        return std::nullopt;
    }
    std::string word;
    std::string suffix;
    // A foil takes precedence over a foil id. Only a foil adds a word to the name; a FoilID of 1
    // or more changes just the icon, and a plain card changes neither.
    if (element->IsFoil) {
        word = UI(element->Quantity < 2 ? "foil" : "foils");
        suffix = "_foil";
    } else if (element->FoilID >= 1) {
        suffix = "_foiled";
    }
    return StoreItemReward(
        RewardType::Card,
        StringFormat::Format(Message("Lvl. {0} {1} {2}"), element->CardLevel, card->Name(), word),
        element->Quantity < 1 ? std::string() : Times(element->Quantity),
        std::string(kCardIconPrefix) + std::to_string(card->Rarity) + suffix, std::nullopt, nullptr,
        element->Descriptor, element->Descriptor, element);
}

StoreItemReward RandomCardTile(const std::shared_ptr<ServiceStoreBundleItemRandomCardData>& element) {
    // An exact rarity of 1 or more names the card; 0 means none is given, and the lower bound is
    // used.
    const int rarity = element->Rarity >= 1 ? element->Rarity : element->MinRarity;
    std::string word;
    std::string suffix;
    if (element->IsFoil) {
        word = UI(element->Quantity < 2 ? "foil" : "foils");
        suffix = "_foil";
    } else {
        word = UI(element->Quantity < 2 ? "card" : "cards");
        if (element->FoilID >= 1) suffix = "_foiled";
    }
    // Decides whether the name gets a plus sign. A minimum of 4 or more, or an exact rarity equal
    // to both bounds, gives the plain form; Rarity 0 with bounds 2 and 4 gives the form with the
    // plus.
    const bool fixed = element->MinRarity >= 4 ||
                       (element->Rarity == element->MinRarity && element->MinRarity == element->MaxRarity);
    const std::string format = fixed ? "Lvl. {0} {1} {2} {3} {4}" : Message("Lvl. {0} {1}+ {2} {3} {4}");
    std::optional<std::string> trait;
    if (!element->Trait.empty()) {
        if (const ICardContentCatalog* catalog = ICardContentCatalog::Current())
            trait = catalog->GetTraitName(element->Trait);
    }
    // The closing word is kept only after a trait or an IP, foils included. A rare card with
    // neither is named just by level and rarity, and a foil then shows only through the icon
    // suffix.
    if (!trait && element->IP.empty()) word.clear();
    // Empty parts leave neighbouring spaces in the formatted text: without a trait there are two
    // between rarity and IP, which the collapse joins into one.
    std::string name = CollapseWhiteSpace(StringFormat::Format(
        format, element->CardLevel, RarityName(rarity), trait.value_or(std::string()), element->IP, word));
    // Copies go into the name, Quantity into the tile's own quantity text, so 3 copies at quantity
    // 2 show " x3" after the name and "x2" on the tile.
    if (element->Copies > 1) name += " x" + std::to_string(element->Copies);
    return StoreItemReward(RewardType::RandomCard, std::move(name),
                           element->Quantity < 1 ? std::string() : Times(element->Quantity),
                           std::string(kCardIconPrefix) + std::to_string(element->MinRarity) + suffix,
                           std::nullopt, nullptr, element->Descriptor, element->Descriptor, element);
}

std::optional<StoreItemReward> InventoryTile(
    const std::shared_ptr<ServiceStoreBundleItemInventoryData>& element) {
    const auto item = ItemDefinition(element->InventoryId);
    if (!item) {
        _Log<SLog::Data>::Error("Did not find item with ID: " + std::to_string(element->InventoryId));
        return std::nullopt;
    }
    // The extra data is the item definition, not the bundle element, so a view finds the item
    // there but not the quantity. The definition supplies name, icon and art; the element supplies
    // quantity and descriptor.
    return StoreItemReward(RewardType::Item, item->Name(), Times(element->Quantity), item->Icon,
                           item->AssetPrefab, nullptr, element->Descriptor,
                           ItemTooltip(item->Name(), element->Quantity, item->Description()), item);
}

StoreItemReward HeroTokenTile(ServiceStoreBundleItemHeroTokenData& element) {
    // The fallback name is written into the element itself, which the caller's bundle list shares.
    // It therefore stays there after the tile is built, in the language of that moment, and is why
    // the parameter is not const.
    if (element.Name.empty()) element.Name = UI("Random Hero Token");
    // An empty id and the word "random" both mean no fixed leader: the tile shows the mystery icon
    // and has no leader. Otherwise the icon name stays empty and the leader is looked up for the
    // view.
    const bool random = element.CommanderID.empty() || element.CommanderID == "random";
    return StoreItemReward(RewardType::HeroToken, element.Name, Times(element.Quantity),
                           random ? std::string(kMysteryTokenIcon) : std::string(), std::nullopt,
                           random ? nullptr : Leader(element.CommanderID), std::string(), element.Name);
}

StoreItemReward GenericTile(const ServiceStoreBundleItemGenericData& element) {
    // The icon asset is given both as the icon name and, together with its bundle id, as art,
    // which is shown in preference to the icon.
    ServiceAssetPrefabData prefab;
    prefab.assetName = element.IconAssetName;
    prefab.assetBundleID = element.IconBundleId;
    return StoreItemReward(RewardType::Generic, element.Name, Times(element.Quantity), element.IconAssetName,
                           prefab, nullptr, element.Descriptor,
                           element.TooltipText.empty()
                               ? element.Descriptor
                               : ItemTooltip(element.Name, element.Quantity, element.TooltipText));
}

}  // namespace

// The reference points into this object and holds until the next Map, an assignment or the
// object's end. Tile names are translated while building, so a later change of language does not
// reach a list already built.
const std::vector<StoreItemReward>& StoreOfferContents::GetRewardList() {
    // Tests whether a list was built, not whether it has tiles, so an empty result is also kept
    // and not built again.
    if (_rewardList) return *_rewardList;
    std::vector<StoreItemReward> list;
    // The choice depends on the bundle having elements, not on the tiles they yield: a bundle
    // whose elements all fail to resolve gives an empty list, with no fallback to the other
    // rewards.
    if (!_bundleContents.empty()) {
        list = BundleContentToStoreItemRewards(_bundleContents);
    } else {
        // Elements of a braced list are const, so each part is copied into a variable of its own;
        // only that copy's tiles can be moved out.
        for (auto part :
             {GetCurrencyRewards(), GetHeroTokenRewards(), GetItemRewards(), GetCardDropRewards()}) {
            for (auto& tile : part) list.push_back(std::move(tile));
        }
    }
    _rewardList = std::move(list);
    return *_rewardList;
}

// Tiles follow the order of the elements, but there may be fewer of them: null, unresolved and
// unknown elements give none, so positions in the two lists need not match.
std::vector<StoreItemReward> StoreOfferContents::BundleContentToStoreItemRewards(const BundleList& contents) {
    std::vector<StoreItemReward> tiles;
    for (const auto& element : contents) {
        if (!element) continue;
        // The casts are tried from top to bottom and the first match wins, so a new element type
        // derived from one of these must be tested before its base.
        if (auto gems = std::dynamic_pointer_cast<ServiceStoreBundleItemHardCurrencyData>(element)) {
            tiles.emplace_back(RewardType::HardCurrency, UI("Gems"), Times(gems->Quantity),
                               "icon_hardCurrency", std::nullopt, nullptr, gems->Descriptor,
                               gems->Descriptor);
        } else if (auto card = std::dynamic_pointer_cast<ServiceStoreBundleItemCardData>(element)) {
            if (auto tile = SpecificCardTile(card)) tiles.push_back(std::move(*tile));
        } else if (auto random = std::dynamic_pointer_cast<ServiceStoreBundleItemRandomCardData>(element)) {
            tiles.push_back(RandomCardTile(random));
        } else if (auto item = std::dynamic_pointer_cast<ServiceStoreBundleItemInventoryData>(element)) {
            if (auto tile = InventoryTile(item)) tiles.push_back(std::move(*tile));
        } else if (auto token = std::dynamic_pointer_cast<ServiceStoreBundleItemHeroTokenData>(element)) {
            tiles.push_back(HeroTokenTile(*token));
        } else if (auto generic = std::dynamic_pointer_cast<ServiceStoreBundleItemGenericData>(element)) {
            tiles.push_back(GenericTile(*generic));
        } else {
            // An unknown type costs only its own tile; the loop goes on with the rest of the
            // bundle.
            _Log<SLog::Data>::Error("Store bundle contains item of unknown type '" + element->IP + "'");
        }
    }
    return tiles;
}

std::vector<StoreItemReward> StoreOfferContents::GetCurrencyRewards() const {
    struct Currency {
        int amount;
        RewardType type;
        const char* name;
        const char* icon;
    };
    std::vector<StoreItemReward> tiles;
    // The rows' order is the tiles' order. Bonus gems keep a tile of their own beside the ordinary
    // ones: amounts 100, 20, 0 and 0 give "x100" and "x20", both of type HardCurrency.
    for (const Currency& c :
         {Currency{HardCurrencyAmount, RewardType::HardCurrency, "Gems", "icon_hardCurrency"},
          Currency{BonusHardCurrencyAmount, RewardType::HardCurrency, "Bonus Gems", "icon_hardCurrency"},
          Currency{SoftCurrencyAmount, RewardType::SoftCurrency, "Coins", "icon_softCurrency"},
          Currency{SalvageAmount, RewardType::Salvage, "Salvage", "icon_shard"}}) {
        // Amounts default to 0 when the reply has none, so this drops the currencies the offer
        // does not give.
        if (c.amount <= 0) continue;
        const std::string name = UI(c.name);
        tiles.emplace_back(c.type, name, Times(c.amount), c.icon, std::nullopt, nullptr, std::string(), name);
    }
    return tiles;
}

std::vector<StoreItemReward> StoreOfferContents::GetHeroTokenRewards() const {
    std::vector<StoreItemReward> tiles;
    // Unset when hero_xp was absent or a single object with an id; neither case gives token tiles
    // here.
    if (!HeroTokens) return tiles;
    for (const auto& token : *HeroTokens) {
        const bool leader = token->HasLeader();
        // Icon and leader exclude each other: a token with a leader has an empty icon name, one
        // without shows the mystery icon and a null leader.
        tiles.emplace_back(RewardType::HeroToken, token->Name, Times(token->RewardQuantity),
                           leader ? std::string() : std::string(kMysteryTokenIcon), std::nullopt,
                           leader ? Leader(token->CommanderID) : nullptr, std::string(), token->Name);
    }
    return tiles;
}

std::vector<StoreItemReward> StoreOfferContents::GetItemRewards() const {
    std::vector<StoreItemReward> tiles;
    if (!InventoryItems) return tiles;
    for (const auto& grant : *InventoryItems) {
        const auto item = ItemDefinition(grant->InventoryId);
        // An item without a definition is passed over without a log line of its own, unlike in
        // InventoryTile.
        if (!item) continue;
        tiles.emplace_back(RewardType::Item, item->Name(), Times(grant->RewardQuantity), item->Icon,
                           item->AssetPrefab, nullptr, item->Description(),
                           ItemTooltip(item->Name(), grant->RewardQuantity, item->Description()), item);
    }
    return tiles;
}

// Handles two kinds of drop: a nonzero card id names one card, and 0 means a random card described
// by its rarity bounds. Wording, icon suffix and quantity text are worked out first because both
// kinds use them.
std::vector<StoreItemReward> StoreOfferContents::GetCardDropRewards() const {
    std::vector<StoreItemReward> tiles;
    for (const auto& drop : CardDrops) {
        std::string word;
        std::string suffix;
        if (drop->IsFoil()) {
            // Any quantity up to 1, including 0, takes the singular.
            word = UI(drop->Quantity > 1 ? "foils" : "foil");
            suffix = "_foil";
        } else {
            word = UI(drop->Quantity < 2 ? "card" : "cards");
            if (drop->FoilID() > 0) suffix = "_foiled";
        }
        const std::string quantity = drop->Quantity > 0 ? Times(drop->Quantity) : std::string();
        // The drop itself goes along as extra data in both branches, so a view can read the
        // details the tile's texts leave out.
        if (drop->CardID() != 0) {
            // An unknown card is logged by the catalogue and gives no tile.
            const auto card = CardCatalog::GetCardByID(drop->CardID());
            if (!card) continue;
            tiles.emplace_back(
                RewardType::Card,
                StringFormat::Format(Message("Lvl. {0} {1} {2}"), drop->CardLevel(), card->Name(), word),
                quantity, std::string(kCardIconPrefix) + std::to_string(card->Rarity) + suffix, std::nullopt,
                nullptr, std::string(), card->Desc(), drop);
        } else {
            // "or better" needs a real range that starts low: bounds 2 and 4 get it, bounds 3 and
            // 3 do not, and neither do 4 and 5, because a minimum above 3 is always named alone.
            const std::string format = drop->MinRarity == drop->MaxRarity || drop->MinRarity > 3
                                           ? "{0} {1} {2}"
                                           : Message("{0} or better {1} {2}");
            const std::string name =
                StringFormat::Format(format, RarityName(drop->MinRarity), drop->IP, word);
            tiles.emplace_back(RewardType::RandomCard, name, quantity,
                               std::string(kCardIconPrefix) + std::to_string(drop->MinRarity) + suffix,
                               std::nullopt, nullptr, std::string(), name, drop);
        }
    }
    return tiles;
}
