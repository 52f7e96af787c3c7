/*
 * Reads and writes the elements of a store bundle, where the "type" text decides which class an
 * element becomes. The converter's Read overloads share ReadElement, which creates the object and
 * calls its ReadMembers; that forwards to the ReadOwn overload of the class. Writing goes through
 * WriteMembers, where each subclass writes the base members first and then its own. The keys in
 * ReadOwn and WriteMembers must stay in step, or a field is lost in one direction.
 */
#include "records/ServiceStoreBundleItemData.h"

using jsonbinding::ReadMember;
using jsonbinding::WriteMember;

namespace {

// Each element class's members, read from the serializer's value or from the tree's nodes.
template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemData& v) {
    ReadMember(j, "type", v.IP);
    ReadMember(j, "descriptor", v.Descriptor);
}

template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemCardData& v) {
    // The cast selects the base overload. Without it the call would pick this same function again
    // and never end.
    ReadOwn(j, static_cast<ServiceStoreBundleItemData&>(v));
    ReadMember(j, "id", v.CardID);
    ReadMember(j, "level", v.CardLevel);
    ReadMember(j, "foil_id", v.FoilID);
    ReadMember(j, "is_foil", v.IsFoil);
    ReadMember(j, "quantity", v.Quantity);
}

template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemRandomCardData& v) {
    // The base members come first, as in the other subclasses, so a key read below has the last
    // word on any field it shares with them.
    ReadOwn(j, static_cast<ServiceStoreBundleItemData&>(v));
    ReadMember(j, "rarity", v.Rarity);
    ReadMember(j, "min_rarity", v.MinRarity);
    ReadMember(j, "max_rarity", v.MaxRarity);
    ReadMember(j, "trait", v.Trait);
    ReadMember(j, "ip", v.IP);
    ReadMember(j, "quantity", v.Quantity);
    ReadMember(j, "copies", v.Copies);
    ReadMember(j, "min_power", v.MinPower);
    ReadMember(j, "max_power", v.MaxPower);
    ReadMember(j, "set", v.Sets);
    ReadMember(j, "level", v.CardLevel);
    ReadMember(j, "foil_id", v.FoilID);
    ReadMember(j, "is_foil", v.IsFoil);
    // A fixed rarity overrides the range, so this must follow the reads above. With rarity 4,
    // min_rarity 1 and max_rarity 3, the range becomes 4 to 4; with rarity 0 it stays 1 to 3.
    if (v.Rarity > 0) {
        v.MinRarity = v.Rarity;
        v.MaxRarity = v.Rarity;
    }
}

template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemInventoryData& v) {
    ReadOwn(j, static_cast<ServiceStoreBundleItemData&>(v));
    // The inventory id has its own key, "item_id", unlike the "id" of cards and hero tokens.
    ReadMember(j, "item_id", v.InventoryId);
    ReadMember(j, "quantity", v.Quantity);
}

template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemGenericData& v) {
    ReadOwn(j, static_cast<ServiceStoreBundleItemData&>(v));
    ReadMember(j, "name", v.Name);
    ReadMember(j, "icon_asset", v.IconAssetName);
    ReadMember(j, "icon_bundle", v.IconBundleId);
    ReadMember(j, "tooltip_text", v.TooltipText);
    ReadMember(j, "quantity", v.Quantity);
}

template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemHardCurrencyData& v) {
    ReadOwn(j, static_cast<ServiceStoreBundleItemData&>(v));
    ReadMember(j, "quantity", v.Quantity);
}

template <class J>
void ReadOwn(const J& j, ServiceStoreBundleItemHeroTokenData& v) {
    // Here "id" is the commander's id, not a card's; the meaning of that key depends on the
    // element's type.
    ReadOwn(j, static_cast<ServiceStoreBundleItemData&>(v));
    ReadMember(j, "quantity", v.Quantity);
    ReadMember(j, "id", v.CommanderID);
    ReadMember(j, "name", v.Name);
    ReadMember(j, "set", v.Sets);
}

}  // namespace

