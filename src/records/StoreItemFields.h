#pragma once
// The members of a store offer's object, found in one pass over its names: an offer and its
// contents read about a hundred names, most of them absent, from the same object (and its small
// records theirs from their own objects). Each slot holds
// the child the object's own lookup would give (the first of that name), or none. The reads below
// are JSONUtils's over a child already found, with the same conversions, defaults and log lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/JSONObject.h"
#include "net/JSONUtils.h"

// X(name): one member name, spelt as in the reply.
// clang-format off
#define QUOBBLY_STORE_ITEM_FIELDS(X)                                                                     \
    X(item_type) X(id) X(box_discount_id) X(sc_cost) X(hc_cost) X(cost) X(reset_time) X(ads_remaining)   \
    X(max_ads) X(is_ad_watch) X(is_ad_renewing) X(tier_cost_item_data) X(card) X(display_price)          \
    X(banner) X(priority) X(show_on_main_menu) X(linked_bundle_id) X(chase_milestones) X(help_text_key)  \
    X(localization_key) X(name) X(desc) X(desc2) X(picture) X(web_picture) X(anim_picture) X(icon)       \
    X(product_id) X(end_time) X(start_time) X(critical_time_percentage) X(popup_banner)                  \
    X(drop_rate_data) X(offer_style) X(require_confirmation) X(discount) X(discount_value) X(ribbon)     \
    X(prefab) X(shop_format) X(isExpanded) X(prefab_steam) X(banner_prefab) X(popup_banner_prefab)       \
    X(open_effect) X(is_offerwall) X(is_tapjoy) X(revenue_universe_url) X(req) X(tabs) X(rotation_time)  \
    X(promo_desc) X(num_available) X(is_free) X(slider) X(qty) X(premium_pass) X(cards_received) X(item) \
    X(items_received) X(reward) X(chase_card_id) X(chase_card_ids) X(chase_card) X(chase_cards)          \
    X(chase_item_id) X(chase_card_description) X(featuredCards) X(new_combos) X(buy_multiple)            \
    X(box_discount) X(hero_xp) X(cards) X(units) X(contents) X(hc) X(gold) X(salvage)                    \
    X(display_alternative_offer_popup) X(bundle_list) X(deck_slot) X(chance_pack) X(generic_box)         \
    X(mythic_bonus_item) X(bonus_gems) X(no_desc) X(display_v2) X(feature) X(tier) X(card_pool)          \
    X(item_pool) X(step_chase) X(step_chases) X(step_box_id) X(tiered_iap) X(current_tier) X(max_tier)   \
    X(choice_id) X(choice)                                                                               \
    /* The members of the offer's own small records: pool entries, grants and cards. */                \
    X(level) X(count) X(quantity) X(num) X(rarity) X(min_rarity) X(max_rarity) X(min_power)            \
    X(max_power) X(number_different) X(number) X(type) X(trait) X(set) X(foil_id) X(is_foil)
// clang-format on

class StoreItemFields {
  public:
    using JSONObject = VyxCore::Data::JSONObject;
    using JSONObjectPtr = VyxCore::Data::JSONObjectPtr;

#define QUOBBLY_STORE_ITEM_ENUM(name) name,
    enum Field : std::uint8_t { QUOBBLY_STORE_ITEM_FIELDS(QUOBBLY_STORE_ITEM_ENUM) kCount };
#undef QUOBBLY_STORE_ITEM_ENUM

    // Nothing is found in a json that is none or not an object.
    explicit StoreItemFields(const JSONObjectPtr& json);
    // Read where it is made: the places past count_ are never set.
    StoreItemFields(const StoreItemFields&) = delete;
    StoreItemFields& operator=(const StoreItemFields&) = delete;

    const JSONObjectPtr& json() const {
        return json_;
    }
    // The child, held as the object's own children are (its tree's one owner).
    JSONObjectPtr operator[](Field field) const {
        JSONObject* node = Node(field);
        return node ? JSONObjectPtr(json_, node) : nullptr;
    }
    JSONObject* Node(Field field) const {
        return at_[field] != 0 ? found_[at_[field] - 1] : nullptr;
    }
    bool Has(Field field) const {
        return at_[field] != 0;
    }
    // The member's name as the reply spells it.
    static std::string_view Name(Field field);

    // JSONUtils::ToJSONInt, ToJSONLong, ToJSONBool, ToJSONFloat, ToJSONString and ToJSONIntList of
    // the member.
    int Int(Field field, int defaultValue) const;
    std::int64_t Long(Field field, std::int64_t defaultValue) const;
    bool Bool(Field field, bool defaultValue) const;
    float Float(Field field, float defaultValue) const;
    std::string String(Field field, std::string_view defaultValue) const;
    // The member's text without a copy: empty when ToJSONString would give its default "".
    std::string_view Text(Field field) const;
    std::vector<int> IntList(Field field) const;

  private:
    JSONObjectPtr json_;
    // Where each member's child is in found_ (1 + its place), 0 when absent: a small table to
    // clear. The children live as long as json_ does: plain pointers, nothing to count or release.
    std::array<std::uint8_t, kCount> at_{};
    JSONObject* found_[kCount];
    std::uint8_t count_ = 0;
};

// The translation keys of an offer's texts: "Strings/" and the offer's "localization_key" when it
// has one (even null), else "Strings/store_<id>"; a text's key is that and a suffix.
class StoreTextKey {
  public:
    StoreTextKey(const StoreItemFields& fields, int itemID);
    std::string_view With(std::string_view suffix);
    // The translation of the text's key; else the translation of the raw text, else the raw text.
    std::string Localised(std::string_view suffix, std::string_view raw);

  private:
    std::string key_;
    std::size_t base_ = 0;
};

// While one lives, the offers' lookups that a reply repeats are answered once: the help text of
// each help number (every offer has one) and the translation of an empty text (each absent text
// falls back to it). Translations do not change within a reply's read.
class StoreTextScope {
  public:
    StoreTextScope();
    ~StoreTextScope();
    StoreTextScope(const StoreTextScope&) = delete;
    StoreTextScope& operator=(const StoreTextScope&) = delete;

    // "Messages/Cardpool Help <number>" translated, "" without a translation.
    static std::string HelpText(int number);
    // The translation of the raw text, else the raw text.
    static std::string Raw(std::string_view raw);

    struct Memo;

  private:
    Memo* outer_;
};
