// The filter a record reads its fields through: every read gives what the plain read of the node
// gives, for nodes that have the names, lack them, repeat them or are not objects.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

namespace {

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;
using VyxCore::Data::ServiceData;

// The names the records read, and a few they never read (the empty name among them).
std::vector<std::string> Names() {
    std::vector<std::string> names = {"",          "a", "ID", "name ", "x_y_z_long_name_that_is_not_read",
                                      "na\\u006de"};
    // The literals join into one string that is split at whitespace, so a literal needs the space
    // at its end. Without it, "battle_reward " and the literal after it would fuse into a single
    // long name.
    std::istringstream read(
        "acquired activated_date add_time asset_bundle attacker_battleground_id battle_reward "
        "battle_reward_levels "
        "battleground_effect_id battleground_id bg_effect bge_desc bundle_id campaign card choice "
        "claim_delay config_id consume consume_item cycle day decay_time defender_battleground_id "
        "defense_deck_available desc difficulty display_popup display_popup_delay display_popup_session "
        "display_popup_type duration end_time energy energy_prefab energy_refill event_reward "
        "exclude_event_island give_card give_gold give_hc give_many_packs give_mythic_fragment give_pack "
        "give_sp gold guild_event guild_points has_claimed hc hc_cost hero_ip_requirement hero_requirement "
        "hero_xp hide_card hide_chancepool icon id is_claimed is_cycling item jackpot level level_req link "
        "lock_message locked mastery mastery_speed_up_time match_rank matchmaking_end_time max_decks "
        "max_progress mega_quest_id mega_quest_type milestone_reward month mythic name narrator no_ranks "
        "number "
        "open_effect opt_in_end_time order pack permanent points points_prefab points_reward_prefab "
        "portrait prefab prefab_large prefab_small prefab_steam prep_end_time priority progress "
        "quantity_cap raid_refill rank rank_prefab rarity req research_speed_up_time reward_item_amount "
        "reward_item_id reward_items rewards sc scoring_actions scoring_end_time slider sp speech "
        "stamina_refill start_time status stone_item sub_quests tier tracking_end_time trait type usable "
        "use_action view_action web_picture web_picture_full web_picture_large where_to_get ");
    for (std::string name; read >> name;) names.push_back(name);
    return names;
}
const std::vector<std::string> kNames = Names();

// Runs both ways of reading side by side for every name in kNames. The plain reads are the
// yardstick, so no expected values are kept here, and a name for which both sides give the default
// passes too. node may be null.
void ExpectSameReads(const JSONObjectPtr& node, const std::string& text) {
    SCOPED_TRACE(text);
    const FieldFilter fields(node);
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        // The check goes one way only: MayHave may say true for a name the node lacks, but false
        // for a name it has would hide a real value.
        if (node && node->type() == JSONObject::Type::OBJECT && node->HasField(name)) {
            EXPECT_TRUE(fields.MayHave(name)) << "a name the node has is never turned away";
        }
        // No text in this file holds -7, so a read that wrongly falls back to the default cannot
        // pass for a real value.
        EXPECT_EQ(fields.Int(name, -7), JSONUtils::ToJSONInt(node, name, -7));
        EXPECT_EQ(fields.Long(name, -7), JSONUtils::ToJSONLong(node, name, -7));
        // Both defaults are tried because one alone could equal the stored value and hide a missed
        // field.
        EXPECT_EQ(fields.Bool(name, true), JSONUtils::ToJSONBool(node, name, true));
        EXPECT_EQ(fields.Bool(name, false), JSONUtils::ToJSONBool(node, name, false));
        EXPECT_EQ(fields.String(name, "none"), JSONUtils::ToJSONString(node, name, "none"));
        EXPECT_EQ(fields.IntList(name), JSONUtils::ToJSONIntList(node, name));
        EXPECT_EQ(fields.Has(name), node != nullptr && node->HasField(name));
        EXPECT_EQ(static_cast<bool>(fields.Present(name)), static_cast<bool>(JSONUtils::Present(node, name)));
        const auto listed = fields.List<ServiceData>(name);
        const auto plainList = JSONObjectExtension_ServiceData::ToJSONList<ServiceData>(node, name);
        // ASSERT leaves the helper when the sizes differ, since the loop indexes both lists with
        // the same i. The calling test still goes on to its next text.
        ASSERT_EQ(listed.size(), plainList.size());
        for (std::size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(listed[i]->RawData(), plainList[i]->RawData());
        const auto value = fields.Value<ServiceData>(name);
        const auto plainValue = JSONObjectExtension_ServiceData::ToJSONValue<ServiceData>(node, name);
        // A missing value turns into "none" and a value without raw data into "", so the two
        // outcomes stay distinct.
        EXPECT_EQ(value ? value->RawData().value_or("") : "none",
                  plainValue ? plainValue->RawData().value_or("") : "none");
        // Both sides start from -3, so the comparison below also shows when one read changed its
        // target and the other left it alone.
        std::optional<int> read = -3;
        std::optional<int> plainRead = -3;
        EXPECT_EQ(fields.Deserialize(name, read),
                  JSONObjectExtension_ServiceData::DeserializeField(node, name, plainRead));
        EXPECT_EQ(read, plainRead);
        JSONObjectPtr viaFilter;
        JSONObjectPtr viaNode;
        // With a null node the right side stops before TryGetField, so viaNode stays null and the
        // filter must report false and leave its own output null.
        EXPECT_EQ(fields.TryGet(name, viaFilter), node != nullptr && node->TryGetField(name, viaNode));
        EXPECT_EQ(viaFilter, viaNode);
    }
}

TEST(FieldFilterTest, ReadsAsThePlainReadsOfTheNode) {
    std::vector<std::string> texts;
    // Every name with a value of its own, one object each and all in one object.
    std::string all = "{";
    // The counter gives neighbouring names different values: "" gets 1, "a" gets 2, "ID" gets 3. A
    // read that lands on another name's field therefore shows.
    int value = 1;
    for (const std::string& name : kNames) {
        const std::string member = "\"" + name + "\":" + std::to_string(value++);
        texts.push_back("{" + member + "}");
        all += (all.size() > 1 ? "," : "") + member;
    }
    texts.push_back(all + "}");
    texts.insert(texts.end(), {
                                  R"({})",
                                  R"({"id":1,"id":2,"name":"first","name":"second"})",
                                  R"({"id":"12","number":"x","rarity":2.5,"mythic":"1","has_claimed":true})",
                                  R"({"name":null,"desc":"","icon":{"a":1},"campaign":[1,"2",3]})",
                                  R"({"na\u006de":"escaped","tier":1})",
                                  R"([{"id":1}])",
                                  R"("id")",
                                  R"(null)",
                                  R"(5)",
                              });
    for (const std::string& text : texts) ExpectSameReads(JSONObject::FromText(text, false), text);
    ExpectSameReads(nullptr, "no node");
}

TEST(FieldFilterTest, ReadsAsThePlainReadsOfABuiltNode) {
    JSONObjectPtr built = JSONObject::obj();
    built->AddField("id", 9);
    built->AddField("name", std::string("built"));
    built->AddField("tier", 3);
    ExpectSameReads(built, "built");
    // A node of a reply changed after its first read.
    JSONObjectPtr changed = JSONObject::FromText(R"({"id":1,"desc":"d"})", false);
    // Both changes come before ExpectSameReads builds its filter, which must then agree with the
    // node on "rank", a name the parsed text lacks, and on the replaced "id".
    changed->AddField("rank", 4);
    changed->SetField("id", JSONObject::FromInt(6));
    ExpectSameReads(changed, "changed");
}

}  // namespace