// One body for both input kinds, the serializer's value and the tree's node, so the choice of
// class cannot differ between them.
template <class J>
std::shared_ptr<ServiceStoreBundleItemData> ServiceStoreBundleItemData::BundleItemConverter::ReadElement(
    const J& j) {
    // If BeginRead declines the value, there is no element at all, so callers must be ready for a
    // null pointer.
    if (!jsonbinding::BeginRead(j, "ServiceStoreBundleItemData")) return nullptr;
    // The type is needed before any object exists, so it is read into a local here and read again
    // with the base members later.
    std::string type;
    ReadMember(j, "type", type);
    std::shared_ptr<ServiceStoreBundleItemData> element;
    // The match is exact. "specific_card" names one card by id, whereas "card" describes a random
    // draw by rarity, trait, power and set.
    if (type == "specific_card") {
        element = std::make_shared<ServiceStoreBundleItemCardData>();
    } else if (type == "card") {
        element = std::make_shared<ServiceStoreBundleItemRandomCardData>();
    } else if (type == "item") {
        element = std::make_shared<ServiceStoreBundleItemInventoryData>();
    } else if (type == "generic_element") {
        element = std::make_shared<ServiceStoreBundleItemGenericData>();
    } else if (type == "gems") {
        element = std::make_shared<ServiceStoreBundleItemHardCurrencyData>();
    } else if (type == "hero_token") {
        element = std::make_shared<ServiceStoreBundleItemHeroTokenData>();
    } else {
        // An unknown type is not dropped: it becomes a plain base element that keeps only the type
        // and the descriptor.
        element = std::make_shared<ServiceStoreBundleItemData>();
    }
    // The call goes through a base pointer, so it relies on ReadMembers being virtual to reach the
    // fields of the class chosen above.
    element->ReadMembers(j);
    return element;
}

std::shared_ptr<ServiceStoreBundleItemData> ServiceStoreBundleItemData::BundleItemConverter::Read(
    const nlohmann::json& j) const {
    return ReadElement(j);
}

std::shared_ptr<ServiceStoreBundleItemData> ServiceStoreBundleItemData::BundleItemConverter::Read(
    const jsonnode::Node& j) const {
    return ReadElement(j);
}

void ServiceStoreBundleItemData::BundleItemConverter::Write(nlohmann::json& j,
                                                            const ServiceStoreBundleItemData& value) const {
    // Starts from an empty object, so nothing that j held before can mix with the element's keys.
    j = nlohmann::json::object();
    value.WriteMembers(j);
}

// Creates the converter on the first call and shares it afterwards. The reference stays valid
// until the program shuts down, and callers must not delete it.
const ServiceStoreBundleItemData::BundleItemConverter& ServiceStoreBundleItemData::Converter() {
    static const BundleItemConverter converter;
    return converter;
}

// A virtual method cannot be a template, so each class has one thin method per input kind. The
// static type of *this selects the ReadOwn overload, which is why every subclass repeats the pair:
// an inherited one would read the base members only.
void ServiceStoreBundleItemData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
// Adds keys to an object that the converter has already prepared; the subclasses call this before
// writing their own.
void ServiceStoreBundleItemData::WriteMembers(nlohmann::json& j) const {
    WriteMember(j, "type", IP);
    WriteMember(j, "descriptor", Descriptor);
}

void ServiceStoreBundleItemCardData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemCardData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemCardData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "id", CardID);
    WriteMember(j, "level", CardLevel);
    WriteMember(j, "foil_id", FoilID);
    WriteMember(j, "is_foil", IsFoil);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemRandomCardData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemRandomCardData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
// Writes the range as it stands after reading. An element read with rarity 4 goes out with 4 for
// both limits, and reading it back gives the same range.
void ServiceStoreBundleItemRandomCardData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "rarity", Rarity);
    WriteMember(j, "min_rarity", MinRarity);
    WriteMember(j, "max_rarity", MaxRarity);
    WriteMember(j, "trait", Trait);
    WriteMember(j, "ip", IP);
    WriteMember(j, "quantity", Quantity);
    WriteMember(j, "copies", Copies);
    WriteMember(j, "min_power", MinPower);
    WriteMember(j, "max_power", MaxPower);
    WriteMember(j, "set", Sets);
    WriteMember(j, "level", CardLevel);
    WriteMember(j, "foil_id", FoilID);
    WriteMember(j, "is_foil", IsFoil);
}

void ServiceStoreBundleItemInventoryData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemInventoryData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
// Uses the same two keys as the matching ReadOwn, so the id goes back out as "item_id".
void ServiceStoreBundleItemInventoryData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "item_id", InventoryId);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemGenericData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemGenericData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
// The icon takes two keys, the asset's name and the bundle's id; both are needed to restore it.
void ServiceStoreBundleItemGenericData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "name", Name);
    WriteMember(j, "icon_asset", IconAssetName);
    WriteMember(j, "icon_bundle", IconBundleId);
    WriteMember(j, "tooltip_text", TooltipText);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemHardCurrencyData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemHardCurrencyData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
// The amount is the one field this class adds to the base members.
void ServiceStoreBundleItemHardCurrencyData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemHeroTokenData::ReadMembers(const nlohmann::json& j) {
    ReadOwn(j, *this);
}
void ServiceStoreBundleItemHeroTokenData::ReadMembers(const jsonnode::Node& j) {
    ReadOwn(j, *this);
}
// CommanderID goes out as "id" and Sets as "set", the names ReadOwn expects. A new field needs a
// line in both places under one key.
void ServiceStoreBundleItemHeroTokenData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "quantity", Quantity);
    WriteMember(j, "id", CommanderID);
    WriteMember(j, "name", Name);
    WriteMember(j, "set", Sets);
}
