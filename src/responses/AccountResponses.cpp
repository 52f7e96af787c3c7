/*
 * Turns the JSON replies to account, profile, card and deck requests into typed fields, all inside
 * the constructors, so an object is complete once it is built. Each constructor hands the JSON to
 * GameServiceResponse first and then reads its own keys. Two local helpers build the card and deck
 * lists, so replies that carry the same kind of list fill it by the same rules.
 */
#include "responses/AccountResponses.h"

#include "net/JSONUtils.h"
#include "responses/ResponseReads.h"
#include "records/RecordReads.h"

using namespace response_reads;

namespace {

// "user_cards" is an object keyed by card id.
std::vector<std::shared_ptr<ServiceCardData>> CardsById(const JSONObjectPtr& json) {
    std::vector<std::shared_ptr<ServiceCardData>> cards;
    JSONObjectPtr node = Field(json, "user_cards");
    if (!node) return cards;
    for (const JSONObjectPtr& child : node->list()) {
        // The id comes from the child's key and is passed beside the child itself.
        cards.push_back(std::make_shared<ServiceCardData>(RecordReads::KeyAsInt(child), child));
    }
    return cards;
}

// A null node gives an empty list and null children are skipped, so the result can be shorter than
// the node's list; the order is kept.
std::vector<std::shared_ptr<ServiceDeckData>> DecksOf(const JSONObjectPtr& node) {
    std::vector<std::shared_ptr<ServiceDeckData>> decks;
    if (!node) return decks;
    for (const JSONObjectPtr& child : node->list()) {
        if (child) decks.push_back(std::make_shared<ServiceDeckData>(child));
    }
    return decks;
}

}  // namespace

GetUserAccountResponse::GetUserAccountResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    NewPassword = JSONUtils::ToJSONString(json, "new_password", "");
    NewName = JSONUtils::ToJSONString(json, "new_name", "");
    NewUser = JSONUtils::ToJSONString(json, "new_user", "");
    NameMessage = JSONUtils::ToJSONString(json, "name_message", "");
    PlatformLink = JSONUtils::ToJSONString(json, "platform_link", "");
    // Anything above 0 turns this on, while "new_install" must be exactly 1: a value of 2 would
    // set UseStaging but not IsNewInstall.
    UseStaging = JSONUtils::ToJSONInt(json, "use_staging", 0) > 0;
    IsNewInstall = JSONUtils::ToJSONInt(json, "new_install", 0) == 1;
    UserData = Built<ServiceUserData>(json, "user_data");
    NewUserData = Built<ServiceUserData>(json, "new_user_data");
    InvalidCredentials = Has(json, "new_user");
    // Decks are read only together with cards: without "user_cards" the optional stays unset even
    // if "user_decks" is there. With it, Decks is set even when the list comes out empty.
    if (!Has(json, "user_cards")) return;
    Cards = CardsById(json);
    Decks = DecksOf(Field(json, "user_decks"));
}

GetUserProfileResponse::GetUserProfileResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    if (!Has(json, "user_profile_info")) return;
    JSONObjectPtr profile = Field(json, "user_profile_info");
    UserData = std::make_shared<ServiceUserData>(profile);
    Serialized(profile, "pvp_data", PVPData);
    JSONObjectPtr commander = Field(profile, "commander");
    // Only the id and level are read from the commander; the defaults are id 0 and level 1.
    CommanderData =
        std::make_shared<ServiceCardData>(JSONUtils::ToJSONInt(commander, "unit_id", 0),
                                          JSONUtils::ToJSONInt(commander, "level", 1), 0, 0, false);
    GuildData = BuiltWhenPresent<ServiceGuildData>(profile, "guild");
    if (Has(profile, "decks_data")) {
        JSONObjectPtr decks = Field(profile, "decks_data");
        ActiveDeck = JSONUtils::ToJSONInt(decks, "active_deck", 1);
        Decks = DecksOf(Field(decks, "decks"));
    }
    EventRankings = RecordList<ServiceEventData>(profile, "event_rankings");
}

GetUserCardsReponse::GetUserCardsReponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Cards = CardsById(json);
}

GetUserDecksReponse::GetUserDecksReponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Decks = DecksOf(Field(json, "user_decks"));
}

GetDevPasswordResponse::GetDevPasswordResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    // The check keeps an absent password (nullopt) apart from an empty one.
    if (Has(json, "password")) password = JSONUtils::ToJSONString(json, "password", "");
}
