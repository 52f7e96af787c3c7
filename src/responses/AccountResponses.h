/*
 * Result holders that parse a reply once, in the JSON constructor, and then leave public fields
 * for the caller to read. Nested records are held by shared_ptr, which starts null, so a
 * constructor that returns early leaves the defaults given here. The account, card list and deck
 * list types can also be built empty, without a reply.
 */
#pragma once
// Typed responses of sign-in, the other player's profile, and the card and deck lists keyed by id.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/GameServiceResponse.h"
#include "records/PvpRankData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceUserData.h"

class GetUserAccountResponse : public GameServiceResponse {
  public:
    GetUserAccountResponse() = default;
    explicit GetUserAccountResponse(const VyxCore::Data::JSONObjectPtr& json);

    std::string NewPassword;
    std::string NewName;
    std::string NewUser;
    std::string NameMessage;
    std::string PlatformLink;
    bool UseStaging = false;
    bool IsNewInstall = false;
    std::shared_ptr<ServiceUserData> UserData;
    std::shared_ptr<ServiceUserData> NewUserData;
    // Set from the presence of "new_user" before the check for cards, so it counts even in a reply
    // without cards.
    bool InvalidCredentials = false;
    // Empty both when "user_cards" is absent and when it has no children; whether Decks holds a
    // value tells the two apart.
    std::vector<std::shared_ptr<ServiceCardData>> Cards;
    // None unless the reply carries "user_cards".
    std::optional<std::vector<std::shared_ptr<ServiceDeckData>>> Decks;
};

class GetUserProfileResponse : public GameServiceResponse {
  public:
    explicit GetUserProfileResponse(const VyxCore::Data::JSONObjectPtr& json);

    // Null when the reply has no "user_profile_info"; the other fields then keep their defaults
    // too.
    std::shared_ptr<ServiceUserData> UserData;
    PlayerPvpData PVPData;
    std::shared_ptr<ServiceCardData> CommanderData;
    std::shared_ptr<ServiceGuildData> GuildData;
    // Stays 1 when the profile has no "decks_data".
    int ActiveDeck = 1;
    std::vector<std::shared_ptr<ServiceDeckData>> Decks;
    std::vector<std::shared_ptr<ServiceEventData>> EventRankings;
};

class GetUserCardsReponse : public GameServiceResponse {
  public:
    GetUserCardsReponse() = default;
    explicit GetUserCardsReponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceCardData>> Cards;
};

class GetUserDecksReponse : public GameServiceResponse {
  public:
    GetUserDecksReponse() = default;
    explicit GetUserDecksReponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceDeckData>> Decks;
};

class GetDevPasswordResponse : public GameServiceResponse {
  public:
    explicit GetDevPasswordResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Kept only in memory; never logged.
    std::optional<std::string> password;
};
